/*
 * Runs reads and file writes on threads that nobody joins and posts their results to the
 * receiver's event loop. Each job takes a ticket from a mailbox, and deliver() lets a result
 * through only while that ticket is the latest and the receiver is still set. The mailboxes are
 * shared with the running jobs, so they outlive the loader when a job does. Reads and saves have a
 * mailbox each, so neither kind makes the other's answer stale.
 */
#include "report_loader.h"

#include <QIODevice>
#include <QMetaObject>
#include <optional>
#include <string>
#include <utility>
#include <variant>

#include "record_csv.h"
#include "record_store.h"
#include "whole_file.h"
#include "worker.h"

namespace kutyapik {

ReportLoader::ReportLoader(QObject& receiver)
    : mailbox_(std::make_shared<Mailbox>()), saves_(std::make_shared<Mailbox>()) {
    mailbox_->receiver = &receiver;
    saves_->receiver = &receiver;
}

ReportLoader::~ReportLoader() {
    // Taking the lock waits for a deliver() that is just posting; once the pointer is null, a job
    // that finishes later posts nothing.
    for (const auto& mailbox : {mailbox_, saves_}) {
        const std::lock_guard lock(mailbox->mutex);
        mailbox->receiver = nullptr;
    }
}

int ReportLoader::nextTicket(Mailbox& mailbox) {
    const std::lock_guard lock(mailbox.mutex);
    // Tickets start at 1. If a second load takes ticket 2 while the first still reads, the first
    // arrives with 1, no longer matches `latest`, and is dropped.
    return ++mailbox.latest;
}

namespace {

// The children the record keeps; none when it cannot say (no record, an unreadable one: the
// report says why).
std::vector<ProfileRow> childrenIn(const QString& path) {
    RecordStore store(path);
    if (store.open(RecordStore::Access::ReadOnly)) {
        return {};
    }
    auto listed = ProfileBook(store).list();
    auto* children = std::get_if<std::vector<ProfileRow>>(&listed);
    return children == nullptr ? std::vector<ProfileRow>() : std::move(*children);
}

}  // namespace

void ReportLoader::load(QString path, ReportSpan span, std::int64_t today, std::int64_t child,
                        std::function<void(const Read&)> done) {
    const int ticket = nextTicket(*mailbox_);
    // Each read has a thread of its own, which nobody waits for: a newer read never waits behind
    // an older one, and the window's end never waits for the disk.
    const std::optional<std::string> noThread = Worker::runAlone(
        "kutyapik-report",
        [mailbox = mailbox_, ticket, path, span, today, child, done](std::stop_token) {
            Read read{readProgressReport(path, span, today, child), childrenIn(path)};
            deliver(mailbox, ticket, std::move(read), done);
        });
    // The failure takes the same queued path as a result, so `done` runs after load() has
    // returned, never inside it.
    if (noThread) {
        Read read;
        read.report.problem = QString::fromStdString("no thread to read it on (" + *noThread + ")");
        deliver(mailbox_, ticket, std::move(read), done);
    }
}

void ReportLoader::save(QString path, QByteArray bytes, std::function<void(const QString&)> done) {
    saveWith(
        std::move(path),
        [bytes = std::move(bytes)](QIODevice& out) {
            // A short write, or the -1 of a failed one, differs from the size and yields the
            // device's error; an empty string means success.
            return out.write(bytes) == bytes.size() ? QString() : out.errorString();
        },
        std::move(done));
}

void ReportLoader::saveCsv(QString recordPath, ReportSpan span, std::int64_t today,
                           std::int64_t child, QString path,
                           std::function<void(const QString&)> done) {
    saveWith(
        std::move(path),
        [recordPath = std::move(recordPath), span, today, child](QIODevice& out) {
            return writeRecordCsv(recordPath, span, today, child, out).problem;
        },
        std::move(done));
}

void ReportLoader::saveWith(QString path, FileWriting write,
                            std::function<void(const QString&)> done) {
    const int ticket = nextTicket(*saves_);
    const std::optional<std::string> noThread = Worker::runAlone(
        "kutyapik-save", [mailbox = saves_, ticket, path, write, done](std::stop_token) {
            // The file is written before deliver() looks at the ticket, so an overtaken save still
            // reaches the disk and loses only its answer.
            deliver(mailbox, ticket, writeWholeFile(path, write), done);
        });
    if (noThread) {
        deliver(saves_, ticket, QString::fromStdString("no thread to write on (" + *noThread + ")"),
                done);
    }
}

template <typename Result>
void ReportLoader::deliver(const std::shared_ptr<Mailbox>& mailbox, int ticket, Result result,
                           const std::function<void(const Result&)>& done) {
    // Held across the check and the post, so the loader's destructor cannot clear the receiver
    // between the two.
    const std::lock_guard lock(mailbox->mutex);
    if (mailbox->receiver == nullptr || mailbox->latest != ticket) {
        return;
    }
    QMetaObject::invokeMethod(
        mailbox->receiver,
        [mailbox, ticket, done, result = std::move(result)] {
            if (mailbox->latest == ticket) {  // on the window's thread: no newer job began
                done(result);
            }
        },
        Qt::QueuedConnection);
}

}  // namespace kutyapik
