#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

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

}  // namespace
}  // namespace kutyapik
