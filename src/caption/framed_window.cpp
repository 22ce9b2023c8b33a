#include "framed_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFontDatabase>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QShowEvent>
#include <QWindow>
#include <QWindowStateChangeEvent>

#include "caption_colours.h"
#include "window_border_painting.h"
#include "window_manager_move.h"

namespace kutyapik::caption {

namespace {

constexpr int kButtonWidth = 16;
constexpr int kButtonHeight = 14;
constexpr int kButtonTop = FramedWindow::kBorderWidth + 2;
constexpr int kIconSize = 16;

}  // namespace

QSize FramedWindow::windowSizeFor(QSize clientSize) {
    return clientSize + QSize(2 * kBorderWidth, kTitleBarHeight + 2 * kBorderWidth);
}

FramedWindow::FramedWindow(QWidget* client, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint),
      client_(client),
      clientSize_(client->size()) {
    // Reparenting forgets which widget of the client takes the focus; the window keeps it, so the
    // window knows its focused widget before it is first active.
    QWidget* const focused = client_->focusWidget();
    client_->setParent(this);
    if (focused != nullptr) {
        focused->setFocus();
    }
    client_->setGeometry(QRect(QPoint(kBorderWidth, kBorderWidth + kTitleBarHeight), clientSize_));
    setFixedSize(windowSizeFor(clientSize_));
    setMouseTracking(true);  // the close button lights up under the mouse
    // The border and the title bar are painted here and a client that paints all of itself covers
    // the rest, so no pixel needs the window's background first. Filling it anyway would write the
    // whole window once more before each full paint, the first picture's among them.
    setAttribute(Qt::WA_OpaquePaintEvent, client_->testAttribute(Qt::WA_OpaquePaintEvent));
    activationWait_.setSingleShot(true);
    activationWait_.setInterval(kActivationAwaited);
    connect(&activationWait_, &QTimer::timeout, this, [this] { stopAwaitingActivation(); });
}

bool looksActive(const QWidget& window) {
    const auto* framed = qobject_cast<const FramedWindow*>(&window);
    return framed != nullptr ? framed->looksActive() : window.isActiveWindow();
}

void FramedWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The window system's answer to a change of state reaches the window's handle alone: the
    // widget took its new state when it asked. Installing the filter again changes nothing.
    if (windowHandle() != nullptr) {
        windowHandle()->installEventFilter(this);
    }
    if (!isActiveWindow() && !event->spontaneous()) {
        activationAwaited_ = true;
        activationWait_.start();
    }
}

void FramedWindow::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    if (!event->spontaneous()) {
        stopAwaitingActivation();
    }
}

void FramedWindow::stopAwaitingActivation() {
    activationWait_.stop();
    if (!activationAwaited_) {
        return;
    }
    activationAwaited_ = false;
    if (!isActiveWindow()) {
        // The window system never made the window active: it now looks as it is.
        update(titleBarRect());
        if (QWidget* focused = focusWidget()) {
            focused->update();
        }
    }
}

void FramedWindow::setFullScreen(bool fullScreen) {
    if (fullScreen == fullScreen_) {
        return;
    }
    fullScreen_ = fullScreen;
    if (fullScreen_) {
        normalPosition_ = pos();
        for (QWidget* widget : {static_cast<QWidget*>(this), client_}) {
            widget->setMinimumSize(0, 0);
            widget->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        }
        client_->setGeometry(rect());
        showFullScreen();
        return;
    }
    showNormal();
    client_->setFixedSize(clientSize_);
    client_->setGeometry(QRect(QPoint(kBorderWidth, kBorderWidth + kTitleBarHeight), clientSize_));
    setFixedSize(windowSizeFor(clientSize_));
    move(normalPosition_);
}

void FramedWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (fullScreen_) {
        client_->setGeometry(rect());
    }
}

bool FramedWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == windowHandle() && event->type() == QEvent::WindowStateChange &&
        event->spontaneous() && !fullScreen_ &&
        static_cast<QWindowStateChangeEvent*>(event)->oldState().testFlag(Qt::WindowFullScreen)) {
        // Out of full screen at last. On Wayland the compositor keeps showing the window as full
        // screen, centred on black, until a frame comes after its answer (Qt acknowledges the
        // answer without one); on X11 this only paints the window once more.
        update();
    }
    return QWidget::eventFilter(watched, event);
}

void FramedWindow::setCloseHandler(std::function<void(QCloseEvent&)> handler) {
    closeHandler_ = std::move(handler);
}

QRect FramedWindow::titleBarRect() const {
    if (fullScreen_) {
        return {};
    }
    return QRect(kBorderWidth, kBorderWidth, width() - 2 * kBorderWidth, kTitleBarHeight);
}

QRect FramedWindow::buttonRect(CaptionButton button) const {
    // From the right: the close button two pixels clear of the border's inside, then a 2-pixel
    // gap, then maximize and minimize side by side. Minimize starts where the gradient ramp of a
    // window this wide stops.
    if (fullScreen_) {
        return {};
    }
    const int closeLeft = width() - kBorderWidth - 1 - kButtonWidth;
    switch (button) {
        case CaptionButton::Close:
            return QRect(closeLeft, kButtonTop, kButtonWidth, kButtonHeight);
        case CaptionButton::Maximize:
            return QRect(closeLeft - 2 - kButtonWidth, kButtonTop, kButtonWidth, kButtonHeight);
        case CaptionButton::Minimize:
            return QRect(closeLeft - 2 - 2 * kButtonWidth, kButtonTop, kButtonWidth, kButtonHeight);
        case CaptionButton::None:
            break;
    }
    return {};
}

