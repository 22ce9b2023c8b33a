// What a repaint costs the view, offscreen: the rectangles one fall tick changes, and the whole
// window. Run by hand from a Release build (sanitizers would measure themselves), once at each
// screen scale, to see how the cost grows with the pixels:
//
//     QT_QPA_PLATFORM=offscreen ./kutyapik_bench
//     QT_QPA_PLATFORM=offscreen QT_SCALE_FACTOR=2 ./kutyapik_bench
//
// tests/bench/paint-at-two-scales runs both and puts them side by side.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <memory>

#include "field_widget.h"
#include "framed_window.h"
#include "game_view.h"
#include "label_fitter.h"
#include "offscreen_platform.h"
#include "picture_catalog.h"
#include "recording_services.h"
#include "scene_painter.h"

namespace kutyapik {
namespace {

// The game window in its frame, as the program builds it, with a character falling in addition
// mode. Nothing is shown: QWidget::render paints into images, as the backing store would.
class PaintedGame : public testing::GameFixture {
public:
    PaintedGame() : view_(new GameView(window, pictures_)), frame_(view_) {
        window.Form_Load();
        view_->sync();
        window.Command1_Click();
        view_->sync();
        // The plane drops its first character within a few of its passes.
        for (int ms = 0; ms < 60'000 && !falling(); ms += 20) {
            clock.advance(20);
            view_->sync();
        }
        field_ = view_->findChild<FieldWidget*>();
        fieldChanges();
        windowChanges();
        startTop_ = window.currentCharacter().top;
    }

    bool falling() const {
        return window.Timer2.enabled() && window.Image5(window.pieceIndex).visible;
    }
    bool ready() const { return field_ != nullptr && falling(); }

    qreal ratio() const { return view_->devicePixelRatioF(); }
    QWidget& view() { return *view_; }
    QWidget& field() { return *field_; }
    QWidget& frame() { return frame_; }

    // Moves the falling character down by one pixel (three of the game's 5-twip fall steps: the
    // two ticks between paint nothing), back to where it started once it has fallen 200 pixels,
    // and returns the region of the field widget that changed, as FieldWidget::sync() finds it.
    // Plays 20 ms on the virtual clock, every due tick's handler included, and returns what
    // changed in the window and in the field widget since the last call, as GameView::sync()
    // and FieldWidget::sync() find it.
    std::pair<QRegion, QRegion> play20ms() {
        clock.advance(20);
        const int border = window.Picture1.borderPx;
        return {windowChanges(), fieldChanges().translated(border, border)};
    }

    QRegion fallOnePixel() {
        Sprite& character = window.currentCharacter();
        character.top += kTwipsPerPixel;
        if (character.top > startTop_ + 200 * kTwipsPerPixel) {
            character.top = startTop_;
        }
        const int border = window.Picture1.borderPx;
        return fieldChanges().translated(border, border);
    }

private:
    // The repaint check of each sync(): the growing labels fitted, then what changed.
    QRegion windowChanges() {
        windowLabels_.fitGrowingLabels(window.windowOrder);
        return windowChanges_.takeChanges(window.windowOrder);
    }
    QRegion fieldChanges() {
        fieldLabels_.fitGrowingLabels(window.Picture1.order);
        return fieldChanges_.takeChanges(window.Picture1.order);
    }

