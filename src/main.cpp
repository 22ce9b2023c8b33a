/*
 * Creates and names the Qt application before runGame, whose result becomes the exit code.
 */
#include <QApplication>

#include "shell/view/game_program.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setApplicationName("kutyapik");
    QApplication::setOrganizationName("Kutyapik");
    return kutyapik::runGame(application);
}
