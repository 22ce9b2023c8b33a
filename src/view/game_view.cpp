/*
 * Shows the game's window around the field and turns keys, mouse and window events into calls on
 * the game. Clicks and key presses go through controls_ once setPlayerControls() has been called,
 * and straight to the game before that; sync() then repaints what they changed. resizeEvent()
 * works out one scale_, and painting, layout and hit tests all go by it, so scene pixels and
 * widget pixels must not be mixed. The window's keys are caught by an event filter that
 * showEvent() installs.
 */
#include "game_view.h"

#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QWindow>

#include "field_widget.h"
#include "flat_button.h"
#include "key_codes.h"
#include "object_tool_tips.h"
#include "practice_button.h"
#include "scene_painter.h"
#include "shown_text.h"
#include "window_events.h"

namespace kutyapik {

std::vector<Picture> picturesInSight(const GameScene& scene) {
    // Listed from back to front, first the window, then the field. A picture shown by two sprites
    // is listed twice.
    std::vector<Picture> pictures{scene.background};
    const auto addShownSprites = [&pictures](const DrawingOrder& order) {
        for (const SceneObject* object : order.backToFront()) {
            // The test of the kind is what makes the cast below valid; hidden objects are left
            // out.
            if (object->visible && object->kind == SceneObject::Kind::Sprite) {
                pictures.push_back(static_cast<const Sprite&>(*object).picture);
            }
        }
    };
    addShownSprites(scene.windowOrder);
    pictures.push_back(scene.Picture1.picture);
    addShownSprites(scene.Picture1.order);
    return pictures;
}

GameView::GameView(GameWindow& game, PictureCatalog& pictures, QWidget* parent)
    : QWidget(parent), game_(game), pictures_(pictures), pointers_(pictures, devicePixelRatioF()) {
    setFixedSize(toPixels(game.clientWidth), toPixels(game.clientHeight));
    setMouseTracking(true);
    // Qt leaves the background as it is, so paintEvent() has to fill the strips around a scaled
    // scene as well as the scene.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The view takes no focus itself, which leaves it to the buttons and the field.
    setFocusPolicy(Qt::NoFocus);

    command1_ = makeButton(game.Command1);
    field_ = new FieldWidget(game, pictures, pointers_, this);
    command2_ = makeButton(game.Command2);
    connect(command1_, &QPushButton::clicked, this, [this] { clickCommand(1); });
    connect(command2_, &QPushButton::clicked, this, [this] { clickCommand(2); });
    // Each call links one pair, and together they make the chain: first button, field, second
    // button.
    setTabOrder(command1_, field_);
    setTabOrder(field_, command2_);
    command1_->setFocus();
}

GameView::~GameView() = default;

QPushButton* GameView::makeButton(const Button& button) {
    // The view is the button's parent, so Qt deletes the button along with it.
    auto* widget = new FlatButton(shownText(button.caption), this);
    widget->setGeometry(pixelRect(button));
    widget->setToolTip(shownText(button.toolTipText));
    widget->setCursor(pointers_.cursorFor(button.pointer));
    widget->setFocusPolicy(Qt::StrongFocus);
    // Otherwise the button could answer Enter without having the focus if the view stands in a
    // dialog.
    widget->setAutoDefault(false);
    styleFlatButton(*widget, button);
    return widget;
}

void GameView::setPlayerControls(PlayerControls& controls) {
    // Only the address is kept and the callbacks below use it, so the controls must live as long
    // as the view uses them. The callbacks in turn hold the view, so they must not be called once
    // it is gone.
    controls_ = &controls;
    controls.pauseChanged = [this] {
        field_->setPaused(controls_->paused());
        sync();
    };
    controls.soundSwitched = [this] { field_->showSoundHint(controls_->soundOn()); };
    controls.voiceSwitched = [this] { field_->showVoiceHint(controls_->voiceOn()); };
    controls.operandRefused = [this] { field_->showOperandHint(); };
    field_->pressed = [this](const SceneObject* target) {
        controls_->pressOnField(target);
        sync();
    };
    // pauseChanged tells of later changes only; a pause that is already on has to be fetched here.
    field_->setPaused(controls.paused());
}

void GameView::offerPractice() {
    // A second call changes nothing, so there is one practice button at most.
    if (practice_ != nullptr) {
        return;
    }
    practice_ = new PracticeButton(game_.Command1, this);
    // The view may have been resized before practice is offered, so the button is placed by the
    // current scale at once.
    practice_->layOut(scale_);
    practice_->setCursor(pointers_.cursorFor(game_.Command1.pointer));
    setTabOrder(practice_, command1_);
    connect(practice_, &QPushButton::clicked, this, [this] {
        if (controls_ != nullptr) {
            controls_->practiceClick();
            sync();
        }
    });
    // A child added to a parent that is already visible stays hidden until it is shown.
    practice_->show();
}

QPushButton* GameView::practiceButton() const {
    return practice_;
}

void GameView::clickCommand(int which) {
    // Only 1 means the first button; any other number counts as the second.
    if (controls_ != nullptr) {
        which == 1 ? controls_->command1Click() : controls_->command2Click();
    } else {
        which == 1 ? game_.Command1_Click() : game_.Command2_Click();
    }
    sync();
}

void GameView::sync() {
    // Fitted before the changes are taken, so that a label's new size is part of this repaint.
    labels_.fitGrowingLabels(game_.windowOrder);
    const QRegion changed = changes_.takeChanges(game_.windowOrder);
    if (!changed.isEmpty()) {
        if (scale_.isIdentity()) {
            update(changed);
        } else {
            QRegion shown;
            for (const QRect& rect : changed) {
                shown += scale_.toWidget(rect);
            }
            update(shown);
        }
    }
    // Practice state is passed on at each call, changed or not; the field compares it with what it
    // shows and repaints only on a difference.
    field_->showPractice(game_.reteaching(), game_.practiceSummary());
    field_->sync();
}

void GameView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const ViewScale fitted = ViewScale::fitting(
        QSize(toPixels(game_.clientWidth), toPixels(game_.clientHeight)), size());
    // With the same factor and origin everything already lies in its place, so neither the layout
    // nor `laidOut` runs.
    if (fitted.factor == scale_.factor && fitted.origin == scale_.origin) {
        return;
    }
    // Compared before scale_ is overwritten. If only the origin moved, the mouse pointers keep
    // their size and need not be made again.
    const bool newFactor = fitted.factor != scale_.factor;
    scale_ = fitted;
    if (newFactor) {
        // Assigned into the same object because the field holds a reference to pointers_, and done
        // before layOut(), which takes the buttons' cursors from it.
        pointers_ = Pointers(pictures_, devicePixelRatioF(), scale_.factor);
    }
    layOut();
    update();
}

