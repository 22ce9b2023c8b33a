#pragma once

// The game asks for the same few files again and again (the plane picture five times a second, a
// sound at every save), and a player may replace any of them while it runs. A file is decoded
// only when it changed (see FileStamp), and what it gave, a product or the reason there is none,
// is handed out until then: a file that failed is not tried again until it changes.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

#include "data_files.h"
#include "open_data_file.h"

namespace kutyapik {

template <typename Product>
class WatchedFiles {
public:
    // What a file's bytes gave: the product, or why there is none ("is damaged (...)").
    using Decoded = std::variant<Product, std::string>;
    using Decoder = std::function<Decoded(std::string_view bytes)>;

    struct Look {
        const Product* product = nullptr;  // null when the file gave nothing usable
        std::filesystem::path file;        // where it was found; empty when nowhere
        // Why there is no product, whole after the file's game path: "not found in the current
        // folder", "/games/sound/win.wav is empty".
        std::string problem;
        // The problem belongs to this version of the file and stays until it changes (a missing
        // or unopenable file is looked for again every time).
        bool untilChanged = false;
        bool decodedNow = false;
    };

    // Files larger than `largestFileBytes` are not read at all.
    WatchedFiles(DataFiles files, std::uint64_t largestFileBytes)
        : files_(std::move(files)), largestFileBytes_(largestFileBytes) {}

    // Finds the file named by `gamePath` (see DataFiles), opens it without blocking (see
    // OpenDataFile) and, when it is another file or version than last time, reads it and hands its
    // bytes to `decode`. The product stays valid until the next look() at the same path or
    // forgetAll(). Not thread-safe: one thread at a time.
    Look look(std::string_view gamePath, const Decoder& decode) {
        const std::optional<std::filesystem::path> file = files_.find(gamePath);
        if (!file) {
            return Look{nullptr, {}, "not found in " + files_.describeSearch(), false, false};
        }
        const OpenDataFile opened(*file);
        if (!opened.isOpen()) {
            return Look{nullptr, *file, file->string() + " " + opened.problem(), false, false};
        }
        auto entry = remembered_.find(gamePath);
        bool decodedNow = false;
        if (entry == remembered_.end() || entry->second.file != *file ||
            entry->second.stamp != opened.stamp()) {
            // The old product goes before the new one is made: never two of them at once.
            if (entry != remembered_.end()) {
                remembered_.erase(entry);
            }
            entry = remembered_
                        .emplace(std::string(gamePath),
                                 Remembered{*file, opened.stamp(), read(opened, decode)})
                        .first;
            decodedNow = true;
        }
        const Remembered& remembered = entry->second;
        if (const auto* product = std::get_if<Product>(&remembered.decoded)) {
            return Look{product, *file, {}, false, decodedNow};
        }
        return Look{nullptr, *file,
                    file->string() + " " + std::get<std::string>(remembered.decoded), true,
                    decodedNow};
    }

    // Drops what the file at `gamePath` gave: the next look() at it decodes again.
    void forget(std::string_view gamePath) {
        if (const auto entry = remembered_.find(gamePath); entry != remembered_.end()) {
            remembered_.erase(entry);
        }
    }
    // Drops every product: the next look() at any path decodes again.
    void forgetAll() { remembered_.clear(); }

private:
    struct Remembered {
        std::filesystem::path file;
        FileStamp stamp;
        Decoded decoded;
    };

    Decoded read(const OpenDataFile& opened, const Decoder& decode) const {
        const std::uint64_t size = opened.stamp().size;
        if (size == 0) {
            return std::string("is empty");
        }
        if (size > largestFileBytes_) {
            return "is too large (" + std::to_string(size) + " bytes, more than the " +
                   std::to_string(largestFileBytes_) + " read)";
        }
        const std::optional<std::string> bytes = opened.readAll();
        if (!bytes) {
            return std::string("cannot be read");
        }
        return decode(*bytes);
    }

    DataFiles files_;
    std::uint64_t largestFileBytes_;
    std::map<std::string, Remembered, std::less<>> remembered_;
};

}  // namespace kutyapik
