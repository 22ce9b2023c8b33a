#include <QApplication>

#include "bounded_end.h"
#include "command_line.h"
#include "font_configuration.h"
#include "game_program.h"

int main(int argc, char** argv) {
    kutyapik::readFontConfigurationAhead();
    QApplication application(argc, argv);
    QApplication::setApplicationName("kutyapik");
    QApplication::setOrganizationName("Kutyapik");
    // Lets a Wayland dock match the window to the menu entry and its icon.
    QGuiApplication::setDesktopFileName("io.github.kutyapik.Kutyapik");
    const kutyapik::CommandLine commandLine = kutyapik::readCommandLine(application);
    const int exitCode = commandLine.report ? kutyapik::runReport(application, commandLine)
                                            : kutyapik::runGame(application, commandLine);
    kutyapik::tidyingUpDone();
    return exitCode;
}
