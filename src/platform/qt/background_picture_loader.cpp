#include "background_picture_loader.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <utility>

#include "picture_file_loader.h"

namespace kutyapik {

// Everything the worker touches; it keeps its own share, so a worker left behind at the end
// touches nothing that is gone.
struct BackgroundPictureLoader::Shared {
    using Clock = std::chrono::steady_clock;

    // The worker's own time for looking again.
    struct Rounds {
        Clock::time_point next = Clock::now();
        // Files were asked for again lately: the worker keeps its rounds. After two rounds with
        // nothing asked it rests until a request wakes it; one is not enough, as the window's
        // ticks come a little late at times and may miss a round.
        bool kept = false;
        int quiet = 0;
    };

    Shared(DataFiles files, PictureBounds bounds) : pictureFiles(std::move(files), bounds) {}

    bool idle() const { return !busy && firstLooks.empty() && looksAgain.empty(); }
    // Waits, with `lock` held, for the next look to be due and names it in `lookingAt`; false
    // once the loader stops.
    bool takeNextLook(std::unique_lock<std::mutex>& lock, Rounds& rounds);

    PictureFiles pictureFiles;  // the worker's alone
    std::atomic<bool> stopping{false};

    std::mutex mutex;
    std::condition_variable changed;  // a request came, a look ended, or the worker ended
    // Paths never looked at yet: looked at as soon as the worker is free.
    std::deque<std::string> firstLooks;
    // Paths asked for again since their last look: looked at on the worker's next round.
    std::deque<std::string> looksAgain;
    std::string lookingAt;
    bool busy = false;
    // The worker waits with no look asked for and no round to keep: only a request wakes it.
    bool resting = false;
    // The next round goes now (waitUntilIdle).
    bool hurry = false;
    bool ended = false;
    std::map<std::string, PictureLook, std::less<>> looks;
};

BackgroundPictureLoader::BackgroundPictureLoader(DataFiles files, ProblemReport& problems,
                                                 std::vector<std::string> preload,
                                                 PictureBounds bounds)
    : shared_(std::make_shared<Shared>(std::move(files), bounds)), problems_(problems) {
    for (std::string& path : preload) {
        shared_->firstLooks.push_back(std::move(path));
    }
    worker_ = std::thread(work, shared_);
}

BackgroundPictureLoader::~BackgroundPictureLoader() {
    std::unique_lock lock(shared_->mutex);
    shared_->stopping = true;
    shared_->changed.notify_all();
    const bool ended =
        shared_->changed.wait_for(lock, kLongestEndWait, [this] { return shared_->ended; });
    lock.unlock();
    if (ended) {
        worker_.join();
    } else {
        worker_.detach();
    }
}

std::optional<Picture> BackgroundPictureLoader::load(std::string_view path) {
    const auto listed = [path](const std::deque<std::string>& paths) {
        return std::find(paths.begin(), paths.end(), path) != paths.end();
    };
    std::optional<PictureLook> look;
    {
        const std::lock_guard lock(shared_->mutex);
        if (const auto found = shared_->looks.find(path); found != shared_->looks.end()) {
            look = found->second;
            // Looked at again on the worker's own round: a window that asks every tick never
            // wakes it, and is never put aside for it on a busy processor.
            if (!listed(shared_->looksAgain)) {
                shared_->looksAgain.emplace_back(path);
                if (shared_->resting) {
                    shared_->changed.notify_all();
                }
            }
        } else if (!listed(shared_->firstLooks) && !(shared_->busy && shared_->lookingAt == path)) {
            shared_->firstLooks.emplace_back(path);
            shared_->changed.notify_all();
        }
    }
    if (!look) {
        return std::nullopt;
    }
    reportPictureLook(problems_, path, *look);
    return std::move(look->picture);
}

void BackgroundPictureLoader::waitUntilIdle() {
    std::unique_lock lock(shared_->mutex);
    if (!shared_->idle()) {
        shared_->hurry = true;
        shared_->changed.notify_all();
    }
    shared_->changed.wait(lock, [this] { return shared_->ended || shared_->idle(); });
}

bool BackgroundPictureLoader::Shared::takeNextLook(std::unique_lock<std::mutex>& lock,
                                                   Rounds& rounds) {
    const auto take = [this](std::deque<std::string>& from) {
        lookingAt = std::move(from.front());
        from.pop_front();
    };
    while (true) {
        const auto woken = [&] {
            return stopping || !firstLooks.empty() || hurry ||
                   (!rounds.kept && !looksAgain.empty());
        };
        if (rounds.kept) {
            changed.wait_until(lock, rounds.next, woken);
        } else {
            resting = true;
            changed.wait(lock, woken);
            resting = false;
            rounds.kept = !looksAgain.empty();
            rounds.quiet = 0;
        }
        if (stopping) {
            return false;
        }
        if (!firstLooks.empty()) {
            take(firstLooks);
            return true;
        }
        if (!hurry && Clock::now() < rounds.next) {
            continue;
        }
        if (looksAgain.empty()) {
            rounds.kept = ++rounds.quiet < 2;
            rounds.next = Clock::now() + kRoundInterval;
            hurry = false;
            continue;
        }
        take(looksAgain);
        if (looksAgain.empty()) {
            rounds.next = Clock::now() + kRoundInterval;
            rounds.quiet = 0;
        }
        return true;
    }
}

void BackgroundPictureLoader::work(const std::shared_ptr<Shared>& shared) {
    std::unique_lock lock(shared->mutex);
    Shared::Rounds rounds;
    while (shared->takeNextLook(lock, rounds)) {
        shared->busy = true;
        lock.unlock();

        PictureLook look = shared->pictureFiles.look(shared->lookingAt,
                                                     [&shared] { return shared->stopping.load(); });

        lock.lock();
        shared->looks.insert_or_assign(shared->lookingAt, std::move(look));
        shared->busy = false;
        if (shared->idle()) {
            shared->hurry = false;
        }
        shared->changed.notify_all();
    }
    shared->ended = true;
    shared->changed.notify_all();
}

}  // namespace kutyapik
