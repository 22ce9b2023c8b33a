#pragma once

// A top-level window that draws its own frame and title bar, so that the title bar can be painted
// by ModGradient on a desktop whose window manager would otherwise draw it.
//
// Layout, in logical pixels: a 3-pixel raised border on every side and a 19-pixel title bar under
// the top border; the client widget sits below the title bar, at (3, 22). A 951 x 592 client gives
// a 957 x 617 window. The size is fixed.
//
// The title bar holds the window icon, the window title and three caption buttons at its right:
// minimize, maximize (shown disabled: the window has a fixed size) and close. Close runs
// QWidget::close(), so a close from the button takes the same path as any other close (the close
// handler, then the window closes if the event is accepted). Dragging the title bar moves the
// window, through the window manager where there is one and by hand where there is none; the move
// starts once the pointer has gone the platform's drag distance with the left button held, so a
// plain click on the title bar leaves the window where it is.
//
// The window looks active (its title bar, and the dotted outline of its focused button) while it
// is active, and also from its showing until the window system first says whether it is, for at
// most kActivationAwaited: on the desktop the game was made for, a window that shows is active at
// once, whereas a window manager activates it a moment after the first picture, which would change
// the title bar and the button under the child's eyes.
//
// In full screen the frame and the title bar are gone and the client fills the whole screen (it
// decides itself how to use the room); leaving full screen brings back the window as it was, at
// its place. The window is painted afresh once the window system says it has left full screen:
// a Wayland compositor shows the window in its new state only with the next frame committed after
// it said so, and the frame the window painted at its new size came before.
//
// Use from the program:
//
//     auto* view = new GameView(...);            // 951 x 592
//     caption::FramedWindow window(view);         // takes over the view
//     window.setWindowTitle(u"Каютик"_s);
//     window.setWindowIcon(QIcon(u":/pictures/lifebuoy.svg"_s));
//     window.setCloseHandler([&](QCloseEvent& event) { ...; event.accept(); });
//     centreOnScreen(window);
//     caption::ModGradient gradient;              // one for the program
//     caption::GradientTitleBar titleBar(gradient);
//     titleBar.setWindow(AppWindow::Game, &window);
//     ... the game's load step calls titleBar.installGradient(AppWindow::Game) ...
//     window.show();

#include <QPoint>
#include <QRect>
#include <QRegion>
#include <QSize>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <functional>
#include <optional>

#include "caption_button_painting.h"

class QCloseEvent;

namespace kutyapik::caption {

class FramedWindow final : public QWidget {
    Q_OBJECT
    // Read by the widgets inside that show the window's activation (a focused button's outline).
    Q_PROPERTY(bool looksActive READ looksActive)

public:
    static constexpr int kBorderWidth = 3;
    static constexpr int kTitleBarHeight = 19;  // its bottom row is a line in the border's colour

    // The window needed around a client of `clientSize`.
    static QSize windowSizeFor(QSize clientSize);

    // Reparents `client` into the window and keeps it at the size it has now (set its size first).
    // A client that paints every pixel of itself (Qt::WA_OpaquePaintEvent, set before) makes the
    // whole window opaque: nothing is filled under it.
    explicit FramedWindow(QWidget* client, QWidget* parent = nullptr);

    QWidget& client() const { return *client_; }

    // Runs for every close of the window (caption button, window manager, QWidget::close()); the
    // window closes if the handler leaves the event accepted. Without a handler every close is
    // accepted.
    void setCloseHandler(std::function<void(QCloseEvent&)> handler);

    void setFullScreen(bool fullScreen);
    bool fullScreen() const { return fullScreen_; }

    // Whether the window is painted as the active one (see above).
    bool looksActive() const { return activationAwaited_ || isActiveWindow(); }
    static constexpr std::chrono::milliseconds kActivationAwaited{500};

    // Where a caption button is, in window coordinates; empty for None.
    QRect buttonRect(CaptionButton button) const;
    // The title bar between the borders (rows 3 to 21).
    QRect titleBarRect() const;
    CaptionButton buttonAt(QPoint position) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    // Paints the title bar where it lies in `shown`, the part of the window being painted.
    void paintTitleBar(QPainter& painter, const QRegion& shown);
    void stopAwaitingActivation();
    void setHovered(CaptionButton button);
    void pressButton(CaptionButton button);
    void startMove(QPoint pointer);

    QWidget* client_;
    QSize clientSize_;  // as designed, outside full screen
    bool fullScreen_ = false;
    QPoint normalPosition_;  // where the window was before full screen
    std::function<void(QCloseEvent&)> closeHandler_;
    CaptionButton hovered_ = CaptionButton::None;
    CaptionButton pressed_ = CaptionButton::None;
    // Where the left button went down on the bare title bar, from the window's position, until it
    // is released or the move starts.
    std::optional<QPoint> grip_;
    bool dragging_ = false;  // moving by hand: the window manager cannot move us
    QPoint dragOffset_;      // from the window's position to the pointer, in global coordinates
    bool activationAwaited_ = false;  // shown, and the window system has not yet said
    QTimer activationWait_;
};

// Whether `window` is painted as the active window: as a FramedWindow says, any other as it is.
bool looksActive(const QWidget& window);

}  // namespace kutyapik::caption
