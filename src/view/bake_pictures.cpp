// Renders the seascape at build time with the program's own drawing code and writes its pixels
// (premultiplied ARGB, row after row) to the file named on the command line, which the build
// keeps in the program: see PictureCatalog::bakedSeascape.

#include <QFile>
#include <QImage>
#include <QString>
#include <iostream>

#include "picture_catalog.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: kutyapik_bake_pictures OUTPUT\n";
        return 2;
    }
    using kutyapik::PictureCatalog;
    const QImage image =
        PictureCatalog::render(QString::fromLatin1(PictureCatalog::kBakedAsset),
                               PictureCatalog::kBakedWidthPx, PictureCatalog::kBakedHeightPx, 1);
    if (image.isNull() || image.format() != QImage::Format_ARGB32_Premultiplied) {
        std::cerr << "kutyapik_bake_pictures: the seascape did not render\n";
        return 1;
    }
    QFile out(QString::fromLocal8Bit(argv[1]));
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::cerr << "kutyapik_bake_pictures: cannot write " << argv[1] << '\n';
        return 1;
    }
    const qint64 bytesPerLine = qint64{image.width()} * 4;
    for (int y = 0; y < image.height(); ++y) {
        if (out.write(reinterpret_cast<const char*>(image.constScanLine(y)), bytesPerLine) !=
            bytesPerLine) {
            std::cerr << "kutyapik_bake_pictures: cannot write " << argv[1] << '\n';
            return 1;
        }
    }
    return out.flush() ? 0 : 1;
}
