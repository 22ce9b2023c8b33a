#pragma once

// The children who play on this machine, as the record of play keeps them: a name and a picture
// each, and every row of the record under one of them. Used on the thread that opened the store,
// as the store is; nothing here is read unbounded, whatever the file holds.

#include <QString>
#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

#include "profile_id.h"
#include "record_store.h"

namespace kutyapik {

struct ProfileRow {
    std::int64_t id = 0;
    QString name;  // as it may be shown (shownProfileName)
    int picture = 0;

    friend bool operator==(const ProfileRow&, const ProfileRow&) = default;
};

class ProfileBook {
public:
    explicit ProfileBook(RecordStore& store);

    static constexpr int kLongestName = 40;   // characters (code points) kept of a name
    static constexpr int kMostProfiles = 64;  // read at most; more are left out
    static constexpr int kMostPicture = 999;  // pictures are numbered 0 .. kMostPicture
    // What a name is read as at most: enough for kLongestName code points after what is removed
    // in most names, and never a hostile file's megabytes.
    static constexpr int kNameReadAtMost = 200;

    // In id order, kMostProfiles at most; a record with no profiles table yet (layout 2, read
    // only) gives the one first profile {1, "", 0}. A picture out of range is read as 0.
    std::variant<std::vector<ProfileRow>, StoreProblem> list();
    // Adds a profile with the name as it may be shown; its new id. Refused once the record holds
    // kMostProfiles, which is all a list shows.
    std::variant<std::int64_t, StoreProblem> add(const QString& name, int picture);
    std::optional<StoreProblem> rename(std::int64_t id, const QString& name);
    // A picture out of range is kept as 0.
    std::optional<StoreProblem> setPicture(std::int64_t id, int picture);
    // Rows of the record that go with the profile (what removing it would take away).
    std::variant<std::int64_t, StoreProblem> rowsOf(std::int64_t id);
    // Removes the profile, its rows and its tallies in one transaction; the last profile left is
    // never removed (a StoreProblem says so).
    std::optional<StoreProblem> remove(std::int64_t id);

private:
    RecordStore& store_;
};

// A name as it may be shown: control and format characters (Unicode categories Cc, Cf — bidi
// marks and overrides included — Cs, Co, Cn) and line breaks removed, whitespace runs made one
// space, trimmed, cut to ProfileBook::kLongestName code points without splitting a surrogate pair.
QString shownProfileName(const QString& raw);

}  // namespace kutyapik
