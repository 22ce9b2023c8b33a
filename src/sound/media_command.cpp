/*
 * Takes a play command apart and returns the file name, or nothing when the form does not match.
 * The outer blanks go first, then the verb is split off at the first blank, and the rest must be
 * exactly one quoted or bare name.
 */
#include "media_command.h"

#include <algorithm>
#include <cctype>

namespace kutyapik {

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    // Comparing both ranges to their ends makes "pla" differ from "play"; the casts keep negative
    // char values out of tolower.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}

}  // namespace

std::optional<std::string> fileOfPlayCommand(std::string_view command) {
    const std::string_view text = trimmed(command);
    const auto verbEnd = std::find_if(text.begin(), text.end(), isBlank);
    const std::string_view verb(text.begin(), verbEnd);
    if (!equalsIgnoringCase(verb, "play") || verbEnd == text.end()) {
        return std::nullopt;
    }
    // Never empty: the text was trimmed, so a blank after the verb means a word follows, and
    // front() below is valid.
    const std::string_view rest = trimmed(std::string_view(verbEnd, text.end()));
    std::string_view file;
    if (rest.front() == '"') {
        const std::size_t closing = rest.find('"', 1);
        // For a lone quote, find gives npos, which is not 0, so it is refused; "" passes here and
        // fails the empty check.
        if (closing != rest.size() - 1) {
            return std::nullopt;  // unterminated, or more words after the closing quote
        }
        file = rest.substr(1, closing - 1);
    } else {
        if (std::any_of(rest.begin(), rest.end(), isBlank) || rest.find('"') != rest.npos) {
            return std::nullopt;
        }
        file = rest;
    }
    if (file.empty()) {
        return std::nullopt;
    }
    return std::string(file);
}

}  // namespace kutyapik
