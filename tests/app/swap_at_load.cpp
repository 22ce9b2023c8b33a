// Preloaded into the game (LD_PRELOAD) by the report module's real-window test: the moment the
// game asks the loader for its report module, a FIFO is renamed over the module's name, as anyone
// racing the game could do between its look at the file and the load. A game that loads the file
// it looked at never meets the FIFO; one that loads by name waits on it for ever.
//
// KUTYAPIK_SWAP_AT names the module's path, KUTYAPIK_SWAP_IN the FIFO to put there.

#include <dlfcn.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

// Whether `file`, as handed to the loader, is the module at `at`: by that name, or through an
// open descriptor of it.
bool isTheModule(const char* file, const char* at) {
    if (std::string_view(file) == at) {
        return true;
    }
    if (!std::string_view(file).starts_with("/proc/self/fd/")) {
        return false;
    }
    std::string target(4096, '\0');
    const ssize_t length = readlink(file, target.data(), target.size());
    return length > 0 && std::string_view(target.data(), static_cast<std::size_t>(length)) == at;
}

}  // namespace

extern "C" void* dlopen(const char* file, int mode) {
    using Open = void* (*)(const char*, int);
    static const auto next = reinterpret_cast<Open>(dlsym(RTLD_NEXT, "dlopen"));
    const char* at = std::getenv("KUTYAPIK_SWAP_AT");
    const char* fifo = std::getenv("KUTYAPIK_SWAP_IN");
    if (file != nullptr && at != nullptr && fifo != nullptr && isTheModule(file, at)) {
        std::rename(fifo, at);  // once: the FIFO is gone after
    }
    return next(file, mode);
}
