#pragma once

// Finds the files the game reads while it runs (its sounds and the plane picture). The game names
// them by relative paths with "\" separators, as on the system it was first written for; they are
// looked for in the current folder first, as the game always did, then beside the program, then
// in the folder the package installs them to.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kutyapik {

// A game path as a relative path in "/" form: "sound\win.wav" gives "sound/win.wav". Nothing for
// a path that could leave the folders the game reads from: an absolute path, a drive or root name,
// a ".." component, an empty path or one holding a NUL character.
std::optional<std::filesystem::path> relativeGamePath(std::string_view gamePath);

// A game path as messages show it: "sound\win.wav" gives "sound/win.wav".
std::string gamePathForMessages(std::string_view gamePath);

class DataFiles {
public:
    // Either folder may be empty, which skips it.
    DataFiles(std::filesystem::path programFolder, std::filesystem::path installedFolder);

    // The first regular file (or link to one) named by `gamePath` in the current folder, the
    // program's folder or the installed data folder, as an absolute path; nothing when there is
    // none or the path is refused by relativeGamePath(). Looks at the disk on every call.
    std::optional<std::filesystem::path> find(std::string_view gamePath) const;

    // Every place find() looks for `gamePath`, in its order, whether there is a file or not;
    // nothing for a path relativeGamePath() refuses.
    std::vector<std::filesystem::path> places(std::string_view gamePath) const;

    // The folders find() looks in, for messages: "the current folder, /opt/kutyapik or ...".
    std::string describeSearch() const;

private:
    std::filesystem::path programFolder_;
    std::filesystem::path installedFolder_;
};

}  // namespace kutyapik
