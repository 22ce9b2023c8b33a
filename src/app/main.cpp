#include <QApplication>

#include "bounded_end.h"
#include "command_line.h"
#include "font_configuration.h"
#include "game_program.h"
#include "report_export.h"
#include "socket_paints.h"

int main(int argc, char** argv) {
    // Before any other thread runs: adding to the environment may move it to new memory while
    // another thread reads it. Taking the variable out again later only shortens it in place.
    const kutyapik::SocketPaints socketPaints;
    kutyapik::readFontConfigurationAhead();
    // An export, the usage or the version shows no window: offscreen, with or without a display.
    kutyapik::ApplicationArguments arguments(argc, argv);
    QApplication application(arguments.argc(), arguments.argv());
    socketPaints.displayConnected();
    QApplication::setApplicationName("kutyapik");
    // What --version prints after the name, with no window, like --help.
    QApplication::setApplicationVersion(KUTYAPIK_VERSION);
    QApplication::setOrganizationName("Kutyapik");
    // Lets a Wayland dock match the window to the menu entry and its icon.
    QGuiApplication::setDesktopFileName("io.github.kutyapik.Kutyapik");
    const kutyapik::CommandLine commandLine = kutyapik::readCommandLine(application);
    const int exitCode = commandLine.exports()  ? kutyapik::runExport(commandLine)
                         : commandLine.report   ? kutyapik::runReport(application, commandLine)
                         : commandLine.profiles ? kutyapik::runChildren(application, commandLine)
                                                : kutyapik::runGame(application, commandLine);
    kutyapik::tidyingUpDone();
    return exitCode;
}
