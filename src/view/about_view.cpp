#include "about_view.h"

#include <QCloseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>

#include "flat_button.h"
#include "label_fitter.h"
#include "scene_painter.h"
#include "shown_text.h"
#include "window_placement.h"

namespace kutyapik {

// A small fixed window under the desktop's own title bar; it asks for the close box alone, though
// the window manager may add buttons of its own.
AboutView::AboutView(AboutWindow& window, PictureCatalog& pictures, const QIcon& icon)
    : QWidget(nullptr, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                           Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowCloseButtonHint),
      window_(window),
      pictures_(pictures) {
    setWindowTitle(shownText(window.caption));
    setWindowIcon(icon);
    setFixedSize(toPixels(window.clientWidth), toPixels(window.clientHeight));
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Closing this window never ends the program; only the game window's close does.
    setAttribute(Qt::WA_QuitOnClose, false);

    LabelFitter().fitGrowingLabels(window.order);

    const Button& ok = window.Command1;
    ok_ = new QPushButton(shownText(ok.caption), this);
    ok_->setGeometry(toPixels(ok.left), toPixels(ok.top), toPixels(ok.width), toPixels(ok.height));
    ok_->setFocusPolicy(Qt::StrongFocus);
    ok_->setAutoDefault(true);  // Enter presses it while it has the focus, as Space does
    styleFlatButton(*ok_, ok);
    connect(ok_, &QPushButton::clicked, this, [this] { window_.Command1_Click(); });
    ok_->setFocus();
}

void AboutView::showModeless() {
    if (!placed_) {
        centreOnScreen(*this);
        placed_ = true;
    }
    if (isVisible()) {
        raise();  // a window just shown is on top already
    }
    show();
    activateWindow();
}

void AboutView::hideWindow() {
    hide();
}

void AboutView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.setClipRegion(event->region());
    paintScene(painter, window_.background, window_.order, event->rect(), pictures_,
               devicePixelRatioF());
}

void AboutView::closeEvent(QCloseEvent* event) {
    Integer cancel = 0;
    window_.Form_QueryUnload(cancel, UnloadMode::ControlMenu);
    if (cancel == 0) {
        window_.Form_Unload(cancel);
    }
    event->setAccepted(cancel == 0);
}

}  // namespace kutyapik
