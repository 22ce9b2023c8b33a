#include <gtest/gtest.h>

#include "caption_ink.h"
#include "game_scene.h"
#include "game_view.h"
#include "recording_services.h"
#include "scene_painter.h"
#include "spoken_language.h"

namespace kutyapik {
namespace {

using testing::captionLayoutFaults;
using testing::GameFixture;
using testing::labelsOf;

std::string joined(const std::vector<std::string>& lines) {
    std::string all;
    for (const std::string& line : lines) {
        all += "\n  " + line;
    }
    return all;
}

// The window in each language the game speaks: its words change, the sums do not.
class CaptionFit : public ::testing::TestWithParam<QString> {
protected:
    CaptionFit() {
        window.Form_Load();
        view.sync();
    }

    // What is wrong with the captions of the window (the side panel, the title line and the
    // footer) as the view lays them out now: any fault of their ink, and any label of the sums
    // showing its designed caption that the view laid out wider than the box it was designed in.
    std::string faults() {
        view.sync();
        std::vector<std::string> all = captionLayoutFaults(labelsOf(window.windowOrder));
        const std::pair<const Label*, const Label*> sums[] = {
            {&window.Label4, &designed.Label4},   {&window.Label3, &designed.Label3},
            {&window.Label5, &designed.Label5},   {&window.Label12, &designed.Label12},
            {&window.Label13, &designed.Label13}, {&window.Label11, &designed.Label11}};
        for (const auto& [shown, design] : sums) {
            const int width = pixelRect(*shown).width();
            const int designedWidth = pixelRect(*design).width();
            if (shown->caption == design->caption && width > designedWidth) {
                all.push_back(shown->name + " \"" + shown->caption + "\" is " +
                              std::to_string(width) + " pixels wide, designed " +
                              std::to_string(designedWidth));
            }
        }
        return joined(all);
    }

    SpokenLanguage language{GetParam()};
    GameFixture game;
    GameWindow& window = game.window;
    PictureCatalog pictures;
    GameView view{window, pictures};
    TimerQueue designClock;
    const GameScene designed{designClock};
};

// Guards against sums in the side panel that run into each other ("-20=" with the "0" joined to
// the "=") or into the ghosts beside them (an "=" wider than its box): the stand-in for the
// designed font must keep every number play can show, and the signs, to the boxes the window was
// designed with.
TEST_P(CaptionFit, everyCaptionKeepsToItsBoxForEveryNumberToAddOrSubtract) {
    EXPECT_EQ(faults(), "") << "at start";
    for (int click = 1; click <= 10; ++click) {
        window.Label3_Click();
        EXPECT_EQ(faults(), "") << "adding " << window.Label3.caption;
    }
    for (int click = 1; click <= 21; ++click) {
        window.Label13_Click();
        EXPECT_EQ(faults(), "") << "subtracting " << window.Label13.caption;
    }
}

INSTANTIATE_TEST_SUITE_P(InEveryLanguage, CaptionFit, ::testing::ValuesIn(spokenLanguages()),
                         [](const ::testing::TestParamInfo<QString>& caseInfo) {
                             return caseInfo.param.toStdString();
                         });

}  // namespace
}  // namespace kutyapik
