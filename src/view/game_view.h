#pragma once

// The game window's client area: the sky, the side panel, the two mode buttons and the field.
// Every event (a tick, a key, a click) runs its handler to the end; then the view repaints only
// what the handler changed.

#include <QPointer>
#include <QWidget>
#include <functional>

#include "change_tracker.h"
#include "game_window.h"
#include "label_fitter.h"
#include "picture_catalog.h"
#include "pointers.h"

class QPushButton;

namespace kutyapik {

class FieldWidget;

class GameView : public QWidget {
    Q_OBJECT
public:
    GameView(GameWindow& game, PictureCatalog& pictures, QWidget* parent = nullptr);
    ~GameView() override;

    // Repaints whatever the last handler changed. Called after every handler.
    void sync();

    // The Windows key code of a key, as the game's key handler expects it (37..40 the arrows).
    static int keyCodeOf(int qtKey);
    // The modifier state as the key handler receives it: 1 Shift, 2 Ctrl, 4 Alt.
    static int shiftStateOf(Qt::KeyboardModifiers modifiers);

    // F2, the parent's key: asks for the progress report instead of reaching the game. Without
    // it, F2 goes to the game's key handler like any other key.
    std::function<void()> onProgressKey;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QPushButton* makeButton(const Button& button);

    GameWindow& game_;
    PictureCatalog& pictures_;
    Pointers pointers_;
    LabelFitter labels_;
    ChangeTracker changes_;
    FieldWidget* field_ = nullptr;
    QPushButton* command1_ = nullptr;
    QPushButton* command2_ = nullptr;
    QPointer<QWindow> watchedWindow_;
    // The object a mouse button went down on; the release belongs to it wherever it happens.
    SceneObject* pressed_ = nullptr;
};

}  // namespace kutyapik
