// Who plays, timed with twelve children (targets: the picker's first picture within 100 ms of the
// window mapping, a change of child within 100 ms). Run by hand from a Release build:
//
//     QT_QPA_PLATFORM=offscreen ./kutyapik_profiles_bench --benchmark_repetitions=5
//
// - pickerFirstPicture: from offer() to the first complete picture of the picker, every face
//   rendered through a catalogue that has made none yet, as at start-up.
// - pickerFirstPictureOverTheView: the same, painted into the whole game window as the window's
//   first frame with the picker shows it (the scene's own pictures made already).
// - childrenListed: from the roster's list() to its answer on the window's thread, on a record
//   of twelve children: what comes before offer() at start-up.
// - switchChild: Enter in the picker to the game told the child, the mode started afresh for it
//   (PlayerControls::restartMode) and the view synchronised; with the window's repaint after it
//   in switchChildAndRepaint.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QKeyEvent>
#include <QWidget>
#include <chrono>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "children.h"
#include "faces.h"
#include "fake_children_keeper.h"
#include "game_view.h"
#include "offscreen_platform.h"
#include "picture_catalog.h"
#include "player_controls.h"
#include "player_picker.h"
#include "problem_report.h"
#include "profile_book.h"
#include "profile_roster.h"
#include "record_store.h"
#include "recording_services.h"
#include "switchable_sound.h"
#include "temp_folder.h"
#include "who_plays.h"

namespace kutyapik {
namespace {

constexpr int kChildren = 12;

std::vector<QString> faceList() {
    std::vector<QString> faces;
    for (const std::string& name : faceNames()) {
        faces.push_back(QString::fromStdString(name));
    }
    return faces;
}

std::vector<Child> twelveChildren() {
    std::vector<Child> children;
    for (int i = 0; i < kChildren; ++i) {
        children.push_back({i + 1, QString("Ребёнок %1").arg(i + 1), i});
    }
    return children;
}

QImage canvasFor(const QWidget& widget) {
    const qreal ratio = widget.devicePixelRatioF();
    QImage canvas(widget.size() * ratio, QImage::Format_ARGB32_Premultiplied);
    canvas.setDevicePixelRatio(ratio);
    return canvas;
}

// What SoundService the switch hands on to: nothing sounds.
class SilentSound final : public SoundService {
public:
    void executeMediaCommand(std::string_view) override {}
    void playWave(std::string_view) override {}
};

// The game window, its controls and its view with who plays over it, as the program wires them,
// a mode playing; twelve children in memory.
class GameWithChildren : public testing::GameFixture {
public:
    GameWithChildren() {
        game.Form_Load();
        view = std::make_unique<GameView>(game, viewPictures);
        view->setPlayerControls(controls);
        view->show();
        view->sync();
        controls.command1Click();
        view->sync();
        keeper.children = twelveChildren();
        last = std::make_unique<LastPlayerSetting>(
            QString::fromStdString((folder.path() / "kutyapik.conf").string()));
        who = std::make_unique<WhoPlays>(*view, viewPictures, keeper, problems, faceList(), *last);
        who->chosen = [this](const Child& child) {
            if (child.id != playing) {
                controls.restartMode();
            }
            playing = child.id;
            view->sync();
        };
        who->start("");
        press(Qt::Key_Return);  // the first child plays
    }

    PlayerPicker& picker() {
        for (QWidget* widget : view->findChildren<QWidget*>()) {
            if (auto* found = dynamic_cast<PlayerPicker*>(widget)) {
                return *found;
            }
        }
        std::abort();
    }
    void press(int qtKey) {
        QKeyEvent event(QEvent::KeyPress, qtKey, Qt::NoModifier);
        QCoreApplication::sendEvent(&picker(), &event);
    }

