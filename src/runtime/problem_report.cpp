/*
 * Remembers the last problem told for each subject and stays silent while it repeats; resolved()
 * forgets the subject, so its next problem is written again.
 */
#include "problem_report.h"

namespace kutyapik {

ProblemReport::ProblemReport(std::ostream& out) : out_(out) {}

void ProblemReport::report(std::string_view subject, std::string_view problem) {
    const std::lock_guard lock(mutex_);
    const auto said = lastProblem_.find(subject);
    if (said != lastProblem_.end()) {
        if (said->second == problem) {
            return;
        }
        // Only the latest problem is kept, so A, B, A on one subject writes three lines.
        said->second = problem;
    } else {
        lastProblem_.emplace(subject, problem);
    }
    out_ << "kutyapik: " << subject << ": " << problem << std::endl;
}

void ProblemReport::resolved(std::string_view subject) {
    const std::lock_guard lock(mutex_);
    const auto said = lastProblem_.find(subject);
    if (said != lastProblem_.end()) {
        lastProblem_.erase(said);
    }
}

}  // namespace kutyapik
