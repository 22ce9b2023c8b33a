// The record file: made where it is missing, brought up from the first layout, refused when it
// is no file of ours, and written through the writer's thread with every row committed.

#include <gtest/gtest.h>

#include <QDateTime>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <map>
#include <optional>
#include <sstream>
#include <thread>
#include <utility>

#include "failing_thread_start.h"
#include "kept_rows.h"
#include "problem_report.h"
#include "progress_report.h"
#include "record_peek.h"
#include "record_store.h"
#include "record_writer.h"
#include "temp_folder.h"

namespace kutyapik {
namespace {

using testing::Peek;
using testing::TempFolder;

// Goes through path.string() and reads those bytes as UTF-8, so the Qt and the std::filesystem
// calls of a test name the same file.
QString qPath(const std::filesystem::path& path) {
    return QString::fromStdString(path.string());
}

// The missed subtraction 13 − 6 = 7, passed by a ghost of 8. The field seen is left at its
// default, and the first test expects that to be stored as 1. Tests lean on these numbers in their
// expected strings, so a change here has to be carried through to them.
CharacterRow sampleRow() {
    CharacterRow row;
    row.mode = PlayMode::Subtraction;
    row.operand = 6;
    row.number = 13;
    row.answer = 7;
    row.outcome = Outcome::Missed;
    row.ghostPassed = 8;
    row.steered = true;
    row.flightMs = 17'340;
    return row;
}

// Given in milliseconds since 1970. The day it falls on depends on the time zone of the machine,
// so expected days are worked out with localDayOf and not written as numbers.
constexpr std::int64_t kNoon = 1'781'265'600'000;  // 2026-06-12 12:00 UTC

TEST(RecordStore, aMissingFolderAndFileAreMadeInWriteAheadLogModeInThisVersionsLayout) {
    TempFolder folder;
    const QString path = qPath(folder.path() / "data" / "kutyapik" / "kutyapik.sqlite");
    {
        RecordStore store(path);
        ASSERT_FALSE(store.open(RecordStore::Access::ReadWrite));
        ASSERT_FALSE(store.add(sampleRow(), kNoon));
    }
    Peek peek(path);
    EXPECT_EQ(peek.value(QStringLiteral("PRAGMA journal_mode")).toString(), "wal");
    EXPECT_EQ(peek.value(QStringLiteral("PRAGMA user_version")).toInt(), RecordStore::kLayout);
    EXPECT_EQ(peek.value(QStringLiteral("SELECT number || ' ' || operand || ' ' || answer || ' ' "
                                        "|| outcome || ' ' || ghost_passed || ' ' || steered || "
                                        "' ' || seen || ' ' || flight_ms || ' ' || mode || ' ' "
                                        "|| ended_at FROM characters"))
                  .toString(),
              "13 6 7 1 8 1 1 17340 1 1781265600000");
    EXPECT_EQ(peek.value(QStringLiteral("SELECT local_day FROM characters")).toLongLong(),
              localDayOf(kNoon));
}

// The layout the first version of the record kept, before the calendar day and the index.
constexpr const char* kFirstLayout[] = {
    "CREATE TABLE characters (id INTEGER PRIMARY KEY, ended_at INTEGER NOT NULL, mode INTEGER NOT "
    "NULL, operand INTEGER NOT NULL, number INTEGER NOT NULL, answer INTEGER NOT NULL, outcome "
    "INTEGER NOT NULL, ghost_passed INTEGER, steered INTEGER NOT NULL, seen INTEGER NOT NULL, "
    "flight_ms INTEGER NOT NULL)",
    "INSERT INTO characters VALUES (1, 1781265600000, 0, 6, 7, 13, 1, 12, 1, 1, 9000)",
    "INSERT INTO characters VALUES (2, 1781352000000, 0, 1, 2, 3, 0, NULL, 0, 1, 15000)",
    "PRAGMA user_version = 1",
};

TEST(RecordStore, aFileInTheFirstLayoutIsBroughtUpToDateKeepingEveryRow) {
    TempFolder folder;
    const QString path = qPath(folder.path() / "kutyapik.sqlite");
    {
        Peek peek(path);
        for (const char* statement : kFirstLayout) {
            ASSERT_TRUE(peek.exec(QString::fromUtf8(statement))) << statement;
        }
    }
    {
        RecordStore store(path);
        const auto problem = store.open(RecordStore::Access::ReadWrite);
        ASSERT_FALSE(problem) << problem->text;
        ASSERT_FALSE(store.add(sampleRow(), kNoon));
    }
    Peek peek(path);
    EXPECT_EQ(peek.value(QStringLiteral("PRAGMA user_version")).toInt(), RecordStore::kLayout);
    EXPECT_EQ(peek.value(QStringLiteral("SELECT COUNT(*) FROM characters")).toInt(), 3);
    EXPECT_EQ(peek.value(QStringLiteral("SELECT group_concat(local_day) FROM (SELECT local_day "
                                        "FROM characters ORDER BY id)"))
                  .toString(),
              QStringLiteral("%1,%2,%1").arg(localDayOf(kNoon)).arg(localDayOf(1'781'352'000'000)));
    // The report's tallies hold the rows from before as well as the one added since.
    EXPECT_EQ(
        peek.value(QStringLiteral("SELECT group_concat(local_day || ':' || saved || '/' || "
                                  "lost) FROM day_tallies"))
            .toString(),
        QStringLiteral("%1:0/2,%2:1/0").arg(localDayOf(kNoon)).arg(localDayOf(1'781'352'000'000)));
    EXPECT_EQ(peek.value(QStringLiteral("SELECT group_concat(number || '+' || operand || ':' || "
                                        "played || '/' || missed) FROM sum_tallies"))
                  .toString(),
              "2+1:1/0,7+6:1/1,13+6:1/1");
    // Read as the report reads it: the migrated file is this version's file.
    RecordStore reader(path);
    EXPECT_FALSE(reader.open(RecordStore::Access::ReadOnly));
}

// An answer time is kept as given, or as nothing; the day's tally of answer times takes it only
// from a row that counts towards its sum, in tenths of a second, a minute and more as 600.
// Guards against a lost or invented time, a time tallied for a character the child never
// answered (hidden, replaced, never steered, judged on no sum), and a tally in the wrong unit.
struct TimedRow {
    const char* name;
    std::optional<std::int64_t> answerMs;
    Outcome outcome;
    bool seen;
    int answer;                  // 7 is the sum's own; 0 is ghost 0, no sum
    std::optional<int> tallied;  // the tenths it lands on
};
constexpr TimedRow kTimedRows[] = {
    {"saved", 2'345, Outcome::Saved, true, 7, 23},
    {"missed", 999, Outcome::Missed, true, 7, 9},
    {"under a tenth", 99, Outcome::Saved, true, 7, 0},
    {"just under a minute", 59'999, Outcome::Saved, true, 7, 599},
    {"a minute", 60'000, Outcome::Missed, true, 7, 600},
    {"long past a minute", 7'200'000, Outcome::Saved, true, 7, 600},
    {"untimed", std::nullopt, Outcome::Saved, true, 7, std::nullopt},
    {"never steered", 3'000, Outcome::NeverSteered, true, 7, std::nullopt},
    {"replaced", 3'100, Outcome::Replaced, true, 7, std::nullopt},
    {"hidden", 3'200, Outcome::Saved, false, 7, std::nullopt},
    {"on ghost 0", 3'300, Outcome::Missed, true, 0, std::nullopt},
};

TEST(RecordStore, anAnswerTimeIsKeptAsGivenAndTalliedOnlyForARowCountingTowardsItsSum) {
    TempFolder folder;
    const QString path = qPath(folder.path() / "kutyapik.sqlite");
    QStringList kept;
    std::map<int, int> tallied;
    {
        RecordStore store(path);
        ASSERT_FALSE(store.open(RecordStore::Access::ReadWrite));
        for (const TimedRow& timed : kTimedRows) {
            CharacterRow row = sampleRow();
            row.answerMs = timed.answerMs;
            row.outcome = timed.outcome;
            row.seen = timed.seen;
            row.answer = timed.answer;
            ASSERT_FALSE(store.add(row, kNoon)) << timed.name;
            kept << (timed.answerMs ? QString::number(*timed.answerMs) : QStringLiteral("NULL"));
            if (timed.tallied) {
                ++tallied[*timed.tallied];
            }
        }
    }
    QStringList expected;
    for (const auto& [tenths, times] : tallied) {
        expected << QStringLiteral("1|%1|%2|%3").arg(localDayOf(kNoon)).arg(tenths).arg(times);
    }
    Peek peek(path);
    EXPECT_EQ(
        peek.rows(QStringLiteral("SELECT coalesce(answer_ms, 'NULL') FROM characters ORDER BY id")),
        kept.join(u'\n'));
    EXPECT_EQ(peek.rows(QStringLiteral("SELECT * FROM answer_time_tallies ORDER BY 1, 2, 3")),
              expected.join(u'\n'));
}

// Uses EXPECT for each list, so one run shows every list that differs. The count of days after
// today is not compared here; the caller checks it separately.
void expectSameTallies(const ProgressTallies& found, const ProgressTallies& expected) {
    EXPECT_EQ(found.days, expected.days);
    EXPECT_EQ(found.mostMissed, expected.mostMissed);
    EXPECT_EQ(found.neverMissed, expected.neverMissed);
    EXPECT_EQ(found.operands, expected.operands);
}

// An older file, as the game kept it: made by the program's own layout files, its rows put in
// through that layout's triggers; from layout 3 on, every other row is the second child's.
struct OlderRow {
    // Stored as plain numbers: mode 0 adds and 1 subtracts, outcome 0 is saved and 1 missed.
    int mode, operand, number, answer, outcome;
    // Without a value the column is written as NULL.
    std::optional<int> ghost;
    int seen;
    // Counted back from kNoon; a negative number puts the row after today.
    int daysAgo;
};
constexpr OlderRow kOlderRows[] = {
    {0, 6, 7, 13, 0, std::nullopt, 1, 0},
    {0, 6, 7, 13, 1, 12, 1, 0},
    {0, 6, 7, 13, 1, 12, 1, 1},
    {0, 6, 7, 13, 1, 14, 1, 2},
    {1, 3, 9, 6, 2, 4, 1, 0},  // never steered: the only subtraction kept on its sum
    {1, 3, 9, 6, 0, std::nullopt, 0, 1},
    {1, 3, 9, 6, 3, std::nullopt, 1, 1},
    {0, 2, 5, 7, 0, std::nullopt, 1, 400},
    {1, 9, 4, 0, 1, 0, 1, 0},
    {0, 1, 1, 2, 0, std::nullopt, 1, -3},
    {0, 6, 7, 13, 2, 9, 1, 0},
};

std::int64_t profileOf(std::size_t index, int layout) {
    return layout >= 3 ? 1 + static_cast<std::int64_t>(index % 2) : kFirstProfile;
}

CharacterRow characterOf(const OlderRow& r) {
    CharacterRow row;
    row.mode = static_cast<PlayMode>(r.mode);
    row.operand = r.operand;
    row.number = r.number;
    row.answer = r.answer;
    row.outcome = static_cast<Outcome>(r.outcome);
    row.ghostPassed = r.ghost;
    row.steered = true;
    row.seen = r.seen == 1;
    row.flightMs = 9000;
    return row;
}

// Every tally of every child, as the report reads them.
QString talliesOf(const QString& path) {
    Peek peek(path);
    return peek.rows(QStringLiteral("SELECT * FROM day_tallies ORDER BY 1, 2")) + "\n#\n" +
           peek.rows(QStringLiteral("SELECT * FROM sum_tallies ORDER BY 1, 2, 3, 4, 5, 6")) +
           "\n#\n" +
           peek.rows(QStringLiteral("SELECT * FROM answer_tallies ORDER BY 1, 2, 3, 4, 5, 6, 7")) +
           "\n#\n" +
           peek.rows(QStringLiteral("SELECT * FROM answer_time_tallies ORDER BY 1, 2, 3"));
}

class OlderRecord : public ::testing::TestWithParam<int> {};

// Layout 2 puts every row under the first profile, layout 4 counts the sums again without the
// characters never steered, layout 5 counts each day's never steered from the rows and knows no
// answer time of them; none changes a row or the days' and answers' tallies. Guards against a
// migration that loses or moves rows, keeps a never-steered character as a wrong answer, counts
// a day's never steered wrong, or leaves its triggers counting the old way: the migrated file's
// tallies must be those of a fresh file that took the same rows.
TEST_P(OlderRecord, isBroughtUpToDateKeepingEveryRowWithTalliesAsAFreshFileKeepsThem) {
    const int layout = GetParam();
    TempFolder folder;
    const QString path = qPath(folder.path() / "kutyapik.sqlite");
    const QString freshPath = qPath(folder.path() / "fresh.sqlite");
    const std::int64_t today = localDayOf(kNoon);
    const QString rowsSql = QStringLiteral(
        "SELECT id, ended_at, mode, operand, number, answer, outcome, ghost_passed, steered, seen, "
        "flight_ms, local_day FROM characters ORDER BY id");
    const QString keptSql[] = {
        QStringLiteral("SELECT local_day, saved, lost FROM day_tallies %1 ORDER BY local_day"),
        QStringLiteral("SELECT mode, number, operand, answer, ghost, local_day, times FROM "
                       "answer_tallies %1 ORDER BY 1, 2, 3, 4, 5, 6")};
    const QString profileWhere = QStringLiteral("WHERE profile = %1");
    const QString subtractionSums =
        QStringLiteral("SELECT COUNT(*) FROM sum_tallies WHERE mode = 1");
    QString rowsBefore;
    QStringList keptBefore;
    {
        RecordStore fresh(freshPath);
        ASSERT_FALSE(fresh.open(RecordStore::Access::ReadWrite));
        Peek peek(path);
        for (int n = 1; n <= layout; ++n) {
            for (const QString& statement : layoutStatements(n)) {
                ASSERT_TRUE(peek.exec(statement)) << statement.toStdString();
            }
        }
        ASSERT_EQ(peek.value(QStringLiteral("PRAGMA user_version")).toInt(), layout);
        for (std::size_t i = 0; i < std::size(kOlderRows); ++i) {
            const OlderRow& r = kOlderRows[i];
            const std::int64_t endedAt = kNoon - r.daysAgo * std::int64_t{86'400'000};
            const std::int64_t profile = profileOf(i, layout);
            ASSERT_TRUE(peek.exec(
                QStringLiteral("INSERT INTO characters (ended_at, mode, operand, number, answer, "
                               "outcome, ghost_passed, steered, seen, flight_ms, local_day%1) "
                               "VALUES (%2, %3, %4, %5, %6, %7, %8, 1, %9, 9000, %10%11)")
                    .arg(layout >= 3 ? QStringLiteral(", profile") : QString())
                    .arg(endedAt)
                    .arg(r.mode)
                    .arg(r.operand)
                    .arg(r.number)
                    .arg(r.answer)
                    .arg(r.outcome)
                    .arg(r.ghost ? QString::number(*r.ghost) : QStringLiteral("NULL"))
                    .arg(r.seen)
                    .arg(localDayOf(endedAt))
                    .arg(layout >= 3 ? QStringLiteral(", %1").arg(profile) : QString())));
            ASSERT_FALSE(fresh.add(characterOf(r), endedAt, profile));
        }
        rowsBefore = peek.rows(rowsSql);
        for (const QString& sql : keptSql) {
            for (const std::int64_t profile : {1, 2}) {
                keptBefore << (layout >= 3    ? peek.rows(sql.arg(profileWhere.arg(profile)))
                               : profile == 1 ? peek.rows(sql.arg(QString()))
                                              : QString());
            }
        }
        // Layout 4 keeps the never steered out of the sums already.
        ASSERT_EQ(peek.value(subtractionSums).toInt(), layout < 4 ? 1 : 0)
            << "no never-steered sum to correct";
    }
    {
        RecordStore store(path);
        const auto problem = store.open(RecordStore::Access::ReadWrite);
        ASSERT_FALSE(problem) << problem->text;
    }
    {
        Peek peek(path);
        EXPECT_EQ(peek.value(QStringLiteral("PRAGMA user_version")).toInt(), RecordStore::kLayout);
        EXPECT_EQ(peek.rows(rowsSql), rowsBefore);
        EXPECT_EQ(peek.value(QStringLiteral(
                                 "SELECT COUNT(*) FROM characters WHERE answer_ms IS NOT NULL"))
                      .toInt(),
                  0);
        EXPECT_EQ(peek.rows(QStringLiteral("SELECT profile, local_day, never_steered FROM "
                                           "day_tallies WHERE never_steered > 0 ORDER BY 1, 2")),
                  QStringLiteral("1|%1|2").arg(today))
            << "both rows never steered are the first child's, today";
        QStringList profiles;
        for (std::size_t i = 0; i < std::size(kOlderRows); ++i) {
            profiles << QString::number(profileOf(i, layout));
        }
        EXPECT_EQ(peek.rows(QStringLiteral("SELECT profile FROM characters ORDER BY id")),
                  profiles.join(u'\n'));
        QStringList keptAfter;
        for (const QString& sql : keptSql) {
            for (const std::int64_t profile : {1, 2}) {
                keptAfter << peek.rows(sql.arg(profileWhere.arg(profile)));
            }
        }
        EXPECT_EQ(keptAfter, keptBefore);
        EXPECT_EQ(peek.value(subtractionSums).toInt(), 0);
    }
    EXPECT_EQ(talliesOf(path), talliesOf(freshPath));
    for (const std::int64_t profile : {kFirstProfile, kEveryProfile}) {
        const ProgressReport report =
            readProgressReport(path, ReportSpan::Everything, today, profile);
        const ProgressReport expected =
            readProgressReport(freshPath, ReportSpan::Everything, today, profile);
        EXPECT_TRUE(report.problem.isEmpty()) << report.problem.toStdString();
        ASSERT_FALSE(expected.mostMissed.empty());
        expectSameTallies(report, expected);
        EXPECT_EQ(report.daysAfterToday, expected.daysAfterToday);
    }
    // The triggers tally the rows that come after by their own profile, and the new way.
    for (const QString& file : {path, freshPath}) {
        RecordStore store(file);
        ASSERT_FALSE(store.open(RecordStore::Access::ReadWrite));
        CharacterRow neverSteered = sampleRow();
        neverSteered.outcome = Outcome::NeverSteered;
        neverSteered.steered = false;
        CharacterRow timed = sampleRow();
        timed.answerMs = 4'200;
        ASSERT_FALSE(store.add(timed, kNoon, 1));
        ASSERT_FALSE(store.add(sampleRow(), kNoon, 2));
        ASSERT_FALSE(store.add(neverSteered, kNoon, 2));
    }
    EXPECT_EQ(talliesOf(path), talliesOf(freshPath));
}

INSTANTIATE_TEST_SUITE_P(Layouts, OlderRecord, ::testing::Values(2, 3, 4), [](const auto& layout) {
    return "layout" + std::to_string(layout.param);
});

// Files the store must not write into: each is refused as it is, and left as it was.
struct RefusedFile {
    // Becomes the last part of the test's name, so it has to be unique and made of letters, digits
    // or underscores.
    const char* name;
    // Puts the thing to be refused at the given path, which does not exist yet when this is
    // called.
    std::function<void(const std::filesystem::path&)> make;
    // A piece of the message that must be found in the problem's text; the rest of the wording is
    // free.
    const char* problem;
};

class RecordStoreRefuses : public ::testing::TestWithParam<RefusedFile> {};

// Notes the kind of the file and, for a plain one, its bytes, then lets the store try to open it
// for writing, and checks that neither has changed.
TEST_P(RecordStoreRefuses, aFileThatIsNoRecordOfOurs) {
    TempFolder folder;
    const auto file = folder.path() / "kutyapik.sqlite";
    GetParam().make(file);
    // symlink_status looks at the link itself. With status the link case would count as the plain
    // file it points to, and a link replaced by a file would go unnoticed.
    const auto before = std::filesystem::symlink_status(file).type();
    std::string bytesBefore;
    if (before == std::filesystem::file_type::regular) {
        QFile read(qPath(file));
        ASSERT_TRUE(read.open(QIODevice::ReadOnly));
        bytesBefore = read.readAll().toStdString();
    }

    RecordStore store(qPath(file));
    const auto problem = store.open(RecordStore::Access::ReadWrite);
    ASSERT_TRUE(problem);
    EXPECT_TRUE(problem->lasting);
    EXPECT_NE(problem->text.find(GetParam().problem), std::string::npos) << problem->text;

    EXPECT_EQ(std::filesystem::symlink_status(file).type(), before);
    if (before == std::filesystem::file_type::regular) {
        QFile read(qPath(file));
        ASSERT_TRUE(read.open(QIODevice::ReadOnly));
        // Compared inside EXPECT_TRUE so that a failure prints the short message and not thousands
        // of bytes twice.
        EXPECT_TRUE(read.readAll().toStdString() == bytesBefore) << "the file was changed";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, RecordStoreRefuses,
    ::testing::Values(
        RefusedFile{"garbage",
                    [](const std::filesystem::path& file) {
                        std::ofstream(file) << std::string(8192, 'x');
                    },
                    "not a database"},
        RefusedFile{
            "newer",
            [](const std::filesystem::path& file) {
                Peek peek(qPath(file));
                peek.exec(QStringLiteral("CREATE TABLE characters (id INTEGER)"));
                peek.exec(QStringLiteral("PRAGMA user_version = %1").arg(RecordStore::kLayout + 1));
            },
            "newer version"},
        RefusedFile{
            "folder",
            [](const std::filesystem::path& file) { std::filesystem::create_directory(file); },
            "not a plain file"},
        RefusedFile{"link",
                    [](const std::filesystem::path& file) {
                        std::ofstream(file.parent_path() / "elsewhere") << "";
                        std::filesystem::create_symlink(file.parent_path() / "elsewhere", file);
                    },
                    "not a plain file"}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

// Rows handed to the writer reach the file, committed, in order; the game's side never waits.
TEST(RecordWriter, everyRowHandedOverIsCommittedInOrder) {
    TempFolder folder;
    const QString path = qPath(folder.path() / "kutyapik.sqlite");
    std::ostringstream said;
    ProblemReport problems(said);
    // Atomic because the writer's thread sets it while the test polls it. Like the clock and the
    // problem report, it is declared before the writer that refers to it and so outlives it.
    std::atomic<std::int64_t> committed = 0;
    std::int64_t clock = kNoon;
    {
        // The clock moves on 1 ms with each reading, which gives the rows different times. The
        // callback stores n and does not add it up, so n has to be the running total for the wait
        // below to reach 50. The limit of 1000 lies far above the rows handed over.
        RecordWriter writer(path, problems,
                            {.utcNow = [&clock] { return clock++; },
                             .committed = [&committed](std::int64_t n) { committed = n; },
                             .retryAfter = std::chrono::milliseconds(5000),
                             .mostWaiting = 1000});
        for (int n = 0; n < 50; ++n) {
            CharacterRow row = sampleRow();
            row.number = n;
            writer.add(row);
        }
        // Commits happen on another thread, so the test polls for them. The deadline turns a
        // writer that is stuck into a failed check after 10 seconds instead of a test that hangs.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (committed < 50 && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        EXPECT_EQ(committed, 50);
        EXPECT_FALSE(writer.problem());
    }
    // Read only after the block has ended the writer, so words said while it shut down would count
    // too and no other thread is still writing to the stream.
    EXPECT_EQ(said.str(), "");
    Peek peek(path);
    // Counts the commas: 49 of them part 50 numbers, one for each row handed over.
    EXPECT_EQ(peek.value(QStringLiteral("SELECT group_concat(number) FROM (SELECT number FROM "
                                        "characters ORDER BY id)"))
                  .toString()
                  .count(u','),
              49);
    // The times run from kNoon to kNoon + 49, which holds only if the clock was read once for each
    // row.
    EXPECT_EQ(
        peek.value(QStringLiteral("SELECT MAX(ended_at) - MIN(ended_at) FROM characters")).toInt(),
        49);
}

// Rows carry the profile the writer was told last when they were handed over, in order, and
// rows handed over before a change keep the one before.
TEST(RecordWriter, rowsCarryTheProfileSetBeforeTheyWereHandedOver) {
    TempFolder folder;
    const QString path = qPath(folder.path() / "kutyapik.sqlite");
    std::ostringstream said;
    ProblemReport problems(said);
    std::atomic<std::int64_t> committed = 0;
    {
        RecordWriter writer(path, problems,
                            {.utcNow = [] { return kNoon; },
                             .committed = [&committed](std::int64_t n) { committed = n; },
                             .retryAfter = std::chrono::milliseconds(5000),
                             .mostWaiting = 1000});
        // Each pair is a profile to set, if any, and the rows to hand over after it. The first two
        // rows come before any profile is set and are expected under profile 1. The second 4 is
        // followed by no rows and must leave no trace. In all 2 + 3 + 1 + 0 + 2 + 1 = 9 rows.
        const std::pair<std::optional<std::int64_t>, int> handedOver[] = {
            {std::nullopt, 2}, {4, 3}, {2, 1}, {4, 0}, {7, 2}, {kFirstProfile, 1}};
        for (const auto& [profile, rows] : handedOver) {
            if (profile) {
                writer.setProfile(*profile);
            }
            for (int n = 0; n < rows; ++n) {
                writer.add(sampleRow());
            }
        }
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (committed < 9 && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        EXPECT_EQ(committed, 9);
    }
    EXPECT_EQ(said.str(), "");
    Peek peek(path);
    EXPECT_EQ(peek.value(QStringLiteral("SELECT group_concat(profile) FROM (SELECT profile FROM "
                                        "characters ORDER BY id)"))
                  .toString(),
              "1,1,4,4,4,2,7,7,1");
    // Profile 1 has three misses, two from the start and one from the end; the day tallies go by
    // profile and not by the turns in which rows came.
    EXPECT_EQ(peek.rows(QStringLiteral("SELECT profile, lost FROM day_tallies ORDER BY profile")),
              "1|3\n2|1\n4|3\n7|2");
}

// A writer whose clock stands at noon, that tries a failed file again only after five seconds.
RecordWriter::Options noonWriter() {
    // The commit callback is left empty, so the writer must manage without one; the tests using
    // this wait on the problem or not at all.
    return {.utcNow = [] { return kNoon; },
            .committed = {},
            .retryAfter = std::chrono::milliseconds(5000),
            .mostWaiting = 1000};
}

// A file that is no database costs the record, said once; the writer takes rows all the same.
TEST(RecordWriter, aFileThatIsNoDatabaseIsSaidOnceAndRowsAreStillTaken) {
    TempFolder folder;
    const auto file = folder.write("kutyapik.sqlite", std::string(4096, 'x'));
    std::ostringstream said;
    ProblemReport problems(said);
    {
        RecordWriter writer(qPath(file), problems, noonWriter());
        for (int n = 0; n < 20; ++n) {
            writer.add(sampleRow());
        }
        // The file is found to be unreadable on the writer's thread, some time after the rows were
        // taken, so the problem has to be waited for.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!writer.problem() && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        EXPECT_TRUE(writer.problem());
    }
    const std::string text = said.str();
    // One line break for twenty rows: the message is not repeated with each row.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << text;
    EXPECT_NE(text.find("not a database; playing on without a record"), std::string::npos) << text;
}

// A process out of threads costs the record, said once; the game hands rows over as ever.
TEST(RecordWriter, withoutAThreadTheRecordIsGivenUpSaidOnceAndRowsAreLetGo) {
    TempFolder folder;
    const std::filesystem::path file = folder.path() / "kutyapik.sqlite";
    std::ostringstream said;
    ProblemReport problems(said);
    {
        // The last argument replaces the way the thread is started with one that fails. No waiting
        // is needed below, since the failure must be known by the time the rows have been handed
        // over.
        RecordWriter writer(qPath(file), problems, noonWriter(), testing::failingThreadStart());
        for (int n = 0; n < 20; ++n) {
            writer.add(sampleRow());
        }
        EXPECT_TRUE(writer.givenUp());
        EXPECT_TRUE(writer.problem());
    }
    const std::string text = said.str();
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << text;
    EXPECT_NE(text.find(testing::kNoThreadForTheTest), std::string::npos) << text;
    EXPECT_NE(text.find("playing on without a record"), std::string::npos) << text;
    // Nothing opened the record, so not even an empty file may be left behind.
    EXPECT_FALSE(std::filesystem::exists(file));
}

}  // namespace
}  // namespace kutyapik
