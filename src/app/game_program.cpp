#include "game_program.h"

#include <QAccessible>
#include <QApplication>
#include <QDateTime>
#include <QFile>
#include <QLocale>
#include <QPointer>
#include <QScreen>
#include <QStandardPaths>
#include <chrono>
#include <iostream>
#include <memory>
#include <optional>

#include "about_view.h"
#include "about_window_reference.h"
#include "background_picture_loader.h"
#include "bounded_end.h"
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
#include "player_controls.h"
#include "pointers.h"
#include "problem_report.h"
#include "program_data_files.h"
#include "qt_message_box.h"
#include "qt_program_control.h"
#include "record_store.h"
#include "record_writer.h"
#include "report_module.h"
#include "sdl_sound.h"
#include "seeded_random.h"
#include "sound_setting.h"
#include "spoken_language.h"
#include "switchable_sound.h"
#include "termination_signals.h"
#include "tick_log.h"
#include "wall_clock_driver.h"
#include "window_placement.h"

namespace kutyapik {

namespace {

// How long the program may take to end once its window has closed: a player who leaves expects
// it gone within a second of the click.
constexpr std::chrono::milliseconds kLongestEnd(800);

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

// The record of play, in the user's data folder; empty when the desktop names none.
QString recordFile() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return folder.isEmpty() ? QString() : folder + QStringLiteral("/kutyapik.sqlite");
}

std::int64_t today() {
    return localDayOf(QDateTime::currentMSecsSinceEpoch());
}

std::int64_t utcNow() {
    return QDateTime::currentMSecsSinceEpoch();
}

// The progress report's window, one at a time: asked for again, the open one comes forward. Its
// module is loaded the first time; one that cannot be is said on standard error.
class ReportWindowReference {
public:
    // `icon` is read as the window opens: it may still be empty now.
    ReportWindowReference(const QIcon& icon, ProblemReport& problems)
        : icon_(icon), problems_(problems) {}
    ~ReportWindowReference() { delete window_; }
    ReportWindowReference(const ReportWindowReference&) = delete;
    ReportWindowReference& operator=(const ReportWindowReference&) = delete;

    // False when there is no report to show.
    bool show() {
        if (window_) {
            window_->raise();
            window_->activateWindow();
            return true;
        }
        std::string whyNot;
        const ReportEntry makeWindow =
            loadReportEntry(reportModuleFolders(programFolder()), whyNot);
        if (makeWindow == nullptr) {
            problems_.report("report", "the report window cannot be loaded: " + whyNot);
            return false;
        }
        window_ = makeWindow(recordFile(), today);
        window_->setWindowIcon(icon_);
        window_->show();
        return true;
    }

private:
    const QIcon& icon_;
    ProblemReport& problems_;
    QPointer<QWidget> window_;  // deletes itself when closed
};

}  // namespace

int runReport(QApplication& application, const CommandLine& commandLine) {
    ProblemReport problems(std::cerr);
    const SpokenLanguage language(languageToSpeak(commandLine.language, problems));
    PictureCatalog pictures;
    const QIcon icon = lifebuoyIcon(pictures, application.devicePixelRatio());
    ReportWindowReference report(icon, problems);
    if (!report.show()) {
        return 1;
    }
    const int exitCode = QApplication::exec();
    endWithin(kLongestEnd, exitCode);
    return exitCode;
}

