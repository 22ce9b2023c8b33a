#include "record_csv.h"

#include <QByteArray>
#include <QFileDevice>
#include <QIODevice>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>
#include <array>
#include <charconv>
#include <chrono>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "profile_book.h"
#include "record_reading.h"

namespace kutyapik {

namespace {

// Without the mark, spreadsheet programs take a CSV file for the machine's 8-bit code page, and
// Cyrillic names come out as noise.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
// The same in every language of the game: a file read by programs, not only by people.
constexpr std::string_view kHeader =
    "id,date,ended_at,child_id,child,mode,number,operand,answer,outcome,ghost_passed,steered,seen,"
    "flight_ms,answer_ms\r\n";

constexpr std::size_t kWriteAt = 64 * 1024;

// The days written as dates: years 0 to 9999, all ISO 8601 writes with four digits. A hostile
// file's day or instant outside them is written as the number it holds.
constexpr std::int64_t kFirstDay = -719'528;  // 0000-01-01
constexpr std::int64_t kLastDay = 2'932'896;  // 9999-12-31
constexpr std::int64_t kDayMs = 86'400'000;

// The columns as they are read, in this order. A hostile file may hold text or a blob of any
// size where a number belongs: typeof() looks at a value's type without loading it, so such a
// value reads as NULL at the cost of a number, whatever its size.
enum Column {
    kId,
    kDay,
    kEndedAt,
    kProfile,
    kMode,
    kNumber,
    kOperand,
    kAnswer,
    kOutcome,
    kGhostPassed,
    kSteered,
    kSeen,
    kFlightMs,
    kAnswerMs,
};
constexpr std::array<const char*, 14> kColumns = {
    "id",     "local_day", "ended_at",     "profile", "mode", "number",    "operand",
    "answer", "outcome",   "ghost_passed", "steered", "seen", "flight_ms", "answer_ms"};

QString selectedColumns() {
    QStringList columns = {QStringLiteral("id")};  // the row's key: always an integer
    for (const char* column : std::span(kColumns).subspan(1)) {
        columns << QStringLiteral(
                       "CASE typeof(%1) WHEN 'integer' THEN %1 WHEN 'real' THEN "
                       "CAST(%1 AS INTEGER) END")
                       .arg(QLatin1String(column));
    }
    return columns.join(QStringLiteral(", "));
}

// A field as RFC 4180 has it: quoted when it holds a comma, a quote or a line break, its quotes
// doubled.
QByteArray csvField(const QByteArray& text) {
    if (!text.contains(',') && !text.contains('"') && !text.contains('\r') &&
        !text.contains('\n')) {
        return text;
    }
    QByteArray quoted = text;
    quoted.replace("\"", "\"\"");
    return '"' + quoted + '"';
}

// A child's name is anyone's text, and a spreadsheet runs a cell beginning with = + - or @ as a
// formula (a tab or a carriage return before one passes some programs' checks): such a name is
// written with an apostrophe before it, as OWASP's advice against CSV injection has it, so that
// it reads as the text it is. The name is first bounded and cleaned as the game shows it.
QByteArray nameField(const QString& stored) {
    const QString shown = shownProfileName(stored);
    const bool formulaLike = !shown.isEmpty() && QStringLiteral("=+-@\t\r").contains(shown.front());
    return csvField((formulaLike ? QStringLiteral("'") + shown : shown).toUtf8());
}

// The children's names, as CSV fields, by profile: the first ProfileBook::kMostProfiles, as
// the game lists them; a row of any other child goes without a name.
std::map<std::int64_t, QByteArray> namesIn(RecordReading& record) {
    std::map<std::int64_t, QByteArray> names;
    record.forEachRow(QStringLiteral("SELECT id, CAST(substr(name, 1, :read) AS TEXT) FROM "
                                     "profiles ORDER BY id LIMIT :most"),
                      {{QStringLiteral(":read"), ProfileBook::kNameReadAtMost},
                       {QStringLiteral(":most"), ProfileBook::kMostProfiles}},
                      [&names](const QSqlQuery& profile) {
                          names.emplace(profile.value(0).toLongLong(),
                                        nameField(profile.value(1).toString()));
                      });
    return names;
}

// The CSV text, gathered and handed to the device in pieces of kWriteAt; the first write that
// fails ends it.
class CsvWriter {
public:
    explicit CsvWriter(QIODevice& out) : out_(out) { buffer_.reserve(kWriteAt + 4096); }

