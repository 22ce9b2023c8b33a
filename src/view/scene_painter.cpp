#include "scene_painter.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QPaintDevice>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "shown_text.h"

namespace kutyapik {

namespace {

// The caption as the player reads it, in the language the application speaks.
QString qtText(const std::string& caption) {
    return shownText(caption).replace("\r\n", "\n");
}

constexpr int kTextFlags = Qt::AlignLeft | Qt::AlignTop;

// The families a designed face is shown in, first choice first, and whether the first choice
// writes both alphabets of the game's languages, so that its texts need no letter from another.
struct ShownFace {
    QStringList families;
    bool alone = false;
};

ShownFace shownFace(const QStringList& families) {
    const QList<QFontDatabase::WritingSystem> systems =
        QFontDatabase::writingSystems(families.first());
    return {families,
            systems.contains(QFontDatabase::Latin) && systems.contains(QFontDatabase::Cyrillic)};
}

}  // namespace

int toPixels(float twips) {
    return static_cast<int>(std::lround(twips / kTwipsPerPixel));
}

QFont qtFont(const Font& font) {
    // The classic Windows faces have metric twins here (Liberation), with close cousins (DejaVu)
    // behind them. The labels of the side panel are boxes sized for the design font, which
    // Liberation Sans matches to the pixel; DejaVu Sans is a fifth wider and runs the sums
    // together.
    //
    // A font that may borrow a missing letter from another has all the machine's fonts sorted for
    // it the first time it is used, once for each alphabet, which takes the longer the more fonts
    // are installed. A twin that writes both alphabets of the game's languages needs to borrow
    // nothing, so it is used alone.
    static const ShownFace serif = shownFace({"Liberation Serif", "DejaVu Serif"});
    static const ShownFace sans = shownFace({"Liberation Sans", "DejaVu Sans"});
    const ShownFace& face = font.family == "Times New Roman" ? serif : sans;
    QFont qt;
    qt.setFamilies(face.families);
    qt.setPixelSize(static_cast<int>(std::lround(font.pointSize * 96.0f / 72.0f)));
    qt.setBold(font.bold);
    qt.setItalic(font.italic);
    qt.setStyleStrategy(face.alone
                            ? QFont::StyleStrategy(QFont::PreferAntialias | QFont::NoFontMerging)
                            : QFont::PreferAntialias);
    return qt;
}

void fitLabelToCaption(Label& label) {
    if (!label.autoSize) {
        return;
    }
    const QFontMetrics metrics(qtFont(label.font));
    const QString text = qtText(label.caption);
    if (label.wordWrap) {
        const QRect bounds = metrics.boundingRect(QRect(0, 0, toPixels(label.width), 100000),
                                                  kTextFlags | Qt::TextWordWrap, text);
        label.height = static_cast<float>(bounds.height()) * kTwipsPerPixel;
        return;
    }
    const QRect bounds = metrics.boundingRect(QRect(), kTextFlags, text);
    label.width = static_cast<float>(bounds.width() + 1) * kTwipsPerPixel;
    label.height = static_cast<float>(bounds.height()) * kTwipsPerPixel;
}

void drawCaption(QPainter& painter, const Label& label) {
    painter.setFont(qtFont(label.font));
    painter.setPen(QColor(label.foreColor.red, label.foreColor.green, label.foreColor.blue));
    painter.drawText(pixelRect(label), kTextFlags | (label.wordWrap ? Qt::TextWordWrap : 0),
                     qtText(label.caption));
}

void drawPicture(QPainter& painter, const QRect& target, const QPixmap& pixmap, bool smooth) {
    const QTransform& transform = painter.worldTransform();
    if (!transform.isScaling()) {
        painter.drawPixmap(target, pixmap);
        return;
    }
    const qreal screenRatio = painter.device()->devicePixelRatioF();
    const QRectF shown = transform.mapRect(QRectF(target));
    const QSizeF pixmapSize = QSizeF(pixmap.size()) / screenRatio;
    if (std::abs(pixmapSize.width() - shown.width()) >= 1 ||
        std::abs(pixmapSize.height() - shown.height()) >= 1) {
        // Not made for this size (a picture read from a file, or one made for another scale that
        // stands in while this one renders): scaled, as smoothly as may be.
        painter.save();
        painter.setRenderHint(QPainter::SmoothPixmapTransform, smooth);
        painter.drawPixmap(target, pixmap);
        painter.restore();
        return;
    }
    const QPointF topLeft(std::round(shown.left() * screenRatio) / screenRatio,
                          std::round(shown.top() * screenRatio) / screenRatio);
    painter.save();
    painter.resetTransform();
    painter.drawPixmap(QRectF(topLeft, pixmapSize), pixmap, QRectF(pixmap.rect()));
    painter.restore();
}

void drawStrip(QPainter& painter, const QRect& target, const QPixmap& strip) {
    const qreal screenRatio = painter.device()->devicePixelRatioF();
    const auto onScreenPixel = [screenRatio](qreal at) {
        return std::round(at * screenRatio) / screenRatio;
    };
    const QRectF shown = painter.worldTransform().mapRect(QRectF(target));
    QSizeF stripSize = QSizeF(strip.size()) / screenRatio;
    // A strip made for another scale, standing in while this one renders, is stretched to fit.
    const bool madeForThisSize = std::abs(stripSize.height() - shown.height()) < 1;
    const qreal stretch = madeForThisSize ? 1 : shown.height() / stripSize.height();
    stripSize *= stretch;
    const qreal right = onScreenPixel(shown.right());
    const qreal top = onScreenPixel(shown.top());
    painter.save();
    painter.resetTransform();
    for (qreal left = onScreenPixel(shown.left()); left < right; left += stripSize.width()) {
        const qreal width = std::min(stripSize.width(), right - left);
        painter.drawPixmap(QRectF(left, top, width, stripSize.height()), strip,
                           QRectF(0, 0, width * screenRatio / stretch, strip.height()));
    }
    painter.restore();
}

void drawAnyPicture(QPainter& painter, const QRect& target, const Picture& picture,
                    PictureCatalog& pictures, qreal devicePixelRatio) {
    constexpr auto kWaiting = PictureCatalog::Waiting::StandInInstead;
    if (const QPixmap strip = pictures.strip(picture, devicePixelRatio, kWaiting);
        !strip.isNull()) {
        drawStrip(painter, target, strip);
    } else {
        bool stoodIn = false;
        const QPixmap pixmap = pictures.pixmap(picture, devicePixelRatio, kWaiting, &stoodIn);
        drawPicture(painter, target, pixmap, !stoodIn);
    }
}

void paintObject(QPainter& painter, const SceneObject& object, PictureCatalog& pictures,
                 qreal devicePixelRatio) {
    if (!object.visible) {
        return;
    }
    switch (object.kind) {
        case SceneObject::Kind::Sprite: {
            const auto& sprite = static_cast<const Sprite&>(object);
            bool stoodIn = false;
            const QPixmap pixmap =
                pictures.pixmap(sprite.picture, devicePixelRatio,
                                PictureCatalog::Waiting::StandInInstead, &stoodIn);
            if (!pixmap.isNull()) {
                const QRect target(toPixels(sprite.left), toPixels(sprite.top),
                                   sprite.picture.widthPx, sprite.picture.heightPx);
                drawPicture(painter, target, pixmap, !stoodIn);
            }
            break;
        }
        case SceneObject::Kind::Label: {
            const auto& label = static_cast<const Label&>(object);
            const QRect box = pixelRect(label);
            if (!label.transparent) {
                painter.fillRect(box, Qt::white);
            }
            painter.save();
            painter.setClipRect(box, Qt::IntersectClip);
            drawCaption(painter, label);
            painter.restore();
            break;
        }
        case SceneObject::Kind::Line: {
            painter.setPen(QPen(Qt::black, 1));
            const QRect box = pixelRect(object);
            painter.drawLine(box.topLeft(), box.topLeft() + QPoint(box.width(), box.height()));
            break;
        }
    }
}

void paintScene(QPainter& painter, const Picture& background, const DrawingOrder& order,
                const QRect& dirty, PictureCatalog& pictures, qreal devicePixelRatio) {
    drawAnyPicture(painter, QRect(0, 0, background.widthPx, background.heightPx), background,
                   pictures, devicePixelRatio);
    for (const SceneObject* object : order.backToFront()) {
        if (object->visible && pixelRect(*object).adjusted(0, 0, 1, 1).intersects(dirty)) {
            paintObject(painter, *object, pictures, devicePixelRatio);
        }
    }
}

SceneObject* objectAt(const DrawingOrder& order, QPoint point) {
    const auto& objects = order.backToFront();
    for (auto it = objects.rbegin(); it != objects.rend(); ++it) {
        SceneObject* object = *it;
        if (object->visible && object->kind != SceneObject::Kind::Line &&
            pixelRect(*object).contains(point)) {
            return object;
        }
    }
    return nullptr;
}

}  // namespace kutyapik
