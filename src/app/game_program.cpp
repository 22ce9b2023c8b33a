#include "game_program.h"

#include <QAccessible>
#include <QApplication>
#include <QDateTime>
#include <QLocale>
#include <QPointer>
#include <QScreen>
#include <chrono>
#include <iostream>
#include <memory>
#include <optional>

#include "about_view.h"
#include "about_window_reference.h"
#include "background_picture_loader.h"
#include "bounded_end.h"
#include "children_window.h"
#include "command_line.h"
#include "desktop_browser.h"
#include "faces.h"
#include "framed_window.h"
#include "game_view.h"
#include "game_window.h"
#include "game_window_closer.h"
#include "gradient_title_bar.h"
#include "last_player_setting.h"
#include "lifebuoy_icon.h"
#include "lock_file_guard.h"
#include "mod_gradient.h"
#include "parent_gate.h"
#include "phrasebook.h"
#include "picture_catalog.h"
#include "player_badge.h"
#include "player_controls.h"
#include "pointers.h"
#include "practice_sessions.h"
#include "problem_report.h"
#include "profile_roster.h"
#include "program_data_files.h"
#include "program_places.h"
#include "qt_message_box.h"
#include "qt_program_control.h"
#include "record_store.h"
#include "record_writer.h"
#include "report_module.h"
#include "report_window_reference.h"
#include "sdl_sound.h"
#include "seeded_random.h"
#include "sound_setting.h"
#include "spoken_language.h"
#include "switchable_sound.h"
#include "termination_signals.h"
#include "tick_log.h"
#include "wall_clock_driver.h"
#include "who_plays.h"
#include "window_placement.h"

namespace kutyapik {

namespace {

// How long the program may take to end once its window has closed: a player who leaves expects
// it gone within a second of the click.
constexpr std::chrono::milliseconds kLongestEnd(800);

std::uint32_t seedOfTheClockNow() {
    return clockSeed(std::chrono::system_clock::now());
}

std::int64_t utcNow() {
    return QDateTime::currentMSecsSinceEpoch();
}

// Makes the drawings that the game needs first ready while this thread builds the game (the
// build's own at a pixel ratio of 1, else rendered on a second core): the pointers, which the view
// makes first, then the icon's, which the window gets.
void prepareFirstDrawings(PictureCatalog& pictures, qreal pixelRatio) {
    pictures.prepare(pointerPictures(), pixelRatio);
    pictures.prepare(lifebuoyPictures(), pixelRatio);
}

// Makes the pictures in sight ready in the same way while this thread sets up or shows the window.
// At another scale (full screen) the window renders its pictures as it needs them.
void preparePicturesInSight(PictureCatalog& pictures, const GameWindow& game, bool fullScreen,
                            PictureCatalog::Turn turn) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen != nullptr && !fullScreen) {
        pictures.prepare(picturesInSight(game), screen->devicePixelRatio(), turn);
    }
}

// A new scale (full screen) paints its drawings as made for the old one while they render on the
// preparer's thread, and repaints every window as each is made: the window keeps answering.
void repaintWhenDrawnLater(QApplication& application, PictureCatalog& pictures) {
    pictures.whenDrawnLater([&application] {
        QMetaObject::invokeMethod(
            &application,
            [] {
                for (QWidget* window : QApplication::topLevelWidgets()) {
                    window->update();
                }
            },
            Qt::QueuedConnection);
    });
}

// The game's sound. Nothing sounds before a mode starts: the sound stack loads then (see
// loadSoundAndRecordWithFirstMode). Sound off means no SdlSound at all: nothing is opened on the
// audio device. M switches it on the window's thread, which must not wait while a sound's end
// waits for its device: a sound switched off ends away from it.
SwitchableSound gameSound(const DataFiles& files, ProblemReport& problems, bool on) {
    SdlSound::holdSoundStack();
    return SwitchableSound(
        [&files, &problems] {
            return std::make_unique<SdlSound>(
                files, problems,
                std::vector<std::string>{"sound\\spas.mp3", "sound\\win.wav", "sound\\Lose.wav"});
        },
        on, SwitchableSound::Ending::Away);
}

