/*
 * Covers the parent widget with a grid of cards, one per child, and reports the card taken by
 * mouse or keyboard. An offer stores the children, the preselected index and whether Escape may
 * close the picker, then shows the widget and takes the focus. Painting, hit testing and arrow
 * keys each work out the grid afresh from the widget's size and the stored children, so they agree
 * without a cached layout to keep up to date. Mouse and keyboard both end in the same choosing
 * step, which hides the picker before it calls back.
 */
#include "player_picker.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace kutyapik {

namespace {

// The cap on a tile's side, in pixels, until the window is taller than 800; from there a quarter
// of the height takes over.
constexpr int kLargestTile = 200;
constexpr QColor kBackdrop{12, 36, 92, 240};
constexpr QColor kCard{255, 255, 255};
// A yellow no drawing of the scene has, so a look at the screen tells the picker is up.
constexpr QColor kChosenRing{255, 199, 8};

// Up to four children sit in one row; 7 give 4 columns, 12 give 5 and 20 give 6. The result is at
// least 1, since the layout divides by it.
int columnsFor(int count) {
    if (count <= 4) {
        return std::max(count, 1);
    }
    return count <= 8 ? 4 : (count <= 15 ? 5 : 6);
}

// Names come from the record, which anyone may have written: shown as plain text, in one line,
// isolated from the text around them, so no mark in a name can reorder or spill over the rest.
QString shownName(const QString& name, const QFontMetrics& metrics, int width) {
    QString line = name;
    line.replace(u'\n', u' ');
    // Elided before it is wrapped, so that the cut cannot take away the closing U+2069.
    return QChar(0x2068) + metrics.elidedText(line, Qt::ElideRight, width) + QChar(0x2069);
}

}  // namespace

PlayerPicker::PlayerPicker(PictureCatalog& pictures, std::vector<QString> faces, QWidget* parent)
    : QWidget(parent), pictures_(pictures), faces_(std::move(faces)) {
    setFocusPolicy(Qt::StrongFocus);
    // The backdrop is slightly transparent, so what lies under this widget must still be painted
    // first.
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    hide();
    if (parent != nullptr) {
        // The parent's resizes are watched because no layout manager here keeps this widget as
        // large as its parent.
        parent->installEventFilter(this);
    }
}

QString PlayerPicker::faceOf(const Child& child, const std::vector<QString>& faces) {
    if (faces.empty()) {
        return {};
    }
    const auto count = static_cast<std::int64_t>(faces.size());
    // The second remainder brings a negative picture into range: with 5 faces, -1 gives -1, then
    // 4, then 4. The count is signed for this; an unsigned one would turn the -1 into a huge
    // number first.
    return faces[static_cast<std::size_t>(((child.picture % count) + count) % count)];
}

void PlayerPicker::offer(std::vector<Child> children, std::int64_t preselected, bool mayLeave) {
    children_ = std::move(children);
    mayLeave_ = mayLeave;
    pressed_ = -1;
    const auto found = std::find_if(children_.begin(), children_.end(),
                                    [preselected](const Child& c) { return c.id == preselected; });
    // An unknown number falls back to the first child. With no children the index is 0 as well,
    // which choose() and move() check against the list.
    selected_ = found == children_.end() ? 0 : static_cast<int>(found - children_.begin());
    if (parentWidget() != nullptr) {
        // Comes before layOut(), which reads the widget's size to find the size of the faces.
        setGeometry(parentWidget()->rect());
    }
    // Rendered on the catalogue's thread while the window paints its first frame with them.
    const Layout layout = layOut();
    std::vector<Picture> faces;
    // The same share of the tile as in paintEvent(), so that the pictures prepared have the size
    // that is painted; change both together.
    const int facePx = layout.tile * 7 / 10;
    for (const Child& child : children_) {
        faces.push_back(Picture::builtIn(faceOf(child, faces_).toStdString(), facePx, facePx));
    }
    pictures_.prepare(faces, devicePixelRatioF(), PictureCatalog::Turn::Ahead);
    show();
    raise();
    setFocus(Qt::OtherFocusReason);
    update();
}

