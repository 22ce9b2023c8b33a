#pragma once

// Picture files on Qt's image readers. The plane's picture is asked for five times a second, so a
// file is decoded only when it changed (see WatchedFiles) and the same picture, down to the same
// pixels, is handed out until then. A file that cannot be used gives nothing, so the game keeps
// the picture it shows; what is wrong is said once on the problem report.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "data_files.h"
#include "picture.h"
#include "picture_decoder.h"
#include "problem_report.h"
#include "services.h"
#include "watched_files.h"

namespace kutyapik {

// What the file at a game path gives now: a picture, or why there is none.
struct PictureLook {
    std::optional<Picture> picture;
    std::string problem;        // a whole sentence after the game path, without the consequence
    bool untilChanged = false;  // the problem belongs to this version of the file
};

// Says what `look` gave about `path` on `problems`: a problem once, a picture as its end.
void reportPictureLook(ProblemReport& problems, std::string_view path, const PictureLook& look);

// The watching and decoding, without saying anything: one thread at a time.
class PictureFiles {
public:
    // Files larger than this are not read at all.
    static constexpr std::uint64_t kLargestFileBytes = 8u << 20;

    explicit PictureFiles(DataFiles files, PictureBounds bounds = {});

    // `stop` (see decodePicture) gives a decode up; the file is then tried again next time.
    PictureLook look(std::string_view path, const std::function<bool()>& stop = {});

private:
    WatchedFiles<Picture> files_;
    PictureBounds bounds_;
};

// Decodes on the calling thread: for tests and tools. The game decodes on a worker (see
// BackgroundPictureLoader), as a hostile file may take the decoder up to its time bound.
class QtPictureFileLoader final : public PictureFileLoader {
public:
    static constexpr int kLargestSidePx = PictureBounds{}.largestSidePx;
    static constexpr std::uint64_t kLargestFileBytes = PictureFiles::kLargestFileBytes;

    // `problems` must outlive the loader.
    QtPictureFileLoader(DataFiles files, ProblemReport& problems, PictureBounds bounds = {});

    // GIF (first frame) or JPEG, transparency kept. Needs a QGuiApplication for Qt's image readers.
    std::optional<Picture> load(std::string_view path) override;

private:
    PictureFiles files_;
    ProblemReport& problems_;
};

}  // namespace kutyapik
