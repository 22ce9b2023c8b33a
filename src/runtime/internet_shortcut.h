#pragma once

// The Internet shortcut the banner leaves beside the program: two lines, each ended by CR LF,
//
//     [InternetShortcut]
//     URL=<address>
//
// Nothing reads the file back: the browser is handed the address itself, never the file.

#include <filesystem>
#include <string>
#include <string_view>

namespace kutyapik {

// The file's bytes for `url`.
std::string internetShortcutText(std::string_view url);

// Writes the shortcut to `file`, replacing what was there. The new file is made under a fresh
// name in the same folder and renamed over `file`, so whatever lies at `file` (a link to another
// file, a pipe) is replaced and never written through. Any failure leaves the folder as it was and
// is passed over without a word.
void writeInternetShortcut(const std::filesystem::path& file, std::string_view url) noexcept;

}  // namespace kutyapik