bool PlayerPicker::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize) {
        setGeometry(parentWidget()->rect());
    }
    // The event is only observed: the base class answers false, so the parent still handles its
    // own resize.
    return QWidget::eventFilter(watched, event);
}

// For example, 5 children in 1200 × 900 give 4 columns, 2 rows and a gap of 20. The width allows
// tiles of 275 and the height 318, but the cap of 225 wins.
PlayerPicker::Layout PlayerPicker::layOut() const {
    Layout layout;
    // Counted as at least one, so that the divisions below hold for an empty list; the loop then
    // adds no tiles.
    const int count = std::max(static_cast<int>(children_.size()), 1);
    layout.columns = columnsFor(count);
    const int rows = (count + layout.columns - 1) / layout.columns;
    const int titleHeight = std::max(40, height() / 9);
    layout.title = QRect(0, height() / 30, width(), titleHeight);
    const int gap = std::max(8, width() / 60);
    const int nameHeight = std::max(18, height() / 24);
    const int spaceWide = width() - gap * (layout.columns + 1);
    const int spaceHigh = height() - layout.title.bottom() - gap * (rows + 1) - nameHeight * rows;
    // The lower bound of 24 wins over the space there is, so in a very small window the grid can
    // reach past the edges.
    layout.tile = std::clamp(std::min(spaceWide / layout.columns, spaceHigh / rows), 24,
                             std::max(kLargestTile, height() / 4));
    const int cardHeight = layout.tile + nameHeight;
    const int gridWidth = layout.columns * layout.tile + (layout.columns - 1) * gap;
    const int gridHeight = rows * cardHeight + (rows - 1) * gap;
    const int gridLeft = (width() - gridWidth) / 2;
    const int top =
        layout.title.bottom() + std::max(gap, (height() - layout.title.bottom() - gridHeight) / 2);
    for (int i = 0; i < static_cast<int>(children_.size()); ++i) {
        const int row = i / layout.columns;
        const int column = i % layout.columns;
        // The last row is centred when it is short.
        const int inRow =
            std::min(layout.columns, static_cast<int>(children_.size()) - row * layout.columns);
        // Half the width of the missing tiles and their gaps. With 4 columns, tiles of 225 and a
        // gap of 20, a lone last tile moves right by 3 * 245 / 2 = 367.
        const int rowLeft = gridLeft + (layout.columns - inRow) * (layout.tile + gap) / 2;
        layout.tiles.emplace_back(rowLeft + column * (layout.tile + gap),
                                  top + row * (cardHeight + gap), layout.tile, cardHeight);
    }
    return layout;
}

void PlayerPicker::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), kBackdrop);
    const Layout layout = layOut();

    QFont titleFont = font();
    titleFont.setBold(true);
    titleFont.setPixelSize(std::max(18, layout.title.height() * 55 / 100));
    painter.setFont(titleFont);
    painter.setPen(Qt::white);
    //: Over the pictures of the children, as the game starts: a child chooses its own picture.
    painter.drawText(layout.title, Qt::AlignCenter,
                     QCoreApplication::translate("Kutyapik", "Кто играет?"));

    QFont nameFont = font();
    nameFont.setBold(true);
    const int facePx = layout.tile * 7 / 10;
    for (int i = 0; i < static_cast<int>(layout.tiles.size()); ++i) {
        const QRect card = layout.tiles[static_cast<std::size_t>(i)];
        const Child& child = children_[static_cast<std::size_t>(i)];
        const bool isSelected = i == selected_;
        QPainterPath shape;
        shape.addRoundedRect(QRectF(card), layout.tile / 10.0, layout.tile / 10.0);
        painter.fillPath(shape, kCard);
        if (isSelected) {
            painter.setPen(QPen(kChosenRing, std::max(4, layout.tile / 22)));
            // Stroked after the fill, which would otherwise cover the inner half of the ring.
            painter.drawPath(shape);
        }
        const QPixmap face =
            pictures_.pixmap(Picture::builtIn(faceOf(child, faces_).toStdString(), facePx, facePx),
                             devicePixelRatioF());
        const QRect faceRect(card.left() + (card.width() - facePx) / 2,
                             card.top() + (layout.tile - facePx) / 2, facePx, facePx);
        painter.drawPixmap(faceRect, face);
        if (!child.name.isEmpty()) {
            // The name begins a twelfth of a tile above the square's lower edge, within the margin
            // left under the face: for a tile of 225 that is 18 pixels of a margin of 34.
            const QRect nameRect(card.left() + 6, card.top() + layout.tile - layout.tile / 12,
                                 card.width() - 12, card.height() - layout.tile + layout.tile / 12);
            nameFont.setPixelSize(std::clamp(nameRect.height() * 6 / 10, 11, 28));
            painter.setFont(nameFont);
            painter.setPen(QColor(20, 40, 90));
            painter.drawText(nameRect, Qt::AlignHCenter | Qt::AlignTop,
                             shownName(child.name, QFontMetrics(nameFont), nameRect.width()));
        }
    }
}

