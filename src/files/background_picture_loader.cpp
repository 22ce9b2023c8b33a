#include "background_picture_loader.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <utility>

#include "folder_watch.h"
#include "picture_file_loader.h"

namespace kutyapik {

namespace {

using Clock = std::chrono::steady_clock;

// The folder `place` is in, or where that is missing, the nearest folder above it that is there:
// the creation of the missing one shows in it.
std::filesystem::path nearestFolderOf(const std::filesystem::path& place) {
    std::filesystem::path folder = place.parent_path();
    std::error_code error;
    while (!std::filesystem::is_directory(folder, error) && folder.has_relative_path()) {
        folder = folder.parent_path();
    }
    return folder;
}

}  // namespace

// Everything the threads touch; each keeps its own share, so a thread left behind at the end
// touches nothing that is gone.
struct BackgroundPictureLoader::Shared {
    // The worker's own time for looking again.
    struct Rounds {
        Clock::time_point last = Clock::now();
        // Files were asked for again lately: the worker keeps its rounds. After two rounds with
        // nothing asked it rests until a request wakes it; one is not enough, as the window's
        // ticks come a little late at times and may miss a round.
        bool kept = false;
        int quiet = 0;
        // The paths of this round still to look at.
        std::deque<std::string> due;
        // For each path looked at, whether every folder it may lie in is watched.
        std::map<std::string, bool, std::less<>> watched;
        bool allWatched() const {
            return std::all_of(watched.begin(), watched.end(),
                               [](const auto& entry) { return entry.second; });
        }
    };

    Shared(DataFiles files, PictureBounds bounds)
        : places(files), pictureFiles(std::move(files), bounds) {}

    bool idle() const { return !busy && firstLooks.empty() && looksAgain.empty(); }
    // Waits, with `lock` held, for the next look to be due and names it in `lookingAt`; false
    // once the loader stops.
    bool takeNextLook(std::unique_lock<std::mutex>& lock, Rounds& rounds);
    // Watches the folders of every place `path` may lie; false when one cannot be watched.
    bool watchFoldersOf(const std::string& path);

    const DataFiles places;
    PictureFiles pictureFiles;  // the worker's alone
    FolderWatch folderWatch;
    std::atomic<bool> stopping{false};

