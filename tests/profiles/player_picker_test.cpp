#include "player_picker.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>
#include <algorithm>
#include <optional>
#include <vector>

#include "picture_catalog.h"

namespace kutyapik {
namespace {

const std::vector<QString> kFaces{"plane", "boat", "crocodile", "lifebuoy"};

std::vector<Child> childrenNumbered(int count) {
    std::vector<Child> children;
    for (int i = 0; i < count; ++i) {
        children.push_back({i + 1, QString("Ребёнок %1").arg(i + 1), i});
    }
    return children;
}

// The white cards of a picture of the picker, in reading order: each the bounding box of a
// connected run of card white that is larger than any glyph of the title and holds no other.
std::vector<QRect> cardsIn(const QImage& shot) {
    const QImage image = shot.convertToFormat(QImage::Format_RGB32);
    const int w = image.width();
    const int h = image.height();
    std::vector<char> seen(static_cast<std::size_t>(w * h), 0);
    const auto white = [&image](int x, int y) { return image.pixel(x, y) == qRgb(255, 255, 255); };
    std::vector<QRect> found;
    std::vector<QPoint> stack;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            if (seen[static_cast<std::size_t>(y * w + x)] != 0 || !white(x, y)) {
                continue;
            }
            QRect box(x, y, 1, 1);
            stack.assign(1, QPoint(x, y));
            seen[static_cast<std::size_t>(y * w + x)] = 1;
            while (!stack.empty()) {
                const QPoint p = stack.back();
                stack.pop_back();
                box |= QRect(p, QSize(1, 1));
                for (const QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                    const QPoint q = p + d;
                    if (q.x() >= 0 && q.y() >= 0 && q.x() < w && q.y() < h &&
                        seen[static_cast<std::size_t>(q.y() * w + q.x())] == 0 &&
                        white(q.x(), q.y())) {
                        seen[static_cast<std::size_t>(q.y() * w + q.x())] = 1;
                        stack.push_back(q);
                    }
                }
            }
            if (box.width() >= 40 && box.height() >= 40) {
                found.push_back(box);
            }
        }
    }
    std::erase_if(found, [&found](const QRect& box) {
        return std::any_of(found.begin(), found.end(), [&box](const QRect& other) {
            return other != box && other.contains(box);
        });
    });
    // The chosen card's ring covers its edge: cards in one row need not start at one height.
    std::sort(found.begin(), found.end(), [](const QRect& a, const QRect& b) {
        const bool sameRow = a.top() <= b.bottom() && b.top() <= a.bottom();
        return sameRow ? a.left() < b.left() : a.top() < b.top();
    });
    return found;
}

class PlayerPickerTest : public ::testing::Test {
protected:
    PlayerPickerTest() {
        window.resize(800, 600);
        picker.chosen = [this](const Child& child) { chosen.push_back(child); };
        picker.left = [this] { ++leavings; };
        window.show();
    }

