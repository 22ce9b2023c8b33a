#include "font_configuration.h"

#include <fontconfig/fontconfig.h>

#include <system_error>
#include <thread>

namespace kutyapik {

void readFontConfigurationAhead() {
    try {
        // Fontconfig keeps the configuration for the whole process, and Qt's font database asks
        // it for the same: whichever comes first reads it.
        std::thread([] { FcInit(); }).detach();
    } catch (const std::system_error&) {
        // Without a thread the first text reads it, as it would anyway.
    }
}

}  // namespace kutyapik
