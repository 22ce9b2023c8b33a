#include "report_loader.h"

#include <QMetaObject>
#include <optional>
#include <string>
#include <utility>

#include "worker.h"

namespace kutyapik {

ReportLoader::ReportLoader(QObject& receiver) : mailbox_(std::make_shared<Mailbox>()) {
    mailbox_->receiver = &receiver;
}

ReportLoader::~ReportLoader() {
    const std::lock_guard lock(mailbox_->mutex);
    mailbox_->receiver = nullptr;
}

void ReportLoader::load(QString path, ReportSpan span, std::int64_t today,
                        std::function<void(const ProgressReport&)> done) {
    int ticket = 0;
    {
        const std::lock_guard lock(mailbox_->mutex);
        ticket = ++mailbox_->latest;
    }
    // Each read has a thread of its own, which nobody waits for: a newer read never waits behind
    // an older one, and the window's end never waits for the disk.
    const std::optional<std::string> noThread = Worker::runAlone(
        "kutyapik-report", [mailbox = mailbox_, ticket, path, span, today, done](std::stop_token) {
            deliver(mailbox, ticket, readProgressReport(path, span, today), done);
        });
    if (noThread) {
        ProgressReport report;
        report.problem = QString::fromStdString("no thread to read it on (" + *noThread + ")");
        deliver(mailbox_, ticket, std::move(report), done);
    }
}

void ReportLoader::deliver(const std::shared_ptr<Mailbox>& mailbox, int ticket,
                           ProgressReport report,
                           const std::function<void(const ProgressReport&)>& done) {
    const std::lock_guard lock(mailbox->mutex);
    if (mailbox->receiver == nullptr || mailbox->latest != ticket) {
        return;
    }
    QMetaObject::invokeMethod(
        mailbox->receiver,
        [mailbox, ticket, done, report = std::move(report)] {
            if (mailbox->latest == ticket) {  // on the window's thread: no newer read began
                done(report);
            }
        },
        Qt::QueuedConnection);
}

}  // namespace kutyapik
