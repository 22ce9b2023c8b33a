#include "mod_gradient.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFontDatabase>
#include <QImage>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <cmath>
#include <vector>

#include "caption_layout.h"
#include "fill_gradient.h"
#include "framed_window.h"

namespace kutyapik::caption {

namespace {

// The caption as the title bar shows it: at most 254 characters, leading blanks removed and
// trailing ones kept.
QString captionText(const QString& title) {
    const QString kept = title.left(254);
    qsizetype first = 0;
    while (first < kept.size() && kept.at(first) == u' ') {
        ++first;
    }
    return kept.mid(first);
}

// The pixel ratio of what the painter really draws into (a backing store, or the image of a
// grab), so the off-screen image has as many pixels as the target and the copy stays sharp.
qreal targetPixelRatio(const QPainter& painter) {
    if (const QPaintEngine* engine = painter.paintEngine()) {
        if (const QPaintDevice* device = engine->paintDevice()) {
            return device->devicePixelRatioF();
        }
    }
    return painter.device()->devicePixelRatioF();
}

QImage offscreenBitmap(const QWidget& window, int width, qreal pixelRatio) {
    if (width <= 0) {
        return {};
    }
    QImage bitmap(static_cast<int>(std::ceil(width * pixelRatio)),
                  static_cast<int>(std::ceil(kOffscreenHeight * pixelRatio)), QImage::Format_RGB32);
    bitmap.setDevicePixelRatio(pixelRatio);
    // Point-sized fonts come out as large as on the window itself.
    constexpr double kInchesPerMetre = 1.0 / 0.0254;
    bitmap.setDotsPerMeterX(static_cast<int>(std::lround(window.logicalDpiX() * kInchesPerMetre)));
    bitmap.setDotsPerMeterY(static_cast<int>(std::lround(window.logicalDpiY() * kInchesPerMetre)));
    bitmap.fill(Qt::black);
    return bitmap;
}

QRectF inPixels(const QRect& rect, qreal pixelRatio) {
    return QRectF(rect.x() * pixelRatio, rect.y() * pixelRatio, rect.width() * pixelRatio,
                  rect.height() * pixelRatio);
}

}  // namespace

std::optional<QFont> ModGradient::systemTitleFont() {
    QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    if (font.pointSizeF() <= 0 && font.pixelSize() <= 0) {
        return std::nullopt;
    }
    return font;
}

ModGradient::ModGradient(CaptionMetrics metrics, CaptionFontSource fontSource)
    : metrics_(metrics), fontSource_(std::move(fontSource)) {}

void ModGradient::InstallGradient(QWidget& window) {
    if (installed_) {
        return;  // one window only: whoever asks later keeps its own title bar
    }
    gradWnd_ = &window;
    gradIcon_ = window.windowIcon();
    window.installEventFilter(this);
    installed_ = true;
    LoadCaptionFont();
    window.update(titleBarArea(window));
}

void ModGradient::LoadCaptionFont() {
    captionLogFont_ = fontSource_ ? fontSource_() : std::nullopt;
}

bool ModGradient::eventFilter(QObject* watched, QEvent* event) {
    if (watched != gradWnd_ || event == nullptr) {
        return false;
    }
    return GradientWndProc(*gradWnd_, *event);
}

bool ModGradient::GradientWndProc(QWidget& window, QEvent& event) {
    switch (event.type()) {
        case QEvent::Paint: {
            const auto& paint = static_cast<const QPaintEvent&>(event);
            if (painting_ || !paint.region().intersects(titleBarArea(window))) {
                return false;
            }
            const QRegion clipRgn = paintTitleBar(window, looksActive(window));
            // The window paints everything else, leaving the ramp as it is.
            painting_ = true;
            QPaintEvent remainder(clipRgn);
            QCoreApplication::sendEvent(&window, &remainder);
            painting_ = false;
            return true;
        }
        case QEvent::ActivationChange:
        case QEvent::WindowActivate:
        case QEvent::WindowDeactivate:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::WindowStateChange:
            // The next paint takes the colour of the state the window is now in.
            window.update(titleBarArea(window));
            return false;
        default:
            return false;
    }
}

QRegion ModGradient::paintTitleBar(QWidget& window, bool active) {
    QRegion clipRgn(window.rect());
    QPainter winDC(&window);
    if (!winDC.isActive()) {
        return clipRgn;
    }
    QImage memDC = offscreenBitmap(window, window.width(), targetPixelRatio(winDC));
    const CaptionColours colours = captionColours(window.palette());
    const QColor endColour = active ? colours.active : colours.inactive;
    clipRgn -= DrawGradientCaption(winDC, memDC, kBlack, toColourRef(endColour));
    return clipRgn;
}

QRect ModGradient::DrawGradientCaption(QPainter& winDC, QImage& memDC, ColourRef startColour,
                                       ColourRef endColour) {
    const QWidget& window = *gradWnd_;
    const QString text = captionText(window.windowTitle());
    const CaptionLayout layout = layOutCaption(window.width(), !gradIcon_.isNull(), metrics_);

    if (!memDC.isNull()) {
        QPainter painter(&memDC);

        std::vector<ColourRef> ramp(static_cast<std::size_t>(std::max(layout.bandCount, 0)) + 1);
        FillGradient(ramp, startColour, endColour);
        for (std::size_t i = 0; i < layout.bands.size(); ++i) {
            painter.fillRect(layout.bands[i], fromColourRef(ramp[i]));
        }

        if (!layout.icon.isEmpty()) {
            // The icon's image is drawn without its mask: what is see-through in the icon shows
            // the black stored under it, which melts into the dark left end of the ramp.
            painter.fillRect(layout.icon, Qt::black);
            gradIcon_.paint(&painter, layout.icon);
        }

        if (!layout.text.isEmpty()) {
            painter.setFont(captionLogFont_ ? *captionLogFont_ : window.font());
            painter.setPen(Qt::white);
            painter.setClipRect(layout.text);
            const QString shown = painter.fontMetrics().elidedText(
                text, Qt::ElideRight, layout.text.width(), Qt::TextSingleLine);
            painter.drawText(layout.text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                             shown);
        }
    }

    if (!memDC.isNull() && !layout.copied.isEmpty()) {
        const qreal ratio = memDC.devicePixelRatio();
        winDC.save();
        winDC.setCompositionMode(QPainter::CompositionMode_Source);
        winDC.drawImage(QRectF(layout.copied), memDC, inPixels(layout.copied, ratio));
        winDC.restore();
    }
    return layout.excluded.isEmpty() ? QRect() : layout.excluded;
}

QRect ModGradient::titleBarArea(const QWidget& window) const {
    return QRect(0, 0, window.width(), metrics_.frame + metrics_.captionHeight);
}

}  // namespace kutyapik::caption
