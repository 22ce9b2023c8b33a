/*
 * Translates through a copy, because translate() needs a terminated string and a string_view
 * promises none.
 */
#include "shown_text.h"

#include <QCoreApplication>
#include <string>

namespace kutyapik {

QString shownText(std::string_view text) {
    const std::string terminated(text);
    return QCoreApplication::translate(kShownTextContext, terminated.c_str());
}

}  // namespace kutyapik
