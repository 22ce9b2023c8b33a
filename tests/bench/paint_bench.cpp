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

#include "caption/framed_window.h"
#include "shell/view/field_widget.h"
#include "shell/view/game_view.h"
#include "shell/view/picture_catalog.h"
#include "shell/view/scene_painter.h"
#include "support/recording_services.h"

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
        fieldChanges_.takeChanges(window.Picture1.order);
        startTop_ = window.currentCharacter().top;
    }

    bool falling() const {
        return window.Timer2.enabled() && window.Image5(window.pieceIndex).visible;
    }
    bool ready() const { return field_ != nullptr && falling(); }

    qreal ratio() const { return view_->devicePixelRatioF(); }
    QWidget& field() { return *field_; }
    QWidget& frame() { return frame_; }

    // Moves the falling character down by one pixel (three of the game's 5-twip fall steps: the
    // two ticks between paint nothing), back to where it started once it has fallen 200 pixels,
    // and returns the region of the field widget that changed, as FieldWidget::sync() finds it.
    QRegion fallOnePixel() {
        Sprite& character = window.currentCharacter();
        character.top += kTwipsPerPixel;
        if (character.top > startTop_ + 200 * kTwipsPerPixel) {
            character.top = startTop_;
        }
        const int border = window.Picture1.borderPx;
        return fieldChanges_.takeChanges(window.Picture1.order).translated(border, border);
    }

private:
    PictureCatalog pictures_;
    GameView* view_;  // owned by the frame
    caption::FramedWindow frame_;
    FieldWidget* field_ = nullptr;
    ChangeTracker fieldChanges_;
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
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER")) {
        qputenv("SDL_AUDIODRIVER", "dummy");
    }
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
