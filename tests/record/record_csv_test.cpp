// The record as CSV: read back by a parser of RFC 4180 of the test's own, field by field, against
// what was put in the record, the dates written out by Qt rather than by the code under test.

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QString>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "profile_id.h"
#include "record_csv.h"
#include "record_peek.h"
#include "record_store.h"
#include "temp_folder.h"

namespace kutyapik {
namespace {

using testing::Peek;
using testing::TempFolder;

using Fields = std::vector<QString>;

// Lines of fields as RFC 4180 has them, after the byte-order mark: a field in quotes may hold
// commas, doubled quotes and line breaks; every line ends in CRLF. Anything else fails the test.
std::vector<Fields> parsed(const QByteArray& bytes) {
    const QByteArray mark = "\xEF\xBB\xBF";
    EXPECT_TRUE(bytes.startsWith(mark)) << "no byte-order mark";
    const QString text = QString::fromUtf8(bytes.mid(mark.size()));
    std::vector<Fields> lines;
    Fields line;
    QString field;
    qsizetype at = 0;
    while (at < text.size()) {
        if (text[at] == u'"' && field.isEmpty()) {
            for (++at;; ++at) {
                if (at >= text.size()) {
                    ADD_FAILURE() << "a quote left open";
                    return lines;
                }
                if (text[at] == u'"') {
                    if (at + 1 < text.size() && text[at + 1] == u'"') {
                        field += u'"';
                        ++at;
                        continue;
                    }
                    ++at;
                    break;
                }
                field += text[at];
            }
            if (at < text.size() && text[at] != u',' && text[at] != u'\r') {
                ADD_FAILURE() << "text after a closing quote";
                return lines;
            }
            continue;
        }
        if (text[at] == u',') {
            line.push_back(field);
            field.clear();
            ++at;
        } else if (text[at] == u'\r' && at + 1 < text.size() && text[at + 1] == u'\n') {
            line.push_back(field);
            field.clear();
            lines.push_back(line);
            line.clear();
            at += 2;
        } else if (text[at] == u'\r' || text[at] == u'\n' || text[at] == u'"') {
            ADD_FAILURE() << "a bare line break or quote at " << at;
            return lines;
        } else {
            field += text[at++];
        }
    }
    EXPECT_TRUE(line.empty() && field.isEmpty()) << "the last line does not end in CRLF";
    return lines;
}

// A line as a failure shows it, each field in brackets.
std::string shown(const Fields& line) {
    std::string text;
    for (const QString& field : line) {
        text += "[" + field.toStdString() + "]";
    }
    return text;
}

constexpr std::int64_t kNoon = 1'781'265'600'123;  // 2026-06-12 12:00:00.123 UTC
constexpr std::int64_t kDayMs = 86'400'000;

const Fields kHeader = {"id",           "date",    "ended_at", "child_id",  "child",
                        "mode",         "number",  "operand",  "answer",    "outcome",
                        "ghost_passed", "steered", "seen",     "flight_ms", "answer_ms"};

// The children, as a hostile file or a careless parent may name them, and the name each is
// written as: cleaned and bounded as the game shows it, a formula's first character behind an
// apostrophe.
struct Child {
    std::int64_t id;
    QString stored;
    QString written;
};
const std::vector<Child> kChildren = {
    {1, QStringLiteral("Аня"), QStringLiteral("Аня")},
    {2, QStringLiteral("Smith, Jo"), QStringLiteral("Smith, Jo")},
    {3, QStringLiteral("Bo \"Bear\""), QStringLiteral("Bo \"Bear\"")},
    {4, QStringLiteral("Ann\nMarie\r\n"), QStringLiteral("AnnMarie")},
    {5, QStringLiteral("=HYPERLINK(\"http://x\",\"y\")"),
     QStringLiteral("'=HYPERLINK(\"http://x\",\"y\")")},
    {6, QStringLiteral("-2+3"), QStringLiteral("'-2+3")},
    {7, QStringLiteral("@sum"), QStringLiteral("'@sum")},
    {8, QString(), QString()},
    {9, QStringLiteral("Я").repeated(100'000), QStringLiteral("Я").repeated(40)},
};

struct Played {
    std::int64_t child;
    int daysAgo;
    CharacterRow row;
};

CharacterRow rowOf(PlayMode mode, int number, int operand, int answer, Outcome outcome,
                   std::optional<int> ghost, bool seen, std::optional<std::int64_t> answerMs) {
    CharacterRow row;
    row.mode = mode;
    row.number = number;
    row.operand = operand;
    row.answer = answer;
    row.outcome = outcome;
    row.ghostPassed = ghost;
    row.steered = outcome == Outcome::Saved || outcome == Outcome::Missed;
    row.seen = seen;
    row.flightMs = 10'000 + number;
    row.answerMs = answerMs;
    return row;
}

// Row n of the record is kPlayed[n - 1]: every outcome, both modes, NULLs, and days today, just
// inside and just outside seven and thirty days, long ago and tomorrow.
const std::vector<Played> kPlayed = {
    {1, 0, rowOf(PlayMode::Addition, 7, 6, 13, Outcome::Saved, std::nullopt, true, 2'500)},
    {2, 0, rowOf(PlayMode::Subtraction, 13, 6, 7, Outcome::Missed, 8, true, std::nullopt)},
    {3, 1, rowOf(PlayMode::Addition, 2, 2, 4, Outcome::NeverSteered, 5, true, std::nullopt)},
    {4, 6, rowOf(PlayMode::Addition, 9, 0, 9, Outcome::Replaced, std::nullopt, false, 0)},
    {5, 7, rowOf(PlayMode::Subtraction, 20, 10, 10, Outcome::Saved, std::nullopt, true, 61'000)},
    {6, 29, rowOf(PlayMode::Addition, 0, 9, 9, Outcome::Missed, 0, true, 300)},
    {7, 30, rowOf(PlayMode::Addition, 1, 1, 2, Outcome::Saved, std::nullopt, true, 1)},
    {8, 400, rowOf(PlayMode::Subtraction, 5, 5, 0, Outcome::Missed, 20, true, 7'777)},
    {9, 3, rowOf(PlayMode::Addition, 3, 4, 7, Outcome::Saved, std::nullopt, true, 4'000)},
    {2, -1, rowOf(PlayMode::Addition, 4, 4, 8, Outcome::Saved, std::nullopt, true, 900)},
};

std::int64_t todayOf() {
    return localDayOf(kNoon);
}

QString qPath(const std::filesystem::path& path) {
    return QString::fromStdString(path.string());
}

// The record: kChildren and kPlayed through the store, then a hostile row of a child that is not
// there, with numbers the game never writes, text where a number belongs and an instant past
// year 9999.
QString recordIn(const TempFolder& folder) {
    const QString path = qPath(folder.path() / "kutyapik.sqlite");
    {
        RecordStore store(path);
        EXPECT_FALSE(store.open(RecordStore::Access::ReadWrite));
        for (const Played& played : kPlayed) {
            EXPECT_FALSE(store.add(played.row, kNoon - played.daysAgo * kDayMs, played.child));
        }
    }
    Peek peek(path);
    EXPECT_TRUE(peek.exec(QStringLiteral("DELETE FROM profiles")));
    for (const Child& child : kChildren) {
        EXPECT_TRUE(peek.exec(QStringLiteral("INSERT INTO profiles (id, name) VALUES (%1, '%2')")
                                  .arg(child.id)
                                  .arg(QString(child.stored).replace(u'\'', "''"))));
    }
    EXPECT_TRUE(peek.exec(
        QStringLiteral(
            "INSERT INTO characters (ended_at, mode, operand, number, answer, outcome, "
            "ghost_passed, "
            "steered, seen, flight_ms, local_day, profile, answer_ms) VALUES (400000000000000, 7, "
            "-3, '%1', x'00ff', 9, 2.75, 5, 0, 1, %2, 77, NULL)")
            .arg(QString(1'000'000, u'x'))
            .arg(todayOf())));
    return path;
}

// What each row must read back as, worked out from what went in.
Fields expectedOf(std::int64_t id, const Played& played) {
    const CharacterRow& row = played.row;
    const std::int64_t endedAt = kNoon - played.daysAgo * kDayMs;
    const auto optional = [](const auto& value) {
        return value ? QString::number(*value) : QString();
    };
    const QString outcomes[] = {"saved", "missed", "not steered", "replaced"};
    QString name;
    for (const Child& child : kChildren) {
        if (child.id == played.child) {
            name = child.written;
        }
    }
    return {QString::number(id),
            QDate(1970, 1, 1).addDays(localDayOf(endedAt)).toString(Qt::ISODate),
            QDateTime::fromMSecsSinceEpoch(endedAt, Qt::UTC).toString(Qt::ISODateWithMs),
            QString::number(played.child),
            name,
            row.mode == PlayMode::Addition ? "addition" : "subtraction",
            QString::number(row.number),
            QString::number(row.operand),
            QString::number(row.answer),
            outcomes[static_cast<int>(row.outcome)],
            optional(row.ghostPassed),
            row.steered ? "1" : "0",
            row.seen ? "1" : "0",
            QString::number(row.flightMs),
            optional(row.answerMs)};
}

// The hostile row: numbers as they are, what is no number as nothing (the blob, the million
// digits of text), a real number cut to its whole part, a flag other than 0 as 1.
Fields hostileRow() {
    return {QString::number(kPlayed.size() + 1),
            QDate(1970, 1, 1).addDays(todayOf()).toString(Qt::ISODate),
            "400000000000000",
            "77",
            "",
            "7",
            "",
            "-3",
            "",
            "9",
            "2",
            "1",
            "0",
            "1",
            ""};
}

struct Exported {
    CsvExport done;
    QByteArray bytes;
};

Exported exported(const QString& path, ReportSpan span, std::int64_t profile) {
    Exported result;
    QBuffer out(&result.bytes);
    EXPECT_TRUE(out.open(QIODevice::WriteOnly));
    result.done = writeRecordCsv(path, span, todayOf(), profile, out);
    return result;
}

// Guards against a field lost, shifted, misquoted or misread; a name written as a formula, a
// line break or a bidi mark of a name reaching the file, a name read unbounded; a date in the
// wrong zone or form; a hostile row stopping the export or being made up.
TEST(RecordCsv, everyFieldOfEveryRowReadsBackAsTheRecordHoldsIt) {
    TempFolder folder;
    const QString path = recordIn(folder);
    const Exported all = exported(path, ReportSpan::Everything, kEveryProfile);
    ASSERT_TRUE(all.done.problem.isEmpty()) << all.done.problem.toStdString();
    std::vector<Fields> expected = {kHeader};
    for (std::size_t n = 0; n < kPlayed.size(); ++n) {
        if (kPlayed[n].daysAgo >= 0) {
            expected.push_back(expectedOf(static_cast<std::int64_t>(n + 1), kPlayed[n]));
        }
    }
    expected.push_back(hostileRow());
    const std::vector<Fields> lines = parsed(all.bytes);
    ASSERT_EQ(lines.size(), expected.size());
    for (std::size_t n = 0; n < lines.size(); ++n) {
        EXPECT_EQ(shown(lines[n]), shown(expected[n])) << "line " << n;
    }
    EXPECT_EQ(all.done.rows, static_cast<std::int64_t>(expected.size() - 1));
    // The file holds no more of the long name and the long text than what is shown.
    EXPECT_LT(all.bytes.size(), 4096);
}

// Guards against a span taking a day too many or too few, a day after today, or another child's
// rows.
TEST(RecordCsv, aSpanAndAChildTakeExactlyTheirRows) {
    TempFolder folder;
    const QString path = recordIn(folder);
    const std::int64_t hostile = static_cast<std::int64_t>(kPlayed.size()) + 1;
    struct Case {
        ReportSpan span;
        std::int64_t profile;
        std::vector<std::int64_t> ids;
    };
    const Case cases[] = {
        {ReportSpan::Today, kEveryProfile, {1, 2, hostile}},
        {ReportSpan::SevenDays, kEveryProfile, {1, 2, 3, 4, 9, hostile}},
        {ReportSpan::ThirtyDays, kEveryProfile, {1, 2, 3, 4, 5, 6, 9, hostile}},
        {ReportSpan::Everything, kEveryProfile, {1, 2, 3, 4, 5, 6, 7, 8, 9, hostile}},
        {ReportSpan::Everything, 2, {2}},
        {ReportSpan::Today, 3, {}},
        {ReportSpan::SevenDays, 3, {3}},
        {ReportSpan::Everything, 77, {hostile}},
        {ReportSpan::Everything, 42, {}},
    };
    for (const Case& c : cases) {
        const Exported some = exported(path, c.span, c.profile);
        EXPECT_TRUE(some.done.problem.isEmpty()) << some.done.problem.toStdString();
        const std::vector<Fields> lines = parsed(some.bytes);
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(shown(lines.front()), shown(kHeader));
        std::vector<std::int64_t> ids;
        for (std::size_t n = 1; n < lines.size(); ++n) {
            ids.push_back(lines[n].front().toLongLong());
        }
        EXPECT_EQ(ids, c.ids) << "span " << static_cast<int>(c.span) << ", child " << c.profile;
        EXPECT_EQ(some.done.rows, static_cast<std::int64_t>(c.ids.size()));
    }
}

// A device that takes `room` bytes and then fails, as a full disk does.
class FullDevice : public QIODevice {
public:
    explicit FullDevice(qint64 room) : room_(room) { open(QIODevice::WriteOnly); }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char*, qint64 size) override {
        if (size > room_) {
            setErrorString(QStringLiteral("No space left on device"));
            return -1;
        }
        room_ -= size;
        return size;
    }

private:
    qint64 room_;
};

// Guards against a file cut short by a full disk being taken for an export.
TEST(RecordCsv, aWriteThatFailsIsAProblem) {
    TempFolder folder;
    const QString path = recordIn(folder);
    FullDevice full(100);
    const CsvExport done =
        writeRecordCsv(path, ReportSpan::Everything, todayOf(), kEveryProfile, full);
    EXPECT_NE(done.problem.indexOf(QStringLiteral("No space left")), -1)
        << done.problem.toStdString();
    // A file's own buffer hides the failure until it is flushed.
    QFile devFull(QStringLiteral("/dev/full"));
    if (devFull.open(QIODevice::WriteOnly)) {
        const CsvExport buffered =
            writeRecordCsv(path, ReportSpan::Everything, todayOf(), kEveryProfile, devFull);
        EXPECT_FALSE(buffered.problem.isEmpty());
    }
}

// Guards against an export that invents rows for a record that is not there, or writes a
// header as if all were well for one it cannot read.
TEST(RecordCsv, noRecordIsTheHeaderAloneAndAnUnreadableOneAProblem) {
    TempFolder folder;
    const Exported none =
        exported(qPath(folder.path() / "none.sqlite"), ReportSpan::Everything, kEveryProfile);
    EXPECT_TRUE(none.done.problem.isEmpty());
    const std::vector<Fields> lines = parsed(none.bytes);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(shown(lines.front()), shown(kHeader));
    const auto garbage = folder.write("garbage.sqlite", std::string(8192, 'x'));
    const Exported unread = exported(qPath(garbage), ReportSpan::Everything, kEveryProfile);
    EXPECT_FALSE(unread.done.problem.isEmpty());
    EXPECT_TRUE(unread.bytes.isEmpty());
}

}  // namespace
}  // namespace kutyapik
