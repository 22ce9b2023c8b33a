#pragma once

// SDL2_mixer (and SDL2 beneath it), loaded when sound is first wanted instead of linked into the
// program. Linked, the loader maps them and the forty-odd libraries they bring (the sound
// servers' clients, codecs, X and Wayland helpers) before main() runs, and the first picture
// waits for all of them; loaded from the sound thread, they cost the window nothing.
//
// The library is found by its fixed name in the system's library path, never by a path from
// outside. Once loaded it stays loaded until the program ends: SDL's audio thread and its
// per-thread data may run its code until then.

#include <SDL.h>
#include <SDL_mixer.h>

#include <string>

namespace kutyapik {

// The functions the sound thread calls, with SDL's own signatures.
struct SdlMixerLibrary {
    decltype(&SDL_InitSubSystem) initSubSystem;
    decltype(&SDL_QuitSubSystem) quitSubSystem;
    decltype(&SDL_GetError) getError;
    decltype(&SDL_RWFromConstMem) rwFromConstMem;
    decltype(&SDL_TLSCleanup) tlsCleanup;
    decltype(&Mix_OpenAudio) openAudio;
    decltype(&Mix_CloseAudio) closeAudio;
    decltype(&Mix_QuerySpec) querySpec;
    decltype(&Mix_AllocateChannels) allocateChannels;
    decltype(&Mix_ReserveChannels) reserveChannels;
    decltype(&Mix_LoadWAV_RW) loadWavRw;
    decltype(&Mix_FreeChunk) freeChunk;
    decltype(&Mix_PlayChannel) playChannel;
    decltype(&Mix_HaltChannel) haltChannel;
    decltype(&Mix_Playing) playing;
};

// The library, loaded on the first call (from any thread; later calls wait for the first), or
// null with why not in `whyNot` (the loader's words). The answer never changes afterwards.
const SdlMixerLibrary* sdlMixerLibrary(std::string& whyNot);

}  // namespace kutyapik
