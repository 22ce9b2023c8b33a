/*
 * A request changes the public fields before it returns; only its callback can wait, in a
 * first-in, first-out queue. List answers are built when the callback runs, so after two deferred
 * adds the first answer already holds both children. Queued list answers refer back to the keeper,
 * which must outlive them.
 */
#pragma once

// The children kept in memory, for the windows that ask a keeper for them: answers at once, or,
// with `deferred`, when answer() is called, as a keeper on threads of its own answers later.

#include <QString>
#include <algorithm>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "children.h"

namespace kutyapik::testing {

class FakeChildrenKeeper final : public ChildrenKeeper {
public:
    std::vector<Child> children;
    std::map<std::int64_t, std::int64_t> rows;
    // Goes out beside the children in list answers; setting it does not stop a change from being
    // made.
    QString problem;
    bool deferred = false;
    std::deque<std::function<void()>> pending;
    std::int64_t nextId = 100;
    int removals = 0;
    int lists = 0;

    void answer() {
        while (!pending.empty()) {
            // Taken off the queue before it runs, so a callback may ask again: a request it defers
            // is answered in this same loop.
            auto next = std::move(pending.front());
            pending.pop_front();
            next();
        }
    }

    void list(Listed done) override {
        ++lists;
        reply(std::move(done));
    }
    void add(const QString& name, int picture, Listed done) override {
        children.push_back({nextId++, name, picture});
        reply(std::move(done));
    }
    void rename(std::int64_t id, const QString& name, Listed done) override {
        find(id).name = name;
        reply(std::move(done));
    }
    void setPicture(std::int64_t id, int picture, Listed done) override {
        find(id).picture = picture;
        reply(std::move(done));
    }
    void remove(std::int64_t id, Listed done) override {
        ++removals;
        std::erase_if(children, [id](const Child& child) { return child.id == id; });
        reply(std::move(done));
    }
    void rowsOf(std::int64_t id, std::function<void(std::optional<std::int64_t>)> done) override {
        // Looked up at the request, not at the answer. An id without an entry gives nullopt,
        // distinct from a count of 0.
        const std::optional<std::int64_t> count =
            rows.count(id) != 0 ? std::optional(rows[id]) : std::nullopt;
        later([done = std::move(done), count] { done(count); });
    }

private:
    // The id must be among the children.
    Child& find(std::int64_t id) {
        return *std::find_if(children.begin(), children.end(),
                             [id](const Child& child) { return child.id == id; });
    }
    void reply(Listed done) {
        later([this, done = std::move(done)] { done(ChildList{children, problem}); });
    }
    void later(std::function<void()> call) {
        if (deferred) {
            pending.push_back(std::move(call));
        } else {
            call();
        }
    }
};

}  // namespace kutyapik::testing
