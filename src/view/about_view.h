#pragma once

// The about window on the screen: a top-level window of its own with the desktop's standard title
// bar and a fixed size, its picture and labels painted, "Ок" a real button with the focus. It
// shows without a mode, so the game window stays usable behind it. While the game is shown larger
// than designed (full screen), the window opens at the same scale, its picture drawn afresh for it.

#include <QIcon>
#include <QWidget>
#include <functional>

#include "about_window_reference.h"
#include "picture_catalog.h"
#include "view_scale.h"

class QPushButton;

class QWindow;

namespace kutyapik {

class AboutView final : public QWidget, public AboutWindowView {
    Q_OBJECT
public:
    AboutView(AboutWindow& window, PictureCatalog& pictures, const QIcon& icon);

    // Centred on the screen the first time; later only raised and activated.
    void showModeless() override;
    void hideWindow() override;

    QPushButton& okButton() const { return *ok_; }

    // How much larger than designed the game is shown now; asked each time the window is shown.
    // Unset, the window keeps its designed size.
    std::function<qreal()> gameScale;
    // The game's window, which the about window belongs to (window_placement.h).
    std::function<QWindow*()> owner;

protected:
    void paintEvent(QPaintEvent* event) override;
    // The close box, the window menu, Alt+F4: the window's close handlers decide.
    void closeEvent(QCloseEvent* event) override;

private:
    // Sizes the window, its button and its font for `factor`.
    void scaleTo(qreal factor);

    AboutWindow& window_;
    PictureCatalog& pictures_;
    QPushButton* ok_ = nullptr;
    bool placed_ = false;
    ViewScale scale_;
};

}  // namespace kutyapik
