/*
 * Builds the game's services, the game and its window, connects them, and runs the event loop
 * until it ends. Form_Load runs once the wiring is done but before the window is shown, and the
 * clock driver starts last. The objects are locals of runGame that refer to one another, so the
 * order of declaration matters: they are destroyed in reverse.
 */
#include "shell/view/game_program.h"

#include <QApplication>
#include <QFile>
#include <chrono>
#include <iostream>
#include <memory>

#include "caption/framed_window.h"
#include "caption/gradient_title_bar.h"
#include "caption/mod_gradient.h"
#include "game/game_window.h"
#include "platform/problem_report.h"
#include "platform/qt/desktop_browser.h"
#include "platform/qt/lock_file_guard.h"
#include "platform/qt/picture_file_loader.h"
#include "platform/qt/program_data_files.h"
#include "platform/qt/qt_message_box.h"
#include "platform/qt/qt_program_control.h"
#include "platform/qt/sdl_sound.h"
#include "platform/qt/termination_signals.h"
#include "platform/qt/tick_log.h"
#include "platform/qt/wall_clock_driver.h"
#include "platform/seeded_random.h"
#include "shell/scene/about_window_reference.h"
#include "shell/view/about_view.h"
#include "shell/view/game_view.h"
#include "shell/view/game_window_closer.h"
#include "shell/view/lifebuoy_icon.h"
#include "shell/view/picture_catalog.h"

namespace kutyapik {

namespace {

std::uint32_t secondsOfTheClock() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return static_cast<std::uint32_t>(
        std::chrono::duration_cast<std::chrono::microseconds>(now).count());
}

// The folder that holds the program file, wherever the program was started from.
std::filesystem::path programFolder() {
    // encodeName gives the bytes the file system uses, so a folder name with non-ASCII letters
    // still works as a path.
    return QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString();
}

}  // namespace

int runGame(QApplication& application) {
    // Declared before the sound, whose thread reports problems through this reference until it is
    // joined.
    ProblemReport problems(std::cerr);
    const DataFiles files = programDataFiles();

    QtMessageBox messageBox;
    // These three are queued for decoding only; nothing plays until the game asks for it.
    SdlSound sound(files, problems, {"sound\\spas.mp3", "sound\\win.wav", "sound\\Lose.wav"});
    LockFileGuard singleCopy;
    QtPictureFileLoader pictureFiles(files, problems);
    DesktopBrowser browser;
    caption::ModGradient gradient;
    caption::GradientTitleBar titleBar(gradient);
    QtProgramControl program;
    SeededRandom random(secondsOfTheClock);
    GameWindowCloser windowHost([&program] { return program.ended(); });

    PictureCatalog pictures;
    const QIcon icon = lifebuoyIcon(pictures, application.devicePixelRatio());
    // The function makes a fresh view for each call and holds references to the title bar,
    // pictures and icon, so those must outlive this object.
    AboutWindowReference aboutWindow(titleBar, [&titleBar, &pictures, &icon](AboutWindow& about) {
        auto view = std::make_unique<AboutView>(about, pictures, icon);
        // Its load step asks for the painted title bar by name: it must know the widget first.
        titleBar.setWindow(AppWindow::About, view.get());
        return view;
    });
    const ProgramIdentity identity{programFolder(), KUTYAPIK_HOMEPAGE};

    TimerQueue clock;
    GameWindow game(
        clock, GameServices{messageBox, sound, singleCopy, pictureFiles, browser, titleBar, program,
                            random, windowHost, aboutWindow, identity});

    auto* view = new GameView(game, pictures);
    caption::FramedWindow window(view);
    window.setWindowTitle(QString::fromStdString(game.caption));
    window.setWindowIcon(icon);
    titleBar.setWindow(AppWindow::Game, &window);

    WallClockDriver driver(clock);
    program.beforeEnd = [&driver] { driver.stop(); };
    // Brings the view up to date after a tick, so handlers need only change the scene's objects.
    clock.afterTick = [view] { view->sync(); };
    // Closing the game window by any means runs its close handlers, which end the program at once.
    windowHost.attach(window, game);
    TerminationSignals signals([&windowHost] { windowHost.close(UnloadMode::SessionEnd); });

    // Only when KUTYAPIK_TICK_LOG asks: the cadence benchmark reads the fall ticks' times.
    logTicksWhenAsked({game.Timer2, game.Timer8});

    game.Form_Load();
    // Loading can already end the program; returning here means the window is never shown and the
    // event loop never entered.
    if (program.ended()) {
        return 0;
    }
    // Carries over what Form_Load changed before the window first appears.
    view->sync();
    window.centreOnScreen();
    window.show();
    messageBox.setParent(&window);
    // A modal box holds up the handler that opened it, so changes made earlier in that handler are
    // synced before it shows.
    messageBox.beforeShow = [view] { view->sync(); };
    driver.start();
    application.exec();
    return 0;
}

}  // namespace kutyapik
