/*
 * Runs SocketPaints through an unset variable and several set ones, comparing the environment
 * after construction and again after displayConnected. Only the unset case expects a change, and
 * expects it undone.
 */
#include "socket_paints.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QtGlobal>
#include <optional>
#include <string>

namespace kutyapik {
namespace {

constexpr char kVariable[] = "QT_XCB_NO_MITSHM";

std::optional<std::string> variable() {
    // qgetenv returns an empty array for an unset variable as well as for an empty one, so being
    // set is asked separately.
    if (!qEnvironmentVariableIsSet(kVariable)) {
        return std::nullopt;
    }
    return qgetenv(kVariable).toStdString();
}

void setVariable(const std::optional<std::string>& value) {
    if (value) {
        qputenv(kVariable, QByteArray::fromStdString(*value));
    } else {
        qunsetenv(kVariable);
    }
}

// Guards against a user's own choice overridden, and against the game's choice reaching the
// programs it starts (the browser) after the display is connected.
TEST(SocketPaints, areChosenForTheDisplayConnectionOnlyAndNeverOverTheUsersChoice) {
    struct Case {
        std::optional<std::string> users;
        std::optional<std::string> whileConnecting;
        std::optional<std::string> afterwards;
    };
    // The environment belongs to the whole process, so the value found here is put back at the end
    // for later tests.
    const std::optional<std::string> original = variable();
    for (const Case& c : {Case{std::nullopt, "1", std::nullopt}, Case{"1", "1", "1"},
                          Case{"0", "0", "0"}, Case{"", "", ""}}) {
        setVariable(c.users);
        // Constructed after the case's value is in place, and anew for each case, so nothing
        // carries over.
        const SocketPaints paints;
        EXPECT_EQ(variable(), c.whileConnecting) << c.users.value_or("(unset)");
        paints.displayConnected();
        EXPECT_EQ(variable(), c.afterwards) << c.users.value_or("(unset)");
    }
    setVariable(original);
}

}  // namespace
}  // namespace kutyapik
