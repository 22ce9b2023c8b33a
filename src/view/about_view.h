#pragma once

// The about window on the screen: a top-level window of its own with the desktop's standard title
// bar and a fixed size, its picture and labels painted, "Ок" a real button with the focus. It
// shows without a mode, so the game window stays usable behind it.

#include <QIcon>
#include <QWidget>

#include "about_window_reference.h"
#include "picture_catalog.h"

class QPushButton;

namespace kutyapik {

class AboutView final : public QWidget, public AboutWindowView {
    Q_OBJECT
public:
    AboutView(AboutWindow& window, PictureCatalog& pictures, const QIcon& icon);

    // Centred on the screen the first time; later only raised and activated.
    void showModeless() override;
    void hideWindow() override;

    QPushButton& okButton() const { return *ok_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    // The close box, the window menu, Alt+F4: the window's close handlers decide.
    void closeEvent(QCloseEvent* event) override;

private:
    AboutWindow& window_;
    PictureCatalog& pictures_;
    QPushButton* ok_ = nullptr;
    bool placed_ = false;
};

}  // namespace kutyapik
