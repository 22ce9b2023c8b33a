#include "children_window.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QShortcut>
#include <QStyledItemDelegate>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <climits>
#include <utility>

#include "picture.h"
#include "picture_catalog.h"

namespace kutyapik {

namespace {

constexpr int kFacePx = 48;           // a picture in the list
constexpr int kChoicePx = 96;         // a picture to choose from
constexpr int kRowPadding = 6;        // around a row's picture
constexpr int kNameCut = 200;         // characters: more than any row shows, elided or not
constexpr int kShownNameWidth = 240;  // pixels a name takes in a question
constexpr char16_t kFirstStrongIsolate = 0x2068;
constexpr char16_t kPopDirectionalIsolate = 0x2069;

bool opensIsolate(QChar c) {
    return c.unicode() >= 0x2066 && c.unicode() <= 0x2068;
}

QString cut(const QString& text, int length) {
    QString kept = text.left(length);
    if (!kept.isEmpty() && kept.back().isHighSurrogate()) {
        kept.chop(1);
    }
    return kept;
}

// Flat single-line text: no line break, tab or other control character of the name reaches the
// painter.
QString oneLine(const QString& text) {
    QString line = cut(text, kNameCut);
    for (QChar& c : line) {
        const QChar::Category category = c.category();
        if (category == QChar::Other_Control || category == QChar::Separator_Line ||
            category == QChar::Separator_Paragraph) {
            c = u' ';
        }
    }
    return line;
}

// A name as kept: as typed, without spaces around it, at most kChildNameLength characters.
QString keptName(const QString& typed) {
    return cut(typed.trimmed(), kChildNameLength);
}

QString noName() {
    //: Shown, dimmed, in place of the name of a child whom the parent gave none.
    return QCoreApplication::translate("Kutyapik", "без имени");
}

// A name as a button's label: an ampersand is shown, not taken for a shortcut key.
QString asButtonText(const QString& shown) {
    return QString(shown).replace(u'&', QStringLiteral("&&"));
}

// A row: the child's picture, then its name on one line, elided to the row.
class ChildRowDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyleOptionViewItem item(option);
        initStyleOption(&item, index);
        const QWidget* widget = item.widget;
        const QStyle* style = widget != nullptr ? widget->style() : QApplication::style();
        style->drawPrimitive(QStyle::PE_PanelItemViewItem, &item, painter, widget);

        const QRect inside =
            item.rect.adjusted(kRowPadding, kRowPadding, -kRowPadding, -kRowPadding);
        const QRect faceRect(inside.left(), inside.center().y() - kFacePx / 2 + 1, kFacePx,
                             kFacePx);
        const QPixmap face = index.data(Qt::DecorationRole).value<QPixmap>();
        if (!face.isNull()) {
            painter->drawPixmap(faceRect, face);
        }
        const QRect textRect = inside.adjusted(kFacePx + 2 * kRowPadding, 0, 0, 0);
        const bool selected = (item.state & QStyle::State_Selected) != 0;
        QFont font = item.font;
        QColor colour = item.palette.color(selected ? QPalette::HighlightedText : QPalette::Text);
        const QString name = index.data(Qt::DisplayRole).toString();
        QString text;
        if (name.isEmpty()) {
            font.setItalic(true);
            colour.setAlphaF(0.55);
            text = noName();
        } else {
            const QFontMetrics metrics(font);
            text = shownChildName(name, &metrics, textRect.width());
        }
        painter->save();
        painter->setFont(font);
        painter->setPen(colour);
        painter->drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text);
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem& /*option*/,
                   const QModelIndex& /*index*/) const override {
        return {4 * kFacePx, kFacePx + 2 * kRowPadding};
    }
};

}  // namespace

QString shownChildName(const QString& name, const QFontMetrics* metrics, int width) {
    QString line = oneLine(name);
    if (metrics != nullptr) {
        line = metrics->elidedText(line, Qt::ElideRight, std::max(0, width));
    }
    // Isolates opened in the name are closed in it, and a closing one it never opened is dropped,
    // so the outer isolate holds: its close also ends every embedding or override the name starts.
    QString balanced;
    balanced.reserve(line.size() + 8);
    balanced += QChar(kFirstStrongIsolate);
    int open = 0;
    for (const QChar c : line) {
        if (c.unicode() == kPopDirectionalIsolate) {
            if (open == 0) {
                continue;
            }
            --open;
        } else if (opensIsolate(c)) {
            ++open;
        }
        balanced += c;
    }
    balanced += QString(open + 1, QChar(kPopDirectionalIsolate));
    return balanced;
}

