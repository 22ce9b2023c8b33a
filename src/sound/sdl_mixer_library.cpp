#include "sdl_mixer_library.h"

#include <dlfcn.h>

#include <mutex>
#include <optional>

namespace kutyapik {

namespace {

// The run-time name of SDL2_mixer 2.x, the one its package installs in the library path.
constexpr const char* kLibraryName = "libSDL2_mixer-2.0.so.0";

struct Loaded {
    std::optional<SdlMixerLibrary> library;
    std::string whyNot;
};

// dlsym() through the library's handle also finds SDL2's functions: SDL2 is a dependency of
// SDL2_mixer, loaded with it.
template <typename Function>
bool find(void* handle, const char* name, Function& function, std::string& whyNot) {
    void* symbol = dlsym(handle, name);
    if (symbol == nullptr) {
        whyNot = std::string(kLibraryName) + " has no " + name;
        return false;
    }
    function = reinterpret_cast<Function>(symbol);
    return true;
}

Loaded load() {
    Loaded loaded;
    // Local: no later library binds to SDL's symbols by chance.
    void* handle = dlopen(kLibraryName, RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        const char* error = dlerror();
        loaded.whyNot = error != nullptr ? error : kLibraryName;
        return loaded;
    }
    SdlMixerLibrary l{};
    std::string& whyNot = loaded.whyNot;
    const bool complete = find(handle, "SDL_InitSubSystem", l.initSubSystem, whyNot) &&
                          find(handle, "SDL_QuitSubSystem", l.quitSubSystem, whyNot) &&
                          find(handle, "SDL_GetError", l.getError, whyNot) &&
                          find(handle, "SDL_RWFromConstMem", l.rwFromConstMem, whyNot) &&
                          find(handle, "SDL_TLSCleanup", l.tlsCleanup, whyNot) &&
                          find(handle, "Mix_OpenAudio", l.openAudio, whyNot) &&
                          find(handle, "Mix_CloseAudio", l.closeAudio, whyNot) &&
                          find(handle, "Mix_QuerySpec", l.querySpec, whyNot) &&
                          find(handle, "Mix_AllocateChannels", l.allocateChannels, whyNot) &&
                          find(handle, "Mix_ReserveChannels", l.reserveChannels, whyNot) &&
                          find(handle, "Mix_LoadWAV_RW", l.loadWavRw, whyNot) &&
                          find(handle, "Mix_FreeChunk", l.freeChunk, whyNot) &&
                          find(handle, "Mix_PlayChannel", l.playChannel, whyNot) &&
                          find(handle, "Mix_HaltChannel", l.haltChannel, whyNot) &&
                          find(handle, "Mix_Playing", l.playing, whyNot);
    // An incomplete library stays loaded too: what it may have started is never unmapped under it.
    if (complete) {
        loaded.library = l;
    }
    return loaded;
}

}  // namespace

const SdlMixerLibrary* sdlMixerLibrary(std::string& whyNot) {
    static std::once_flag once;
    static Loaded loaded;
    std::call_once(once, [] { loaded = load(); });
    whyNot = loaded.whyNot;
    return loaded.library ? &*loaded.library : nullptr;
}

}  // namespace kutyapik
