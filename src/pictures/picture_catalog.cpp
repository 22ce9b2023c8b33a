#include "picture_catalog.h"

#include <QFile>
#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>
#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <memory>
#include <set>

#include "picture_data.h"

namespace kutyapik {

namespace {

// Placeholder colours of the body drawings, replaced by each ghost's or character's own.
constexpr const char* kBodyPlaceholder = "#ff00ff";
constexpr const char* kShadePlaceholder = "#b000b0";

// Bright, clearly different colours, so a child tells neighbouring ghosts apart.
constexpr std::array<const char*, 21> kGhostColours{
    "#ffffff", "#ffd23f", "#7bdff2", "#b8f35d", "#ffa0c5", "#ffb347", "#c7a4ff",
    "#8ef0c8", "#ff8a80", "#9ad0ff", "#f7f48b", "#ffc1e3", "#a5f0a0", "#ffd8a8",
    "#b0e0ff", "#e0b0ff", "#fff07a", "#ff9e7a", "#7fe7dc", "#d4ff8f", "#ffbdbd"};
constexpr std::array<const char*, 21> kCharacterColours{
    "#ffcc33", "#ff9933", "#66ccff", "#99e550", "#ff7eb6", "#ffdd55", "#b388ff",
    "#4dd0a8", "#ff6f61", "#5fb4ff", "#ffe066", "#f48fb1", "#8bd17c", "#ffb74d",
    "#4fc3f7", "#ce93d8", "#dce775", "#ff8a65", "#4db6ac", "#aed581", "#e57373"};

QColor shadeOf(const QColor& body) {
    return body.darker(135);
}

// The drawing behind a built-in picture and how to prepare it.
struct Drawing {
    QString file;     // SVG under the pictures resource
    QColor body;      // tint for the placeholder colours; invalid = none
    int number = -1;  // painted over the body; -1 = none
    bool mirrored = false;
    int cropTopPx = 0;  // rows of the drawing above the picture (the waves are the sea's foot)
    int drawingHeightPx = 0;
    bool alikeInEveryColumn = false;
};

Drawing drawingFor(const QString& asset) {
    const QString kind = asset.section('/', 0, 0);
    const int number = asset.contains('/') ? asset.section('/', 1).toInt() : -1;
    if (kind == "ghost" && number >= 0 && number < 21) {
        return {"ghost.svg", QColor(kGhostColours[number]), number};
    }
    if (kind == "character" && number >= 0 && number < 21) {
        return {number == 0 ? "character-small.svg" : "character.svg",
                QColor(kCharacterColours[number]), number};
    }
    if (asset == "character") {
        return {"character.svg", QColor(kCharacterColours[0]), -1};
    }
    if (asset == "ghost-red") {
        return {"ghost.svg", QColor("#ff4b4b"), -1};
    }
    if (asset == "ghost-blue") {
        return {"ghost.svg", QColor("#4b8bff"), -1};
    }
    if (asset == "waves") {
        // The bottom band of the field's picture, the rows a sprite at pixel 449 covers.
        return {"seascape.svg", QColor(), -1, false, 449, 541};
    }
    if (asset == "sky") {
        return {"sky.svg", QColor(), -1, false, 0, 0, true};
    }
    if (asset.endsWith("-mirrored")) {
        return {asset.chopped(9) + ".svg", QColor(), -1, true};
    }
    return {asset + ".svg", QColor(), -1};
}

// A drawing alike in every column is kept as a strip, unless it is a band of a larger drawing.
bool keptAsStrip(const Drawing& drawing) {
    return drawing.alikeInEveryColumn && drawing.drawingHeightPx == 0;
}

QByteArray svgSource(const Drawing& drawing) {
    QFile file(":/pictures/" + drawing.file);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    QByteArray source = file.readAll();
    if (drawing.body.isValid()) {
        source.replace(kBodyPlaceholder, drawing.body.name().toLatin1());
        source.replace(kShadePlaceholder, shadeOf(drawing.body).name().toLatin1());
    }
    return source;
}

// A big black number with a white rim, centred on the body, readable at a glance.
void paintNumber(QPainter& painter, int number, int widthPx, int heightPx) {
    const QString text = QString::number(number);
    QFont font("DejaVu Sans");
    font.setBold(true);
    // Every font has the digits: borrowing from others would only cost sorting the machine's fonts.
    font.setStyleStrategy(QFont::NoFontMerging);
    font.setPixelSize(text.size() == 1 ? heightPx * 6 / 10 : heightPx * 45 / 100);
    if (text.size() > 1) {
        font.setLetterSpacing(QFont::PercentageSpacing, 90);
    }
    QPainterPath path;
    path.addText(0, 0, font, text);
    const QRectF bounds = path.boundingRect();
    const QPointF centre(widthPx / 2.0, heightPx * 0.60);
    path.translate(centre - bounds.center());
    painter.setRenderHint(QPainter::Antialiasing);
    painter.strokePath(
        path, QPen(Qt::white, heightPx / 12.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.fillPath(path, Qt::black);
}

// A drawing with no see-through pixel becomes an image without an alpha channel, as it is: its
// bytes already are opaque RGB. Qt then neither looks through every pixel for a see-through one
// when the window makes its pixmap (the seascape's 1.7 MB, on the window's thread, before its
// first picture) nor blends it where it is drawn.
void keepOpaqueAsOpaque(QImage& image) {
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        if (!std::all_of(row, row + image.width(),
                         [](QRgb pixel) { return qAlpha(pixel) == 255; })) {
            return;
        }
    }
    image.reinterpretAsFormat(QImage::Format_RGB32);
}

}  // namespace

QImage PictureCatalog::render(const QString& asset, int widthPx, int heightPx,
                              qreal devicePixelRatio, int keptWidthPx) {
    const Drawing drawing = drawingFor(asset);
    QSvgRenderer renderer(svgSource(drawing));
    if (!renderer.isValid()) {
        return {};
    }
    // The painter clips the drawing to the image: columns not kept cost nothing.
    const int imageWidthPx = keptWidthPx > 0 ? std::min(keptWidthPx, widthPx) : widthPx;
    QImage image(qCeil(imageWidthPx * devicePixelRatio), qCeil(heightPx * devicePixelRatio),
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Scaled here rather than through the image's own ratio, which Qt's painter leaves unapplied
    // below 1: full screen on a screen smaller than the window drew a corner of each picture.
    painter.scale(devicePixelRatio, devicePixelRatio);
    renderer.render(&painter, QRectF(0, 0, widthPx, heightPx));
    if (drawing.number >= 0) {
        paintNumber(painter, drawing.number, widthPx, heightPx);
    }
    painter.end();
    image.setDevicePixelRatio(devicePixelRatio);
    keepOpaqueAsOpaque(image);
    return drawing.mirrored ? image.mirrored(true, false) : image;
}

PictureCatalog::~PictureCatalog() {
    {
        const std::lock_guard lock(preparation_.mutex);
        preparation_.waiting.clear();
    }
    // Before the preparation goes: the thread may be drawing a picture to hand over.
    preparer_.reset();
}

std::optional<PictureCatalog::Key> PictureCatalog::renderedKey(const Picture& picture,
                                                               qreal devicePixelRatio) {
    if (picture.pixels || picture.asset.empty()) {
        return std::nullopt;
    }
    const Drawing drawing = drawingFor(QString::fromStdString(picture.asset));
    if (drawing.drawingHeightPx > 0) {
        return std::nullopt;
    }
    return Key{picture.asset, picture.widthPx, picture.heightPx, devicePixelRatio,
               keptAsStrip(drawing)};
}

std::vector<BakedPicture> PictureCatalog::bake(const std::vector<Picture>& pictures) {
    std::vector<BakedPicture> baked;
    std::set<Key> seen;
    for (const Picture& picture : pictures) {
        const std::optional<Key> key = renderedKey(picture, 1);
        if (!key || !seen.insert(*key).second) {
            continue;
        }
        QImage image = draw(*key);
        if (image.isNull()) {
            return {};
        }
        baked.push_back({key->asset, key->widthPx, key->heightPx, key->strip, std::move(image)});
    }
    return baked;
}

QImage PictureCatalog::baked(const Picture& picture) {
    const std::optional<Key> key = renderedKey(picture, 1);
    return key ? bakedFor(*key) : QImage();
}

QImage PictureCatalog::bakedFor(const Key& key) {
    if (key.devicePixelRatio != 1) {
        return {};
    }
    return BakedPictures::inProgram().find(key.asset, key.widthPx, key.heightPx, key.strip);
}

QImage PictureCatalog::draw(const Key& key) {
    return render(QString::fromStdString(key.asset), key.widthPx, key.heightPx,
                  key.devicePixelRatio, key.strip ? kStripWidthPx : 0);
}

QImage PictureCatalog::renderKey(const Key& key) {
    if (QImage baked = bakedFor(key); !baked.isNull()) {
        return baked;
    }
    return draw(key);
}

void PictureCatalog::prepare(const std::vector<Picture>& pictures, qreal devicePixelRatio,
                             Turn turn) {
    const std::lock_guard lock(preparation_.mutex);
    std::deque<Key>& waiting = preparation_.waiting;
    auto place = turn == Turn::Ahead ? waiting.begin() : waiting.end();
    for (const Picture& picture : pictures) {
        const std::optional<Key> key = renderedKey(picture, devicePixelRatio);
        if (!key || cache_.contains(*key) || preparation_.pictures.contains(*key)) {
            continue;
        }
        // A picture the build rendered is made already: no thread need start for it.
        if (QImage baked = bakedFor(*key); !baked.isNull()) {
            preparation_.pictures.emplace(*key, std::move(baked));
            continue;
        }
        preparation_.pictures.emplace(*key, std::nullopt);
        place = std::next(waiting.insert(place, *key));
    }
    startPreparing();
}

bool PictureCatalog::startPreparing() {
    if (preparation_.preparing || preparation_.waiting.empty()) {
        return true;
    }
    if (!preparer_) {
        preparer_.emplace("kutyapik-draw");
    }
    preparation_.preparing = preparer_->post([this](std::stop_token) { prepareWaiting(); });
    if (!preparation_.preparing) {
        // Without a thread, each picture is rendered as it is asked for, as one never prepared.
        for (const Key& key : preparation_.waiting) {
            preparation_.pictures.erase(key);
            preparation_.stoodIn.erase(key);
        }
        preparation_.waiting.clear();
    }
    return preparation_.preparing;
}

void PictureCatalog::whenDrawnLater(std::function<void()> drawn) {
    const std::lock_guard lock(preparation_.mutex);
    preparation_.drawn = std::move(drawn);
}

std::optional<QPixmap> PictureCatalog::standIn(const Key& wanted, const Key& drawn,
                                               Waiting waiting) {
    if (waiting != Waiting::StandInInstead || cache_.contains(drawn)) {
        return std::nullopt;
    }
    // The same drawing at the nearest other ratio: the keys of one drawing lie side by side.
    const QPixmap* nearest = nullptr;
    qreal nearestDistance = 0;
    for (auto it = cache_.lower_bound(Key{wanted.asset, wanted.widthPx, wanted.heightPx, 0});
         it != cache_.end() && it->first.asset == wanted.asset &&
         it->first.widthPx == wanted.widthPx && it->first.heightPx == wanted.heightPx;
         ++it) {
        const qreal distance = std::abs(it->first.devicePixelRatio - wanted.devicePixelRatio);
        if (it->first.strip == wanted.strip && !it->second.isNull() &&
            (nearest == nullptr || distance < nearestDistance)) {
            nearest = &it->second;
            nearestDistance = distance;
        }
    }
    if (nearest == nullptr) {
        return std::nullopt;
    }
    const std::lock_guard lock(preparation_.mutex);
    if (!preparation_.drawn) {
        return std::nullopt;
    }
    const auto found = preparation_.pictures.find(drawn);
    if (found != preparation_.pictures.end() && found->second.has_value()) {
        return std::nullopt;  // made: taken at once
    }
    if (found == preparation_.pictures.end()) {
        if (!bakedFor(drawn).isNull()) {
            return std::nullopt;
        }
        preparation_.pictures.emplace(drawn, std::nullopt);
        preparation_.waiting.push_front(drawn);
    }
    preparation_.stoodIn.insert(drawn);
    if (!startPreparing()) {
        return std::nullopt;
    }
    return *nearest;
}

void PictureCatalog::prepareWaiting() {
    std::unique_lock lock(preparation_.mutex);
    while (!preparation_.waiting.empty()) {
        const Key key = std::move(preparation_.waiting.front());
        preparation_.waiting.pop_front();
        lock.unlock();
        // prepare() handed over what the build rendered: only drawings wait here.
        QImage image = draw(key);
        lock.lock();
        preparation_.pictures[key] = std::move(image);
        preparation_.made.notify_all();
        // Said once every drawing stood in for is made: on a large screen each repaint of the
        // whole window costs the window's thread a good part of a second.
        if (preparation_.stoodIn.erase(key) > 0 && preparation_.stoodIn.empty() &&
            preparation_.drawn) {
            const std::function<void()> drawn = preparation_.drawn;
            lock.unlock();
            drawn();
            lock.lock();
        }
    }
    preparation_.preparing = false;
}

std::optional<QImage> PictureCatalog::takePrepared(const Key& key) {
    std::unique_lock lock(preparation_.mutex);
    const auto found = preparation_.pictures.find(key);
    if (found == preparation_.pictures.end()) {
        return std::nullopt;
    }
    preparation_.made.wait(lock, [&found] { return found->second.has_value(); });
    QImage image = std::move(*found->second);
    preparation_.pictures.erase(found);
    return image;
}

QPixmap PictureCatalog::pixmap(const Picture& picture, qreal devicePixelRatio, Waiting waiting,
                               bool* stoodIn) {
    if (picture.pixels) {
        std::erase_if(filePixmaps_, [](const auto& entry) { return entry.first.expired(); });
        for (const auto& [pixels, pixmap] : filePixmaps_) {
            if (pixels.lock() == picture.pixels) {
                return pixmap;
            }
        }
        QPixmap pixmap = QPixmap::fromImage(picture.pixels->image());
        filePixmaps_.emplace_back(picture.pixels, pixmap);
        return pixmap;
    }
    Key key{picture.asset, picture.widthPx, picture.heightPx, devicePixelRatio};
    if (const auto found = cache_.find(key); found != cache_.end()) {
        return found->second;
    }
    const Drawing drawing = drawingFor(QString::fromStdString(picture.asset));
    if (drawing.drawingHeightPx == 0) {
        return rendered(std::move(key), waiting, stoodIn);
    }
    const Key whole{drawing.file.chopped(4).toStdString(), picture.widthPx, drawing.drawingHeightPx,
                    devicePixelRatio};
    if (std::optional<QPixmap> standing = standIn(key, whole, waiting)) {
        if (stoodIn != nullptr) {
            *stoodIn = true;
        }
        return *standing;
    }
    QPixmap made = band(drawing.file.chopped(4), picture.widthPx, drawing.drawingHeightPx,
                        drawing.cropTopPx, picture.heightPx, devicePixelRatio);
    cache_.emplace(std::move(key), made);
    return made;
}

QPixmap PictureCatalog::rendered(Key key, Waiting waiting, bool* stoodIn) {
    if (std::optional<QPixmap> standing = standIn(key, key, waiting)) {
        if (stoodIn != nullptr) {
            *stoodIn = true;
        }
        return *standing;
    }
    QImage image = takePrepared(key).value_or(QImage());
    if (image.isNull()) {
        image = renderKey(key);
    }
    QPixmap made = image.isNull() ? QPixmap() : QPixmap::fromImage(std::move(image));
    cache_.emplace(std::move(key), made);
    return made;
}

QPixmap PictureCatalog::band(const QString& wholeAsset, int widthPx, int wholeHeightPx, int topPx,
                             int heightPx, qreal devicePixelRatio) {
    const QPixmap whole = pixmap(Picture::builtIn(wholeAsset.toStdString(), widthPx, wholeHeightPx),
                                 devicePixelRatio);
    if (whole.isNull()) {
        return {};
    }
    const int top = qRound(topPx * devicePixelRatio);
    const int height = std::min(qCeil(heightPx * devicePixelRatio), whole.height() - top);
    if (height <= 0) {
        return {};
    }
    auto kept = std::make_unique<QImage>(whole.toImage());
    // Read where its rows lie in the whole drawing, which it keeps: a copy would hold them twice,
    // and copying them would be the window's work before its first picture.
    const QImage rows(
        kept->constScanLine(top), kept->width(), height, kept->bytesPerLine(), kept->format(),
        [](void* image) { delete static_cast<QImage*>(image); }, kept.get());
    if (rows.isNull()) {
        return {};
    }
    kept.release();  // the rows' own now, deleted with them
    QPixmap cut = QPixmap::fromImage(rows);
    cut.setDevicePixelRatio(devicePixelRatio);
    return cut;
}

bool PictureCatalog::isStrip(const std::string& asset) {
    if (const auto found = strips_.find(asset); found != strips_.end()) {
        return found->second;
    }
    const bool strip = keptAsStrip(drawingFor(QString::fromStdString(asset)));
    strips_.emplace(asset, strip);
    return strip;
}

QPixmap PictureCatalog::strip(const Picture& picture, qreal devicePixelRatio, Waiting waiting) {
    if (picture.pixels || picture.asset.empty() || !isStrip(picture.asset)) {
        return {};
    }
    Key key{picture.asset, picture.widthPx, picture.heightPx, devicePixelRatio, true};
    if (const auto found = cache_.find(key); found != cache_.end()) {
        return found->second;
    }
    return rendered(std::move(key), waiting);
}

}  // namespace kutyapik
