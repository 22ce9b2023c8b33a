// The running floor: the window of floor_picture with the game's cadence while a character falls,
// a precise 20 ms timer that repaints one 50 x 50 square every third tick (the character moves a
// pixel every three 5-twip steps).
//
// With KUTYAPIK_TICK_LOG set, appends "tick <steady-clock microseconds> 1" for every tick, buffered
// as the game buffers its own tick log, so the cadence reads like the game's.

#include <QApplication>
#include <QTimer>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <memory>

#include "floor_window.h"

namespace {

constexpr int kTickMs = 20;
constexpr int kTicksPerRepaint = 3;
constexpr int kSquarePx = 50;

std::unique_ptr<std::ofstream> tickLog() {
    const char* file = std::getenv("KUTYAPIK_TICK_LOG");
    if (file == nullptr || *file == '\0') {
        return nullptr;
    }
    auto out = std::make_unique<std::ofstream>(file, std::ios::app);
    return *out ? std::move(out) : nullptr;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    kutyapik::floor::FloorWindow window;
    window.show();

    const std::unique_ptr<std::ofstream> log = tickLog();
    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer);
    int ticks = 0;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        if (log) {
            const auto now = std::chrono::duration_cast<std::chrono::microseconds>(
                std::chrono::steady_clock::now().time_since_epoch());
            *log << "tick " << now.count() << " 1\n";
            if (ticks == 0) {
                log->flush();
            }
        }
        if (++ticks % kTicksPerRepaint == 0) {
            const int step = ticks / kTicksPerRepaint;
            window.moveSquare(
                QRect(400, step % (kutyapik::floor::kHeightPx - kSquarePx), kSquarePx, kSquarePx));
        }
    });
    timer.start(kTickMs);
    const int status = application.exec();
    if (log) {
        log->flush();
    }
    return status;
}
