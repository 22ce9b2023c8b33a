// The children of a record: added, renamed, given a picture, listed and removed with exactly their
// rows and tallies; names shown safely whatever they hold, and a hostile record read bounded.

#include <gtest/gtest.h>

#include <QString>
#include <filesystem>
#include <string>
#include <variant>
#include <vector>

#include "profile_book.h"
#include "progress_report.h"
#include "record_peek.h"
#include "record_store.h"
#include "temp_folder.h"

namespace kutyapik {
namespace {

using testing::Peek;
using testing::TempFolder;

constexpr std::int64_t kNoon = 1'781'265'600'000;  // 2026-06-12 12:00 UTC
constexpr std::int64_t kDayMs = 86'400'000;

// Takes the result by value so that it can be moved out. A problem becomes a failure that does not
// stop the test, and the caller goes on with T{}: 0 for an id, an empty list for a list.
template <typename T>
T valueOf(std::variant<T, StoreProblem> result) {
    if (const auto* problem = std::get_if<StoreProblem>(&result)) {
        ADD_FAILURE() << problem->text;
        return T{};
    }
    return std::get<T>(std::move(result));
}

class ProfileBookTest : public ::testing::Test {
protected:
    // An open that succeeds returns no problem, hence the ASSERT_FALSE. A fatal failure here keeps
    // the test's body from running on a closed store.
    void SetUp() override { ASSERT_FALSE(store_.open(RecordStore::Access::ReadWrite)); }

    // `count` rows of the child `profile`, over three days, saved, missed and never steered.
    void play(std::int64_t profile, int count) {
        // n % 3 picks both the outcome and the day, so each outcome has a day of its own: with 7
        // rows, n = 0, 3, 6 are saved today, 1 and 4 missed yesterday, 2 and 5 never steered the
        // day before.
        for (int n = 0; n < count; ++n) {
            CharacterRow row;
            row.number = n % 10;
            // The child's id goes into the sum, so the children play different sums and a tally
            // put down to the wrong child shows.
            row.operand = profile;
            row.answer = row.number + row.operand;
            row.outcome = static_cast<Outcome>(n % 3);
            row.answerMs = 800 + n * 300;
            row.ghostPassed =
                row.outcome == Outcome::Missed ? std::optional(row.answer + 1) : std::nullopt;
            // A failure here leaves play() but not the test that called it.
            ASSERT_FALSE(store_.add(row, kNoon - (n % 3) * kDayMs, profile));
        }
    }
    // What the record holds for the child `profile`: its rows and its four tallies.
    QString heldBy(std::int64_t profile) {
        // Reads the file by its path, past the store and the book under test.
        Peek peek(path_);
        const QString where = QStringLiteral(" WHERE profile = %1").arg(profile);
        // Five queries with four separators between them: a child with nothing left reads as
        // exactly "\n#\n#\n#\n#".
        return peek.rows("SELECT * FROM characters" + where + " ORDER BY id") + "\n#" +
               peek.rows("SELECT * FROM day_tallies" + where) + "\n#" +
               peek.rows("SELECT * FROM sum_tallies" + where) + "\n#" +
               peek.rows("SELECT * FROM answer_tallies" + where) + "\n#" +
               peek.rows("SELECT * FROM answer_time_tallies" + where);
    }