void GameView::layOut() {
    for (const auto& [widget, button] :
         {std::pair{command1_, &game_.Command1}, std::pair{command2_, &game_.Command2}}) {
        // Worked out from the designed rectangle each time, not from the widget's present one, so
        // rounding errors do not add up over many resizes.
        widget->setGeometry(scale_.layoutRect(pixelRect(*button)));
        widget->setCursor(pointers_.cursorFor(button->pointer));
        styleFlatButton(*widget, *button, scale_.factor);
    }
    if (practice_ != nullptr) {
        practice_->layOut(scale_);
        practice_->setCursor(pointers_.cursorFor(game_.Command1.pointer));
    }
    field_->setGeometry(scale_.layoutRect(pixelRect(game_.Picture1)));
    // The field gets only the factor: the origin is already in its geometry, and its own pixels
    // count from its own corner.
    field_->setScale(scale_.factor);
    if (laidOut) {
        laidOut();
    }
}

void GameView::paintSkyAround(QPainter& painter, const QRegion& region) {
    const Picture& sky = game_.background;
    const QPixmap pixmap = pictures_.strip(sky, devicePixelRatioF() * scale_.factor,
                                           PictureCatalog::Waiting::StandInInstead);
    // The catalogue may have no pixmap to give yet; plain white then fills the space, since
    // nothing else would paint it.
    if (pixmap.isNull()) {
        painter.fillRect(region.boundingRect(), Qt::white);
        return;
    }
    // The sky is a gradient from top to bottom: it goes on sideways unchanged, above its top in
    // its top colour and below its foot in its foot colour.
    const auto colourAtRow = [&pixmap](int row) {
        // One pixel is cut out before the conversion, so the whole pixmap need not be turned into
        // an image for a single colour.
        return pixmap.copy(0, row, 1, 1).toImage().pixelColor(0, 0);
    };
    const int top = scale_.origin.y();
    const int skyHeight = scale_.toWidgetLength(sky.heightPx);
    painter.save();
    painter.setClipRegion(region);
    painter.fillRect(QRect(0, 0, width(), top), colourAtRow(0));
    // What is left below the sky: in a view 800 high with the top at 50 and a sky 700 high, a
    // strip 50 high from y 750. Where the sky reaches the foot, the height is 0 and nothing is
    // filled.
    painter.fillRect(QRect(0, top + skyHeight, width(), height() - top - skyHeight),
                     colourAtRow(pixmap.height() - 1));
    drawStrip(painter, QRect(0, top, width(), skyHeight), pixmap);
    painter.restore();
}

