#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "module_extent.h"
#include "report_module.h"
#include "temp_folder.h"

namespace kutyapik {
namespace {

using testing::InFolder;
using testing::TempFolder;

// Guards against a module taken from a place the program does not own (the current folder, a
// link to elsewhere), against a look that goes on past a module that is there but broken, and
// against a message that does not say where the module was looked for.
TEST(ReportModule, isLoadedOnlyByAbsolutePathFromTheFirstFolderThatHoldsItsName) {
    const TempFolder temp;
    const std::filesystem::path empty = temp.path() / "empty";
    const std::filesystem::path garbage = temp.path() / "garbage";
    const std::filesystem::path linked = temp.path() / "linked";
    const std::filesystem::path folderAtName = temp.path() / "folder";
    std::filesystem::create_directories(empty);
    std::filesystem::create_directories(folderAtName / kReportModuleName);
    temp.write(std::filesystem::path("garbage") / kReportModuleName, std::string(4096, 'x'));
    std::filesystem::create_directories(linked);
    std::filesystem::create_symlink(garbage / kReportModuleName, linked / kReportModuleName);
    const std::string name = kReportModuleName;

    struct Case {
        const char* what;
        std::vector<std::filesystem::path> folders;
        std::string whyNot;  // the start of it
    };
    const Case cases[] = {
        {"relative folders, the current one holding a module",
         {".", "", "../garbage"},
         "no " + name + " in any folder"},
        {"nowhere",
         {empty, temp.path()},
         "no " + name + " in " + empty.string() + " or " + temp.path().string()},
        {"the second folder", {empty, garbage}, (garbage / name).string() + ": "},
        {"a broken one first", {garbage, empty}, (garbage / name).string() + ": "},
        {"a symbolic link",
         {linked, garbage},
         (linked / name).string() + " is a symbolic link, which is not followed"},
        {"a folder at the name",
         {folderAtName, garbage},
         (folderAtName / name).string() + " is a folder, not a plain file"},
    };
    const InFolder inGarbage(garbage);
    for (const Case& c : cases) {
        std::string whyNot;
        EXPECT_EQ(loadReportEntry(c.folders, whyNot), nullptr) << c.what;
        EXPECT_EQ(whyNot.substr(0, c.whyNot.size()), c.whyNot) << c.what << ": " << whyNot;
    }
}

std::string realModule() {
    std::ifstream in(KUTYAPIK_REPORT_MODULE, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string cutShortWhy(const std::filesystem::path& file) {
    const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    const std::string why = whyModuleIsCutShort(descriptor, std::filesystem::file_size(file));
    close(descriptor);
    return why;
}

// An interrupted copy or install leaves the module cut short; the loader would map it whole and
// the first touch past the file's end would kill the game with SIGBUS. What is no module of this
// machine at all is left to the loader, which reads, never maps, what it refuses.
TEST(ReportModule, aModuleCutShortIsRefusedBeforeTheLoaderMapsIt) {
    const TempFolder temp;
    const std::string module = realModule();
    ASSERT_GT(module.size(), 100'000u);
    struct Case {
        const char* what;
        std::string bytes;
        std::string why;  // the start of it
    };
    const Case cases[] = {
        {"whole", module, ""},
        {"cut in its code", module.substr(0, 60'000),
         "is cut short: it holds 60000 bytes, its code needs "},
        {"cut in its program headers", module.substr(0, 100), "is cut short: it holds 100 bytes"},
        {"shorter than a header", module.substr(0, 40), ""},
        {"no ELF file", std::string(200'000, 'x'), ""},
    };
    for (const Case& c : cases) {
        const std::filesystem::path file = temp.write(c.what, c.bytes);
        const std::string why = cutShortWhy(file);
        EXPECT_EQ(why.substr(0, c.why.size()), c.why) << c.what << ": " << why;
        EXPECT_EQ(why.empty(), c.why.empty()) << c.what << ": " << why;
    }

    const std::filesystem::path cut = temp.path() / "cut";
    temp.write(std::filesystem::path("cut") / kReportModuleName, module.substr(0, 60'000));
    std::string whyNot;
    EXPECT_EQ(loadReportEntry({cut}, whyNot), nullptr);
    EXPECT_TRUE(whyNot.starts_with((cut / kReportModuleName).string() + " is cut short: "))
        << whyNot;
}

// The module is loaded through the descriptor that was checked, and still found by its entry.
TEST(ReportModule, aWholeModuleLoadsThroughTheFileThatWasChecked) {
    const TempFolder temp;
    temp.write(std::filesystem::path("whole") / kReportModuleName, realModule());
    std::string whyNot;
    EXPECT_NE(loadReportEntry({temp.path() / "whole"}, whyNot), nullptr) << whyNot;
}

}  // namespace
}  // namespace kutyapik
