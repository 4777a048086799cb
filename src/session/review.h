#pragma once

#include "drill/problem.h"
#include "session/mark.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace session {
class Drill;
}

// The review after the drill: for each question asked, what was asked, the
// pupil's answer, its mark, the right answer and how it is worked out, all as
// the texts a front end shows. The numbers are written as the drill writes
// them, so the working ends in exactly the answer the drill marked against.
//
// It keeps nothing itself and does not lay anything out: a Drill holds the
// questions, and the front end builds its table from these rows.
namespace session::review {

// The table's columns, in order, with their headings below. The numbers are
// those the web page receives.
enum class Column : std::int32_t {
    Number = 0,       // "3", the row's heading
    Asked = 1,        // "浮力"
    Answer = 2,       // the pupil's answer as typed
    Mark = 3,         // "○" or "×"
    RightAnswer = 4,  // "9ｇ重"
    Working = 5,      // "水中の体積9立方cm × 水の密度1g/立方cm = 9ｇ重"
    Picture = 6,      // a button that shows the problem's picture again
};

inline constexpr std::array<std::u16string_view, 7> headings{
    u"問", u"問題", u"あなたの答え", u"○×", u"正しい答え", u"求め方", u"図",
};

constexpr std::u16string_view heading(Column column)
{
    return headings[static_cast<std::size_t>(column)];
}

inline constexpr std::u16string_view title = u"答え合わせ";
inline constexpr std::u16string_view printName = u"印刷する";
inline constexpr std::u16string_view closePictureName = u"図を閉じる";

// Answers up to this many characters are shown whole; a longer one is cut
// here and followed by its length.
inline constexpr std::size_t shownCharacters = 30;

struct Row
{
    int question = 0;
    std::u16string asked;
    std::u16string answer;
    Mark mark = Mark::None;
    std::u16string rightAnswer;
    std::u16string working;
};

// Row n, 1 to drill.askedCount().
Row row(const Drill& drill, int question);

// What a question kind asks about: "浮力", "圧力", "水から受ける力", "水中の体積".
std::u16string_view askedName(int questionKind);

// The expected answer with its unit: "1.5ｇ重/平方cm".
std::u16string rightAnswer(const drill::Problem& problem);

// The working in one line, from the block's sizes to the answer:
//   volume under water: "水中の体積 = 横3 × 奥行き2 × 沈んだ深さ1.5 = 9立方cm"
//   buoyant force, force from the water: "水中の体積9立方cm × 水の密度1g/立方cm = 9ｇ重"
//   pressure: "沈んだ深さ1.5cm × 水の密度1g/立方cm = 1.5ｇ重/平方cm"
std::u16string working(const drill::Problem& problem);

// A typed answer as the table shows it: whole up to shownCharacters
// characters (a character being a code point, so an emoji counts once and is
// never cut in half); beyond that its start and its length,
// "999999999999999999999999999999…（1,000,000文字）". Only the shown part is
// copied, so a huge answer costs one pass to count it.
std::u16string shownAnswer(std::u16string_view typed);

// What the review shows under a row's picture:
// "横3cm、奥行き2cm、高さ2cmの物体が、水面から0.5cm出ています".
std::u16string pictureDescription(const drill::Problem& problem);

// What names a row's picture: "3問目の図", and on its button "3問目の図を見る".
std::u16string pictureName(int question);
std::u16string showPictureName(int question);

}  // namespace session::review
