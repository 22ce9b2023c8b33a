#include "font_configuration.h"

#include <fontconfig/fontconfig.h>

#include "worker.h"

namespace kutyapik {

void readFontConfigurationAhead() {
    // Fontconfig keeps the configuration for the whole process, and Qt's font database asks it
    // for the same: whichever comes first reads it. Without a thread the first text reads it, as
    // it would anyway.
    Worker::runAlone("kutyapik-fonts", [](std::stop_token) { FcInit(); });
}

}  // namespace kutyapik
