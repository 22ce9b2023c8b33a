#pragma once

// Turns the scene's pictures into pixmaps at the screen's real pixel density. The built-in
// drawings are SVG, rendered at the size they are shown, so a scaled screen stays sharp; ghosts and
// characters share one body drawing each, tinted per number, with the number painted over it.

#include <QImage>
#include <QPixmap>
#include <QString>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "baked_pictures.h"
#include "picture.h"
#include "worker.h"

namespace kutyapik {

class PictureCatalog {
public:
    PictureCatalog() = default;
    // Waits for the picture being prepared (one of our own drawings: a few milliseconds at most);
    // the pictures still waiting to be prepared are dropped.
    ~PictureCatalog();
    PictureCatalog(const PictureCatalog&) = delete;
    PictureCatalog& operator=(const PictureCatalog&) = delete;

    // Renders `pictures` for a screen of `devicePixelRatio` on a thread of its own, in their
    // order, so that the window's first picture finds them made: at start-up the window's thread
    // has work enough of its own (fonts, widgets, the window system) while a second core waits.
    // pixmap() and strip() take a prepared picture as they need it, waiting for it if it is not
    // made yet; a picture never asked for they render themselves. Returns at once: a later call
    // adds the pictures not yet made or asked for behind those still waiting, or, with
    // Turn::Ahead, in front of them, for pictures that will be asked for sooner.
    enum class Turn { Behind, Ahead };
    void prepare(const std::vector<Picture>& pictures, qreal devicePixelRatio,
                 Turn turn = Turn::Behind);

    // Whether a paint may wait for a drawing to render. Full screen on a large screen renders the
    // seascape alone for over a second; a paint that asks with StandInInstead is handed the same
    // drawing as made at another pixel ratio (the window's, before), shown scaled and a little
    // soft, while the asked one renders on the preparer's thread. With no other ratio made, or
    // before whenDrawnLater(), it waits as with Allowed.
    enum class Waiting { Allowed, StandInInstead };
    // Calls `drawn` on the preparer's thread once the drawings stood in for are made, so that the
    // window repaints with them. Set once, before any paint that stands in.
    void whenDrawnLater(std::function<void()> drawn);

    // The pixmap of `picture` for a screen of `devicePixelRatio`, logically widthPx × heightPx.
    // A picture the catalogue does not know gives a null pixmap.
    // `stoodIn`, when given, tells whether the pixmap is one made for another ratio.
    QPixmap pixmap(const Picture& picture, qreal devicePixelRatio,
                   Waiting waiting = Waiting::Allowed, bool* stoodIn = nullptr);

    // A drawing that is alike in every column (the sky: a gradient from top to bottom) as a
    // narrow strip of its left edge, to be laid side by side across the picture's width
    // (drawStrip): the whole sky would hold 3 MB in the window and 40 MB on a 4K screen for no
    // more colours than one column has. A null pixmap for any other picture.
    QPixmap strip(const Picture& picture, qreal devicePixelRatio,
                  Waiting waiting = Waiting::Allowed);
    // How wide a strip is, in pixels at 96 dpi.
    static constexpr int kStripWidthPx = 64;

    // The drawing at widthPx × heightPx, of which the image keeps the left `keptWidthPx` (all of
    // it when 0), rendered now: premultiplied ARGB, or RGB without alpha where no pixel is
    // see-through.
    static QImage render(const QString& asset, int widthPx, int heightPx, qreal devicePixelRatio,
                         int keptWidthPx = 0);

    // The pictures the build renders and keeps in the program (bake_pictures.cpp), each for a
    // pixel ratio of 1 as the catalogue would render it: the window's first picture then need not
    // wait while they render. Pictures not rendered here (files, bands of a larger drawing) and a
    // picture named twice are left out; an empty list when one of them does not render.
    static std::vector<BakedPicture> bake(const std::vector<Picture>& pictures);
    // `picture` as the build rendered it for a pixel ratio of 1 (a strip drawing as its strip);
    // a null image when the program keeps none of it.
    static QImage baked(const Picture& picture);

private:
    // A band of a larger drawing (the waves are the foot of the seascape), cut from the whole
    // drawing's own pixmap, which the screen shows anyway: the seascape is by far the dearest
    // drawing to render, and this renders it once, not twice, at start-up; at whole-number screen
    // scales the band also matches the picture under it to the pixel.
    QPixmap band(const QString& wholeAsset, int widthPx, int wholeHeightPx, int topPx, int heightPx,
                 qreal devicePixelRatio);

    // A built-in drawing at one size and pixel density. Looked up on every paint of a sprite, so
    // it is compared as it is, never formatted into text.
    struct Key {
        std::string asset;
        int widthPx = 0;
        int heightPx = 0;
        qreal devicePixelRatio = 1;
        bool strip = false;
        auto operator<=>(const Key&) const = default;
    };
    std::map<Key, QPixmap> cache_;

    // The key under which the catalogue keeps `picture`, and whether it is rendered here at all
    // (a band is cut from its whole drawing, a file is converted).
    static std::optional<Key> renderedKey(const Picture& picture, qreal devicePixelRatio);
    // Whether the built-in drawing `asset` is drawn as a strip. Asked on every paint of a
    // background, so the answer is kept, not worked out from the name again.
    bool isStrip(const std::string& asset);
    std::map<std::string, bool, std::less<>> strips_;
    // The picture of `key` as the build rendered it; a null image when the program keeps none.
    static QImage bakedFor(const Key& key);
    // The picture of `key` drawn now.
    static QImage draw(const Key& key);
    // The picture of `key` as the build rendered it, or else drawn now.
    static QImage renderKey(const Key& key);
    // The pixmap of `key`, as prepare() made it or rendered now, kept in the cache.
    QPixmap rendered(Key key, Waiting waiting, bool* stoodIn = nullptr);
    // With Waiting::StandInInstead, when `drawn` (the drawing itself, or the whole drawing a band
    // of it is cut from) is neither made nor in the program: the cached pixmap of `wanted` at the
    // nearest other ratio, with `drawn` put first in line for the preparer. Nothing when the
    // paint should wait (or need not).
    std::optional<QPixmap> standIn(const Key& wanted, const Key& drawn, Waiting waiting);
    // Starts the preparer on what waits, unless it runs already; the preparation's mutex is held.
    // False when no thread could start: what waited is then rendered as it is asked for.
    bool startPreparing();
    // A picture `prepare` was asked for, once made; nothing when it was not asked for.
    std::optional<QImage> takePrepared(const Key& key);

    // What prepare() hands from its thread to the window's: each key asked for, with its image
    // once made, and the keys still to be made, in order.
    struct Preparation {
        std::mutex mutex;
        std::condition_variable made;
        std::map<Key, std::optional<QImage>> pictures;
        std::deque<Key> waiting;
        bool preparing = false;  // a job of the preparer's will look at `waiting` again
        std::set<Key> stoodIn;   // made at another ratio meanwhile: the window repaints when made
        std::function<void()> drawn;
    };
    void prepareWaiting();
    Preparation preparation_;
    // Started by the first picture that has to be drawn: most are made by the build.
    std::optional<Worker> preparer_;
    // Pictures read from files, converted once for as long as the scene holds them.
    std::vector<std::pair<std::weak_ptr<const PictureData>, QPixmap>> filePixmaps_;
};

}  // namespace kutyapik
