#pragma once

// Picture files decoded away from the window. A hostile file can keep Qt's image readers busy up
// to their time bound (see PictureBounds), and the window must never wait for that: one worker
// thread looks at the files, one at a time, and the window takes whatever the last finished look
// gave. The program's end never waits for a decode either.
//
// A file is looked at first as soon as it is asked for, and from then on, for as long as it is
// asked for, again on the worker's own rounds: the window asks on its ticks without waking the
// worker. A second thread watches the folders the file may lie in (FolderWatch); while they are
// watched, a round comes when something in them changed, at most once a kRoundInterval, and
// otherwise once a kUnwatchedChangeInterval. Where they cannot be watched, a round comes once a
// kRoundInterval.

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data_files.h"
#include "picture.h"
#include "picture_decoder.h"
#include "problem_report.h"
#include "services.h"
#include "worker.h"

namespace kutyapik {

class BackgroundPictureLoader final : public PictureFileLoader {
public:
    // How long the end waits for a decode to give up before it leaves the worker behind.
    static constexpr std::chrono::milliseconds kLongestEndWait{300};
    // How often a file asked for again may be looked at: the plane's file is asked for five
    // times a second.
    static constexpr std::chrono::milliseconds kRoundInterval{200};
    // How often a file in watched folders is looked at with no change told.
    static constexpr std::chrono::milliseconds kUnwatchedChangeInterval{2000};

    // Starts the worker and has it look at the files named by `preload` (game paths) at once, so
    // the first load() finds them ready. `problems` must outlive this object. Without a thread for
    // the worker, no file is ever read (load() gives nothing), which is said once; without one
    // for the watch, the files are looked at as where folders cannot be watched. `startThread`
    // starts both (the worker's own way when empty; tests make it fail).
    BackgroundPictureLoader(DataFiles files, ProblemReport& problems,
                            std::vector<std::string> preload = {}, PictureBounds bounds = {},
                            const Worker::ThreadStart& startThread = {});
    // Asks a running decode to give up, and waits for the worker at most kLongestEndWait. A worker
    // stuck beyond that is left to end on its own: it holds nothing but its own share of state.
    ~BackgroundPictureLoader() override;
    BackgroundPictureLoader(const BackgroundPictureLoader&) = delete;
    BackgroundPictureLoader& operator=(const BackgroundPictureLoader&) = delete;

    // Never touches the file: what the last finished look at `path` gave (nothing before the
    // first one ends), and a request for a fresh look: at once for a path never looked at, else
    // on the worker's next round. Problems are said here, on the caller's thread, once each.
    std::optional<Picture> load(std::string_view path) override;

private:
    // The tests' way in to waitUntilIdle().
    friend struct BackgroundPictureLoaderTestAccess;
    // Has the worker look at everything asked so far without waiting for its round, and waits
    // until it has. The window never waits for the worker.
    void waitUntilIdle();

    struct Shared;
    static void work(const std::shared_ptr<Shared>& shared);
    static void watchFolders(const std::shared_ptr<Shared>& shared);

    std::shared_ptr<Shared> shared_;
    ProblemReport& problems_;
    Worker worker_;
    std::optional<Worker> watcher_;
};

}  // namespace kutyapik
