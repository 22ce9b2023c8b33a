#pragma once

// One line on a stream for each thing that is wrong with the files or devices the game uses, said
// once, not on every timer tick that runs into it again. The game itself never hears of these
// problems: it goes on exactly as it would with everything in place.

#include <map>
#include <mutex>
#include <ostream>
#include <string>
#include <string_view>

namespace kutyapik {

class ProblemReport {
public:
    // `out` must outlive the report; it is written under the report's own lock.
    explicit ProblemReport(std::ostream& out);

    // Writes "kutyapik: <subject>: <problem>" unless this very problem is already the last one
    // said about `subject`. Safe to call from any thread.
    void report(std::string_view subject, std::string_view problem);

    // `subject` works again: a later problem with it is said anew.
    void resolved(std::string_view subject);

private:
    std::mutex mutex_;
    std::ostream& out_;
    std::map<std::string, std::string, std::less<>> lastProblem_;
};

}  // namespace kutyapik
