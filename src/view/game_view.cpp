#include "game_view.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QWindow>

#include "field_widget.h"
#include "flat_button.h"
#include "key_codes.h"
#include "object_tool_tips.h"
#include "scene_painter.h"
#include "shown_text.h"
#include "window_events.h"

namespace kutyapik {

GameView::GameView(GameWindow& game, PictureCatalog& pictures, QWidget* parent)
    : QWidget(parent), game_(game), pictures_(pictures), pointers_(pictures, devicePixelRatioF()) {
    setFixedSize(toPixels(game.clientWidth), toPixels(game.clientHeight));
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);

    command1_ = makeButton(game.Command1);
    field_ = new FieldWidget(game, pictures, pointers_, this);
    command2_ = makeButton(game.Command2);
    connect(command1_, &QPushButton::clicked, this, [this] {
        game_.Command1_Click();
        sync();
    });
    connect(command2_, &QPushButton::clicked, this, [this] {
        game_.Command2_Click();
        sync();
    });
    setTabOrder(command1_, field_);
    setTabOrder(field_, command2_);
    command1_->setFocus();
}

GameView::~GameView() = default;

QPushButton* GameView::makeButton(const Button& button) {
    auto* widget = new QPushButton(shownText(button.caption), this);
    widget->setGeometry(toPixels(button.left), toPixels(button.top), toPixels(button.width),
                        toPixels(button.height));
    widget->setToolTip(shownText(button.toolTipText));
    widget->setCursor(pointers_.cursorFor(button.pointer));
    widget->setFocusPolicy(Qt::StrongFocus);
    widget->setAutoDefault(false);
    styleFlatButton(*widget, button);
    return widget;
}

void GameView::sync() {
    labels_.fitGrowingLabels(game_.windowOrder);
    const QRegion changed = changes_.takeChanges(game_.windowOrder);
    if (!changed.isEmpty()) {
        update(changed);
    }
    field_->sync();
}

void GameView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.setClipRegion(event->region());
    paintScene(painter, game_.background, game_.windowOrder, event->rect(), pictures_,
               devicePixelRatioF());
}

bool GameView::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        answerToolTip(*this, static_cast<QHelpEvent&>(*event), game_.windowOrder);
        return true;
    }
    return QWidget::event(event);
}

void GameView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Keys go to the game's key handler before any control sees them, whichever has the focus.
    QWindow* handle = window()->windowHandle();
    if (handle != nullptr && handle != watchedWindow_) {
        if (watchedWindow_) {
            watchedWindow_->removeEventFilter(this);
        }
        handle->installEventFilter(this);
        watchedWindow_ = handle;
    }
}

int GameView::keyCodeOf(int qtKey) {
    switch (qtKey) {
        case Qt::Key_Left:
            return keys::kLeft;
        case Qt::Key_Up:
            return keys::kUp;
        case Qt::Key_Right:
            return keys::kRight;
        case Qt::Key_Down:
            return keys::kDown;
        case Qt::Key_Space:
            return keys::kSpace;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return keys::kEnter;
        case Qt::Key_Escape:
            return keys::kEscape;
        case Qt::Key_Tab:
            return keys::kTab;
        default:
            break;
    }
    // Letters and digits have the same codes in both worlds.
    if ((qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) || (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)) {
        return qtKey;
    }
    return 0;
}

int GameView::shiftStateOf(Qt::KeyboardModifiers modifiers) {
    return (modifiers.testFlag(Qt::ShiftModifier) ? 1 : 0) |
           (modifiers.testFlag(Qt::ControlModifier) ? 2 : 0) |
           (modifiers.testFlag(Qt::AltModifier) ? 4 : 0);
}

bool GameView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == watchedWindow_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_F2 && onProgressKey) {
            onProgressKey();
            return true;
        }
        const int code = keyCodeOf(key->key());
        keyDown(game_, code, shiftStateOf(key->modifiers()));
        sync();
        // The arrows steer; no control may take them to move the focus.
        return code >= keys::kLeft && code <= keys::kDown;
    }
    return QWidget::eventFilter(watched, event);
}

void GameView::mousePressEvent(QMouseEvent* event) {
    if (pressed_ != nullptr) {
        return;  // a second button while one is held belongs to the same press
    }
    pressed_ = objectAt(game_.windowOrder, event->pos());
    if (pressed_ != nullptr) {
        mouseDownOn(game_, *pressed_);
        sync();
    }
}

void GameView::mouseReleaseEvent(QMouseEvent* event) {
    if (pressed_ == nullptr || event->buttons() != Qt::NoButton) {
        return;
    }
    SceneObject* target = pressed_;
    pressed_ = nullptr;
    const bool overTarget = pixelRect(*target).contains(event->pos()) && target->visible;
    mouseUpOn(game_, *target);
    sync();
    if (overTarget) {
        clickOn(game_, *target);
        sync();
    }
}

void GameView::mouseMoveEvent(QMouseEvent* event) {
    const SceneObject* object = objectAt(game_.windowOrder, event->pos());
    setCursor(pointers_.cursorFor(object ? object->pointer : MousePointer::Default));
}

}  // namespace kutyapik
