#include "desktop_browser.h"

#include <QDesktopServices>
#include <QUrl>

namespace kutyapik {

void DesktopBrowser::open(std::string_view url) {
    const QUrl address(QString::fromUtf8(url.data(), static_cast<qsizetype>(url.size())),
                       QUrl::StrictMode);
    // Only a web address goes to the desktop; anything else could start a local program.
    if (address.isValid() && (address.scheme() == "https" || address.scheme() == "http")) {
        QDesktopServices::openUrl(address);
    }
}

}  // namespace kutyapik
