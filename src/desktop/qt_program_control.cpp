/*
 * Ends the event loop once; ended_ is set before beforeEnd runs, so a nested call returns.
 */
#include "qt_program_control.h"

#include <QCoreApplication>

namespace kutyapik {

void QtProgramControl::endProgram() {
    if (ended_) {
        return;
    }
    ended_ = true;
    if (beforeEnd) {
        beforeEnd();
    }
    QCoreApplication::exit(0);
}

}  // namespace kutyapik
