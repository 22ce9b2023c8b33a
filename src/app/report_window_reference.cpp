#include "report_window_reference.h"

#include <QWidget>
#include <string>
#include <utility>

#include "report_module.h"
#include "window_placement.h"

namespace kutyapik {

ReportWindowReference::ReportWindowReference(std::vector<std::filesystem::path> moduleFolders,
                                             QString recordPath, std::int64_t (*today)(),
                                             const QIcon& icon, ProblemReport& problems)
    : moduleFolders_(std::move(moduleFolders)),
      recordPath_(std::move(recordPath)),
      today_(today),
      icon_(icon),
      problems_(problems) {}

ReportWindowReference::~ReportWindowReference() {
    delete window_;
}

bool ReportWindowReference::show(std::int64_t child) {
    if (window_) {
        // Where a client may not raise a window (Wayland without an activation protocol, as on
        // weston), the compositor keeps the report over the game it belongs to all the same.
        window_->raise();
        window_->activateWindow();
        return true;
    }
    std::string whyNot;
    const ReportEntry makeWindow = loadReportEntry(moduleFolders_, whyNot);
    if (makeWindow == nullptr) {
        problems_.report("report", "the report window cannot be loaded: " + whyNot);
        return false;
    }
    window_ = makeWindow(recordPath_, today_, child, practise ? &practiseFor : nullptr, this);
    window_->setWindowIcon(icon_);
    if (owner) {
        belongTo(*window_, owner());
    }
    window_->show();
    return true;
}

// The report's module calls back through a plain function: it knows nothing of the program.
void ReportWindowReference::practiseFor(void* reference, std::int64_t child) {
    auto& self = *static_cast<ReportWindowReference*>(reference);
    if (self.practise) {
        self.practise(child);
    }
}

}  // namespace kutyapik
