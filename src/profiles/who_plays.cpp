#include "who_plays.h"

#include <algorithm>
#include <utility>

namespace kutyapik {

namespace {

// A name from the command line as one line of the problem report: no control characters.
std::string lineOf(const QString& name) {
    QString line;
    for (const QChar c : name) {
        line += c.category() == QChar::Other_Control ? QChar(u'?') : c;
    }
    return line.left(80).toStdString();
}

}  // namespace

WhoPlays::WhoPlays(GameView& view, PictureCatalog& pictures, ChildrenKeeper& keeper,
                   ProblemReport& problems, std::vector<QString> faces, LastPlayerSetting& last)
    : keeper_(keeper),
      problems_(problems),
      faces_(std::move(faces)),
      last_(last),
      picker_(new PlayerPicker(pictures, faces_, &view)),
      badge_(new PlayerBadge(pictures, &view)) {
    playing_ = Child{last_.lastPlayer().value_or(1), QString(), 0};
    view.giveKeysTo(picker_);
    picker_->chosen = [this](const Child& child) {
        playing_ = child;
        last_.keep(child.id);
        showBadge();
        if (chosen) {
            chosen(child);
        }
    };
    picker_->left = [this] {
        if (pickerLeft) {
            pickerLeft();
        }
    };
    badge_->clicked = [this] { pick(); };
}

void WhoPlays::start(const QString& askedName) {
    askedName_ = askedName.trimmed();
    if (askedName_.isEmpty() && !last_.lastPlayer()) {
        // Read as play starts, the children bring no picker up by themselves: the child has
        // started already (the badge brings it).
        putOff_ = true;
        firstListing_ = false;
        return;
    }
    refresh();
}

void WhoPlays::listIfPutOff() {
    if (std::exchange(putOff_, false)) {
        refresh();
    }
}

void WhoPlays::refresh() {
    putOff_ = false;
    keeper_.list([this](const ChildList& list) { listed(list); });
}

void WhoPlays::listed(const ChildList& list) {
    children_ = list.children;
    if (children_.empty()) {
        children_.push_back(Child{1, QString(), 0});  // the one child there always is
    }
    // A record that cannot be read plays as the one child there always is; what is wrong with it
    // is said once, by the record's writer as play starts.
    const auto byId = std::find_if(children_.begin(), children_.end(),
                                   [this](const Child& c) { return c.id == playing_.id; });
    if (byId != children_.end()) {
        playing_ = *byId;
    } else {
        // The child who played last is gone: the first plays, with its own choices.
        playing_ = children_.front();
        if (chosen) {
            chosen(playing_);
        }
    }
    if (children_.size() >= 2 && !last_.lastPlayer()) {
        // Children were added: from the next start on, the record is read before play.
        last_.keep(playing_.id);
    }
    // Only the first reading may bring the picker up by itself, whichever way it went: a later
    // one (the parent's window closed) never interrupts the child playing.
    const bool firstListing = std::exchange(firstListing_, false);
    const QString asked = std::exchange(askedName_, QString());
    if (!asked.isEmpty()) {
        const auto named =
            std::find_if(children_.begin(), children_.end(), [&asked](const Child& c) {
                return c.name.trimmed().compare(asked, Qt::CaseInsensitive) == 0;
            });
        if (named != children_.end()) {
            picker_->chosen(*named);
            return;
        }
        problems_.report("profile", "no child is named \"" + lineOf(asked) +
                                        "\"; the picker shows the children there are");
        pick();
        return;
    }
    if (firstListing && children_.size() >= 2) {
        pick();  // the child chooses before playing
    }
    showBadge();
}

void WhoPlays::pick() {
    if (pickerOpened) {
        pickerOpened();
    }
    picker_->offer(children_.empty() ? std::vector<Child>{playing_} : children_, playing_.id,
                   badge_->isVisible());
}

bool WhoPlays::choose(std::int64_t id) {
    const auto child = std::find_if(children_.begin(), children_.end(),
                                    [id](const Child& c) { return c.id == id; });
    if (child == children_.end() || picking()) {
        return false;
    }
    picker_->chosen(*child);
    return true;
}

void WhoPlays::showBadge() {
    if (children_.size() < 2) {
        badge_->hide();
        return;
    }
    badge_->showChild(playing_, PlayerPicker::faceOf(playing_, faces_));
}

void WhoPlays::placeBadge(const QRect& rect) {
    badge_->setGeometry(rect);
}

}  // namespace kutyapik