int runGame(QApplication& application, const CommandLine& commandLine) {
    // The drawings that the game needs first are made ready while this thread builds the game (the
    // build's own at a pixel ratio of 1, else rendered on a second core): the pointers, which the
    // view makes first, then the icon's, which the window gets.
    PictureCatalog pictures;
    pictures.prepare(pointerPictures(), application.devicePixelRatio());
    pictures.prepare(lifebuoyPictures(), application.devicePixelRatio());
    // The accessibility bridge connects to the session bus when the first text is set, and this
    // thread waits for it: here, while the pointers render, rather than while it builds the view.
    QAccessible::isActive();
    ProblemReport problems(std::cerr);
    // Before anything shows a text.
    const SpokenLanguage language(languageToSpeak(commandLine.language, problems));
    const DataFiles files = programDataFiles();

    QtMessageBox messageBox;
    // Nothing sounds before a mode starts: the sound stack loads then (see modeStarting).
    SdlSound::holdSoundStack();
    SoundSetting soundSetting(problems);
    // Sound off means no SdlSound at all: nothing is opened on the audio device. M switches it on
    // the window's thread, which must not wait while a sound's end waits for its device.
    SwitchableSound sound(
        [&files, &problems] {
            return std::make_unique<SdlSound>(
                files, problems,
                std::vector<std::string>{"sound\\spas.mp3", "sound\\win.wav", "sound\\Lose.wav"});
        },
        soundSetting.soundOn() && !commandLine.mute, SwitchableSound::Ending::Away);
    LockFileGuard singleCopy;
    BackgroundPictureLoader pictureFiles(files, problems, {"samoletLL.gif"});
    DesktopBrowser browser;
    caption::ModGradient gradient;
    caption::GradientTitleBar titleBar(gradient);
    QtProgramControl program;
    SeededRandom random(secondsOfTheClock);
    GameWindowCloser windowHost([&program] { return program.ended(); });

    // Made of the icon's drawings as the game window gets it, before any window is shown.
    QIcon icon;
    // How large the game is shown; dialogs opened over it follow (set once the view exists).
    std::function<qreal()> gameScale;
    AboutWindowReference aboutWindow(
        titleBar, [&titleBar, &pictures, &icon, &gameScale](AboutWindow& about) {
            auto view = std::make_unique<AboutView>(about, pictures, icon);
            view->gameScale = gameScale;
            // Its load step asks for the painted title bar by name: it must know the widget first.
            titleBar.setWindow(AppWindow::About, view.get());
            return view;
        });
    const ProgramIdentity identity{programFolder(), KUTYAPIK_HOMEPAGE};

    // Made as the first mode starts: a second copy that only warns keeps no record. Declared
    // before the game, so that it outlives the game's last hand-over.
    std::optional<RecordWriter> record;
    ReportWindowReference report(icon, problems);

    TimerQueue clock;
    GameWindow game(
        clock, GameServices{messageBox, sound, singleCopy, pictureFiles, browser, titleBar, program,
                            random, windowHost, aboutWindow, identity});

    // The pictures in sight are made ready in the same way while this thread sets up the window,
    // which then shows sooner: those of the window as designed at once, those the load step shows
    // after it. At another scale (full screen) the window renders its pictures as it needs them.
    const QScreen* screen = QGuiApplication::primaryScreen();
    const auto preparePicturesInSight = [&](PictureCatalog::Turn turn) {
        if (screen != nullptr && !commandLine.fullScreen) {
            pictures.prepare(picturesInSight(game), screen->devicePixelRatio(), turn);
        }
    };
    preparePicturesInSight(PictureCatalog::Turn::Behind);

    // Made before the view, which calls on them until it is gone.
    PlayerControls controls(game, clock, sound);
    controls.soundChosen = [&soundSetting](bool soundOn) { soundSetting.keep(soundOn); };

    auto* view = new GameView(game, pictures);
    caption::FramedWindow window(view);
    window.setWindowTitle(QString::fromStdString(game.caption));
    icon = lifebuoyIcon(pictures, application.devicePixelRatio());
    window.setWindowIcon(icon);
    titleBar.setWindow(AppWindow::Game, &window);

    view->setPlayerControls(controls);
    gameScale = [view] { return view->scale().factor; };
    view->fullScreenRequested = [&window](bool fullScreen) { window.setFullScreen(fullScreen); };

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
    // What the load step brought into sight (the character it drew, which the panel shows too)
    // goes ahead of the field's pictures still waiting: the window paints the panel first.
    preparePicturesInSight(PictureCatalog::Turn::Ahead);
    const QString recordPath = commandLine.keepRecord ? recordFile() : QString();
    if (commandLine.keepRecord && recordPath.isEmpty()) {
        problems.report("record", "the desktop names no data folder; playing on without a record");
    }
    // Nothing sounds and nothing is recorded before the first mode starts: the sound stack and the
    // record's database load then, and a window that is only looked at comes up sooner and holds
    // less.
    controls.modeStarting = [&record, &game, &problems, recordPath] {
        SdlSound::releaseSoundStack();
        if (!record && !recordPath.isEmpty()) {
            record.emplace(recordPath, problems,
                           RecordWriter::Options{.utcNow = utcNow,
                                                 .committed = {},
                                                 .retryAfter = std::chrono::seconds(5),
                                                 .mostWaiting = 100'000});
            game.recordPlayTo(*record);
        }
    };
    view->onProgressKey = [&report] { report.show(); };
    centreOnScreen(window);
    if (commandLine.fullScreen) {
        window.setFullScreen(true);
    } else {
        window.show();
    }
    // The first paint waits for the window system to map the window, which it does while this
    // thread fits the labels (their fonts load on first use); the paint comes from the event loop,
    // so it finds them fitted.
    view->sync();
    messageBox.setParent(&window);
    messageBox.beforeShow = [view] { view->sync(); };
    messageBox.gameScale = gameScale;
    driver.start();
    application.exec();
    endWithin(kLongestEnd, 0);
    return 0;
}

}  // namespace kutyapik