// The about window's view, made when the window first opens.
AboutWindowReference::ViewFactory aboutViewMaker(caption::GradientTitleBar& titleBar,
                                                 PictureCatalog& pictures, const QIcon& icon,
                                                 const std::function<qreal()>& gameScale,
                                                 const std::function<QWindow*()>& gameWindow) {
    return [&titleBar, &pictures, &icon, &gameScale, &gameWindow](AboutWindow& about) {
        auto view = std::make_unique<AboutView>(about, pictures, icon);
        view->gameScale = gameScale;
        view->owner = gameWindow;
        // Its load step asks for the painted title bar by name: it must know the widget first.
        titleBar.setWindow(AppWindow::About, view.get());
        return view;
    };
}

// The game window and every service it calls on, made in the order they need each other and
// ended in reverse.
struct GameWithServices {
    GameWithServices(PictureCatalog& pictures, ProblemReport& problems,
                     const CommandLine& commandLine)
        : playingProfile(lastPlayer.lastPlayer().value_or(kFirstChild)),
          muted(commandLine.mute),
          voiceless(commandLine.noVoice),
          soundSetting(problems, SoundSetting::defaultFile(), SoundSetting::keyFor(playingProfile)),
          voiceSetting(problems, SoundSetting::defaultFile(),
                       SoundSetting::voiceKeyFor(playingProfile)),
          sound(gameSound(files, problems, soundSetting.soundOn() && !commandLine.mute)),
          pictureFiles(files, problems, {"samoletLL.gif"}),
          aboutWindow(titleBar, aboutViewMaker(titleBar, pictures, icon, gameScale, gameWindow)),
          report(reportModuleFolders(programFolder()), recordFile(), today, icon, problems),
          game(clock, GameServices{messageBox, sound, singleCopy, pictureFiles, browser, titleBar,
                                   program, random, windowHost, aboutWindow, identity}) {}

    // The child who played last plays until the picker says otherwise: the record writes its
    // rows under this profile, and its sound choice holds.
    static constexpr std::int64_t kFirstChild = SoundSetting::kFirstProfile;
    LastPlayerSetting lastPlayer{SoundSetting::defaultFile()};
    std::int64_t playingProfile;
    const bool muted;      // --mute: no child's choice turns the sound on in this run
    const bool voiceless;  // --no-voice: nor the voice
    const DataFiles files = programDataFiles();
    QtMessageBox messageBox;
    SoundSetting soundSetting;
    SoundSetting voiceSetting;
    SwitchableSound sound;
    LockFileGuard singleCopy;
    BackgroundPictureLoader pictureFiles;
    DesktopBrowser browser;
    caption::ModGradient gradient;
    caption::GradientTitleBar titleBar{gradient};
    QtProgramControl program;
    SeededRandom random{seedOfTheClockNow};
    GameWindowCloser windowHost{[this] { return program.ended(); }};
    // Made of the icon's drawings as the game window gets it, before any window is shown.
    QIcon icon;
    // How large the game is shown; dialogs opened over it follow (set once the view exists).
    std::function<qreal()> gameScale;
    // The game's window, which the about window and the report belong to (set once it exists).
    std::function<QWindow*()> gameWindow;
    AboutWindowReference aboutWindow;
    const ProgramIdentity identity{programFolder(), KUTYAPIK_HOMEPAGE};
    // Made as the first mode starts: a second copy that only warns keeps no record. Declared
    // before the game, so that it outlives the game's last hand-over.
    std::optional<RecordWriter> record;
    ReportWindowReference report;
    TimerQueue clock;
    GameWindow game;
};

// The game says what to do and the sums aloud through its sound, in the language it speaks, unless
// the child chose silence or --no-voice asks for it for this run.
void speakAloud(GameWithServices& parts, const SpokenLanguage& language) {
    GameVoice& voice = parts.game.voice();
    voice.speakThrough(parts.sound, voiceLanguageOf(language.language().toStdString()),
                       seedOfTheClockNow());
    voice.setOn(parts.voiceSetting.soundOn() && !parts.voiceless);
}