void GameView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    QRect dirty = event->rect();
    if (!scale_.isIdentity()) {
        const QRect scene = scale_.layoutRect(
            QRect(0, 0, toPixels(game_.clientWidth), toPixels(game_.clientHeight)));
        // Splits the dirty region in two: the part outside the scene is painted in widget pixels,
        // the rest through the transform.
        const QRegion around = event->region() - scene;
        if (!around.isEmpty()) {
            paintSkyAround(painter, around);
        }
        // Set before the transform, as the region is in widget pixels; it also keeps scene objects
        // that reach over the edge out of the surrounding sky.
        painter.setClipRegion(event->region() & scene);
        painter.setWorldTransform(scale_.transform());
        dirty = scale_.transform().inverted().mapRect(QRectF(dirty)).toAlignedRect();
    } else {
        painter.setClipRegion(event->region());
    }
    paintScene(painter, game_.background, game_.windowOrder, dirty, pictures_,
               devicePixelRatioF() * scale_.factor);
}

bool GameView::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        answerToolTip(*this, static_cast<QHelpEvent&>(*event), game_.windowOrder, {}, scale_);
        return true;
    }
    return QWidget::event(event);
}

void GameView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Keys go to the game's key handler before any control sees them, whichever has the focus.
    QWindow* handle = window()->windowHandle();
    // Being shown again in the same window changes nothing, or minimizing it would call pause()
    // once for each connection. In a new window the old one is let go first.
    if (handle != nullptr && handle != watchedWindow_) {
        if (watchedWindow_) {
            watchedWindow_->removeEventFilter(this);
            disconnect(watchedWindow_, nullptr, this, nullptr);
        }
        handle->installEventFilter(this);
        watchedWindow_ = handle;
        // A child cannot play in a window it cannot see: the game waits for it.
        connect(handle, &QWindow::windowStateChanged, this, [this](Qt::WindowState state) {
            if (state == Qt::WindowMinimized && controls_ != nullptr) {
                controls_->pause();
            }
        });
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
        case Qt::Key_Pause:
            return keys::kPause;
        default:
            break;
    }
    // Letters and digits have the same codes in both worlds.
    if ((qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) || (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)) {
        return qtKey;
    }
    // 0 stands for a key without a code here; eventFilter() still passes it on.
    return 0;
}