    // The order of these four matters: each is built from the one before it, and they are
    // destroyed in reverse, so the store is gone before its folder is.
    TempFolder folder_;
    QString path_ = QString::fromStdString((folder_.path() / "kutyapik.sqlite").string());
    RecordStore store_{path_};
    ProfileBook book_{store_};
};

TEST_F(ProfileBookTest, aNewRecordHasTheFirstProfileAndKeepsWhatIsAddedRenamedAndPictured) {
    EXPECT_EQ(valueOf(book_.list()), (std::vector<ProfileRow>{{1, "", 0}}));
    EXPECT_EQ(valueOf(book_.add(QStringLiteral("Anna"), 3)), 2);
    EXPECT_EQ(valueOf(book_.add(QStringLiteral("  Bence\t"), 2000)), 3);
    // No problem returned means the rename was done; the run of spaces inside the name is stored
    // as one.
    EXPECT_FALSE(book_.rename(2, QStringLiteral("Anna   Maria")));
    EXPECT_FALSE(book_.rename(1, QStringLiteral("Dóra")));
    EXPECT_FALSE(book_.setPicture(3, 7));
    // A picture below the range is taken, not refused, and lists as 0.
    EXPECT_FALSE(book_.setPicture(1, -4));
    EXPECT_EQ(valueOf(book_.list()),
              (std::vector<ProfileRow>{{1, "Dóra", 0}, {2, "Anna Maria", 3}, {3, "Bence", 7}}));
    // What is stored is the shown form, not only what is read back.
    EXPECT_EQ(Peek(path_).rows(QStringLiteral("SELECT name FROM profiles WHERE id = 3")), "Bence");
    // An id that is not there is a problem for both calls, and neither may create the row: the
    // list stays at three.
    EXPECT_TRUE(book_.rename(9, QStringLiteral("Nobody")));
    EXPECT_TRUE(book_.setPicture(9, 1));
    EXPECT_EQ(valueOf(book_.list()).size(), 3u);
}

TEST_F(ProfileBookTest, removingAProfileTakesExactlyItsRowsAndTalliesAndNeverTheLastOne) {
    ASSERT_EQ(valueOf(book_.add(QStringLiteral("Anna"), 1)), 2);
    ASSERT_EQ(valueOf(book_.add(QStringLiteral("Bence"), 2)), 3);
    // Three different counts, so that rows counted for the wrong child cannot pass unnoticed.
    play(1, 7);
    play(2, 11);
    play(3, 5);
    EXPECT_EQ(valueOf(book_.rowsOf(1)), 7);
    EXPECT_EQ(valueOf(book_.rowsOf(2)), 11);
    EXPECT_EQ(valueOf(book_.rowsOf(42)), 0);
    const QString first = heldBy(1);
    const QString third = heldBy(3);
    // Without this, the check for emptiness after the removal would also pass if nothing had ever
    // been written.
    ASSERT_NE(heldBy(2), "\n#\n#\n#\n#");

    // Removing an unknown child is a problem, while counting its rows above is simply 0.
    EXPECT_TRUE(book_.remove(42));
    EXPECT_EQ(valueOf(book_.rowsOf(2)), 11);
    EXPECT_FALSE(book_.remove(2));
    EXPECT_EQ(heldBy(2), "\n#\n#\n#\n#");
    EXPECT_EQ(heldBy(1), first);
    EXPECT_EQ(heldBy(3), third);
    EXPECT_EQ(valueOf(book_.list()), (std::vector<ProfileRow>{{1, "", 0}, {3, "Bence", 2}}));

    // The first profile may go like any other while another remains; what is refused is removing
    // the last one, whatever its id.
    EXPECT_FALSE(book_.remove(1));
    const auto last = book_.remove(3);
    ASSERT_TRUE(last);
    // The text must give the reason, so that some other failure is not taken for the refusal.
    EXPECT_NE(last->text.find("last"), std::string::npos) << last->text;
    EXPECT_EQ(heldBy(3), third);
    EXPECT_EQ(valueOf(book_.list()), (std::vector<ProfileRow>{{3, "Bence", 2}}));
    // The refusal left no transaction open: the store still writes.
    EXPECT_FALSE(store_.add(CharacterRow{}, kNoon, 3));
}

// Before the game has written to a record of layout 2, reading it shows its one child, while the
// report still asks for the game to bring it up to date first; nothing is changed by reading.
TEST(ProfileBook, aLayoutTwoRecordReadOnlyHasTheFirstProfile) {
    TempFolder folder;
    const QString path = QString::fromStdString((folder.path() / "kutyapik.sqlite").string());
    {
        Peek peek(path);
        // The statements of layout 1 run before those of layout 2, which build on them. The scope
        // closes this connection before the store opens the file.
        for (const int layout : {1, 2}) {
            for (const QString& statement : layoutStatements(layout)) {
                ASSERT_TRUE(peek.exec(statement)) << statement.toStdString();
            }
        }
    }
    {
        RecordStore store(path);
        ASSERT_FALSE(store.open(RecordStore::Access::ReadOnly));
        EXPECT_EQ(store.layout(), 2);
        ProfileBook book(store);
        EXPECT_EQ(valueOf(book.list()), (std::vector<ProfileRow>{{kFirstProfile, "", 0}}));
        EXPECT_TRUE(std::holds_alternative<StoreProblem>(book.add(QStringLiteral("Anna"), 0)));
    }
    // The third argument is today as days since 1970-01-01; 20'000 is a day in October 2024.
    const ProgressReport report = readProgressReport(path, ReportSpan::Everything, 20'000);
    EXPECT_NE(report.problem.toStdString().find("older version"), std::string::npos)
        << report.problem.toStdString();
    EXPECT_EQ(Peek(path).value(QStringLiteral("PRAGMA user_version")).toInt(), 2);
}

// One case: `what` labels a failure and also becomes the test's name, so it must differ from case
// to case.
struct ShownName {
    const char* what;
    QString raw;
    QString shown;
};

QString repeated(const QString& text, int times) {
    return text.repeated(times);
}

class ShownProfileName : public ::testing::TestWithParam<ShownName> {};

TEST_P(ShownProfileName, isSafeToShowAndBounded) {
    const QString shown = shownProfileName(GetParam().raw);
    EXPECT_EQ(shown, GetParam().shown) << GetParam().what;
    // Counts code points, not UTF-16 units: forty emoji are 80 units but 40 characters.
    EXPECT_LE(shown.toUcs4().size(), ProfileBook::kLongestName);
    // A high surrogate at the end would be a pair cut in half. back() must not be called on an
    // empty string, hence the test before it.
    EXPECT_FALSE(shown.isEmpty() ? false : shown.back().isHighSurrogate()) << GetParam().what;
}

const QString kGrin = QString::fromUcs4(U"\U0001F600", 1);

// Line breaks and tabs vanish without leaving a space, while runs of spaces become one. In "a
// space at the cut" the fortieth character would be the space, so 39 remain; in "10 MB" thirteen
// "ab " make 39 and one "a" fills the 40. UTF-16 texts with a NUL or lone surrogates are given
// their length, and the split literal keeps "b" from being read as a hex digit of the escape.
INSTANTIATE_TEST_SUITE_P(
    Names, ShownProfileName,
    ::testing::Values(
        ShownName{"plain", QStringLiteral("Anna"), QStringLiteral("Anna")},
        ShownName{"whitespace runs", QStringLiteral("  Anna \u00a0 Maria  "),
                  QStringLiteral("Anna Maria")},
        ShownName{"line breaks and tabs", QStringLiteral("An\nna\r\n\tB\u2028e\u2029n"),
                  QStringLiteral("AnnaBen")},
        ShownName{"SQL", QStringLiteral("x'); DROP TABLE characters; --"),
                  QStringLiteral("x'); DROP TABLE characters; --")},
        ShownName{"bidi overrides and marks",
                  QStringLiteral("\u202eevil\u202c\u200f\u2066a\u2069\u200e\u061c"),
                  QStringLiteral("evila")},
        ShownName{"NUL and controls", QString::fromUtf16(u"A\0B\u0001C\u007f\u0085D", 8),
                  QStringLiteral("ABCD")},
        ShownName{"format, private, unassigned",
                  QStringLiteral("a\u200bb\ufeffc\ue000d\u0378e\uffff"), QStringLiteral("abcde")},
        ShownName{"lone surrogates",
                  QString::fromUtf16(u"a\xd800"
                                     u"b\xdc00",
                                     4),
                  QStringLiteral("ab")},
        ShownName{"41 characters", repeated(QStringLiteral("x"), 41), repeated("x", 40)},
        ShownName{"a pair at the cut", repeated("a", 39) + kGrin + kGrin,
                  repeated("a", 39) + kGrin},
        ShownName{"emoji only", repeated(kGrin, 50), repeated(kGrin, 40)},
        ShownName{"a space at the cut", repeated("a", 39) + " b", repeated("a", 39)},
        ShownName{"nothing to show", QStringLiteral(" \u202e\n "), QString()},
        ShownName{"10 MB", repeated(QStringLiteral("\u202eab "), 2'500'000),
                  repeated(QStringLiteral("ab "), 13) + "a"}),
    [](const auto& caseInfo) {
        // GoogleTest takes only letters, digits and underscores in these names: "41 characters"
        // becomes "41_characters".
        std::string name;
        for (const char c : std::string(caseInfo.param.what)) {
            // The cast is needed because isalnum is undefined for a negative char.
            name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        }
        return name;
    });

// A record made to hurt: ten thousand profiles, a name of 10 MB, names of controls and bidi
// overrides, a name that is no text, pictures out of range or no number at all.
TEST_F(ProfileBookTest, aHostileRecordIsListedBoundedAndSafe) {
    {
        Peek peek(path_);
        // Starts at id 2 because a new record already holds profile 1; with it the ids run from 1
        // to 10000.
        ASSERT_TRUE(peek.exec(QStringLiteral(
            "WITH RECURSIVE n(i) AS (SELECT 2 UNION ALL SELECT i + 1 FROM n WHERE i < 10000) "
            "INSERT INTO profiles (id, name, picture) SELECT i, 'child ' || i, i FROM n")));
        // Five million zero bytes are ten million hex digits, and each "00" becomes "ab".
        ASSERT_TRUE(peek.exec(
            QStringLiteral("UPDATE profiles SET name = replace(hex(zeroblob(5000000)), '00', 'ab') "
                           "WHERE id = 2")));
        ASSERT_TRUE(peek.exec(QStringLiteral(
            "UPDATE profiles SET name = char(0x202e) || 'li' || char(10) || char(0) || 've', "
            "picture = 'x' WHERE id = 3")));
        ASSERT_TRUE(peek.exec(
            QStringLiteral("UPDATE profiles SET name = x'00ff41fe', picture = 2.5 WHERE id = 4")));
        ASSERT_TRUE(peek.exec(QStringLiteral("UPDATE profiles SET picture = -1 WHERE id = 5")));
    }
    const std::vector<ProfileRow> profiles = valueOf(book_.list());
    // Fatal, because the fixed indexes below, up to 63, need a full list.
    ASSERT_EQ(profiles.size(), static_cast<std::size_t>(ProfileBook::kMostProfiles));
    for (std::size_t n = 0; n < profiles.size(); ++n) {
        EXPECT_EQ(profiles[n].id, static_cast<std::int64_t>(n + 1));
        // Cleaning a name that is already clean changes nothing, so equality shows that list() had
        // cleaned it.
        EXPECT_EQ(profiles[n].name, shownProfileName(profiles[n].name));
        EXPECT_GE(profiles[n].picture, 0);
        EXPECT_LE(profiles[n].picture, ProfileBook::kMostPicture);
    }
    // profiles[n] is id n + 1, so this is the 10 MB name of id 2, cut to 40 characters.
    EXPECT_EQ(profiles[1].name, repeated("ab", 20));
    // SQLite's text functions end a text at a NUL: either way, nothing of the controls is left.
    EXPECT_TRUE(profiles[2].name == "live" || profiles[2].name == "li")
        << profiles[2].name.toStdString();
    EXPECT_EQ(profiles[2].picture, 0);
    EXPECT_EQ(profiles[4].picture, 0);
    // An ordinary row among the hostile ones comes through unchanged.
    EXPECT_EQ(profiles[63], (ProfileRow{64, "child 64", 64}));
    // A record that lists only kMostProfiles takes no more.
    EXPECT_TRUE(std::holds_alternative<StoreProblem>(book_.add(QStringLiteral("one more"), 0)));
}

}  // namespace
}  // namespace kutyapik
