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
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Closing this window never ends the program; only the game window's close does.
    setAttribute(Qt::WA_QuitOnClose, false);

    LabelFitter().fitGrowingLabels(window.order);

    const Button& ok = window.Command1;
    ok_ = new QPushButton(shownText(ok.caption), this);
    ok_->setFocusPolicy(Qt::StrongFocus);
    ok_->setAutoDefault(true);  // Enter presses it while it has the focus, as Space does
    scaleTo(1);
    connect(ok_, &QPushButton::clicked, this, [this] { window_.Command1_Click(); });
    ok_->setFocus();
}

void AboutView::scaleTo(qreal factor) {
    scale_ = ViewScale{factor, {}};
    const QSize designed(toPixels(window_.clientWidth), toPixels(window_.clientHeight));
    setFixedSize(scale_.layoutRect(QRect(QPoint(0, 0), designed)).size());
    ok_->setGeometry(scale_.layoutRect(pixelRect(window_.Command1)));
    styleFlatButton(*ok_, window_.Command1, factor);
}

void AboutView::showModeless() {
    const qreal factor = gameScale ? gameScale() : 1;
    if (factor != scale_.factor) {
        scaleTo(factor);
        placed_ = false;  // a window of another size is centred afresh
    }
    if (!placed_) {
        centreOnScreen(*this);
        placed_ = true;
    }
    if (owner) {
        belongTo(*this, owner());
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
    QRect dirty = event->rect();
    if (!scale_.isIdentity()) {
        painter.setWorldTransform(scale_.transform());
        dirty = scale_.transform().inverted().mapRect(QRectF(dirty)).toAlignedRect();
    }
    paintScene(painter, window_.background, window_.order, dirty, pictures_,
               devicePixelRatioF() * scale_.factor);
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