    void raw(std::string_view text) { buffer_.append(text); }
    void field(const QByteArray& text) {
        buffer_.append(text.constData(), static_cast<std::size_t>(text.size()));
    }
    void comma() { buffer_.push_back(','); }
    void number(std::int64_t n) {
        std::array<char, 24> digits{};
        const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), n).ptr;
        buffer_.append(digits.data(), end);
    }
    // Nothing for NULL.
    void number(const QVariant& value) {
        if (!value.isNull()) {
            number(value.toLongLong());
        }
    }
    void padded(std::int64_t n, int width) {
        std::array<char, 24> digits{};
        const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), n).ptr;
        for (auto length = end - digits.data(); length < width; ++length) {
            buffer_.push_back('0');
        }
        buffer_.append(digits.data(), end);
    }
    void date(std::int64_t day) {
        const std::chrono::year_month_day date{
            std::chrono::sys_days{std::chrono::days{static_cast<int>(day)}}};
        padded(static_cast<int>(date.year()), 4);
        buffer_.push_back('-');
        padded(static_cast<unsigned>(date.month()), 2);
        buffer_.push_back('-');
        padded(static_cast<unsigned>(date.day()), 2);
    }
    void endLine() {
        buffer_.append("\r\n");
        if (buffer_.size() >= kWriteAt) {
            hand();
        }
    }
    // Hands over what is left and makes a file write it: a full disk shows only then.
    bool finish() {
        hand();
        if (auto* file = qobject_cast<QFileDevice*>(&out_); file != nullptr && !failed_) {
            failed_ = !file->flush();
        }
        return !failed_;
    }
    bool failed() const { return failed_; }

private:
    void hand() {
        if (!failed_ && !buffer_.empty()) {
            const auto size = static_cast<qint64>(buffer_.size());
            failed_ = out_.write(buffer_.data(), size) != size;
        }
        buffer_.clear();
    }

    QIODevice& out_;
    std::string buffer_;
    bool failed_ = false;
};

bool isDay(std::int64_t day) {
    return day >= kFirstDay && day <= kLastDay;
}

void writeDate(CsvWriter& csv, const QVariant& value) {
    if (!value.isNull() && isDay(value.toLongLong())) {
        csv.date(value.toLongLong());
    } else {
        csv.number(value);
    }
}