int firstFreePicture(const std::vector<Child>& children, int faceCount) {
    if (faceCount <= 0) {
        return 0;
    }
    std::vector<int> holders(static_cast<std::size_t>(faceCount), 0);
    for (const Child& child : children) {
        ++holders[static_cast<std::size_t>(((child.picture % faceCount) + faceCount) % faceCount)];
    }
    return static_cast<int>(std::min_element(holders.begin(), holders.end()) - holders.begin());
}

ChildrenWindow::ChildrenWindow(ChildrenKeeper& keeper, PictureCatalog& pictures,
                               std::vector<QString> faces, QWidget* parent)
    : QDialog(parent), keeper_(keeper), pictures_(pictures), faces_(std::move(faces)) {
    //: The title of the parent's window of the children who play.
    setWindowTitle(QCoreApplication::translate("Kutyapik", "Дети"));
    setAttribute(Qt::WA_QuitOnClose, false);
    confirm = [this](const QString& text) { return defaultConfirm(text); };
    askName = [this](const QString& title, const QString& current) {
        return defaultAskName(title, current);
    };
    choosePicture = [this](std::int64_t id) { return defaultChoosePicture(id); };

    list_ = new QListWidget(this);
    list_->setItemDelegate(new ChildRowDelegate(list_));
    list_->setUniformItemSizes(true);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    QFont larger = list_->font();
    larger.setPointSizeF(larger.pointSizeF() * 1.2);
    list_->setFont(larger);
    list_->setMinimumSize(340, 4 * (kFacePx + 2 * kRowPadding) + 4);

    //: A button of the parent's window: adds a child.
    add_ = new QPushButton(QCoreApplication::translate("Kutyapik", "Добавить"), this);
    //: A button of the parent's window: renames the selected child (F2).
    rename_ = new QPushButton(QCoreApplication::translate("Kutyapik", "Переименовать"), this);
    //: A button of the parent's window: gives the selected child another picture.
    picture_ = new QPushButton(QCoreApplication::translate("Kutyapik", "Картинка…"), this);
    //: A button of the parent's window: removes the selected child and its record of play.
    remove_ = new QPushButton(QCoreApplication::translate("Kutyapik", "Удалить"), this);
    //: A button of the parent's window: closes it.
    close_ = new QPushButton(QCoreApplication::translate("Kutyapik", "Закрыть"), this);
    for (QPushButton* button : {add_, rename_, picture_, remove_, close_}) {
        button->setAutoDefault(false);
        button->setMinimumHeight(30);  // an easy target beside the large rows
    }
    problem_ = new QLabel(this);
    problem_->setTextFormat(Qt::PlainText);
    problem_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    QPalette warning = problem_->palette();
    warning.setColor(QPalette::WindowText, QColor(0xb0, 0x30, 0x20));
    problem_->setPalette(warning);
    problem_->hide();

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(add_);
    buttons->addWidget(rename_);
    buttons->addWidget(picture_);
    buttons->addSpacing(12);
    buttons->addWidget(remove_);
    buttons->addStretch(1);
    buttons->addWidget(close_);
    auto* top = new QHBoxLayout;
    top->addWidget(list_, 1);
    top->addLayout(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addWidget(problem_);

    connect(add_, &QPushButton::clicked, this, &ChildrenWindow::addChild);
    connect(rename_, &QPushButton::clicked, this, &ChildrenWindow::renameSelected);
    connect(picture_, &QPushButton::clicked, this, &ChildrenWindow::choosePictureOfSelected);
    connect(remove_, &QPushButton::clicked, this, &ChildrenWindow::removeSelected);
    connect(close_, &QPushButton::clicked, this, &QDialog::reject);
    connect(list_, &QListWidget::itemSelectionChanged, this, &ChildrenWindow::updateButtons);
    connect(list_, &QListWidget::itemActivated, this, &ChildrenWindow::renameSelected);
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_W), this), &QShortcut::activated, this,
            &QDialog::reject);
    connect(new QShortcut(QKeySequence(Qt::Key_Delete), this), &QShortcut::activated, this,
            &ChildrenWindow::removeSelected);
    connect(new QShortcut(QKeySequence(Qt::Key_F2), this), &QShortcut::activated, this,
            &ChildrenWindow::renameSelected);

    request([this](ChildrenKeeper::Listed done) { keeper_.list(std::move(done)); });
}

std::optional<Child> ChildrenWindow::selected() const {
    const QList<QListWidgetItem*> items = list_->selectedItems();
    if (items.isEmpty()) {
        return std::nullopt;
    }
    const std::int64_t id = items.front()->data(Qt::UserRole).toLongLong();
    const auto found = std::find_if(children_.begin(), children_.end(),
                                    [id](const Child& child) { return child.id == id; });
    if (found == children_.end()) {
        return std::nullopt;
    }
    return *found;
}

