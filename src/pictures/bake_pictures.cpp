// Renders at build time, with the program's own drawing code, the pictures a window needs as the
// game starts, and writes them packed (baked_pictures.h) to the file named on the command line,
// which the build keeps in the program: the window's pointers and icon, and every picture of the
// game's scene at the size it is designed, shown at start or later. The numbers are written in
// DejaVu Sans, which the package depends on, so the player sees the font the build wrote them in.

#include <QFile>
#include <QGuiApplication>
#include <QString>
#include <iostream>
#include <vector>

#include "baked_pictures.h"
#include "game_scene.h"
#include "lifebuoy_icon.h"
#include "picture_catalog.h"
#include "pointers.h"
#include "timer_queue.h"

namespace {

std::vector<kutyapik::Picture> picturesToBake() {
    using namespace kutyapik;
    std::vector<Picture> pictures = pointerPictures();
    const std::vector<Picture> icon = lifebuoyPictures();
    pictures.insert(pictures.end(), icon.begin(), icon.end());
    TimerQueue clock;
    const GameScene scene(clock);
    pictures.push_back(scene.background);
    pictures.push_back(scene.Picture1.picture);
    for (const DrawingOrder* order : {&scene.windowOrder, &scene.Picture1.order}) {
        for (const SceneObject* object : order->backToFront()) {
            if (object->kind == SceneObject::Kind::Sprite) {
                pictures.push_back(static_cast<const Sprite&>(*object).picture);
            }
        }
    }
    return pictures;
}

}  // namespace

int main(int argc, char** argv) {
    // The numbers on the ghosts and characters are written in a font, which needs the
    // application's font database (the build runs it with the offscreen platform).
    const QGuiApplication application(argc, argv);
    if (argc != 2) {
        std::cerr << "usage: kutyapik_bake_pictures OUTPUT\n";
        return 2;
    }
    const std::vector<kutyapik::BakedPicture> baked =
        kutyapik::PictureCatalog::bake(picturesToBake());
    if (baked.empty()) {
        std::cerr << "kutyapik_bake_pictures: a picture did not render\n";
        return 1;
    }
    const QByteArray packed = kutyapik::packBakedPictures(baked);
    QFile out(QString::fromLocal8Bit(argv[1]));
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        out.write(packed) != packed.size() || !out.flush()) {
        std::cerr << "kutyapik_bake_pictures: cannot write " << argv[1] << '\n';
        return 1;
    }
    return 0;
}
