#include "bounded_end.h"

#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>

#include "worker.h"

namespace kutyapik {

namespace {

struct EndWatch {
    std::mutex mutex;
    std::condition_variable changed;
    bool tidy = false;
};

EndWatch& endWatch() {
    // Never destroyed: the watching thread may outlive every destructor of the program.
    static auto* const watch = new EndWatch;
    return *watch;
}

}  // namespace

void endWithin(std::chrono::milliseconds bound, int exitCode) {
    EndWatch& watch = endWatch();
    // Without a thread to watch it, the end is only as bounded as the tidying up.
    Worker::runAlone("kutyapik-end", [&watch, bound, exitCode](std::stop_token) {
        std::unique_lock lock(watch.mutex);
        if (watch.changed.wait_for(lock, bound, [&watch] { return watch.tidy; })) {
            return;
        }
        // Nothing else may run now: destructors of objects that a stuck thread still uses,
        // the handlers exit() would call. One unbuffered line, then the end.
        const std::string line = "kutyapik: end: still tidying up after " +
                                 std::to_string(bound.count()) +
                                 " ms (a device or a file does not answer); ending now\n";
        std::fputs(line.c_str(), stderr);
        std::_Exit(exitCode);
    });
}

void tidyingUpDone() {
    EndWatch& watch = endWatch();
    {
        const std::lock_guard lock(watch.mutex);
        watch.tidy = true;
    }
    watch.changed.notify_all();
}

}  // namespace kutyapik
