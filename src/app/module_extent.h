#pragma once

// A module whose file was cut short (an interrupted copy or install) still loads: the loader maps
// its segments, and the first touch of a page past the file's end kills the process with SIGBUS.
// So before loading, the segments an ELF file asks to be mapped are checked against its size.

#include <cstdint>
#include <string>

namespace kutyapik {

// Why the ELF file open at `descriptor`, `size` bytes long, cannot be mapped whole, to follow its
// path in a message ("is cut short: …"); empty when every segment it loads lies within it. A file
// that is no ELF file of this machine's kind is left for the loader to refuse (empty too): only
// what the loader would map is judged here. Reads the headers alone, at most 64 KB.
std::string whyModuleIsCutShort(int descriptor, std::uint64_t size);

}  // namespace kutyapik
