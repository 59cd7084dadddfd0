#pragma once
// The fixed two-language text table. Every row is {"1.0", Chinese, English}; a language number
// indexes the columns directly (1 Chinese, 2 English). Lookups search from row 0 and the first
// matching row wins, so a text that repeats translates as its earliest row says.
#include <array>
#include <string_view>

namespace jc {

struct LanguageConfig {
    static constexpr int kRows = 155;
    static constexpr int kChinese = 1;
    static constexpr int kEnglish = 2;
    using Row = std::array<std::string_view, 3>;

    static const std::array<Row, kRows> languageArray;
};

}  // namespace jc
