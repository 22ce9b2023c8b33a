/*
 * Feeds one ProblemReport a run of reports and recoveries for two subjects and compares the whole
 * stream, so an extra line fails as surely as a missing one.
 */
#include "problem_report.h"

#include <gtest/gtest.h>

#include <sstream>

namespace kutyapik {
namespace {

// Guards against a broken file flooding standard error five times a second.
TEST(ProblemReport, saysEachProblemOnceUntilItsSubjectRecovers) {
    std::ostringstream out;
    ProblemReport report(out);

    report.report("samoletLL.gif", "is empty");
    report.report("samoletLL.gif", "is empty");
    report.report("sound/win.wav", "is empty");
    // A new text for a known subject is written; its exact repeat is not.
    report.report("samoletLL.gif", "is not a GIF or JPEG picture");
    report.report("samoletLL.gif", "is not a GIF or JPEG picture");
    // Recovery writes nothing but makes the same text news again, so six reports give four lines.
    report.resolved("samoletLL.gif");
    report.resolved("samoletLL.gif");
    report.report("samoletLL.gif", "is not a GIF or JPEG picture");

    EXPECT_EQ(out.str(),
              "kutyapik: samoletLL.gif: is empty\n"
              "kutyapik: sound/win.wav: is empty\n"
              "kutyapik: samoletLL.gif: is not a GIF or JPEG picture\n"
              "kutyapik: samoletLL.gif: is not a GIF or JPEG picture\n");
}

}  // namespace
}  // namespace kutyapik