// "2026-03-01T14:02:03.123Z".
void writeInstant(CsvWriter& csv, const QVariant& value) {
    const std::int64_t ms = value.toLongLong();
    const std::int64_t day = (ms >= 0 ? ms : ms - (kDayMs - 1)) / kDayMs;
    if (value.isNull() || !isDay(day)) {
        csv.number(value);
        return;
    }
    const std::int64_t ofDay = ms - day * kDayMs;
    csv.date(day);
    csv.raw("T");
    csv.padded(ofDay / 3'600'000, 2);
    csv.raw(":");
    csv.padded(ofDay / 60'000 % 60, 2);
    csv.raw(":");
    csv.padded(ofDay / 1000 % 60, 2);
    csv.raw(".");
    csv.padded(ofDay % 1000, 3);
    csv.raw("Z");
}

// A word for each number the game writes; any other number, as a hostile file may hold, as
// itself.
template <std::size_t N>
void writeWord(CsvWriter& csv, const QVariant& value,
               const std::array<std::string_view, N>& words) {
    const std::int64_t n = value.toLongLong();
    if (!value.isNull() && n >= 0 && n < static_cast<std::int64_t>(N)) {
        csv.raw(words[static_cast<std::size_t>(n)]);
    } else {
        csv.number(value);
    }
}

constexpr std::array<std::string_view, 2> kModes = {"addition", "subtraction"};
constexpr std::array<std::string_view, 4> kOutcomes = {"saved", "missed", "not steered",
                                                       "replaced"};

void writeFlag(CsvWriter& csv, const QVariant& value) {
    if (!value.isNull()) {
        csv.raw(value.toLongLong() != 0 ? "1" : "0");
    }
}

void writeRow(CsvWriter& csv, const QSqlQuery& row,
              const std::map<std::int64_t, QByteArray>& names) {
    csv.number(row.value(kId));
    csv.comma();
    writeDate(csv, row.value(kDay));
    csv.comma();
    writeInstant(csv, row.value(kEndedAt));
    csv.comma();
    const QVariant profile = row.value(kProfile);
    csv.number(profile);
    csv.comma();
    if (!profile.isNull()) {
        if (const auto name = names.find(profile.toLongLong()); name != names.end()) {
            csv.field(name->second);
        }
    }
    csv.comma();
    writeWord(csv, row.value(kMode), kModes);
    for (const Column column : {kNumber, kOperand, kAnswer}) {
        csv.comma();
        csv.number(row.value(column));
    }
    csv.comma();
    writeWord(csv, row.value(kOutcome), kOutcomes);
    csv.comma();
    csv.number(row.value(kGhostPassed));
    csv.comma();
    writeFlag(csv, row.value(kSteered));
    csv.comma();
    writeFlag(csv, row.value(kSeen));
    csv.comma();
    csv.number(row.value(kFlightMs));
    csv.comma();
    csv.number(row.value(kAnswerMs));
    csv.endLine();
}

}  // namespace

CsvExport writeRecordCsv(const QString& recordPath, ReportSpan span, std::int64_t today,
                         std::int64_t profile, QIODevice& out) {
    CsvExport done;
    RecordReading record(recordPath);
    if (!record.missing() && !record.readable()) {
        done.problem = record.problem();
        return done;
    }
    CsvWriter csv(out);
    csv.raw(kByteOrderMark);
    csv.raw(kHeader);
    if (!record.missing()) {
        const std::map<std::int64_t, QByteArray> names = namesIn(record);
        // All time is read in the order of the rows themselves; a shorter span through the days'
        // index, its rows then put in order. The profile's index is never taken: it would read
        // every row of the child to find a few days'.
        std::vector<std::pair<QString, QVariant>> values = {
            {QStringLiteral(":to"), QVariant::fromValue<qint64>(today)}};
        QString where;
        if (span == ReportSpan::Everything) {
            where = QStringLiteral("+local_day <= :to");
        } else {
            where = QStringLiteral("local_day BETWEEN :from AND :to");
            values.emplace_back(QStringLiteral(":from"),
                                QVariant::fromValue<qint64>(firstDayOf(span, today)));
        }
        if (profile != kEveryProfile) {
            where += QStringLiteral(" AND +profile = :profile");
            values.emplace_back(QStringLiteral(":profile"), QVariant::fromValue<qint64>(profile));
        }
        QSqlQuery rows = record.ask(QStringLiteral("SELECT %1 FROM characters WHERE %2 ORDER BY id")
                                        .arg(selectedColumns(), where),
                                    values);
        while (!csv.failed() && rows.next()) {
            writeRow(csv, rows, names);
            ++done.rows;
        }
        if (!record.problem().isEmpty()) {
            done.problem = record.problem();
        } else if (rows.lastError().isValid()) {
            done.problem = rows.lastError().databaseText();
        }
    }
    if (!csv.finish() && done.problem.isEmpty()) {
        done.problem = QStringLiteral("cannot write the file: %1").arg(out.errorString());
    }
    return done;
}

}  // namespace kutyapik
