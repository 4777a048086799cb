#pragma once

#include <array>
#include <string_view>

// What the fixture and its counterpart in core_equivalence.test.mjs both do:
// every seed the load step can make, ten questions each, answered right on
// odd questions and wrong on even ones.
namespace webscript {

inline constexpr int seedCount = 60;
inline constexpr int problemFieldCount = 8;
inline constexpr int expectedAnswerField = 5;

constexpr bool answersRight(int question)
{
    return question % 2 == 1;
}

inline constexpr std::array<std::u16string_view, 12> numberTexts{
    u" 1 2. 5", u". 5", u" 1.. 5", u"\uFF11\uFF12\uFF0E\uFF15", u"0.1", u" 8 4. 0 0 0",
    u"-0", u"9007199254740993", u"100000000000000000000000",
    u"1e5", u"abc", u"",
};

}  // namespace webscript
