// What a child sees of practice: its button beside the design, the sum just lost over the field
// with its ghost glowing, the end of a session, and the hint of an operand the game chooses.

#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QScreen>
#include <optional>

#include "fact_book.h"
#include "field_overlays.h"
#include "field_widget.h"
#include "game_view.h"
#include "image_difference.h"
#include "key_codes.h"
#include "practice_books.h"
#include "practice_button.h"
#include "practice_session.h"
#include "practice_texts.h"
#include "recording_services.h"
#include "scene_painter.h"
#include "spoken_language.h"
#include "switchable_sound.h"

namespace kutyapik {
namespace {

using testing::GameFixture;

constexpr std::int64_t kToday = 20'000;

QImage rgb(const QPixmap& pixmap) {
    return pixmap.toImage().convertToFormat(QImage::Format_RGB32);
}

// The share of pixels inside `area` that `matches`.
template <typename Match>
double shareOf(const QImage& image, const QRect& area, Match matches) {
    int count = 0;
    const QRect inside = area & image.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            count += matches(image.pixelColor(x, y)) ? 1 : 0;
        }
    }
    return inside.isEmpty() ? 0 : count / static_cast<double>(inside.width() * inside.height());
}

bool white(const QColor& c) {
    return c.red() > 245 && c.green() > 245 && c.blue() > 245;
}

bool golden(const QColor& c) {
    return c.red() > 230 && c.green() > 170 && c.blue() < 170;
}

class PracticeView : public ::testing::Test, protected GameFixture {
protected:
    PracticeView() {
        window.Form_Load();
        controls.practiceSession = [this] {
            return std::optional<PracticeSession>(
                PracticeSession(book, kToday, clock.now(), 7, limits));
        };
        view.setPlayerControls(controls);
        clock.afterTick = [this] { view.sync(); };
    }

    void offerAndShow() {
        view.offerPractice();
        view.show();
        view.sync();
        onScreen();
    }

    // What the screen shows of the view once its repaints are done. Where the view forgot to ask
    // for a repaint, the old pixels stay here; grab() would paint the whole view afresh.
    QImage onScreen() {
        QApplication::processEvents();
        return rgb(view.screen()->grabWindow(view.winId()));
    }
    QImage paintedAfresh() { return rgb(view.grab()); }
    // Whether the screen shows what the view would paint afresh. Large text painted in pieces
    // (a repaint's rectangle cutting through it) differs from text painted whole at the edges of
    // its letters, by a mean of about 0.05 over the view; a card left over, or one half painted,
    // differs by several units.
    bool showsAsPaintedAfresh(const QImage& shown) {
        return testing::meanDifference(shown, paintedAfresh()) < 0.5;
    }

    // A field rectangle (client pixels) on the view.
    QRect onView(const QRectF& client) const {
        const int border = window.Picture1.borderPx;
        return client.toAlignedRect().translated(view.field().pos() + QPoint(border, border));
    }

    bool falling() const {
        return (window.Timer2.enabled() || window.Timer8.enabled()) &&
               window.Image5(window.pieceIndex).visible;
    }
    bool runUntil(const std::function<bool()>& done, std::int64_t limitMs) {
        for (std::int64_t waited = 0; waited < limitMs && !done(); waited += 20) {
            clock.advance(20);
        }
        return done();
    }

