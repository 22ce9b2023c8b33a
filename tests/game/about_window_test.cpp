#include "about_window.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "about_window_reference.h"
#include "recording_services.h"

namespace kutyapik {
namespace {

using testing::RecordingTitleBar;

// What happened to the views the reference made, in order.
struct ViewLog {
    int made = 0;
    int shown = 0;
    int hidden = 0;
    int gone = 0;
    int onScreen = 0;  // made, shown and neither hidden nor gone
};

class RecordingAboutView final : public AboutWindowView {
public:
    explicit RecordingAboutView(ViewLog& log) : log_(log) { ++log_.made; }
    ~RecordingAboutView() override {
        ++log_.gone;
        hideWindow();
    }
    void showModeless() override {
        ++log_.shown;
        if (!visible_) {
            visible_ = true;
            ++log_.onScreen;
        }
    }
    void hideWindow() override {
        ++log_.hidden;
        if (visible_) {
            visible_ = false;
            --log_.onScreen;
        }
    }

private:
    ViewLog& log_;
    bool visible_ = false;
};

class AboutWindowTest : public ::testing::Test {
protected:
    RecordingTitleBar titleBar;
    ViewLog views;
    AboutWindowReference reference{
        titleBar, [this](AboutWindow&) { return std::make_unique<RecordingAboutView>(views); }};

    // The close box as the window system runs it: both close handlers; the flags they left.
    std::pair<Integer, Integer> closeBox(AboutWindow& about) {
        Integer queryCancel = 1;
        about.Form_QueryUnload(queryCancel, UnloadMode::ControlMenu);
        Integer unloadCancel = 1;
        about.Form_Unload(unloadCancel);
        return {queryCancel, unloadCancel};
    }
};

TEST_F(AboutWindowTest, theFirstRequestLoadsAWindowThatAsksForThePaintedTitleBarAndShowsIt) {
    EXPECT_EQ(reference.window(), nullptr);
    reference.show();

    ASSERT_NE(reference.window(), nullptr);
    EXPECT_EQ(titleBar.requests, std::vector<AppWindow>{AppWindow::About});
    EXPECT_EQ(views.made, 1);
    EXPECT_EQ(views.onScreen, 1);
}

// Guards against a second about window on a second press.
TEST_F(AboutWindowTest, aSecondRequestOnlyBringsTheSameWindowForward) {
    reference.show();
    AboutWindow* first = reference.window();
    reference.show();

    EXPECT_EQ(reference.window(), first);
    EXPECT_EQ(views.made, 1);
    EXPECT_EQ(views.shown, 2);
    EXPECT_EQ(views.onScreen, 1);
    EXPECT_EQ(titleBar.requests.size(), 1u);
}

// Guards against reopening a window that was put away: the next one starts afresh, whether "Ок"
// or the close box put the last one away.
TEST_F(AboutWindowTest, afterOkOrTheCloseBoxTheNextRequestLoadsAFreshWindow) {
    struct Case {
        const char* name;
        std::function<void(AboutWindow&)> putAway;
    };
    const std::vector<Case> cases{
        {"Ок", [](AboutWindow& about) { about.Command1_Click(); }},
        {"close box",
         [this](AboutWindow& about) {
             EXPECT_EQ(closeBox(about), (std::pair<Integer, Integer>{0, 0}));
         }},
    };
    for (const Case& way : cases) {
        SCOPED_TRACE(way.name);
        reference.show();
        AboutWindow& old = *reference.window();
        const std::string designedText = old.Label3.caption;
        old.Label3.caption = "changed while open";
        const int madeBefore = views.made;
        const auto requestsBefore = titleBar.requests.size();

        way.putAway(old);
        EXPECT_EQ(reference.window(), nullptr);
        EXPECT_EQ(views.onScreen, 0);

        reference.show();
        ASSERT_NE(reference.window(), nullptr);
        EXPECT_EQ(reference.window()->Label3.caption, designedText);
        EXPECT_EQ(views.made, madeBefore + 1);
        EXPECT_EQ(titleBar.requests.size(), requestsBefore + 1);
        EXPECT_EQ(views.onScreen, 1);

        reference.window()->Command1_Click();
    }
    // The windows put away are let go once no handler of theirs can be running.
    reference.show();
    EXPECT_EQ(views.gone, views.made - 1);
}

// Guards against a title-bar failure that keeps the about window from opening.
TEST(AboutWindowLoad, aFailingTitleBarRequestIsPassedOver) {
    struct FailingTitleBar final : TitleBarService {
        void installGradient(AppWindow) override { throw std::runtime_error("no title bar"); }
    } titleBar;
    ViewLog views;
    AboutWindowReference reference{
        titleBar, [&](AboutWindow&) { return std::make_unique<RecordingAboutView>(views); }};

    EXPECT_NO_THROW(reference.show());
    EXPECT_EQ(views.onScreen, 1);
}

}  // namespace
}  // namespace kutyapik
