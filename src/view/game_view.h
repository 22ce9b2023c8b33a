#pragma once

// The game window's client area: the sky, the side panel, the two mode buttons and the field.
// Every event (a tick, a key, a click) runs its handler to the end; then the view repaints only
// what the handler changed.
//
// Given more room than designed (full screen), the view scales the whole scene uniformly to the
// largest size that fits, centred, with the sky carried on to the edges; pictures are rendered
// afresh for the new size, once, and the mouse is mapped back to the scene's own pixels.

#include <QPointer>
#include <QWidget>
#include <functional>
#include <vector>

#include "change_tracker.h"
#include "game_window.h"
#include "label_fitter.h"
#include "picture_catalog.h"
#include "player_controls.h"
#include "pointers.h"
#include "view_scale.h"

class QPushButton;

namespace kutyapik {

class FieldWidget;
class PracticeButton;

// The pictures the game window shows as it opens, in the order it paints them: the sky, the
// shown sprites of the window, the field's seascape and the shown sprites of the field. For
// PictureCatalog::prepare.
std::vector<Picture> picturesInSight(const GameScene& scene);

class GameView : public QWidget {
    Q_OBJECT
public:
    GameView(GameWindow& game, PictureCatalog& pictures, QWidget* parent = nullptr);
    ~GameView() override;

    // Repaints whatever the last handler changed. Called after every handler.
    void sync();

    // From now on keys, mode buttons and clicks go through `controls` (which must outlive the
    // view), and the field shows the pause and the sound hints.
    void setPlayerControls(PlayerControls& controls);
    // Shows the practice button above «Сложение», which starts practice through the controls
    // (set them first). Without it the window is as designed.
    void offerPractice();
    // The practice button once offered, else null.
    QPushButton* practiceButton() const;

    // Asked by F11 (to switch) and, in full screen, by Escape (to leave); both keys go to the game
    // as before while this is not set.
    std::function<void(bool fullScreen)> fullScreenRequested;

    const ViewScale& scale() const { return scale_; }
    FieldWidget& field() const { return *field_; }

    // The Windows key code of a key, as the game's key handler expects it (37..40 the arrows).
    static int keyCodeOf(int qtKey);
    // The modifier state as the key handler receives it: 1 Shift, 2 Ctrl, 4 Alt.
    static int shiftStateOf(Qt::KeyboardModifiers modifiers);

    // F2, the parent's key: asks for the progress report instead of reaching the game. Without
    // it, F2 goes to the game's key handler like any other key.
    std::function<void()> onProgressKey;
    // F3 brings the picker of who plays back, F4 opens the parent's window of the children; like
    // F2, each reaches the game's key handler only while not set.
    std::function<void()> onPlayersKey;
    std::function<void()> onChildrenKey;
    // Told after the buttons and the field were laid out for a new scale: what the program puts
    // over the scene follows.
    std::function<void()> laidOut;
    // While `overlay` (a child of the view) shows, the keys that are none of the window's own
    // commands (F2, F3, F4, full screen) go to it, and none to the game.
    void giveKeysTo(QWidget* overlay) { keysTakenBy_ = overlay; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QPointer<QWidget> keysTakenBy_;
    QPushButton* makeButton(const Button& button);
    // Lays the buttons and the field out for the present scale, with their fonts and pointers.
    void layOut();
    // The sky beyond the scene's own edges, where the screen is larger than the scaled scene.
    void paintSkyAround(QPainter& painter, const QRegion& region);
    // True when the key was one of the full-screen keys and has been dealt with.
    bool fullScreenKey(int qtKey);
    void keyPressed(int qtKey, Qt::KeyboardModifiers modifiers);
    void clickCommand(int which);

    GameWindow& game_;
    PictureCatalog& pictures_;
    Pointers pointers_;
    LabelFitter labels_;
    ChangeTracker changes_;
    FieldWidget* field_ = nullptr;
    QPushButton* command1_ = nullptr;
    QPushButton* command2_ = nullptr;
    PracticeButton* practice_ = nullptr;
    PlayerControls* controls_ = nullptr;
    ViewScale scale_;
    QPointer<QWindow> watchedWindow_;
    // The object a mouse button went down on; the release belongs to it wherever it happens.
    SceneObject* pressed_ = nullptr;
};

}  // namespace kutyapik
