#pragma once

// modGradient: the game window's title bar painted as a colour ramp from black at the left to the
// desktop's title-bar colour at the right (the active or the inactive one, as the window is), with
// the window's icon and its caption in white.
//
// It serves exactly one window, the first that asks; later requests do nothing, so a window that
// asks second keeps whatever title bar it has. Once installed it stays for the life of the
// window. It watches the window's events in front of the window itself (an event filter): on a
// paint that touches the title bar it composes the title bar off-screen, puts it on the window in
// one copy and hands the window a paint event for the rest, without the ramp, so the window's own
// painting (frame, caption buttons) does not cover it. Activation changes, resizes, showing and
// minimizing/restoring repaint the title bar.
//
// The window is expected to leave its non-client area to us: the ramp is painted at window
// coordinates (4, 4) onwards, which in a FramedWindow is inside its own title bar.
//
// One object for the whole program: the program makes it and hands it to whoever installs it.

#include <QFont>
#include <QIcon>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QRegion>
#include <QWidget>
#include <functional>
#include <optional>

#include "caption_colours.h"
#include "caption_metrics.h"

class QImage;
class QPainter;

namespace kutyapik::caption {

class ModGradient final : public QObject {
    Q_OBJECT

public:
    // Where the caption font comes from, asked once at installation. Nothing means the desktop
    // names no title font; the window's own font is then used at each paint.
    using CaptionFontSource = std::function<std::optional<QFont>()>;

    // The desktop's title font.
    static std::optional<QFont> systemTitleFont();

    explicit ModGradient(CaptionMetrics metrics = {},
                         CaptionFontSource fontSource = &ModGradient::systemTitleFont);

    // Takes over the title bar of `window`, unless a window has it already. The window's icon and
    // the caption font are taken as they are now; later changes to either are not seen. The
    // caption text is read at every paint.
    void InstallGradient(QWidget& window);

    bool isInstalled() const { return installed_; }
    // The window whose title bar is painted; null before installation or once it is destroyed.
    QWidget* paintedWindow() const { return gradWnd_; }
    const CaptionMetrics& metrics() const { return metrics_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Handles the events of the painted window; true when the event was dealt with here and must
    // not reach the window.
    bool GradientWndProc(QWidget& window, QEvent& event);
    void LoadCaptionFont();
    // Paints the title bar in the colour of the given state; returns the window's area minus the
    // part now covered by the ramp.
    QRegion paintTitleBar(QWidget& window, bool active);
    // Composes the ramp, icon and caption in `memDC` and copies them onto `winDC`; returns the
    // rectangle the frame painter must leave alone.
    QRect DrawGradientCaption(QPainter& winDC, QImage& memDC, ColourRef startColour,
                              ColourRef endColour);
    QRect titleBarArea(const QWidget& window) const;

    CaptionMetrics metrics_;
    CaptionFontSource fontSource_;

    QPointer<QWidget> gradWnd_;
    QIcon gradIcon_;  // null: no icon is drawn
    bool installed_ = false;
    bool painting_ = false;  // a title-bar paint runs; its own paint event passes through
    std::optional<QFont> captionLogFont_;
};

}  // namespace kutyapik::caption
