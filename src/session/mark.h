#pragma once

#include <array>
#include <cstdint>
#include <string_view>

// The mark of one question and its texts, in one table: what the score box
// shows and what a screen reader says. The numbers are those the web page
// receives, in the order of the table.
namespace session {

enum class Mark : std::int32_t { None = 0, Right = 1, Wrong = 2 };

struct MarkTexts
{
    Mark mark;
    std::u16string_view shown;   // in the score box
    std::u16string_view spoken;  // to a screen reader
};

inline constexpr std::array<MarkTexts, 3> markTable{{
    {Mark::None, u"", u"まだ"},
    {Mark::Right, u"○", u"正解"},
    {Mark::Wrong, u"×", u"不正解"},
}};

constexpr const MarkTexts& textsOf(Mark mark)
{
    return markTable[static_cast<std::size_t>(mark)];
}

}  // namespace session