    std::mutex mutex;
    std::condition_variable changed;  // a request came, a look ended, a folder changed, an end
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
    // Something changed in a watched folder since the last round began.
    bool changedOnDisk = false;
    // A watch went away: every folder is watched again on the next looks.
    bool watchLost = false;
    bool ended = false;
    // The watcher thread runs: without it, the folders' changes are never told.
    bool watching = false;
    std::map<std::string, PictureLook, std::less<>> looks;
};

BackgroundPictureLoader::BackgroundPictureLoader(DataFiles files, ProblemReport& problems,
                                                 std::vector<std::string> preload,
                                                 PictureBounds bounds,
                                                 const Worker::ThreadStart& startThread)
    : shared_(std::make_shared<Shared>(std::move(files), bounds)),
      problems_(problems),
      worker_("kutyapik-picture", startThread) {
    for (std::string& path : preload) {
        shared_->firstLooks.push_back(std::move(path));
    }
    if (shared_->folderWatch.available()) {
        watcher_.emplace("kutyapik-watch", startThread);
        const std::lock_guard lock(shared_->mutex);
        shared_->watching =
            watcher_->post([shared = shared_](std::stop_token) { watchFolders(shared); });
    }
    if (!worker_.post([shared = shared_](std::stop_token) { work(shared); })) {
        problems_.report("picture files", "the thread that reads them cannot be started (" +
                                              worker_.startFailure().value_or("") +
                                              "); no picture file is read");
        const std::lock_guard lock(shared_->mutex);
        shared_->ended = true;
    }
}

BackgroundPictureLoader::~BackgroundPictureLoader() {
    shared_->folderWatch.interrupt();
    {
        const std::lock_guard lock(shared_->mutex);
        shared_->stopping = true;
    }
    shared_->changed.notify_all();
    worker_.requestStop();
    const auto deadline = std::chrono::steady_clock::now() + kLongestEndWait;
    worker_.joinWithin(kLongestEndWait);
    if (watcher_) {
        watcher_->requestStop();
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        watcher_->joinWithin(std::max(left, std::chrono::milliseconds(0)));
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
        if (stopping) {
            return false;
        }
        if (!firstLooks.empty()) {
            take(firstLooks);
            return true;
        }
        if (!rounds.due.empty()) {
            take(rounds.due);
            return true;
        }
        if (!rounds.kept) {
            resting = true;
            changed.wait(lock, [this] {
                return stopping || !firstLooks.empty() || hurry || !looksAgain.empty();
            });
            resting = false;
            rounds.kept = !looksAgain.empty();
            rounds.quiet = 0;
            continue;
        }
        // Where every folder is watched and nothing changed, a file is looked at again only
        // now and then, for a change the watch cannot tell (another machine's, on a network
        // folder).
        const bool soon = hurry || changedOnDisk || watchLost || !rounds.allWatched();
        const Clock::time_point due =
            rounds.last + (soon ? kRoundInterval : kUnwatchedChangeInterval);
        const Clock::time_point now = Clock::now();
        if (!hurry && now < due) {
            changed.wait_until(lock, due, [this, soon] {
                return stopping || !firstLooks.empty() || hurry ||
                       (!soon && (changedOnDisk || watchLost));
            });
            continue;
        }
        rounds.last = now;
        changedOnDisk = false;
        if (looksAgain.empty()) {
            rounds.kept = ++rounds.quiet < 2;
            hurry = false;
            continue;
        }
        rounds.quiet = 0;
        rounds.due = std::move(looksAgain);
        looksAgain.clear();
    }
}

bool BackgroundPictureLoader::Shared::watchFoldersOf(const std::string& path) {
    if (!watching) {
        return false;  // nothing to look up: the rounds keep to kRoundInterval
    }
    const std::vector<std::filesystem::path> placesOfPath = places.places(path);
    bool all = !placesOfPath.empty();
    for (const std::filesystem::path& place : placesOfPath) {
        all = folderWatch.watch(nearestFolderOf(place)) && all;
    }
    return all;
}

void BackgroundPictureLoader::work(const std::shared_ptr<Shared>& shared) {
    std::unique_lock lock(shared->mutex);
    Shared::Rounds rounds;
    while (shared->takeNextLook(lock, rounds)) {
        if (std::exchange(shared->watchLost, false)) {
            // Each path counts as unwatched until its own next look watches its folders again.
            for (auto& [path, watched] : rounds.watched) {
                watched = false;
            }
        }
        shared->busy = true;
        lock.unlock();

        // Watched before the look, so a change while it reads is told and looked at again.
        const bool watched = shared->watchFoldersOf(shared->lookingAt);
        PictureLook look = shared->pictureFiles.look(shared->lookingAt,
                                                     [&shared] { return shared->stopping.load(); });

        lock.lock();
        rounds.watched.insert_or_assign(shared->lookingAt, watched);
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

void BackgroundPictureLoader::watchFolders(const std::shared_ptr<Shared>& shared) {
    while (true) {
        const FolderWatch::Wait news = shared->folderWatch.waitForChange();
        const std::lock_guard lock(shared->mutex);
        if (news == FolderWatch::Wait::Interrupted) {
            return;
        }
        // The worker is woken once for the first news since its last round; what comes after
        // waits for that round.
        const bool first = !shared->changedOnDisk && !shared->watchLost;
        shared->changedOnDisk = true;
        shared->watchLost = shared->watchLost || news == FolderWatch::Wait::Lost;
        if (first) {
            shared->changed.notify_all();
        }
    }
}

}  // namespace kutyapik
