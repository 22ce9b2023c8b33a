// The report's texts are read in the game's own language, as the program shows them: the program
// speaks it (SpokenLanguage) before the report's module is loaded, so the tests do too. It brings
// the plural forms of the texts that count.

#include <gtest/gtest.h>

#include <optional>

#include "spoken_language.h"

namespace kutyapik {
namespace {

class GameLanguage final : public ::testing::Environment {
public:
    void SetUp() override { language_.emplace(kGameLanguage); }
    void TearDown() override { language_.reset(); }

private:
    std::optional<SpokenLanguage> language_;
};

// gtest owns the environment.
[[maybe_unused]] ::testing::Environment* const kGameLanguageEnvironment =
    ::testing::AddGlobalTestEnvironment(new GameLanguage);

}  // namespace
}  // namespace kutyapik
