/*
 * Carries a signal out of its handler through a pipe: the handler writes one byte, the notifier
 * sees it from the event loop, and onSignal_ runs there as ordinary code. The write end is shared
 * by the whole process, so the object constructed last receives the signals.
 */
#include "termination_signals.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>

namespace kutyapik {

namespace {

// A signal handler may only write to a descriptor; the write end is all it needs to know.
std::atomic<int> signalWriteEnd{-1};

extern "C" void onTerminationSignal(int) {
    const int fd = signalWriteEnd.load();
    if (fd >= 0) {
        const char byte = 1;
        [[maybe_unused]] const auto written = ::write(fd, &byte, 1);
    }
}

}  // namespace

TerminationSignals::TerminationSignals(std::function<void()> onSignal, QObject* parent)
    : QObject(parent), onSignal_(std::move(onSignal)) {
    // Non-blocking at both ends: a full pipe cannot stall the handler, and the drain loop ends
    // once the pipe is empty.
    if (::pipe2(pipe_, O_CLOEXEC | O_NONBLOCK) != 0) {
        return;
    }
    // Stored before the handlers are installed, so the first signal already finds a descriptor.
    signalWriteEnd.store(pipe_[1]);
    notifier_ = std::make_unique<QSocketNotifier>(pipe_[0], QSocketNotifier::Read);
    connect(notifier_.get(), &QSocketNotifier::activated, this, [this] {
        char drained[16];
        // Signals that arrive close together are drained at once and give one call.
        while (::read(pipe_[0], drained, sizeof drained) > 0) {
        }
        if (onSignal_) {
            onSignal_();
        }
    });
    struct sigaction action {};
    action.sa_handler = onTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &action, nullptr);
    ::sigaction(SIGINT, &action, nullptr);
}

TerminationSignals::~TerminationSignals() {
    ::signal(SIGTERM, SIG_DFL);
    ::signal(SIGINT, SIG_DFL);
    // Withdrawn before the pipe closes, as the system may reuse the number for another file.
    signalWriteEnd.store(-1);
    notifier_.reset();
    for (int fd : pipe_) {
        if (fd >= 0) {
            ::close(fd);
        }
    }
}

}  // namespace kutyapik