    void offer(int count, std::int64_t preselected, bool mayLeave = false) {
        picker.offer(childrenNumbered(count), preselected, mayLeave);
    }
    // Whether the picker took the key.
    bool key(int qtKey) {
        QKeyEvent event(QEvent::KeyPress, qtKey, Qt::NoModifier);
        QCoreApplication::sendEvent(&picker, &event);
        return event.isAccepted();
    }
    void mouse(QEvent::Type type, QPoint at) {
        QMouseEvent event(type, QPointF(at), picker.mapToGlobal(QPointF(at)), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(&picker, &event);
    }
    // The child Enter takes now, the picker offered again as it was.
    std::optional<std::int64_t> selectedId() {
        const std::size_t before = chosen.size();
        key(Qt::Key_Return);
        if (chosen.size() == before) {
            return std::nullopt;
        }
        return chosen.back().id;
    }

    PictureCatalog pictures;
    QWidget window;
    PlayerPicker picker{pictures, kFaces, &window};
    std::vector<Child> chosen;
    int leavings = 0;
};

TEST_F(PlayerPickerTest, preselectsTheGivenChildElseTheFirst) {
    offer(3, 2);
    EXPECT_EQ(selectedId(), 2);
    offer(3, 99);
    EXPECT_EQ(selectedId(), 1);
    picker.offer({{7, "", 0}}, 7, false);
    EXPECT_EQ(selectedId(), 7);
}

// The grid has 3 columns with 3 children, 4 with 5 (the fifth alone in a second row) and 5 with
// 12 (rows of 5, 5 and 2). An arrow moves by one tile or one row and stops at the grid's edge;
// left and right never wrap into another row.
TEST_F(PlayerPickerTest, arrowsMoveWithinTheGridAndStopAtItsEdges) {
    struct Case {
        int count;
        std::int64_t from;  // child ids are 1..count in reading order
        std::vector<int> keys;
        std::int64_t expected;
    };
    const std::vector<Case> cases{
        {3, 1, {Qt::Key_Left}, 1},
        {3, 1, {Qt::Key_Up}, 1},
        {3, 1, {Qt::Key_Down}, 1},
        {3, 1, {Qt::Key_Right, Qt::Key_Right, Qt::Key_Right}, 3},
        {3, 3, {Qt::Key_Left, Qt::Key_Left, Qt::Key_Left}, 1},
        {5, 1, {Qt::Key_Down}, 5},
        {5, 1, {Qt::Key_Down, Qt::Key_Down}, 5},
        {5, 2, {Qt::Key_Down}, 2},
        {5, 5, {Qt::Key_Up}, 1},
        {5, 4, {Qt::Key_Right}, 4},
        {5, 5, {Qt::Key_Left}, 5},
        {5, 5, {Qt::Key_Right}, 5},
        {12, 1, {Qt::Key_Down, Qt::Key_Down}, 11},
        {12, 1, {Qt::Key_Down, Qt::Key_Down, Qt::Key_Down}, 11},
        {12, 8, {Qt::Key_Down}, 8},
        {12, 12, {Qt::Key_Up, Qt::Key_Up, Qt::Key_Up}, 2},
        {12, 1, std::vector<int>(10, Qt::Key_Right), 5},
        {12, 6, {Qt::Key_Left}, 6},
        {12, 7, {Qt::Key_Right, Qt::Key_Down, Qt::Key_Left, Qt::Key_Up}, 2},
    };
    for (const Case& c : cases) {
        offer(c.count, c.from);
        for (const int k : c.keys) {
            key(k);
        }
        EXPECT_EQ(selectedId(), c.expected) << c.count << " children, from " << c.from;
    }
}

TEST_F(PlayerPickerTest, enterReturnAndSpaceChooseTheSelectedChildAndHideThePicker) {
    for (const int k : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
        chosen.clear();
        offer(3, 1);
        key(Qt::Key_Right);
        ASSERT_FALSE(picker.isHidden());
        EXPECT_TRUE(key(k));
        ASSERT_EQ(chosen.size(), 1U) << k;
        EXPECT_EQ(chosen[0], childrenNumbered(3)[1]);
        EXPECT_TRUE(picker.isHidden()) << k;
    }
}

TEST_F(PlayerPickerTest, aClickChoosesItsTileAndAPressDraggedToAnotherChoosesNothing) {
    offer(5, 1);
    const std::vector<QRect> cards = cardsIn(picker.grab().toImage());
    ASSERT_EQ(cards.size(), 5U);

    mouse(QEvent::MouseButtonPress, cards[1].center());
    mouse(QEvent::MouseButtonRelease, cards[2].center());
    EXPECT_TRUE(chosen.empty());
    EXPECT_FALSE(picker.isHidden());
    mouse(QEvent::MouseButtonPress, cards[0].topLeft() - QPoint(5, 5));  // the backdrop
    mouse(QEvent::MouseButtonRelease, cards[0].topLeft() - QPoint(5, 5));
    EXPECT_TRUE(chosen.empty());

    mouse(QEvent::MouseButtonPress, cards[4].center());
    mouse(QEvent::MouseButtonRelease, cards[4].center() + QPoint(3, 3));
    ASSERT_EQ(chosen.size(), 1U);
    EXPECT_EQ(chosen[0].id, 5);
    EXPECT_TRUE(picker.isHidden());
}

TEST_F(PlayerPickerTest, escapeLeavesOnlyWhenLeavingIsAllowed) {
    offer(3, 2, false);
    EXPECT_TRUE(key(Qt::Key_Escape));
    EXPECT_FALSE(picker.isHidden());
    EXPECT_EQ(leavings, 0);

    offer(3, 2, true);
    key(Qt::Key_Right);
    EXPECT_TRUE(key(Qt::Key_Escape));
    EXPECT_TRUE(picker.isHidden());
    EXPECT_EQ(leavings, 1);
    EXPECT_TRUE(chosen.empty());
}

// Under the picker a game may be playing: an arrow or a letter reaching it would steer a
// character or pause the game. Only the function keys (full screen, the report) go on.
TEST_F(PlayerPickerTest, takesEveryKeyButTheFunctionKeys) {
    offer(12, 6);
    for (const int k : {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down, Qt::Key_P, Qt::Key_M,
                        Qt::Key_Pause, Qt::Key_5, Qt::Key_Backspace, Qt::Key_Home, Qt::Key_PageDown,
                        Qt::Key_Escape, Qt::Key_unknown}) {
        EXPECT_TRUE(key(k)) << std::hex << k;
    }
    EXPECT_FALSE(picker.isHidden());
    for (const int k : {Qt::Key_F1, Qt::Key_F3, Qt::Key_F11, Qt::Key_F35}) {
        EXPECT_FALSE(key(k)) << std::hex << k;
    }
    EXPECT_TRUE(chosen.empty());
}

// A name from a record anyone may have written: ten thousand characters, an override to
// right-to-left, line breaks and a stray close of an isolate. The cards stay where a short name
// leaves them, and nothing of the name shows outside its own card.
TEST_F(PlayerPickerTest, aHostileNamePaintsWithinItsCard) {
    std::vector<Child> children = childrenNumbered(3);
    children[1].name = "Аня";
    picker.offer(children, 1, false);
    const QImage plain = picker.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const std::vector<QRect> plainCards = cardsIn(plain);
    ASSERT_EQ(plainCards.size(), 3U);

    QString hostile = QString(QChar(0x202E)) + "a\nb\rc" + QChar(0x2028) + "d" + QChar(0x2029) +
                      QChar(0x2069) + QChar(0x202E);
    hostile += QString(10000, QChar(0x5B57));
    children[1].name = hostile;
    picker.offer(children, 1, false);
    const QImage shot = picker.grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(cardsIn(shot), plainCards);
    int outside = 0;
    for (int y = 0; y < shot.height(); ++y) {
        for (int x = 0; x < shot.width(); ++x) {
            outside += shot.pixel(x, y) != plain.pixel(x, y) && !plainCards[1].contains(x, y);
        }
    }
    EXPECT_EQ(outside, 0);
}

}  // namespace
}  // namespace kutyapik
