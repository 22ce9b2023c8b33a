#pragma once

// The children as the record of play keeps them (profile_book.h), read and changed on threads of
// their own: the record is a file anyone may have put anything in, and a lock held by another
// program or a migration of a year of play must not hold the window up. Answers come back on the
// window's thread; one given when the roster is gone, or after a newer one was asked for, is
// dropped.
//
// Without a record (none asked for, or no data folder), or before the first game wrote one, there
// is the one child there always is.

#include <QObject>
#include <QString>
#include <memory>
#include <mutex>

#include "children.h"

namespace kutyapik {

class ProfileRoster final : public ChildrenKeeper {
public:
    // `receiver` lives on the window's thread. `recordPath` empty: no record.
    ProfileRoster(QObject& receiver, QString recordPath);
    ~ProfileRoster() override;
    ProfileRoster(const ProfileRoster&) = delete;
    ProfileRoster& operator=(const ProfileRoster&) = delete;

    // The child there is before any profile is added.
    static Child firstChild();

    void list(Listed done) override;
    void add(const QString& name, int picture, Listed done) override;
    void rename(std::int64_t id, const QString& name, Listed done) override;
    void setPicture(std::int64_t id, int picture, Listed done) override;
    void remove(std::int64_t id, Listed done) override;
    void rowsOf(std::int64_t id, std::function<void(std::optional<std::int64_t>)> done) override;

    struct Mailbox {
        std::mutex mutex;
        QObject* receiver = nullptr;
        int latest = 0;
    };

private:
    // A change, made on a thread of its own with the record open for writing; nothing to change
    // is a reading.
    using Change = std::function<QString(class ProfileBook&)>;
    // `latestOnly`: the answer is dropped when a newer question was asked meanwhile.
    void run(Change change, bool writes, Listed done, bool latestOnly = true);

    std::shared_ptr<Mailbox> mailbox_;
    QString path_;
};

}  // namespace kutyapik
