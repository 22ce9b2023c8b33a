/*
 * Turns a game path into a picture, decoding only when the file's stamp differs from the
 * remembered one. Failures are remembered like successes, so a broken file costs one decode and
 * not one per request. Decoding goes through its checks in order of cost: file size, format,
 * declared dimensions, completeness, and only then the pixels. The first check that fails supplies
 * the text that the load reports.
 */
#include "picture_file_loader.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageReader>

#include <fstream>
#include <memory>
#include <system_error>
#include <utility>

#include "picture_completeness.h"
#include "picture_data.h"

namespace kutyapik {

namespace fs = std::filesystem;

namespace {

std::string sizeText(QSize size) {
    return std::to_string(size.width()) + " x " + std::to_string(size.height());
}

// Gives nothing only when the file cannot be opened; a short read gives fewer bytes. The caller
// has already bounded `size`, so the buffer allocated here stays within kLargestFileBytes.
std::optional<QByteArray> readWhole(const fs::path& file, std::uintmax_t size) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    QByteArray bytes(static_cast<qsizetype>(size), '\0');
    in.read(bytes.data(), bytes.size());
    // A file that shrank meanwhile is read as far as it goes; its new stamp brings a re-read.
    bytes.resize(static_cast<qsizetype>(in.gcount()));
    return bytes;
}

}  // namespace

QtPictureFileLoader::QtPictureFileLoader(DataFiles files, ProblemReport& problems)
    : files_(std::move(files)), problems_(problems) {}

std::optional<Picture> QtPictureFileLoader::load(std::string_view path) {
    const std::string subject = gamePathForMessages(path);
    const std::optional<fs::path> file = files_.find(path);
    if (!file) {
        problems_.report(
            subject, "not found in " + files_.describeSearch() + "; keeping the current picture");
        return std::nullopt;
    }
    // Two error codes, because a successful second call would clear an error left by the first.
    std::error_code sizeError;
    std::error_code timeError;
    // Taken before the file is read: if the file is rewritten in between, the next load sees a
    // different stamp and decodes again.
    const FileStamp stamp{*file, fs::file_size(*file, sizeError),
                          fs::last_write_time(*file, timeError)};
    // Nothing is remembered here, so the next load tries the file afresh.
    if (sizeError || timeError) {
        const std::error_code& error = sizeError ? sizeError : timeError;
        problems_.report(subject, file->string() + " cannot be read (" + error.message() +
                                      "); keeping the current picture");
        return std::nullopt;
    }

    auto remembered = remembered_.find(path);
    // The stamp holds the found path too, so the same game path turning up in another folder is
    // decoded anew even if size and time agree.
    if (remembered == remembered_.end() || remembered->second.stamp != stamp) {
        remembered =
            remembered_
                .insert_or_assign(std::string(path), Remembered{stamp, decode(*file, stamp.size)})
                .first;
    }
    const Outcome& outcome = remembered->second.outcome;
    if (outcome.picture) {
        problems_.resolved(subject);
    } else {
        // Said again only if something else was said about the file in between.
        problems_.report(subject, file->string() + " " + outcome.problem +
                                      "; keeping the current picture until the file changes");
    }
    return outcome.picture;
}

QtPictureFileLoader::Outcome QtPictureFileLoader::decode(const fs::path& file,
                                                         std::uintmax_t size) {
    const auto failed = [](std::string problem) {
        return Outcome{std::nullopt, std::move(problem)};
    };
    if (size == 0) {
        return failed("is empty");
    }
    if (size > kLargestFileBytes) {
        return failed("is too large for a picture (" + std::to_string(size) + " bytes)");
    }
    std::optional<QByteArray> bytes = readWhole(file, size);
    if (!bytes) {
        return failed("cannot be opened for reading");
    }
    // The buffer reads straight from `bytes` without a copy, and `content` below is a view of them
    // as well, so `bytes` has to stay unchanged and outlive both.
    QBuffer buffer(&*bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // The reader has no file name to go by, only the bytes, so a file with a misleading extension
    // is judged by its content.
    const QByteArray format = reader.format();
    if (format != "gif" && format != "jpeg" && format != "jpg") {
        return failed("is not a GIF or JPEG picture");
    }
    // The header's size, before a single pixel is allocated.
    const QSize declared = reader.size();
    if (!declared.isValid()) {
        return failed("does not say how large its picture is");
    }
    // Either side alone is enough to refuse: 1024 x 1024 passes, 1025 x 10 does not. At four bytes
    // a pixel, an accepted picture takes at most 4 MiB.
    if (declared.width() > kLargestSidePx || declared.height() > kLargestSidePx) {
        return failed("declares a picture of " + sizeText(declared) + " pixels, more than the " +
                      sizeText({kLargestSidePx, kLargestSidePx}) + " allowed");
    }
    const std::string_view content(bytes->constData(), static_cast<std::size_t>(bytes->size()));
    const bool whole =
        format == "gif" ? gifHasWholeFirstImage(content) : jpegHasEndAfterLastScan(content);
    if (!whole) {
        return failed("is cut short before the end of its picture");
    }
    QImage image;
    if (!reader.read(&image) || image.isNull()) {
        return failed("is damaged (" + reader.errorString().toStdString() + ")");
    }
    // The earlier check trusted the header; this one measures the image that was really decoded.
    if (image.width() > kLargestSidePx || image.height() > kLargestSidePx) {
        return failed("holds a picture of " + sizeText(image.size()) + " pixels, more than the " +
                      sizeText({kLargestSidePx, kLargestSidePx}) + " allowed");
    }
    // One pixel format for every picture, whatever the file used, with transparency kept.
    image.convertTo(QImage::Format_ARGB32_Premultiplied);
    // Read before the move below, which leaves `image` without its size.
    const int width = image.width();
    const int height = image.height();
    auto pixels = std::make_shared<const PictureData>(std::move(image));
    return Outcome{Picture{std::string(), std::move(pixels), width, height}, std::string()};
}

}  // namespace kutyapik
