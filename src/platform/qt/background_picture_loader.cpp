#include "background_picture_loader.h"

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
    Shared(DataFiles files, PictureBounds bounds) : pictureFiles(std::move(files), bounds) {}

    PictureFiles pictureFiles;  // the worker's alone
    std::atomic<bool> stopping{false};

    std::mutex mutex;
    std::condition_variable changed;  // a request came, a look ended, or the worker ended
    std::deque<std::string> pending;
    bool busy = false;
    bool ended = false;
    std::map<std::string, PictureLook, std::less<>> looks;
};

BackgroundPictureLoader::BackgroundPictureLoader(DataFiles files, ProblemReport& problems,
                                                 std::vector<std::string> preload,
                                                 PictureBounds bounds)
    : shared_(std::make_shared<Shared>(std::move(files), bounds)), problems_(problems) {
    for (std::string& path : preload) {
        shared_->pending.push_back(std::move(path));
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
    std::optional<PictureLook> look;
    {
        const std::lock_guard lock(shared_->mutex);
        if (const auto found = shared_->looks.find(path); found != shared_->looks.end()) {
            look = found->second;
        }
        if (!shared_->busy && shared_->pending.empty()) {
            shared_->pending.emplace_back(path);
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
    shared_->changed.wait(
        lock, [this] { return shared_->ended || (!shared_->busy && shared_->pending.empty()); });
}

void BackgroundPictureLoader::work(const std::shared_ptr<Shared>& shared) {
    std::unique_lock lock(shared->mutex);
    while (true) {
        shared->changed.wait(lock, [&] { return shared->stopping || !shared->pending.empty(); });
        if (shared->stopping) {
            break;
        }
        const std::string path = std::move(shared->pending.front());
        shared->pending.pop_front();
        shared->busy = true;
        lock.unlock();

        PictureLook look =
            shared->pictureFiles.look(path, [&shared] { return shared->stopping.load(); });

        lock.lock();
        shared->looks.insert_or_assign(path, std::move(look));
        shared->busy = false;
        shared->changed.notify_all();
    }
    shared->ended = true;
    shared->changed.notify_all();
}

}  // namespace kutyapik
