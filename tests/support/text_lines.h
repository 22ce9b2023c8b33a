#pragma once

// What a test reads back from a stream the program wrote to, one line at a time.

#include <sstream>
#include <string>
#include <vector>

namespace kutyapik::testing {

inline std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

}  // namespace kutyapik::testing
