// The start-up floor: shows the 951 x 592 window with its one painted picture and waits.

#include <QApplication>

#include "floor_window.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    kutyapik::floor::FloorWindow window;
    window.show();
    return application.exec();
}
