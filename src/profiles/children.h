#pragma once

// The children who play on this user account, as the game's windows ask for them: each with a
// profile in the record of play, its name as a parent gave it (may be empty) and its picture, by
// which a child who cannot read finds itself. Where they are kept, and on which thread, is the
// keeper's business: every answer comes back later, on the window's thread.

#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace kutyapik {

struct Child {
    std::int64_t id = 0;  // the profile's number in the record; never shown
    QString name;         // shown as it is, never interpreted; may be empty
    int picture = 0;      // an index into faceNames(), taken modulo its size
    friend bool operator==(const Child&, const Child&) = default;
};

// The children as last read, or why they could not be: a record that cannot be read plays as the
// one child there always is.
struct ChildList {
    std::vector<Child> children;
    QString problem;  // empty when read
};

class ChildrenKeeper {
public:
    using Listed = std::function<void(const ChildList&)>;
    virtual ~ChildrenKeeper() = default;

    // Each call answers, later and on the window's thread, with the list as it is after the
    // change (or as it was, with the problem, when the change could not be made).
    virtual void list(Listed done) = 0;
    virtual void add(const QString& name, int picture, Listed done) = 0;
    virtual void rename(std::int64_t id, const QString& name, Listed done) = 0;
    virtual void setPicture(std::int64_t id, int picture, Listed done) = 0;
    // Removes the child and every row of the record that goes with it; never the last child.
    virtual void remove(std::int64_t id, Listed done) = 0;
    // How many rows of the record go with the child; nothing when they cannot be counted.
    virtual void rowsOf(std::int64_t id, std::function<void(std::optional<std::int64_t>)> done) = 0;
};

}  // namespace kutyapik