// The game window as the player sees it: the view in its painted frame, the controls the view
// hands keys and clicks to, and what drives the clock and ends the program.
struct GameOnScreen {
    GameOnScreen(QApplication& application, GameWithServices& gameParts, PictureCatalog& pictures)
        : parts(gameParts),
          controls(parts.game, parts.clock, parts.sound),
          view(new GameView(parts.game, pictures)),
          window(view),
          driver(parts.clock),
          signals([&closer = parts.windowHost] { closer.close(UnloadMode::SessionEnd); }) {
        controls.soundChosen = [&setting = parts.soundSetting](bool soundOn) {
            setting.keep(soundOn);
        };
        controls.voiceChosen = [&setting = parts.voiceSetting](bool voiceOn) {
            setting.keep(voiceOn);
        };
        dressWindow(pictures, application.devicePixelRatio());
        view->setPlayerControls(controls);
        view->offerPractice();
        parts.gameScale = [gameView = view] { return gameView->scale().factor; };
        parts.gameWindow = [this] { return window.windowHandle(); };
        parts.report.owner = parts.gameWindow;
        view->fullScreenRequested = [this](bool fullScreen) { window.setFullScreen(fullScreen); };
        parts.program.beforeEnd = [this] { driver.stop(); };
        parts.clock.afterTick = [gameView = view] { gameView->sync(); };
        // Closing the game window by any means runs its close handlers, which end the program at
        // once.
        parts.windowHost.attach(window, parts.game);
    }

    // The caption, the icon and the painted title bar.
    void dressWindow(PictureCatalog& pictures, qreal pixelRatio) {
        window.setWindowTitle(QString::fromStdString(parts.game.caption));
        parts.icon = lifebuoyIcon(pictures, pixelRatio);
        window.setWindowIcon(parts.icon);
        parts.titleBar.setWindow(AppWindow::Game, &window);
    }

    void show(bool fullScreen) {
        centreOnScreen(window);
        if (fullScreen) {
            window.setFullScreen(true);
        } else {
            window.show();
        }
        // The first paint waits for the window system to map the window, which it does while this
        // thread fits the labels (their fonts load on first use); the paint comes from the event
        // loop, so it finds them fitted.
        view->sync();
        parts.messageBox.setParent(&window);
        parts.messageBox.beforeShow = [gameView = view] { gameView->sync(); };
        parts.messageBox.gameScale = parts.gameScale;
    }

    GameWithServices& parts;
    // Made before the view, which calls on them until it is gone.
    PlayerControls controls;
    GameView* const view;  // the window's
    caption::FramedWindow window;
    WallClockDriver driver;
    TerminationSignals signals;
};

// The children who play, over the game on the screen: the picker, the playing child's picture,
// and the parent's window (F4, behind its gate). Choosing a child ends the character in flight
// as replaced, under the child who played it, then the rows, the sound choice and the report go
// with the child chosen.
struct ChildrenOnScreen {
    ChildrenOnScreen(GameWithServices& gameParts, GameOnScreen& screen, PictureCatalog& pictures,
                     ProblemReport& problems, const QString& recordPath)
        : parts(gameParts),
          onScreen(screen),
          roster(screen.window, recordPath),
          childrenRoster(screen.window, recordPath),
          whoPlays(*screen.view, pictures, roster, problems, faceList(), gameParts.lastPlayer) {
        whoPlays.pickerOpened = [this] {
            wasPaused = onScreen.controls.paused();
            onScreen.controls.pause();
        };
        whoPlays.pickerLeft = [this] {
            if (!wasPaused) {
                onScreen.controls.resume();
            }
        };
        whoPlays.chosen = [this](const Child& child) { play(child); };
        onScreen.view->onPlayersKey = [this] {
            if (!whoPlays.picking()) {
                whoPlays.pick();
            }
        };
        onScreen.view->laidOut = [this] { placeBadge(); };
        onScreen.view->onChildrenKey = [this, &pictures] { openChildrenWindow(pictures); };
        onScreen.controls.modeStarting = [this, before = onScreen.controls.modeStarting] {
            if (before) {
                before();
            }
            whoPlays.listIfPutOff();
        };
        placeBadge();
    }

    // The parent's window, behind its gate; the game waits meanwhile, and reads the children
    // again when it closes. Its own roster: its answers never wait behind the game's.
    void openChildrenWindow(PictureCatalog& pictures) {
        if (childrenWindow) {
            childrenWindow->raise();
            childrenWindow->activateWindow();
            return;
        }
        PlayerControls& controls = onScreen.controls;
        const bool paused = controls.paused();
        controls.pause();
        if (!ParentGate::pass(&onScreen.window)) {
            if (!paused) {
                controls.resume();
            }
            return;
        }
        childrenWindow = new ChildrenWindow(childrenRoster, pictures, faceList(), &onScreen.window);
        childrenWindow->setAttribute(Qt::WA_DeleteOnClose);
        QObject::connect(childrenWindow, &QDialog::finished, &onScreen.window,
                         [this, paused, &controls] {
                             whoPlays.refresh();
                             if (!paused) {
                                 controls.resume();
                             }
                         });
        childrenWindow->show();
    }

