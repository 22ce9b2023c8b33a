#include "report_loader.h"

#include <QMetaObject>
#include <thread>
#include <utility>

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
    std::thread([mailbox = mailbox_, ticket, path = std::move(path), span, today,
                 done = std::move(done)] {
        ProgressReport report = readProgressReport(path, span, today);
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
    }).detach();
}

}  // namespace kutyapik
