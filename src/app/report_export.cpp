#include "report_export.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <chrono>
#include <functional>
#include <iostream>
#include <optional>
#include <variant>
#include <vector>

#include "bounded_end.h"
#include "command_line.h"
#include "profile_book.h"
#include "program_places.h"
#include "record_csv.h"
#include "record_store.h"
#include "report_module.h"
#include "spoken_language.h"
#include "whole_file.h"

namespace kutyapik {

namespace {

// As the game's end: a run from cron is not to linger once its files are written.
constexpr std::chrono::milliseconds kLongestEnd(800);

// What stands for standard output in place of a file's name.
const QString kStandardOutput = QStringLiteral("-");

// `text` as one line of standard error, whatever a name in it holds: no control characters.
void say(const QString& text) {
    QString line;
    for (const QChar c : text) {
        line += c.category() == QChar::Other_Control ? QChar(u'?') : c;
    }
    std::cerr << "kutyapik: " << line.toStdString() << '\n';
}

// Whose play an export is of.
struct Whose {
    std::int64_t profile = kEveryProfile;
    QString name;  // for the page: empty for every child, or a child without a name
};

// The children the record keeps, read-only; the one child there always is when there is no
// record yet. Why not, when the record cannot be read.
std::variant<std::vector<ProfileRow>, QString> childrenOf(const QString& recordPath) {
    const std::vector<ProfileRow> firstOnly{ProfileRow{kFirstProfile, QString(), 0}};
    const QFileInfo file(recordPath);
    // A link, even one that leads nowhere, is for the store to refuse.
    if (!file.exists() && !file.isSymLink()) {
        return firstOnly;
    }
    RecordStore store(recordPath);
    if (const auto problem = store.open(RecordStore::Access::ReadOnly)) {
        return recordPath + ": " + QString::fromStdString(problem->text);
    }
    auto listed = ProfileBook(store).list();
    if (const auto* problem = std::get_if<StoreProblem>(&listed)) {
        return recordPath + ": " + QString::fromStdString(problem->text);
    }
    auto& children = std::get<std::vector<ProfileRow>>(listed);
    return children.empty() ? firstOnly : std::move(children);
}

// The child named `asked` as the game finds one for --profile (a parent's name, its case and the
// spaces around it aside); without a name, every child, or the only one. Why not, when there is
// no such child or the record cannot be read.
std::variant<Whose, QString> whoseExport(const QString& recordPath, const QString& asked) {
    auto listed = childrenOf(recordPath);
    if (const auto* problem = std::get_if<QString>(&listed)) {
        return *problem;
    }
    const auto& children = std::get<std::vector<ProfileRow>>(listed);
    if (asked.isEmpty()) {
        return children.size() == 1 ? Whose{children.front().id, children.front().name}
                                    : Whose{kEveryProfile, QString()};
    }
    for (const ProfileRow& child : children) {
        if (child.name.trimmed().compare(asked, Qt::CaseInsensitive) == 0) {
            return Whose{child.id, child.name};
        }
    }
    return "no child is named \"" + asked.left(80) + "\"";
}

// Puts what `write` writes at `file` ("-": standard output), whole or not at all
// (whole_file.h). False, said in one line, when it could not be.
bool writeTo(const QString& file, const FileWriting& write) {
    if (file != kStandardOutput) {
        const QString problem = writeWholeFile(file, write);
        if (!problem.isEmpty()) {
            say(problem);
        }
        return problem.isEmpty();
    }
    QFile out;
    if (!out.open(stdout, QIODevice::WriteOnly)) {
        say("cannot write standard output: " + out.errorString());
        return false;
    }
    if (const QString problem = write(out); !problem.isEmpty()) {
        say(problem);
        return false;
    }
    if (!out.flush()) {
        say("cannot write standard output: " + out.errorString());
        return false;
    }
    return true;
}

bool exportCsv(const QString& file, const QString& recordPath, const CommandLine& commandLine,
               const Whose& whose, std::int64_t day) {
    return writeTo(file, [&](QIODevice& out) {
        const CsvExport written =
            writeRecordCsv(recordPath, commandLine.span, day, whose.profile, out);
        return written.problem.isEmpty() ? QString()
                                         : "cannot export the record's rows: " + written.problem;
    });
}

// The page is painted before anything is written: a page that cannot be made leaves the file
// alone.
bool exportPdf(const QString& file, const QString& recordPath, const CommandLine& commandLine,
               const Whose& whose, std::int64_t day) {
    std::string whyNot;
    const ReportPdfEntry paint = loadReportPdfEntry(reportModuleFolders(programFolder()), whyNot);
    if (paint == nullptr) {
        say("the report cannot be loaded: " + QString::fromStdString(whyNot));
        return false;
    }
    QByteArray page;
    QString problem;
    if (!paint(recordPath, commandLine.span, day, whose.profile, whose.name, &page, &problem)) {
        say("cannot make the report's page: " + problem);
        return false;
    }
    return writeTo(file, [&page](QIODevice& out) {
        return out.write(page) == page.size() ? QString() : out.errorString();
    });
}

// Why the files asked for cannot be written, before anything is read.
std::optional<QString> whyFilesCannotBe(const CommandLine& commandLine) {
    if (commandLine.exportCsv && commandLine.exportCsv->isEmpty()) {
        return QStringLiteral("--export-csv: no file named");
    }
    if (commandLine.exportPdf && commandLine.exportPdf->isEmpty()) {
        return QStringLiteral("--export-pdf: no file named");
    }
    if (commandLine.exportCsv == kStandardOutput && commandLine.exportPdf == kStandardOutput) {
        return QStringLiteral("the rows and the page cannot both go to standard output");
    }
    return std::nullopt;
}

}  // namespace

int runExport(const CommandLine& commandLine) {
    // The page is written in the language the game speaks, as the report window is.
    ProblemReport problems(std::cerr);
    const SpokenLanguage language(languageToSpeak(commandLine.language, problems));
    if (const auto problem = whyFilesCannotBe(commandLine)) {
        say(*problem);
        return 1;
    }
    const QString recordPath = recordFile();
    if (recordPath.isEmpty()) {
        say(QStringLiteral("no data folder to find the record of play in"));
        return 1;
    }
    const auto whose = whoseExport(recordPath, commandLine.profile);
    if (const auto* problem = std::get_if<QString>(&whose)) {
        say(*problem);
        return 1;
    }
    // One day for both files, should the export run across midnight.
    const std::int64_t day = today();
    bool written = true;
    if (commandLine.exportCsv) {
        written = exportCsv(*commandLine.exportCsv, recordPath, commandLine, std::get<Whose>(whose),
                            day) &&
                  written;
    }
    if (commandLine.exportPdf) {
        written = exportPdf(*commandLine.exportPdf, recordPath, commandLine, std::get<Whose>(whose),
                            day) &&
                  written;
    }
    const int exitCode = written ? 0 : 1;
    endWithin(kLongestEnd, exitCode);
    return exitCode;
}

}  // namespace kutyapik
