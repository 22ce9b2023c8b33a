#include "report_window_reference.h"

#include <QGuiApplication>
#include <QWidget>
#include <string>
#include <utility>

#include "report_module.h"
#include "window_placement.h"

namespace kutyapik {

namespace {

// Raised and activated; on Wayland, where a client may not raise itself without the compositor's
// activation protocol (which weston, for one, lacks), shown again instead: a window mapped anew
// comes to the front on every compositor.
void bringForward(QWidget& window) {
    if (QGuiApplication::platformName() == QStringLiteral("wayland")) {
        window.hide();
        window.show();
        return;
    }
    window.raise();
    window.activateWindow();
}

}  // namespace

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
        bringForward(*window_);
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