    // Steers the falling character off its right ghost and down past the row, and lets it sink.
    void missTheDrop() {
        const Integer lost = window.lostCount;
        ASSERT_TRUE(runUntil([this] { return falling(); }, 120'000));
        clock.advance(20);  // one fall tick works out the right ghost
        const Sprite& right = window.Image4(window.ghostIndex);
        const Sprite& character = window.currentCharacter();
        const int away = right.left < 5000 ? keys::kRight : keys::kLeft;
        while (character.left >= right.left - 200 && character.left <= right.left + 900) {
            controls.keyDown(away, 0);
        }
        for (int press = 0; press < 300; ++press) {
            controls.keyDown(keys::kDown, 0);
        }
        ASSERT_TRUE(runUntil([&] { return window.lostCount > lost; }, 30'000));
    }

    FactBook book;
    PracticeLimits limits;
    PictureCatalog pictures;
    SwitchableSound soundSwitch{[] { return std::unique_ptr<SoundService>(); }, false};
    PlayerControls controls{window, clock, soundSwitch};
    GameView view{window, pictures};
};

// Guards against a button laid over the designed scene (at any scale), one that looks unlike the
// mode buttons it stands with, and an offer that changes anything else of the window.
TEST_F(PracticeView, itsButtonStandsAboveAdditionClearOfEveryDesignedObjectAtEveryScale) {
    view.show();
    view.sync();
    onScreen();  // shown, and active
    const QImage designed = paintedAfresh();
    offerAndShow();
    QPushButton& button = *view.practiceButton();
    const QRect place = PracticeButton::placeAbove(window.Command1);
    const QImage offered = paintedAfresh();
    for (int y = 0; y < designed.height(); ++y) {
        for (int x = 0; x < designed.width(); ++x) {
            if (!place.contains(x, y)) {
                ASSERT_EQ(designed.pixel(x, y), offered.pixel(x, y)) << x << ", " << y;
            }
        }
    }

    std::vector<QRect> designedRects{pixelRect(window.Command1), pixelRect(window.Command2),
                                     pixelRect(window.Picture1)};
    for (const SceneObject* object : window.windowOrder.backToFront()) {
        designedRects.push_back(pixelRect(*object).adjusted(0, 0, 1, 1));
    }
    const QRect client(0, 0, toPixels(window.clientWidth), toPixels(window.clientHeight));
    EXPECT_TRUE(client.contains(place));
    for (const QRect& rect : designedRects) {
        EXPECT_FALSE(place.intersects(rect))
            << "over the object at " << rect.x() << ", " << rect.y();
    }

    for (const QSize screen : {client.size(), 2 * client.size()}) {
        view.setMinimumSize(0, 0);
        view.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        view.resize(screen);
        const ViewScale& scale = view.scale();
        EXPECT_EQ(button.geometry(), scale.layoutRect(place)) << scale.factor;
        const QWidget& below = *view.childAt(scale.layoutRect(pixelRect(window.Command1)).center());
        EXPECT_EQ(button.width(), below.width());
        EXPECT_EQ(button.height(), below.height());
        EXPECT_EQ(button.font(), below.font());
        EXPECT_NE(button.styleSheet(), below.styleSheet()) << "a face of its own";
        for (const QWidget* other : view.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            EXPECT_TRUE(other == &button || !other->geometry().intersects(button.geometry()));
        }
    }
}

// Guards against a button that does not start practice, and an operand click in practice that
// changes the operand or passes without a word.
TEST_F(PracticeView, theButtonStartsPracticeInWhichAnOperandClickIsAnsweredByAHint) {
    offerAndShow();
    view.practiceButton()->click();
    ASSERT_TRUE(window.practising());
    const std::string addend = window.Label3.caption;
    controls.clickOn(window.Label3);
    EXPECT_EQ(window.Label3.caption, addend);
    EXPECT_TRUE(view.field().showsOperandHint());
    EXPECT_FALSE(view.field().showsSoundHint());
    const QRect hint = onView(
        hintPlace(QRect(QPoint(), view.field().size() - QSize(4, 4)), gameChoosesTheNumbers()));
    EXPECT_GT(shareOf(onScreen(), hint, white), 0.4);
}

// Guards against a lost sum that never shows, shows a subtraction without the addition it
// undoes, covers the ghost that glows, or stays on the screen (in part) after its time.
TEST_F(PracticeView, aLostSumShowsOverTheFieldWithItsGhostGlowingUntilItsTimeIsUp) {
    struct Case {
        PlayMode known;
        PlayMode asked;
    };
    for (const Case& test : {Case{PlayMode::Subtraction, PlayMode::Addition},
                             Case{PlayMode::Addition, PlayMode::Subtraction}}) {
        SCOPED_TRACE(test.asked == PlayMode::Addition ? "addition" : "subtraction");
        book = testing::bookKnowingEvery(test.known, kToday);
        offerAndShow();
        view.practiceButton()->click();
        missTheDrop();
        ASSERT_TRUE(window.reteaching());
        const GameWindow::Reteaching lost = *window.reteaching();
        ASSERT_EQ(lost.fact.mode, test.asked);

        const QImage during = onScreen();
        EXPECT_TRUE(showsAsPaintedAfresh(during)) << "the card was not repainted whole";
        const FieldWidget& field = view.field();
        ASSERT_TRUE(field.reteachingShown());
        EXPECT_EQ(field.reteachingShown()->fact, lost.fact);
        const Fact& f = lost.fact;
        if (test.asked == PlayMode::Addition) {
            EXPECT_EQ(sumText(f),
                      QString("%1 + %2 = %3").arg(f.number).arg(f.operand).arg(f.answer()));
            EXPECT_EQ(additionUndoneBy(f), QString());
        } else {
            EXPECT_EQ(sumText(f),
                      QString("%1 \u2212 %2 = %3").arg(f.number).arg(f.operand).arg(f.answer()));
            EXPECT_EQ(additionUndoneBy(f),
                      QString("%1 + %2 = %3").arg(f.answer()).arg(f.operand).arg(f.number));
        }
        const QRect card = onView(field.shownSumCard());
        const QRect ghost = onView(QRectF(pixelRect(window.Image4(lost.ghost()))));
        const QRect glow = onView(field.shownGlow());
        EXPECT_FALSE(card.intersects(glow));
        for (int n = 0; n < kGhostCount; ++n) {
            EXPECT_FALSE(card.intersects(onView(QRectF(pixelRect(window.Image4(n)))))) << n;
        }
        EXPECT_GT(shareOf(during, card, white), 0.5);
        // The glow beside the ghost, above and below it: sky, sea or island otherwise.
        const QRect above(glow.left(), glow.top(), glow.width(), ghost.top() - glow.top());
        EXPECT_GT(shareOf(during, above, golden), 0.1);

        ASSERT_TRUE(runUntil([this] { return !window.reteaching(); }, GameWindow::kReteachMs));
        clock.advance(400);  // the next tick of the plane, which is when the view looks again
        const QImage after = onScreen();
        EXPECT_FALSE(field.reteachingShown());
        EXPECT_TRUE(showsAsPaintedAfresh(after)) << "the card or the glow stayed on the screen";
        EXPECT_LT(shareOf(after, card, white), 0.2);
        EXPECT_LT(shareOf(after, above, golden), 0.01);
        controls.command1Click();
    }
}

// Guards against a session that ends without a word for the child, or whose card stays over the
// mode the child goes on with.
TEST_F(PracticeView, anEndedSessionShowsItsCardUntilAModeButton) {
    limits.facts = 1;
    offerAndShow();
    view.practiceButton()->click();
    missTheDrop();
    ASSERT_TRUE(runUntil([this] { return window.reteaching().has_value(); }, 10'000));
    // The sum missed last shows first, alone; the session's card comes after it.
    clock.advance(20);
    EXPECT_TRUE(view.field().reteachingShown());
    EXPECT_FALSE(view.field().summaryShown());
    ASSERT_TRUE(runUntil([this] { return window.practiceSummary().has_value(); },
                         GameWindow::kReteachMs + 1'000));
    clock.advance(400);
    const QImage ended = onScreen();
    ASSERT_TRUE(view.field().summaryShown());
    EXPECT_EQ(view.field().summaryShown()->answered, 1);
    EXPECT_TRUE(showsAsPaintedAfresh(ended));
    const QRect card = onView(view.field().shownSessionEnd());
    EXPECT_GT(shareOf(ended, card, white), 0.4);

    view.findChild<QPushButton*>()->click();  // «Сложение»
    ASSERT_FALSE(window.practiceSummary());
    const QImage playing = onScreen();
    EXPECT_FALSE(view.field().summaryShown());
    EXPECT_TRUE(showsAsPaintedAfresh(playing));
    EXPECT_LT(shareOf(playing, card, white), 0.2);
}

// Guards against words of practice that leave the field in a language the game speaks.
TEST(PracticeTexts, theHintAndTheEndOfASessionFitTheFieldInEveryLanguage) {
    const QRect client(0, 0, 789, 501);
    const QSizeF cloud(112, 90);
    for (const QString& language : spokenLanguages()) {
        SCOPED_TRACE(language.toStdString());
        const SpokenLanguage speaking(language);
        EXPECT_TRUE(QRectF(client).contains(hintPlace(client, gameChoosesTheNumbers())));
        for (const GameWindow::PracticeSummary summary :
             {GameWindow::PracticeSummary{1, 1}, GameWindow::PracticeSummary{2, 3},
              GameWindow::PracticeSummary{25, 30}}) {
            const QString counts = sessionEndCounts(summary);
            EXPECT_TRUE(counts.contains(QString::number(summary.saved)) &&
                        counts.contains(QString::number(summary.answered)))
                << counts.toStdString();
            EXPECT_TRUE(QRectF(client).contains(
                sessionEndPlace(client, cloud, sessionEndPraise(), counts)));
        }
    }
}

}  // namespace
}  // namespace kutyapik