int GameView::shiftStateOf(Qt::KeyboardModifiers modifiers) {
    // Each modifier has a bit of its own, so they add up: Shift with Ctrl gives 1 + 2 = 3, all
    // three give 7.
    return (modifiers.testFlag(Qt::ShiftModifier) ? 1 : 0) |
           (modifiers.testFlag(Qt::ControlModifier) ? 2 : 0) |
           (modifiers.testFlag(Qt::AltModifier) ? 4 : 0);
}

bool GameView::fullScreenKey(int qtKey) {
    if (!fullScreenRequested) {
        return false;
    }
    const bool fullScreen = window()->isFullScreen();
    if (qtKey == Qt::Key_F11) {
        fullScreenRequested(!fullScreen);
        return true;
    }
    // Escape is used up only in full screen; in an ordinary window it goes on to the game.
    if (qtKey == Qt::Key_Escape && fullScreen) {
        fullScreenRequested(false);
        return true;
    }
    return false;
}

bool GameView::eventFilter(QObject* watched, QEvent* event) {
    // This branch does not return, so the event goes on to the window after the controls have
    // heard of it.
    if (watched == watchedWindow_ && event->type() == QEvent::Expose && controls_ != nullptr) {
        // A Wayland compositor tells a client nothing when it minimizes the window; Qt then says
        // the window is no longer exposed, once the compositor has stopped asking for frames.
        controls_->windowInSight(watchedWindow_->isExposed());
    }
    if (watched == watchedWindow_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        for (const auto& [qtKey, command] :
             {std::pair{Qt::Key_F2, &onProgressKey}, std::pair{Qt::Key_F3, &onPlayersKey},
              std::pair{Qt::Key_F4, &onChildrenKey}}) {
            // A key whose handler is not set falls through to the checks below like any other key.
            if (key->key() == qtKey && *command) {
                (*command)();
                return true;
            }
        }
        if (fullScreenKey(key->key())) {
            return true;
        }
        // While this widget is visible it gets the key presses left over by the function keys and
        // full screen, and the game gets none of them.
        if (keysTakenBy_ && keysTakenBy_->isVisible()) {
            QCoreApplication::sendEvent(keysTakenBy_, event);
            return true;
        }
        const int code = keyCodeOf(key->key());
        if (controls_ != nullptr) {
            controls_->keyDown(code, shiftStateOf(key->modifiers()));
        } else {
            keyDown(game_, code, shiftStateOf(key->modifiers()));
        }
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
    // The object is remembered until the release, so that it gets its mouse-up even if the pointer
    // has left it by then.
    pressed_ = objectAt(game_.windowOrder, scale_.toScene(event->pos()));
    if (pressed_ != nullptr) {
        mouseDownOn(game_, *pressed_);
        sync();
    }
}

void GameView::mouseReleaseEvent(QMouseEvent* event) {
    // buttons() names those still held after this release, so with two buttons down the press ends
    // only when the last one is let go.
    if (pressed_ == nullptr || event->buttons() != Qt::NoButton) {
        return;
    }
    SceneObject* target = pressed_;
    // Cleared before the game is called, so that a handler that leads back into the view finds no
    // press under way.
    pressed_ = nullptr;
    // Worked out before mouseUpOn(), which may move or hide the object; whether this was a click
    // depends on where the object was when the button came up.
    const bool overTarget =
        pixelRect(*target).contains(scale_.toScene(event->pos())) && target->visible;
    mouseUpOn(game_, *target);
    sync();
    // Letting go away from the object, or once it is hidden, ends the press without a click.
    if (overTarget) {
        if (controls_ != nullptr) {
            controls_->clickOn(*target);
        } else {
            clickOn(game_, *target);
        }
        sync();
    }
}

void GameView::mouseMoveEvent(QMouseEvent* event) {
    const SceneObject* object = objectAt(game_.windowOrder, scale_.toScene(event->pos()));
    setCursor(pointers_.cursorFor(object ? object->pointer : MousePointer::Default));
}

}  // namespace kutyapik