void ChildrenWindow::addChild() {
    if (!add_->isEnabled()) {
        return;
    }
    //: The title of the question for a new child's name.
    const std::optional<QString> name =
        askName(QCoreApplication::translate("Kutyapik", "Новый ребёнок"), QString());
    if (!name) {
        return;
    }
    const int picture = firstFreePicture(children_, static_cast<int>(faces_.size()));
    std::vector<std::int64_t> known;
    for (const Child& child : children_) {
        known.push_back(child.id);
    }
    request([this, typed = keptName(*name), picture](
                ChildrenKeeper::Listed done) { keeper_.add(typed, picture, std::move(done)); },
            [known](const ChildList& list) -> std::optional<std::int64_t> {
                for (const Child& child : list.children) {
                    if (std::find(known.begin(), known.end(), child.id) == known.end()) {
                        return child.id;
                    }
                }
                return std::nullopt;
            });
}

void ChildrenWindow::renameSelected() {
    const std::optional<Child> child = selected();
    if (!child || !rename_->isEnabled()) {
        return;
    }
    //: The title of the question for a child's new name.
    const std::optional<QString> name =
        askName(QCoreApplication::translate("Kutyapik", "Новое имя"), child->name);
    if (!name || keptName(*name) == child->name) {
        return;
    }
    request([this, id = child->id, typed = keptName(*name)](ChildrenKeeper::Listed done) {
        keeper_.rename(id, typed, std::move(done));
    });
}

void ChildrenWindow::choosePictureOfSelected() {
    const std::optional<Child> child = selected();
    if (!child || !picture_->isEnabled()) {
        return;
    }
    const std::optional<int> picture = choosePicture(child->id);
    if (!picture || *picture == child->picture) {
        return;
    }
    request([this, id = child->id, chosen = *picture](ChildrenKeeper::Listed done) {
        keeper_.setPicture(id, chosen, std::move(done));
    });
}

void ChildrenWindow::removeSelected() {
    const std::optional<Child> child = selected();
    if (!child || !remove_->isEnabled()) {
        return;
    }
    setWaiting(true);
    QPointer<ChildrenWindow> self(this);
    keeper_.rowsOf(child->id, [self, removed = *child](std::optional<std::int64_t> rows) {
        if (self) {
            self->confirmRemoval(removed, rows);
        }
    });
}

void ChildrenWindow::confirmRemoval(const Child& child, std::optional<std::int64_t> rows) {
    const QFontMetrics metrics(font());
    QString question;
    if (child.name.isEmpty()) {
        //: Asked before a child without a name is removed.
        question = QCoreApplication::translate("Kutyapik", "Удалить профиль без имени?");
    } else {
        //: Asked before a child is removed; %1 is the child's name.
        question = QCoreApplication::translate("Kutyapik", "Удалить «%1»?")
                       .arg(shownChildName(child.name, &metrics, kShownNameWidth));
    }
    QString rowsText;
    if (!rows || *rows > INT_MAX || *rows < 0) {
        //: After the question whether to remove a child, when its rows could not be counted.
        rowsText = QCoreApplication::translate("Kutyapik",
                                               "Вместе с профилем удаляются все его записи игры.");
    } else if (*rows == 0) {
        //: After the question whether to remove a child who has not played yet.
        rowsText = QCoreApplication::translate("Kutyapik", "Записей игры у профиля ещё нет.");
    } else {
        const int count = static_cast<int>(*rows);
        //: After the question whether to remove a child: how many rows of its play go with it.
        rowsText = QCoreApplication::translate(
            "Kutyapik", "Вместе с профилем удаляется %n записей игры.", nullptr, count);
    }
    if (!confirm(question + u' ' + rowsText)) {
        setWaiting(false);
        return;
    }
    request([this, id = child.id](ChildrenKeeper::Listed done) {
        keeper_.remove(id, std::move(done));
    });
}

void ChildrenWindow::request(const std::function<void(ChildrenKeeper::Listed)>& call, Pick select) {
    setWaiting(true);
    QPointer<ChildrenWindow> self(this);
    call([self, pick = std::move(select)](const ChildList& list) {
        if (self) {
            self->showList(list, pick);
        }
    });
}

void ChildrenWindow::showList(const ChildList& list, const Pick& select) {
    std::optional<std::int64_t> chosen = select ? select(list) : std::nullopt;
    if (!chosen) {
        if (const std::optional<Child> before = selected()) {
            chosen = before->id;
        }
    }
    children_ = list.children;
    list_->clear();
    QListWidgetItem* chosenItem = nullptr;
    for (const Child& child : children_) {
        auto* item = new QListWidgetItem(list_);
        item->setData(Qt::UserRole, QVariant::fromValue<qlonglong>(child.id));
        item->setData(Qt::DisplayRole, cut(child.name, kNameCut));
        item->setData(Qt::DecorationRole, face(child.picture, kFacePx));
        if (chosen && child.id == *chosen) {
            chosenItem = item;
        }
    }
    if (chosenItem == nullptr && list_->count() > 0) {
        chosenItem = list_->item(0);
    }
    if (chosenItem != nullptr) {
        list_->setCurrentItem(chosenItem);
    }
    problem_->setText(oneLine(list.problem));
    problem_->setVisible(!list.problem.isEmpty());
    setWaiting(false);
}

