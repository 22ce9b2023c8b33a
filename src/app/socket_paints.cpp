/*
 * Puts a variable into the environment and later removes it, with one flag linking the two steps.
 */
#include "socket_paints.h"

#include <QByteArray>
#include <QtGlobal>

namespace kutyapik {

namespace {

constexpr char kNoSharedMemory[] = "QT_XCB_NO_MITSHM";

}  // namespace

// Tested before qputenv(), after which the user's own setting would look the same.
SocketPaints::SocketPaints() : chosenHere_(!qEnvironmentVariableIsSet(kNoSharedMemory)) {
    if (chosenHere_) {
        qputenv(kNoSharedMemory, QByteArray("1"));
    }
}

void SocketPaints::displayConnected() const {
    if (chosenHere_) {
        qunsetenv(kNoSharedMemory);
    }
}

}  // namespace kutyapik