// The whole card counts, name strip included; the title and the gaps between cards give -1.
int PlayerPicker::tileAt(QPoint point) const {
    const Layout layout = layOut();
    for (int i = 0; i < static_cast<int>(layout.tiles.size()); ++i) {
        if (layout.tiles[static_cast<std::size_t>(i)].contains(point)) {
            return i;
        }
    }
    return -1;
}

void PlayerPicker::choose(int index) {
    if (index < 0 || index >= static_cast<int>(children_.size())) {
        return;
    }
    // A copy, because the callback may offer a new list and so replace children_ while it still
    // uses the child. Hiding comes first for the same reason: a picker offered again from the
    // callback stays visible.
    const Child child = children_[static_cast<std::size_t>(index)];
    hide();
    if (chosen) {
        chosen(child);
    }
}

void PlayerPicker::move(int columnStep, int rowStep) {
    const int count = static_cast<int>(children_.size());
    if (count == 0) {
        return;
    }
    const int columns = layOut().columns;
    const int next = selected_ + columnStep + rowStep * columns;
    // Left and right stay in the row: the end of a row is an edge, as the top and bottom are.
    const bool sameRow = columnStep == 0 || next / columns == selected_ / columns;
    // With 5 children in 4 columns, Right from 3 would reach 4 in the next row and is refused, and
    // Down from 1 would reach 5, past the end. The test against 0 is needed for Left from 0 too,
    // since -1 / 4 is also row 0.
    if (next >= 0 && next < count && sameRow) {
        selected_ = next;
        update();
    }
}

void PlayerPicker::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Left:
            move(-1, 0);
            break;
        case Qt::Key_Right:
            move(1, 0);
            break;
        case Qt::Key_Up:
            move(0, -1);
            break;
        case Qt::Key_Down:
            move(0, 1);
            break;
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            choose(selected_);
            break;
        case Qt::Key_Escape:
            // When a choice must be made, Escape does nothing, yet it is still accepted below and
            // goes no further.
            if (mayLeave_) {
                hide();
                if (left) {
                    left();
                }
            }
            break;
        default:
            break;
    }
    // No key but the function keys (full screen, the report) reaches the game under the picker:
    // an arrow would steer a character.
    const bool functionKey = event->key() >= Qt::Key_F1 && event->key() <= Qt::Key_F35;
    // Qt passes a key event that is not accepted on to the parent widget, which is how the
    // function keys get through.
    event->setAccepted(!functionKey);
}

void PlayerPicker::mousePressEvent(QMouseEvent* event) {
    pressed_ = tileAt(event->position().toPoint());
    if (pressed_ >= 0) {
        // Pressing only moves the ring; the child is taken on release, so sliding off the card
        // before letting go chooses nobody.
        selected_ = pressed_;
        update();
    }
}

void PlayerPicker::mouseReleaseEvent(QMouseEvent* event) {
    const int released = tileAt(event->position().toPoint());
    // Without the first test, a press and a release both outside the cards would match as -1.
    if (released >= 0 && released == pressed_) {
        choose(released);
    }
    pressed_ = -1;
}

}  // namespace kutyapik
