#pragma once

#include "services.h"

namespace kutyapik {

// Opens addresses through the desktop's own handler for web links; no command line is built.
class DesktopBrowser final : public BrowserOpener {
public:
    void open(std::string_view url) override;
};

}  // namespace kutyapik
