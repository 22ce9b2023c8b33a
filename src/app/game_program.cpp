#include "game_program.h"

#include <QApplication>
#include <QFile>
#include <QLocale>
#include <chrono>
#include <iostream>
#include <memory>

#include "about_view.h"
#include "about_window_reference.h"
#include "background_picture_loader.h"
#include "command_line.h"
#include "desktop_browser.h"
#include "framed_window.h"
#include "game_view.h"
#include "game_window.h"
#include "game_window_closer.h"
#include "gradient_title_bar.h"
#include "lifebuoy_icon.h"
#include "lock_file_guard.h"
#include "mod_gradient.h"
#include "picture_catalog.h"
#include "problem_report.h"
#include "program_data_files.h"
#include "qt_message_box.h"
#include "qt_program_control.h"
#include "sdl_sound.h"
#include "seeded_random.h"
#include "spoken_language.h"
#include "termination_signals.h"
#include "tick_log.h"
#include "wall_clock_driver.h"
#include "window_placement.h"

namespace kutyapik {

namespace {

std::uint32_t secondsOfTheClock() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return static_cast<std::uint32_t>(
        std::chrono::duration_cast<std::chrono::microseconds>(now).count());
}

// The folder that holds the program file, wherever the program was started from.
std::filesystem::path programFolder() {
    return QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString();
}

// The language asked for, else the desktop's. One the game does not speak is said on standard
// error, and the game speaks its own.
QString languageToSpeak(const QString& asked, ProblemReport& problems) {
    const QStringList translated = builtInTranslations();
    if (asked.isEmpty()) {
        return languageForDesktop(QLocale().uiLanguages(), translated);
    }
    const QString language = languageOf(asked);
    if (language == kGameLanguage || translated.contains(language)) {
        return language;
    }
    problems.report("--lang", "the game does not speak \"" + asked.toStdString() + "\" (only " +
                                  spokenLanguages().join(", ").toStdString() +
                                  "), so it speaks Russian");
    return kGameLanguage;
}

}  // namespace

int runGame(QApplication& application, const CommandLine& commandLine) {
    ProblemReport problems(std::cerr);
    // Before anything shows a text.
    const SpokenLanguage language(languageToSpeak(commandLine.language, problems));
    const DataFiles files = programDataFiles();

    QtMessageBox messageBox;
    SdlSound sound(files, problems, {"sound\\spas.mp3", "sound\\win.wav", "sound\\Lose.wav"});
    LockFileGuard singleCopy;
    BackgroundPictureLoader pictureFiles(files, problems, {"samoletLL.gif"});
    DesktopBrowser browser;
    caption::ModGradient gradient;
    caption::GradientTitleBar titleBar(gradient);
    QtProgramControl program;
    SeededRandom random(secondsOfTheClock);
    GameWindowCloser windowHost([&program] { return program.ended(); });

    PictureCatalog pictures;
    const QIcon icon = lifebuoyIcon(pictures, application.devicePixelRatio());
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
    clock.afterTick = [view] { view->sync(); };
    // Closing the game window by any means runs its close handlers, which end the program at once.
    windowHost.attach(window, game);
    TerminationSignals signals([&windowHost] { windowHost.close(UnloadMode::SessionEnd); });

    // Only when KUTYAPIK_TICK_LOG asks: the cadence benchmark reads the fall ticks' times.
    logTicksWhenAsked({game.Timer2, game.Timer8});

    game.Form_Load();
    if (program.ended()) {
        return 0;
    }
    view->sync();
    centreOnScreen(window);
    window.show();
    messageBox.setParent(&window);
    messageBox.beforeShow = [view] { view->sync(); };
    driver.start();
    application.exec();
    return 0;
}

}  // namespace kutyapik