void ChildrenWindow::setWaiting(bool waiting) {
    waiting_ = waiting;
    updateButtons();
}

void ChildrenWindow::updateButtons() {
    const bool free = !waiting_;
    const bool chosen = free && !list_->selectedItems().isEmpty();
    add_->setEnabled(free);
    rename_->setEnabled(chosen);
    picture_->setEnabled(chosen && !faces_.empty());
    remove_->setEnabled(chosen && children_.size() > 1);
}

QPixmap ChildrenWindow::face(int picture, int px) const {
    if (faces_.empty()) {
        return {};
    }
    const int count = static_cast<int>(faces_.size());
    const QString& name = faces_[static_cast<std::size_t>(((picture % count) + count) % count)];
    return pictures_.pixmap(Picture::builtIn(name.toStdString(), px, px), devicePixelRatioF());
}

bool ChildrenWindow::defaultConfirm(const QString& text) {
    QMessageBox box(QMessageBox::Question, windowTitle(), text, QMessageBox::NoButton, this);
    box.setTextFormat(Qt::PlainText);
    //: The button that removes a child, in the question before it.
    QPushButton* yes = box.addButton(QCoreApplication::translate("Kutyapik", "Да, удалить"),
                                     QMessageBox::DestructiveRole);
    //: The button that keeps a child, in the question before removing it.
    QPushButton* no =
        box.addButton(QCoreApplication::translate("Kutyapik", "Нет"), QMessageBox::RejectRole);
    box.setDefaultButton(no);
    box.setEscapeButton(no);
    box.exec();
    return box.clickedButton() == yes;
}

std::optional<QString> ChildrenWindow::defaultAskName(const QString& title,
                                                      const QString& current) {
    QInputDialog dialog(this);
    dialog.setWindowTitle(title);
    //: Above the field for a child's name.
    dialog.setLabelText(QCoreApplication::translate("Kutyapik", "Имя (можно оставить пустым):"));
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setTextValue(cut(current, kChildNameLength));
    //: The button that takes what was typed.
    dialog.setOkButtonText(QCoreApplication::translate("Kutyapik", "Готово"));
    //: The button that closes a question without an answer.
    dialog.setCancelButtonText(QCoreApplication::translate("Kutyapik", "Отмена"));
    if (auto* edit = dialog.findChild<QLineEdit*>()) {
        edit->setMaxLength(kChildNameLength);
    }
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return dialog.textValue();
}

std::optional<int> ChildrenWindow::defaultChoosePicture(std::int64_t id) {
    QDialog dialog(this);
    //: The title of the grid of pictures a child is found by.
    dialog.setWindowTitle(QCoreApplication::translate("Kutyapik", "Картинка"));
    auto* grid = new QGridLayout;
    const int count = static_cast<int>(faces_.size());
    const int columns = std::min(count, 4);
    const QFontMetrics metrics(dialog.font());
    for (int picture = 0; picture < count; ++picture) {
        auto* button = new QToolButton(&dialog);
        button->setIcon(face(picture, kChoicePx));
        button->setIconSize(QSize(kChoicePx, kChoicePx));
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        button->setCheckable(true);
        button->setAutoRaise(true);
        // Marked with the name of another child who has it; it may still be chosen.
        for (const Child& child : children_) {
            if (((child.picture % count) + count) % count != picture) {
                continue;
            }
            if (child.id == id) {
                button->setChecked(true);
            } else if (button->text().isEmpty()) {
                button->setText(asButtonText(
                    child.name.isEmpty() ? noName()
                                         : shownChildName(child.name, &metrics, kChoicePx)));
            }
        }
        button->setMinimumWidth(kChoicePx + 16);
        connect(button, &QToolButton::clicked, &dialog,
                [&dialog, picture] { dialog.done(picture + 1); });
        grid->addWidget(button, picture / columns, picture % columns);
    }
    auto* cancel = new QDialogButtonBox(QDialogButtonBox::Cancel, &dialog);
    //: The button that closes a question without an answer.
    cancel->button(QDialogButtonBox::Cancel)
        ->setText(QCoreApplication::translate("Kutyapik", "Отмена"));
    connect(cancel, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addLayout(grid);
    layout->addWidget(cancel);
    const int chosen = dialog.exec();
    if (chosen <= 0) {
        return std::nullopt;
    }
    return chosen - 1;
}

}  // namespace kutyapik
