// What a child sees and does of the voice: V shows its own hint, and a press on the falling
// character (on the screen, where it is drawn) has its sum said again.

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QScreen>

#include "field_overlays.h"
#include "field_widget.h"
#include "game_view.h"
#include "key_codes.h"
#include "phrasebook.h"
#include "player_controls.h"
#include "recording_services.h"
#include "scene_painter.h"
#include "switchable_sound.h"

namespace kutyapik {
namespace {

using testing::GameFixture;

class RecordingVoice final : public SoundService {
public:
    void executeMediaCommand(std::string_view) override {}
    void playWave(std::string_view) override {}
    void say(const Utterance& utterance) override { said.push_back(spokenText(utterance)); }
    std::vector<std::string> said;
};

void pressAt(QWidget& widget, QPoint at) {
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), QPointF(widget.mapToGlobal(at)),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&widget, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(at), QPointF(widget.mapToGlobal(at)),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&widget, &release);
}

class VoiceView : public ::testing::Test, protected GameFixture {
protected:
    VoiceView() {
        window.Form_Load();
        window.voice().speakThrough(voice, VoiceLanguage::Russian, 1);
        view.setPlayerControls(controls);
        clock.afterTick = [this] { view.sync(); };
        view.show();
        view.sync();
    }

    // The middle of a field object, in the field widget's pixels.
    QPoint onField(const SceneObject& object) const {
        const int border = window.Picture1.borderPx;
        return pixelRect(object).center() + QPoint(border, border);
    }

    RecordingVoice voice;
    SwitchableSound soundSwitch{[] { return std::unique_ptr<SoundService>(); }, false};
    PlayerControls controls{window, clock, soundSwitch};
    PictureCatalog pictures;
    GameView view{window, pictures};
};

// Guards against V passing without a word to the child, or showing the sound's hint, which
// would tell a parent the sound went off.
TEST_F(VoiceView, vShowsTheVoicesOwnHint) {
    controls.keyDown(keys::kV, 0);
    EXPECT_TRUE(view.field().showsVoiceHint());
    EXPECT_FALSE(view.field().showsSoundHint());
    QApplication::processEvents();
    const QImage shown = view.screen()->grabWindow(view.winId()).toImage();
    const int border = window.Picture1.borderPx;
    const QRect hint =
        hintPlace(QRect(QPoint(), view.field().size() - QSize(2 * border, 2 * border)),
                  QCoreApplication::translate("Kutyapik", "Голос выключен"))
            .toAlignedRect()
            .translated(view.field().pos() + QPoint(border, border));
    EXPECT_EQ(shown.pixelColor(hint.center() + QPoint(0, hint.height() / 3)), QColor(Qt::white))
        << "the hint's card";
}

// Guards against a press on the character that does not reach the voice, and a press anywhere
// on the field that does.
TEST_F(VoiceView, aPressOnTheFallingCharacterSaysItsSumAgain) {
    controls.command1Click();
    for (int waited = 0; waited < 120'000 && !window.sumInSight(); waited += 20) {
        clock.advance(20);
    }
    ASSERT_TRUE(window.sumInSight());
    const std::size_t said = voice.said.size();
    pressAt(view.field(), onField(window.Image4(0)));
    EXPECT_EQ(voice.said.size(), said);
    pressAt(view.field(), onField(window.currentCharacter()));
    ASSERT_EQ(voice.said.size(), said + 1);
    EXPECT_EQ(voice.said.back(), voice.said[said - 1]) << "the sum said at the drop";
}

}  // namespace
}  // namespace kutyapik