CaptionButton FramedWindow::buttonAt(QPoint position) const {
    for (const CaptionButton button :
         {CaptionButton::Minimize, CaptionButton::Maximize, CaptionButton::Close}) {
        if (buttonRect(button).contains(position)) {
            return button;
        }
    }
    return CaptionButton::None;
}

void FramedWindow::paintEvent(QPaintEvent* event) {
    if (fullScreen_) {
        return;  // the client covers the screen
    }
    QPainter painter(this);
    // Only what the event names: the gradient painter hands us the window without its ramp.
    painter.setClipRegion(event->region());
    paintRaisedBorder(painter, rect(), kBorderWidth, palette());
    paintTitleBar(painter, event->region());
}

void FramedWindow::paintTitleBar(QPainter& painter, const QRegion& shown) {
    const QRect bar = titleBarRect();
    const CaptionColours colours = captionColours(palette());
    painter.fillRect(bar.adjusted(0, 0, 0, -1), looksActive() ? colours.active : colours.inactive);
    painter.fillRect(QRect(bar.left(), bar.bottom(), bar.width(), 1),
                     palette().color(QPalette::Button));

    const QRect minimize = buttonRect(CaptionButton::Minimize);
    const QRect icon(bar.left() + 2, bar.top() + 1, kIconSize, kIconSize);
    int textLeft = bar.left() + 2;
    if (!windowIcon().isNull()) {
        if (shown.intersects(icon)) {
            windowIcon().paint(&painter, icon);
        }
        textLeft = icon.right() + 4;
    }
    const QRect text(textLeft, bar.top() + 1, minimize.left() - 2 - textLeft, bar.height() - 2);
    // Under a painted ramp the caption is hidden: it is neither laid out nor drawn, and its font
    // is not loaded for nothing.
    if (!text.isEmpty() && shown.intersects(text)) {
        painter.save();
        painter.setClipRect(text, Qt::IntersectClip);
        painter.setFont(QFontDatabase::systemFont(QFontDatabase::TitleFont));
        painter.setPen(palette().color(QPalette::HighlightedText));
        const QString elidedTitle = painter.fontMetrics().elidedText(
            windowTitle(), Qt::ElideRight, text.width(), Qt::TextSingleLine);
        painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, elidedTitle);
        painter.restore();
    }

    for (const CaptionButton button :
         {CaptionButton::Minimize, CaptionButton::Maximize, CaptionButton::Close}) {
        ButtonLook look;
        look.enabled = button != CaptionButton::Maximize;
        look.hovered = hovered_ == button;
        look.pressed = pressed_ == button && hovered_ == button;
        paintCaptionButton(painter, buttonRect(button), button, look, palette());
    }
}

void FramedWindow::changeEvent(QEvent* event) {
    switch (event->type()) {
        case QEvent::ActivationChange:
            stopAwaitingActivation();
            update(titleBarRect());
            break;
        case QEvent::WindowTitleChange:
        case QEvent::WindowIconChange:
        case QEvent::PaletteChange:
            update(titleBarRect());
            break;
        default:
            break;
    }
    QWidget::changeEvent(event);
}

void FramedWindow::closeEvent(QCloseEvent* event) {
    if (closeHandler_) {
        closeHandler_(*event);
    } else {
        event->accept();
    }
}

void FramedWindow::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    const QPoint at = event->position().toPoint();
    const CaptionButton button = buttonAt(at);
    if (button == CaptionButton::Minimize || button == CaptionButton::Close) {
        pressed_ = button;
        setHovered(button);
        update(buttonRect(button));
        return;
    }
    if (button == CaptionButton::None && titleBarRect().contains(at)) {
        // Not a move yet: a window manager asked to move on a press that is already released by
        // the time it acts keeps the window on the pointer until the next click.
        grip_ = event->globalPosition().toPoint() - pos();
    }
}

void FramedWindow::mouseMoveEvent(QMouseEvent* event) {
    const QPoint pointer = event->globalPosition().toPoint();
    if (dragging_) {
        move(pointer - dragOffset_);
        return;
    }
    if (grip_ && !event->buttons().testFlag(Qt::LeftButton)) {
        grip_.reset();  // the release went elsewhere
    }
    if (grip_ &&
        (pointer - pos() - *grip_).manhattanLength() >= QApplication::startDragDistance()) {
        startMove(pointer);
        return;
    }
    setHovered(buttonAt(event->position().toPoint()));
}

void FramedWindow::startMove(QPoint pointer) {
    const QPoint grip = *grip_;
    grip_.reset();
    if (windowHandle() != nullptr &&
        handMoveToWindowManager(*windowHandle(), pos() + grip, pointer)) {
        return;
    }
    dragging_ = true;
    dragOffset_ = grip;
    move(pointer - dragOffset_);
}

void FramedWindow::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    dragging_ = false;
    grip_.reset();
    const CaptionButton pressed = pressed_;
    pressed_ = CaptionButton::None;
    if (pressed == CaptionButton::None) {
        return;
    }
    update(buttonRect(pressed));
    // Like any push button: it acts only if the mouse is released over it.
    if (buttonAt(event->position().toPoint()) == pressed) {
        pressButton(pressed);
    }
}

void FramedWindow::leaveEvent(QEvent* event) {
    setHovered(CaptionButton::None);
    QWidget::leaveEvent(event);
}

void FramedWindow::setHovered(CaptionButton button) {
    if (button == hovered_) {
        return;
    }
    update(buttonRect(hovered_));
    hovered_ = button;
    update(buttonRect(hovered_));
}

void FramedWindow::pressButton(CaptionButton button) {
    switch (button) {
        case CaptionButton::Minimize:
            showMinimized();
            break;
        case CaptionButton::Close:
            close();
            break;
        case CaptionButton::Maximize:
        case CaptionButton::None:
            break;
    }
}

}  // namespace kutyapik::caption
