#pragma once

// Who plays, in the running game. With one child the game is as it always was: nothing is shown
// and nothing asked. With two or more, the picker comes over the game window as the children are
// read, the child who played last chosen already, and the playing child's picture stays in the
// band above the sea; F3 or a click on that picture brings the picker back.

#include <QRect>
#include <QString>
#include <functional>
#include <vector>

#include "children.h"
#include "game_view.h"
#include "last_player_setting.h"
#include "picture_catalog.h"
#include "player_badge.h"
#include "player_picker.h"
#include "problem_report.h"

namespace kutyapik {

class WhoPlays {
public:
    // `view` is the game window's client; `keeper`, `problems` and `last` (the child who played
    // last, as the program read it at start) must outlive this.
    WhoPlays(GameView& view, PictureCatalog& pictures, ChildrenKeeper& keeper,
             ProblemReport& problems, std::vector<QString> faces, LastPlayerSetting& last);

    // The child playing now: the one who played last until the children are read.
    const Child& playing() const { return playing_; }

    // Reads the children. `askedName` (from the command line): that child plays, no picker; a name
    // no child has is one line on the problem report, and the picker shows. Where no child was
    // ever chosen (no last child kept: one child, as for every family that never added one) the
    // record is left alone until play starts, as it always was: listIfPutOff() reads it then.
    void start(const QString& askedName);
    void listIfPutOff();
    // The children changed (the parent's window): read them again.
    void refresh();
    // The picker again, with the playing child chosen; Escape leaves it as it was.
    void pick();
    bool picking() const { return picker_->isVisible(); }
    // The child with profile `id` plays from now on, as if chosen in the picker; false for a
    // child not read, or while the picker shows (the child there chooses).
    bool choose(std::int64_t id);
    // The badge's place in the view's pixels, as the view lays out its scene.
    void placeBadge(const QRect& rect);

    // Told when a child was chosen (also the same child again), after the picker closed.
    std::function<void(const Child& child)> chosen;
    // Told as the picker opens over a game that may be playing, and as it is left by Escape.
    std::function<void()> pickerOpened;
    std::function<void()> pickerLeft;

private:
    void listed(const ChildList& list);
    void showBadge();

    ChildrenKeeper& keeper_;
    ProblemReport& problems_;
    std::vector<QString> faces_;
    LastPlayerSetting& last_;
    PlayerPicker* picker_;  // the view's
    PlayerBadge* badge_;    // the view's
    std::vector<Child> children_;
    Child playing_;
    QString askedName_;
    bool firstListing_ = true;
    bool putOff_ = false;
};

}  // namespace kutyapik
