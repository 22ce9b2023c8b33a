// Renders one of our SVG drawings to a square PNG for the desktop's icon theme. The build makes
// every size the menus ask for from the drawings, so no rendered picture is kept in the repository.
//
//   render-icon in.svg out.png size

#include <QImage>
#include <QPainter>
#include <QString>
#include <QSvgRenderer>

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: render-icon in.svg out.png size\n");
        return 2;
    }
    const QString input = QString::fromLocal8Bit(argv[1]);
    const QString output = QString::fromLocal8Bit(argv[2]);
    bool isNumber = false;
    const int size = QString::fromLocal8Bit(argv[3]).toInt(&isNumber);
    if (!isNumber || size <= 0) {
        std::fprintf(stderr, "render-icon: the size must be a positive number of pixels\n");
        return 2;
    }

    QSvgRenderer drawing(input);
    if (!drawing.isValid()) {
        std::fprintf(stderr, "render-icon: %s is not an SVG drawing Qt can render\n", argv[1]);
        return 1;
    }
    // Stretching a drawing that is not square would give a distorted icon.
    const QSize drawn = drawing.defaultSize();
    if (drawn.width() != drawn.height()) {
        std::fprintf(stderr, "render-icon: %s is %d x %d, not square\n", argv[1], drawn.width(),
                     drawn.height());
        return 1;
    }

    QImage icon(size, size, QImage::Format_ARGB32_Premultiplied);
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    painter.setRenderHint(QPainter::Antialiasing);
    drawing.render(&painter, QRectF(0, 0, size, size));
    painter.end();
    if (!icon.save(output, "PNG")) {
        std::fprintf(stderr, "render-icon: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
