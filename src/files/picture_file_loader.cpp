/*
 * Ties the decoder to the file watching. PictureFiles::look lets WatchedFiles decide whether
 * decodePicture has to run and turns the result into a PictureLook of its own;
 * QtPictureFileLoader::load passes that to reportPictureLook before handing the picture out.
 */
#include "picture_file_loader.h"

#include <utility>
#include <variant>

namespace kutyapik {

void reportPictureLook(ProblemReport& problems, std::string_view path, const PictureLook& look) {
    const std::string subject = gamePathForMessages(path);
    if (look.picture) {
        problems.resolved(subject);
        return;
    }
    // Said again only if something else was said about the file in between.
    problems.report(
        subject, look.problem + (look.untilChanged ? "; keeping the current picture until the file "
                                                     "changes"
                                                   : "; keeping the current picture"));
}

PictureFiles::PictureFiles(DataFiles files, PictureBounds bounds)
    : files_(std::move(files), kLargestFileBytes), bounds_(bounds) {}

PictureLook PictureFiles::look(std::string_view path, const std::function<bool()>& stop) {
    bool stopped = false;
    // Remembers that stop said true, which the decoder's answer alone would not show. For an
    // unchanged file no decode runs, so stop is not asked.
    const auto stopAndNote = [&] {
        stopped = stopped || (stop && stop());
        return stopped;
    };
    const WatchedFiles<Picture>::Look look =
        files_.look(path, [this, &stopAndNote](std::string_view bytes) {
            return decodePicture(bytes, bounds_, stopAndNote);
        });
    if (stopped) {
        // An interrupted decode says nothing about the file.
        files_.forget(path);
    }
    if (look.product) {
        // Copied, because the product belongs to files_ and lasts only until the next look at this
        // path.
        return PictureLook{*look.product, {}, false};
    }
    return PictureLook{std::nullopt, look.problem, look.untilChanged};
}

QtPictureFileLoader::QtPictureFileLoader(DataFiles files, ProblemReport& problems,
                                         PictureBounds bounds)
    : files_(std::move(files), bounds), problems_(problems) {}

std::optional<Picture> QtPictureFileLoader::load(std::string_view path) {
    PictureLook look = files_.look(path);
    reportPictureLook(problems_, path, look);
    return std::move(look.picture);
}

}  // namespace kutyapik