    testing::TempFolder folder;
    TimerQueue gameClock;
    SwitchableSound switchable{[] { return std::make_unique<SilentSound>(); }, true};
    GameWindow game{
        gameClock, GameServices{messageBox, switchable, singleCopy, pictureFiles, browser, titleBar,
                                program, random, windowHost, aboutWindow, identity}};
    PlayerControls controls{game, gameClock, switchable};
    PictureCatalog viewPictures;
    std::unique_ptr<GameView> view;
    testing::FakeChildrenKeeper keeper;
    std::ostringstream said;
    ProblemReport problems{said};
    std::unique_ptr<LastPlayerSetting> last;
    std::unique_ptr<WhoPlays> who;
    std::int64_t playing = 1;
};

void pickerFirstPicture(benchmark::State& state, bool wholeWindow) {
    GameWithChildren game;
    QImage canvas = canvasFor(*game.view);
    game.view->render(&canvas);  // the scene's own pictures made
    const std::vector<QString> faces = faceList();
    for (auto _ : state) {
        auto pictures = std::make_unique<PictureCatalog>();
        auto picker = std::make_unique<PlayerPicker>(*pictures, faces, game.view.get());
        QElapsedTimer clock;
        clock.start();
        picker->offer(twelveChildren(), 3, false);
        if (wholeWindow) {
            game.view->render(&canvas);
        } else {
            picker->render(&canvas);
        }
        benchmark::DoNotOptimize(canvas.constBits());
        state.SetIterationTime(static_cast<double>(clock.nsecsElapsed()) / 1e9);
        picker.reset();
        pictures.reset();
    }
}
void pickerFirstPictureAlone(benchmark::State& state) {
    pickerFirstPicture(state, false);
}
void pickerFirstPictureOverTheView(benchmark::State& state) {
    pickerFirstPicture(state, true);
}
BENCHMARK(pickerFirstPictureAlone)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(pickerFirstPictureOverTheView)->UseManualTime()->Unit(benchmark::kMillisecond);

void childrenListed(benchmark::State& state) {
    testing::TempFolder folder;
    const QString path = QString::fromStdString((folder.path() / "record.sqlite").string());
    {
        RecordStore store(path);
        if (store.open(RecordStore::Access::ReadWrite)) {
            state.SkipWithError("no record");
            return;
        }
        ProfileBook book(store);
        for (int i = 1; i < kChildren; ++i) {
            book.add(QString("Ребёнок %1").arg(i + 1), i);
        }
    }
    QObject receiver;
    ProfileRoster roster(receiver, path);
    std::size_t listed = 0;
    for (auto _ : state) {
        bool answered = false;
        QElapsedTimer clock;
        clock.start();
        roster.list([&answered, &listed](const ChildList& list) {
            answered = true;
            listed = list.children.size();
        });
        while (!answered) {
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents,
                                            50);
        }
        state.SetIterationTime(static_cast<double>(clock.nsecsElapsed()) / 1e9);
    }
    if (listed != kChildren) {
        state.SkipWithError("not twelve children listed");
    }
}
BENCHMARK(childrenListed)->UseManualTime()->Unit(benchmark::kMillisecond);

void switchChild(benchmark::State& state, bool repaint) {
    GameWithChildren game;
    QImage canvas = canvasFor(*game.view);
    game.view->render(&canvas);
    int step = Qt::Key_Right;
    for (auto _ : state) {
        game.who->pick();
        game.press(step);  // another child each time
        step = step == Qt::Key_Right ? Qt::Key_Left : Qt::Key_Right;
        const std::int64_t before = game.playing;
        QElapsedTimer clock;
        clock.start();
        game.press(Qt::Key_Return);
        if (repaint) {
            game.view->render(&canvas);
        }
        state.SetIterationTime(static_cast<double>(clock.nsecsElapsed()) / 1e9);
        if (game.playing == before) {
            state.SkipWithError("the child did not change");
            break;
        }
    }
}
void switchChildOnly(benchmark::State& state) {
    switchChild(state, false);
}
void switchChildAndRepaint(benchmark::State& state) {
    switchChild(state, true);
}
BENCHMARK(switchChildOnly)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(switchChildAndRepaint)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kutyapik

int main(int argc, char** argv) {
    kutyapik::testing::preferOffscreenPlatform();
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
