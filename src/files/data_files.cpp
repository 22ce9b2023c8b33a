/*
 * Turns the game's backslash paths into relative ones and joins them to up to three folders in a
 * fixed order. places() does the joining and gives nothing for a refused path, so find(), which
 * takes the first regular file among those places, refuses it too. No result is kept between
 * calls, so they need no order.
 */
#include "data_files.h"

#include <algorithm>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

namespace kutyapik {

namespace fs = std::filesystem;

std::optional<fs::path> relativeGamePath(std::string_view gamePath) {
    if (gamePath.empty() || gamePath.find('\0') != std::string_view::npos) {
        return std::nullopt;
    }
    std::string text(gamePath);
    // Done before the checks below: on Linux a backslash is an ordinary character, so "..\win.wav"
    // would otherwise be a single component and pass the ".." test.
    std::replace(text.begin(), text.end(), '\\', '/');
    const fs::path path(text);
    if (path.is_absolute() || path.has_root_name() || path.has_root_directory()) {
        return std::nullopt;
    }
    // "..", even where it would come back inside ("sound/../win.wav"): the game never needs it.
    const bool climbsOut =
        std::any_of(path.begin(), path.end(), [](const fs::path& part) { return part == ".."; });
    if (climbsOut) {
        return std::nullopt;
    }
    // Drops "." parts and doubled separators: "./sound//win.wav" gives "sound/win.wav".
    return path.lexically_normal();
}

std::string gamePathForMessages(std::string_view gamePath) {
    std::string text(gamePath);
    std::replace(text.begin(), text.end(), '\\', '/');
    return text;
}

DataFiles::DataFiles(fs::path programFolder, fs::path installedFolder)
    : programFolder_(std::move(programFolder)), installedFolder_(std::move(installedFolder)) {}

std::vector<fs::path> DataFiles::places(std::string_view gamePath) const {
    const std::optional<fs::path> relative = relativeGamePath(gamePath);
    if (!relative) {
        return {};
    }
    std::vector<fs::path> places;
    // The current folder is asked afresh each time: it is where the game has always looked.
    std::error_code error;
    // A current folder that cannot be told, such as one deleted meanwhile, is left out, and the
    // other folders still serve.
    if (const fs::path current = fs::current_path(error); !error) {
        places.push_back(current / *relative);
    }
    for (const fs::path* folder : {&programFolder_, &installedFolder_}) {
        if (!folder->empty()) {
            places.push_back(*folder / *relative);
        }
    }
    return places;
}

std::optional<fs::path> DataFiles::find(std::string_view gamePath) const {
    for (fs::path& candidate : places(gamePath)) {
        std::error_code error;
        // With an error code passed in, a candidate that cannot be examined counts as no file and
        // the next is tried, instead of an exception ending the search.
        if (fs::is_regular_file(candidate, error)) {
            return std::move(candidate);
        }
    }
    return std::nullopt;
}

std::string DataFiles::describeSearch() const {
    std::vector<std::string> places{"the current folder"};
    for (const fs::path* folder : {&programFolder_, &installedFolder_}) {
        if (!folder->empty()) {
            places.push_back(folder->string());
        }
    }
    std::string text = places.front();
    for (std::size_t i = 1; i < places.size(); ++i) {
        // With three places, i = 1 gets ", " and i = 2 gets " or "; with two, there is only the "
        // or ".
        text += (i + 1 == places.size()) ? " or " : ", ";
        text += places[i];
    }
    return text;
}

}  // namespace kutyapik
