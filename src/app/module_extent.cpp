/*
 * Judges an open ELF file by its headers before the loader maps it. The file header leads to the
 * program header table, and each loadable segment in that table is held against the file's size.
 * The result is text for a message, or an empty string when there is nothing to report.
 */
#include "module_extent.h"

#include <elf.h>
#include <link.h>
#include <unistd.h>

#include <cstring>
#include <vector>

namespace kutyapik {
namespace {

// More program headers than any library has: a header that claims more is not believed.
constexpr std::uint64_t kMostProgramHeaders = 1024;

// pread may deliver fewer bytes than asked for, so the loop continues where it stopped. End of
// file and an error both give false.
bool readAt(int descriptor, void* into, std::uint64_t bytes, std::uint64_t offset) {
    auto* at = static_cast<char*>(into);
    while (bytes > 0) {
        const ssize_t got = pread(descriptor, at, bytes, static_cast<off_t>(offset));
        if (got <= 0) {
            return false;
        }
        at += got;
        offset += static_cast<std::uint64_t>(got);
        bytes -= static_cast<std::uint64_t>(got);
    }
    return true;
}

// `offset` + `length` lies within `size`, without overflowing.
bool within(std::uint64_t offset, std::uint64_t length, std::uint64_t size) {
    // Adding first could wrap: offset 100 with length UINT64_MAX sums to 99 and would seem to fit
    // in 200 bytes.
    return offset <= size && length <= size - offset;
}

std::string cutShort(std::uint64_t size, std::uint64_t needed) {
    return "is cut short: it holds " + std::to_string(size) + " bytes, its code needs " +
           std::to_string(needed) + " (an interrupted copy?)";
}

}  // namespace

std::string whyModuleIsCutShort(int descriptor, std::uint64_t size) {
    ElfW(Ehdr) header;
    if (size < sizeof header || !readAt(descriptor, &header, sizeof header, 0) ||
        std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 ||
        header.e_ident[EI_CLASS] != (sizeof(void*) == 8 ? ELFCLASS64 : ELFCLASS32) ||
        header.e_phentsize != sizeof(ElfW(Phdr))) {
        return {};  // the loader reads the header itself and says what is wrong with it
    }
    // Must come before the vector is sized from this count.
    if (header.e_phnum > kMostProgramHeaders) {
        return "has " + std::to_string(header.e_phnum) + " program headers: no module has so many";
    }
    const std::uint64_t headersBytes = std::uint64_t{header.e_phnum} * sizeof(ElfW(Phdr));
    if (!within(header.e_phoff, headersBytes, size)) {
        return cutShort(size, header.e_phoff + headersBytes);
    }
    std::vector<ElfW(Phdr)> segments(header.e_phnum);
    if (!readAt(descriptor, segments.data(), headersBytes, header.e_phoff)) {
        return "cannot be read";
    }
    std::uint64_t needed = 0;
    for (const ElfW(Phdr) & segment : segments) {
        if (segment.p_type != PT_LOAD) {
            continue;
        }
        if (!within(segment.p_offset, segment.p_filesz, size)) {
            // A wrapped sum is smaller than its offset and counts as UINT64_MAX. Otherwise the
            // furthest end wins: ends at 5000 and 9000 in a 4096-byte file give 9000.
            const std::uint64_t end = segment.p_offset + segment.p_filesz;
            needed = end < segment.p_offset ? UINT64_MAX : std::max(needed, end);
        }
    }
    return needed > 0 ? cutShort(size, needed) : std::string();
}

}  // namespace kutyapik