    static std::vector<QString> faceList() {
        std::vector<QString> faces;
        for (const std::string& name : faceNames()) {
            faces.push_back(QString::fromStdString(name));
        }
        return faces;
    }

    void placeBadge() {
        whoPlays.placeBadge(onScreen.view->scale().layoutRect(PlayerBadge::kPlace));
    }

    void play(const Child& child) {
        PlayerControls& controls = onScreen.controls;
        const bool another = child.id != parts.playingProfile;
        // The mode starts afresh for the child chosen (practice from that child's record); the
        // character in flight still ends under the child who played it, as the record's writer
        // changes child only below.
        parts.playingProfile = child.id;
        if (another) {
            // The child chosen has not heard what to do yet: the mode starting afresh says it,
            // in that child's choice of voice.
            parts.voiceSetting.readFor(SoundSetting::voiceKeyFor(child.id));
            if (!parts.voiceless && controls.voiceOn() != parts.voiceSetting.soundOn()) {
                controls.chooseVoice(parts.voiceSetting.soundOn());
            }
            parts.game.voice().listenerChanged();
            controls.restartMode();
        } else if (!wasPaused) {
            controls.resume();
        }
        if (parts.record) {
            parts.record->setProfile(child.id);
        }
        if (another) {
            parts.soundSetting.readFor(SoundSetting::keyFor(child.id));
            if (!parts.muted && controls.soundOn() != parts.soundSetting.soundOn()) {
                controls.chooseSound(parts.soundSetting.soundOn());
            }
        }
        onScreen.view->sync();
    }

    GameWithServices& parts;
    GameOnScreen& onScreen;
    ProfileRoster roster;
    ProfileRoster childrenRoster;
    WhoPlays whoPlays;
    QPointer<ChildrenWindow> childrenWindow;  // deletes itself when closed
    bool wasPaused = false;
};

// Where the record of play is kept: nowhere unless asked for, nor when the desktop names no data
// folder, which is said.
QString recordPathAsked(const CommandLine& commandLine, ProblemReport& problems) {
    const QString recordPath = commandLine.keepRecord ? recordFile() : QString();
    if (commandLine.keepRecord && recordPath.isEmpty()) {
        problems.report("record", "the desktop names no data folder; playing on without a record");
    }
    return recordPath;
}

