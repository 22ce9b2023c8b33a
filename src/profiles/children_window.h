#pragma once

// The parent's window of the children who play on this account: each child's picture and name,
// and the buttons that add one, rename one, give one another picture or remove one with the
// record of its play. Every change is asked of the keeper, and the window shows the list the
// keeper answers with; until it answers, the buttons wait.

#include <QDialog>
#include <QFontMetrics>
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "children.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace kutyapik {

class PictureCatalog;

// The most characters a name is given, as typed in this window.
inline constexpr int kChildNameLength = 40;

// A name as one line of plain text that cannot reorder or spill into what surrounds it: line
// breaks and other control characters become spaces, a name far longer than any line is cut, and
// the whole is wrapped in a bidi isolate (U+2068 … U+2069). With `metrics`, elided to `width`.
QString shownChildName(const QString& name, const QFontMetrics* metrics = nullptr, int width = 0);

// The first picture of `faceCount` no child has; when every one is taken, the first of those
// fewest children have.
int firstFreePicture(const std::vector<Child>& children, int faceCount);

class ChildrenWindow final : public QDialog {
    Q_OBJECT
public:
    // `faces` are the asset names of the children's pictures, in order: a child's picture is
    // faces[picture % faces.size()].
    ChildrenWindow(ChildrenKeeper& keeper, PictureCatalog& pictures, std::vector<QString> faces,
                   QWidget* parent = nullptr);

    // The questions the window asks the parent, each a modal dialog; tests answer them in place.
    // Whether to go on (`text` is plain text).
    std::function<bool(const QString& text)> confirm;
    // A name, from `current` on; nothing when cancelled.
    std::function<std::optional<QString>(const QString& title, const QString& current)> askName;
    // Another picture for the child `id`; nothing when cancelled.
    std::function<std::optional<int>(std::int64_t id)> choosePicture;

    void addChild();
    void renameSelected();
    void choosePictureOfSelected();
    void removeSelected();

    // The child of the selected row; nothing when no row is.
    std::optional<Child> selected() const;
    const std::vector<Child>& children() const { return children_; }
    bool waiting() const { return waiting_; }

private:
    // What the keeper answered with, the child picked by `select` selected (or else the one that
    // was, or else the first).
    using Pick = std::function<std::optional<std::int64_t>(const ChildList&)>;
    void showList(const ChildList& list, const Pick& select);
    void setWaiting(bool waiting);
    void updateButtons();
    // Asks the keeper through `call` and waits; then shows its answer.
    void request(const std::function<void(ChildrenKeeper::Listed)>& call, Pick select = {});
    void confirmRemoval(const Child& child, std::optional<std::int64_t> rows);
    QPixmap face(int picture, int px) const;
    bool defaultConfirm(const QString& text);
    std::optional<QString> defaultAskName(const QString& title, const QString& current);
    std::optional<int> defaultChoosePicture(std::int64_t id);

    ChildrenKeeper& keeper_;
    PictureCatalog& pictures_;
    std::vector<QString> faces_;
    std::vector<Child> children_;
    bool waiting_ = false;

    QListWidget* list_ = nullptr;
    QPushButton* add_ = nullptr;
    QPushButton* rename_ = nullptr;
    QPushButton* picture_ = nullptr;
    QPushButton* remove_ = nullptr;
    QPushButton* close_ = nullptr;
    QLabel* problem_ = nullptr;
};

}  // namespace kutyapik