    PictureCatalog pictures_;
    GameView* view_;  // owned by the frame
    caption::FramedWindow frame_;
    FieldWidget* field_ = nullptr;
    LabelFitter fieldLabels_;
    LabelFitter windowLabels_;
    ChangeTracker fieldChanges_;
    ChangeTracker windowChanges_;
    float startTop_ = 0;
};

// An image of `widget` at the screen's pixel density, like the window's backing store.
QImage canvasFor(QWidget& widget, qreal ratio) {
    QImage canvas(widget.size() * ratio, QImage::Format_ARGB32_Premultiplied);
    canvas.setDevicePixelRatio(ratio);
    canvas.fill(Qt::black);
    return canvas;
}

void reportScreen(benchmark::State& state, qreal ratio) {
    state.counters["device_pixel_ratio"] = ratio;
}

// One fall tick that moves the character: the change tracker's region, and the field widget
// painting just that region (old and new place of the character, with the seascape and whatever
// else lies there), as update(region) has it painted.
void fallTickPaint(benchmark::State& state) {
    PaintedGame game;
    if (!game.ready()) {
        state.SkipWithError("no character fell");
        return;
    }
    QImage canvas = canvasFor(game.field(), game.ratio());
    game.field().render(&canvas);  // pictures rendered once, as by the first paint
    double pixels = 0;
    for (auto _ : state) {
        const QRegion changed = game.fallOnePixel();
        game.field().render(&canvas, changed.boundingRect().topLeft(), changed, {});
        pixels += changed.boundingRect().width() * changed.boundingRect().height();
    }
    reportScreen(state, game.ratio());
    state.counters["region_px"] = benchmark::Counter(pixels, benchmark::Counter::kAvgIterations);
}
BENCHMARK(fallTickPaint)->Unit(benchmark::kMicrosecond);

double area(const QRegion& region) {
    double pixels = 0;
    for (const QRect& rect : region) {
        pixels += rect.width() * rect.height();
    }
    return pixels;
}

// 20 ms of play as the program has it between two fall ticks: the game's handlers on the virtual
// clock (fall, plane, plane picture, voyage, loss), both change trackers, and the paint of what
// they found, in the window and in the field. Falls, saves, losses and new passes follow each other
// as in a game left to itself.
void twentyMillisecondsOfPlay(benchmark::State& state) {
    PaintedGame game;
    if (!game.ready()) {
        state.SkipWithError("no character fell");
        return;
    }
    QImage fieldCanvas = canvasFor(game.field(), game.ratio());
    QImage viewCanvas = canvasFor(game.view(), game.ratio());
    game.field().render(&fieldCanvas);
    game.view().render(&viewCanvas);
    double fieldPixels = 0;
    double windowPixels = 0;
    for (auto _ : state) {
        const auto [inWindow, inField] = game.play20ms();
        if (!inWindow.isEmpty()) {
            game.view().render(&viewCanvas, inWindow.boundingRect().topLeft(), inWindow, {});
        }
        if (!inField.isEmpty()) {
            game.field().render(&fieldCanvas, inField.boundingRect().topLeft(), inField, {});
        }
        windowPixels += area(inWindow);
        fieldPixels += area(inField);
    }
    reportScreen(state, game.ratio());
    state.counters["field_px"] =
        benchmark::Counter(fieldPixels, benchmark::Counter::kAvgIterations);
    state.counters["window_px"] =
        benchmark::Counter(windowPixels, benchmark::Counter::kAvgIterations);
}
BENCHMARK(twentyMillisecondsOfPlay)->Unit(benchmark::kMicrosecond);

// The whole window: frame, title bar, side panel, buttons and field, every picture already made.
void wholeWindowPaint(benchmark::State& state) {
    PaintedGame game;
    QImage canvas = canvasFor(game.frame(), game.ratio());
    game.frame().render(&canvas);
    for (auto _ : state) {
        game.frame().render(&canvas);
        benchmark::DoNotOptimize(canvas.constBits());
    }
    reportScreen(state, game.ratio());
}
BENCHMARK(wholeWindowPaint)->Unit(benchmark::kMicrosecond);

// The first paint of the whole window, which also renders every SVG picture it shows: the part
// of start-up the view spends drawing.
void firstWholeWindowPaint(benchmark::State& state) {
    qreal ratio = 1;
    for (auto _ : state) {
        state.PauseTiming();
        auto game = std::make_unique<PaintedGame>();
        QImage canvas = canvasFor(game->frame(), game->ratio());
        ratio = game->ratio();
        state.ResumeTiming();
        game->frame().render(&canvas);
        benchmark::DoNotOptimize(canvas.constBits());
        state.PauseTiming();
        game.reset();
        state.ResumeTiming();
    }
    reportScreen(state, ratio);
}
BENCHMARK(firstWholeWindowPaint)->Unit(benchmark::kMillisecond);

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
