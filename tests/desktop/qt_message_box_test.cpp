#include "qt_message_box.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <optional>

namespace kutyapik {
namespace {

// What the open box looked like, read while it waits for an answer.
struct OpenBox {
    qreal textSize = 0;  // points
    int lines = 0;       // as laid out
    QString text;
};

// Shows a yes/no question at `gameScale` (unset when empty), answers No, and says what was shown.
OpenBox askAt(std::optional<qreal> gameScale) {
    QtMessageBox messageBox;
    if (gameScale) {
        messageBox.gameScale = [factor = *gameScale] { return factor; };
    }
    OpenBox seen;
    QTimer::singleShot(0, [&seen] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        const auto* label = box->findChild<QLabel*>("qt_msgbox_label");
        ASSERT_NE(label, nullptr);
        const int lineSpacing = QFontMetrics(label->font()).lineSpacing();
        seen = {label->font().pointSizeF(), (label->height() + lineSpacing / 2) / lineSpacing,
                label->text()};
        box->button(QMessageBox::No)->click();
    });
    EXPECT_EQ(
        messageBox.show("Гром и молния!\nХотите сойти с борта ?", kStyleQuestionYesNo, "Каютик"),
        kAnswerNo);
    return seen;
}

// Guards against a question too small to read over a game shown large in full screen, and one
// whose larger words the box wraps at its own width into other lines than the game's.
TEST(QtMessageBoxScale, theQuestionGrowsWithTheGameAndKeepsItsLines) {
    const OpenBox designed = askAt(std::nullopt);
    ASSERT_GT(designed.textSize, 0);
    EXPECT_EQ(designed.lines, 2);
    EXPECT_EQ(designed.text, QString::fromUtf8("Гром и молния!\nХотите сойти с борта ?"));

    EXPECT_DOUBLE_EQ(askAt(1.0).textSize, designed.textSize);
    const OpenBox large = askAt(3.6);
    EXPECT_NEAR(large.textSize, designed.textSize * 3.6, 0.01);
    EXPECT_EQ(large.lines, 2);
    EXPECT_EQ(large.text, designed.text);
}

}  // namespace
}  // namespace kutyapik
