#pragma once

// Picture files on Qt's image readers. The plane's picture is asked for five times a second, so a
// file is decoded only when it changed (another size or modification time) and the same picture,
// down to the same pixels, is handed out until then. A file that cannot be used gives nothing, so
// the game keeps the picture it shows; what is wrong is said once on the problem report.

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "data_files.h"
#include "picture.h"
#include "problem_report.h"
#include "services.h"

namespace kutyapik {

class QtPictureFileLoader final : public PictureFileLoader {
public:
    // Pictures larger than this on either side are refused before they are decoded: the plane is
    // 100 x 48, and a file declaring 20000 x 20000 would cost over a gigabyte of memory.
    static constexpr int kLargestSidePx = 1024;
    // Files larger than this are not read at all.
    static constexpr std::uintmax_t kLargestFileBytes = 8u << 20;

    // `problems` must outlive the loader.
    QtPictureFileLoader(DataFiles files, ProblemReport& problems);

    // GIF (first frame) or JPEG, transparency kept. Needs a QGuiApplication for Qt's image readers.
    std::optional<Picture> load(std::string_view path) override;

private:
    struct FileStamp {
        std::filesystem::path file;
        std::uintmax_t size = 0;
        std::filesystem::file_time_type modified;
        bool operator==(const FileStamp&) const = default;
    };
    // What the file gave when it last changed: a picture, or the reason it gave none.
    struct Outcome {
        std::optional<Picture> picture;
        std::string problem;
    };
    struct Remembered {
        FileStamp stamp;
        Outcome outcome;
    };

    static Outcome decode(const std::filesystem::path& file, std::uintmax_t size);

    DataFiles files_;
    ProblemReport& problems_;
    std::map<std::string, Remembered, std::less<>> remembered_;
};

}  // namespace kutyapik