// Nothing sounds and nothing is recorded before the first mode starts: the sound stack and the
// record's database load then, and a window that is only looked at comes up sooner and holds less.
void loadSoundAndRecordWithFirstMode(GameWithServices& parts, PlayerControls& controls,
                                     const QString& recordPath, ProblemReport& problems) {
    controls.modeStarting = [&parts, &record = parts.record, &game = parts.game, &problems,
                             recordPath] {
        SdlSound::releaseSoundStack();
        if (!record && !recordPath.isEmpty()) {
            record.emplace(recordPath, problems,
                           RecordWriter::Options{.utcNow = utcNow,
                                                 .committed = {},
                                                 .retryAfter = std::chrono::seconds(5),
                                                 .mostWaiting = 100'000});
            record->setProfile(parts.playingProfile);
            game.recordPlayTo(*record);
        }
    };
}

// Practice (T, its button, --practice) starts with a session of the playing child; one that waits
// for the child's history starts on the first tick after the history is read.
void startPracticeWhenAsked(GameOnScreen& onScreen, PracticeSessions& practice) {
    PlayerControls& controls = onScreen.controls;
    controls.practiceSession = [&practice] { return practice.make(); };
    TimerQueue& clock = onScreen.parts.clock;
    clock.afterTick = [before = std::move(clock.afterTick), &practice, &controls] {
        if (controls.practiceAsked() && practice.readyNow()) {
            controls.practiceReady();
        }
        before();
    };
}

}  // namespace

int runReport(QApplication& application, const CommandLine& commandLine) {
    ProblemReport problems(std::cerr);
    const SpokenLanguage language(languageToSpeak(commandLine.language, problems));
    PictureCatalog pictures;
    const QIcon icon = lifebuoyIcon(pictures, application.devicePixelRatio());
    ReportWindowReference report(reportModuleFolders(programFolder()), recordFile(), today, icon,
                                 problems);
    if (!report.show()) {
        return 1;
    }
    const int exitCode = QApplication::exec();
    endWithin(kLongestEnd, exitCode);
    return exitCode;
}

int runChildren(QApplication& application, const CommandLine& commandLine) {
    ProblemReport problems(std::cerr);
    const SpokenLanguage language(languageToSpeak(commandLine.language, problems));
    PictureCatalog pictures;
    const QIcon icon = lifebuoyIcon(pictures, application.devicePixelRatio());
    QApplication::setWindowIcon(icon);
    if (!ParentGate::pass(nullptr)) {
        return 0;
    }
    ProfileRoster roster(application, recordFile());
    ChildrenWindow window(roster, pictures, ChildrenOnScreen::faceList());
    window.exec();
    // Children added: the game reads them before play from its next start on (who_plays.h).
    if (LastPlayerSetting last(SoundSetting::defaultFile());
        window.children().size() >= 2 && !last.lastPlayer()) {
        last.keep(window.children().front().id);
    }
    endWithin(kLongestEnd, 0);
    return 0;
}

int runGame(QApplication& application, const CommandLine& commandLine) {
    PictureCatalog pictures;
    prepareFirstDrawings(pictures, application.devicePixelRatio());
    // The accessibility bridge connects to the session bus when the first text is set, and this
    // thread waits for it: here, while the pointers render, rather than while it builds the view.
    QAccessible::isActive();
    ProblemReport problems(std::cerr);
    // Before anything shows a text.
    const SpokenLanguage language(languageToSpeak(commandLine.language, problems));

    GameWithServices parts(pictures, problems, commandLine);
    speakAloud(parts, language);
    // Made once the record's place is known; outlives the window, whose clock asks it.
    std::optional<PracticeSessions> practice;
    // The pictures of the window as designed, while this thread sets up the window, which then
    // shows sooner; those the load step shows come after it.
    preparePicturesInSight(pictures, parts.game, commandLine.fullScreen,
                           PictureCatalog::Turn::Behind);
    GameOnScreen onScreen(application, parts, pictures);
    repaintWhenDrawnLater(application, pictures);
    // Only when KUTYAPIK_TICK_LOG asks: the cadence benchmark reads the fall ticks' times, a
    // window test the plane's (it flies from the start of a mode).
    logTicksWhenAsked({parts.game.Timer1, parts.game.Timer2, parts.game.Timer8});

    parts.game.Form_Load();
    if (parts.program.ended()) {
        return 0;
    }
    // What the load step brought into sight (the character it drew, which the panel shows too)
    // goes ahead of the field's pictures still waiting: the window paints the panel first.
    preparePicturesInSight(pictures, parts.game, commandLine.fullScreen,
                           PictureCatalog::Turn::Ahead);
    const QString recordPath = recordPathAsked(commandLine, problems);
    loadSoundAndRecordWithFirstMode(parts, onScreen.controls, recordPath, problems);
    onScreen.view->onProgressKey = [&parts] { parts.report.show(parts.playingProfile); };
    practice.emplace(recordPath, PracticeSessions::Clocks{
                                     .profile = [&parts] { return parts.playingProfile; },
                                     .today = today,
                                     .gameMs = [&parts] { return parts.clock.now(); },
                                     .seed = [] { return std::uint64_t{seedOfTheClockNow()}; }});
    startPracticeWhenAsked(onScreen, *practice);
    ChildrenOnScreen children(parts, onScreen, pictures, problems, recordPath);
    onScreen.show(commandLine.fullScreen);
    children.whoPlays.start(commandLine.profile);
    if (commandLine.practice) {
        onScreen.controls.practiceClick();
    }
    // The report's "Practise these sums": that child plays practice, in the game window.
    parts.report.practise = [&parts, &onScreen, &children](std::int64_t child) {
        if (child != parts.playingProfile && !children.whoPlays.choose(child)) {
            return;
        }
        onScreen.controls.practiceClick();
        onScreen.window.raise();
        onScreen.window.activateWindow();
    };
    onScreen.driver.start();
    application.exec();
    endWithin(kLongestEnd, 0);
    return 0;
}

}  // namespace kutyapik
