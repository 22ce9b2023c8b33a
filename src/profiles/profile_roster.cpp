#include "profile_roster.h"

#include <QFileInfo>
#include <QMetaObject>
#include <utility>
#include <variant>

#include "profile_book.h"
#include "record_store.h"
#include "worker.h"

namespace kutyapik {

namespace {

// How long a change waits for another program's lock on the record.
constexpr int kBusyMs = 2000;

QString textOf(const StoreProblem& problem) {
    return QString::fromStdString(problem.text);
}

// The children of an open record, or why they cannot be listed.
ChildList listOf(ProfileBook& book) {
    ChildList list;
    auto rows = book.list();
    if (const auto* problem = std::get_if<StoreProblem>(&rows)) {
        list.problem = textOf(*problem);
        list.children.push_back(ProfileRoster::firstChild());
        return list;
    }
    for (const ProfileRow& row : std::get<std::vector<ProfileRow>>(rows)) {
        list.children.push_back(Child{row.id, row.name, row.picture});
    }
    if (list.children.empty()) {
        list.children.push_back(ProfileRoster::firstChild());
    }
    return list;
}

// Hands `list` to `done` on the receiver's thread, unless the receiver is gone or a newer
// question was asked. A ticket of 0 is answered whatever was asked since.
void deliver(const std::shared_ptr<ProfileRoster::Mailbox>& mailbox, int ticket, ChildList list,
             const ChildrenKeeper::Listed& done) {
    // Asked again as the answer is run: the roster may have gone, or a newer question come, while
    // the answer waited among the window's events.
    const auto wanted = [mailbox, ticket] {
        return mailbox->receiver != nullptr && (ticket == 0 || mailbox->latest == ticket);
    };
    const std::lock_guard lock(mailbox->mutex);
    if (!wanted()) {
        return;
    }
    QMetaObject::invokeMethod(
        mailbox->receiver,
        [mailbox, wanted, done, list = std::move(list)] {
            {
                const std::lock_guard guard(mailbox->mutex);
                if (!wanted()) {
                    return;
                }
            }
            if (done) {
                done(list);
            }
        },
        Qt::QueuedConnection);
}

}  // namespace

ProfileRoster::ProfileRoster(QObject& receiver, QString recordPath)
    : mailbox_(std::make_shared<Mailbox>()), path_(std::move(recordPath)) {
    mailbox_->receiver = &receiver;
}

ProfileRoster::~ProfileRoster() {
    const std::lock_guard lock(mailbox_->mutex);
    mailbox_->receiver = nullptr;
}

Child ProfileRoster::firstChild() {
    return Child{1, QString(), 0};
}

void ProfileRoster::run(Change change, bool writes, Listed done, bool latestOnly) {
    int ticket = 0;
    if (latestOnly) {
        const std::lock_guard lock(mailbox_->mutex);
        ticket = ++mailbox_->latest;
    }
    // Each question has a thread of its own that nobody waits for: the program's end never
    // waits for the disk, and SQLite keeps two changes at once apart.
    const auto ask = [mailbox = mailbox_, ticket, path = path_, change = std::move(change), writes,
                      done](std::stop_token) {
        ChildList answer;
        if (path.isEmpty() || (!writes && !QFileInfo::exists(path))) {
            answer.children.push_back(firstChild());
        } else {
            // Opened for writing even to read: an older record is brought to the layout that
            // keeps profiles, in one transaction, before it is read.
            RecordStore store(path);
            if (auto problem = store.open(RecordStore::Access::ReadWrite, kBusyMs)) {
                answer.problem = textOf(*problem);
                answer.children.push_back(firstChild());
            } else {
                ProfileBook book(store);
                const QString changeProblem = change ? change(book) : QString();
                answer = listOf(book);
                if (!changeProblem.isEmpty()) {
                    answer.problem = changeProblem;
                }
            }
        }
        deliver(mailbox, ticket, std::move(answer), done);
    };
    if (const auto noThread = Worker::runAlone("kutyapik-childs", ask)) {
        ChildList answer;
        answer.problem =
            QString::fromStdString("no thread to read the children on (" + *noThread + ")");
        answer.children.push_back(firstChild());
        deliver(mailbox_, ticket, std::move(answer), done);
    }
}

void ProfileRoster::list(Listed done) {
    run({}, false, std::move(done));
}

void ProfileRoster::add(const QString& name, int picture, Listed done) {
    run(
        [name, picture](ProfileBook& book) {
            auto added = book.add(name, picture);
            const auto* problem = std::get_if<StoreProblem>(&added);
            return problem == nullptr ? QString() : textOf(*problem);
        },
        true, std::move(done));
}

void ProfileRoster::rename(std::int64_t id, const QString& name, Listed done) {
    run(
        [id, name](ProfileBook& book) {
            const auto problem = book.rename(id, name);
            return problem ? textOf(*problem) : QString();
        },
        true, std::move(done));
}

void ProfileRoster::setPicture(std::int64_t id, int picture, Listed done) {
    run(
        [id, picture](ProfileBook& book) {
            const auto problem = book.setPicture(id, picture);
            return problem ? textOf(*problem) : QString();
        },
        true, std::move(done));
}

void ProfileRoster::remove(std::int64_t id, Listed done) {
    run(
        [id](ProfileBook& book) {
            const auto problem = book.remove(id);
            return problem ? textOf(*problem) : QString();
        },
        true, std::move(done));
}

void ProfileRoster::rowsOf(std::int64_t id, std::function<void(std::optional<std::int64_t>)> done) {
    auto rows = std::make_shared<std::optional<std::int64_t>>();
    run(
        [id, rows](ProfileBook& book) {
            auto found = book.rowsOf(id);
            if (const auto* count = std::get_if<std::int64_t>(&found)) {
                *rows = *count;
                return QString();
            }
            return textOf(std::get<StoreProblem>(found));
        },
        false,
        [rows, done = std::move(done)](const ChildList&) {
            if (done) {
                done(*rows);
            }
        },
        false);
}

}  // namespace kutyapik
