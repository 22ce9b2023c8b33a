#include "command_line.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace kutyapik {
namespace {

// Guards against a span named for another (a week's file holding a month) and against a value
// the usage does not name taken all the same.
TEST(CommandLineSpan, isNamedByTheUsagesWordsAloneAndExactly) {
    struct Case {
        const char* name;
        std::optional<ReportSpan> span;
    };
    for (const Case& c :
         {Case{"today", ReportSpan::Today}, Case{"7", ReportSpan::SevenDays},
          Case{"30", ReportSpan::ThirtyDays}, Case{"all", ReportSpan::Everything},
          Case{"", std::nullopt}, Case{"8", std::nullopt}, Case{"Today", std::nullopt},
          Case{" 7", std::nullopt}, Case{"all ", std::nullopt}, Case{"07", std::nullopt}}) {
        EXPECT_EQ(spanNamed(QString::fromUtf8(c.name)), c.span) << '"' << c.name << '"';
    }
}

std::vector<std::string> madeWith(std::vector<std::string> given) {
    std::vector<char*> argv;
    for (std::string& argument : given) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    ApplicationArguments arguments(static_cast<int>(given.size()), argv.data());
    EXPECT_EQ(arguments.argv()[arguments.argc()], nullptr) << "argv must end with a null";
    return {arguments.argv(), arguments.argv() + arguments.argc()};
}

// Guards against an export that connects to a display (and fails from cron, or shows on the
// desktop of whoever is logged in), and against a game started offscreen, where nobody sees it:
// the arguments are read as the parser reads them, an option's value and all after "--" included.
TEST(CommandLinePlatform, isOffscreenForWhatShowsNoWindowAndTheDesktopsOtherwise) {
    struct Case {
        std::vector<std::string> given;
        std::vector<std::string> made;
    };
    const Case cases[] = {
        {{"kutyapik"}, {"kutyapik"}},
        {{"kutyapik", "--fullscreen", "-platform", "xcb"},
         {"kutyapik", "--fullscreen", "-platform", "xcb"}},
        {{"kutyapik", "--export-pdf", "week.pdf"},
         {"kutyapik", "-platform", "offscreen", "--export-pdf", "week.pdf"}},
        {{"kutyapik", "-platform", "xcb", "--export-csv=rows.csv", "--platform", "wayland"},
         {"kutyapik", "-platform", "offscreen", "--export-csv=rows.csv"}},
        {{"kutyapik", "--help"}, {"kutyapik", "-platform", "offscreen", "--help"}},
        {{"kutyapik", "--version"}, {"kutyapik", "-platform", "offscreen", "--version"}},
        {{"kutyapik", "-platform", "wayland", "-v"}, {"kutyapik", "-platform", "offscreen", "-v"}},
        {{"kutyapik", "--lang", "--version"}, {"kutyapik", "--lang", "--version"}},
        // The child's name, not an export: the game starts.
        {{"kutyapik", "--profile", "--export-pdf"}, {"kutyapik", "--profile", "--export-pdf"}},
        {{"kutyapik", "--", "--export-pdf", "x.pdf"}, {"kutyapik", "--", "--export-pdf", "x.pdf"}},
        {{"kutyapik", "--export-pdfs", "x.pdf"}, {"kutyapik", "--export-pdfs", "x.pdf"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(madeWith(c.given), c.made) << c.given.back();
    }
}

}  // namespace
}  // namespace kutyapik
