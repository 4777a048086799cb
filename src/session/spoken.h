#pragma once

#include "drill/problem.h"
#include "session/mark.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace session {
class Drill;
}

// What a screen reader says for the window's controls and picture, and what
// it hears at each event of the drill, in Japanese. Visible captions are
// spaced or full-width for the eye ("入　　力", "７", "ｇ重"); these are the
// plain words a speech synthesiser reads well. Both front ends take them from
// here.
//
// Lengths are written "センチ" and units as words ("グラムじゅう", never "ｇ重"):
// Japanese text analysers read "cm" letter by letter or not at all, and
// "グラム重" as the given name Shigeru.
namespace session::spoken {

// The keypad's keys: "7", "小数点", "クリア".
std::u16string keyName(std::int16_t index);
inline constexpr std::u16string_view keypadName = u"キーパッド";

inline constexpr std::u16string_view submitName = u"入力";
inline constexpr std::u16string_view nextName = u"次";
inline constexpr std::u16string_view quitName = u"終了";
inline constexpr std::u16string_view windowName = u"浮力の練習";

// The legend as one sentence that makes sense without the cube drawn before it.
inline constexpr std::u16string_view legendName =
    u"図の立方体を一辺が1センチの立方体とし、水の密度を1立方センチあたり1グラムとします";

// The entry box and the submitted answer, naming the quantity asked:
// "浮力の答えを入力", "送った浮力の答え". Before the first problem: "答えを入力", "送った答え".
std::u16string entryName(int questionKind);
std::u16string submittedName(int questionKind);

// A mark box by its question and result: "3問目 正解".
std::u16string markName(int question, Mark mark);

// What a screen reader hears when a question arrives, the first one
// included: everything needed to answer it, from the block's size to the unit:
// "1問目。横3センチ、奥行き2センチ、高さ4センチの物体が、水面から0.5センチ出ていて、
// 3.5センチ沈んでいます。物体にはたらく浮力は？ 単位はグラムじゅう".
std::u16string questionAnnouncement(int question, const drill::Problem& problem);

// What a screen reader hears after 入力: the result and the running total,
// "3問目、正解。ここまで3問中2問正解". After the tenth question the total is
// the final score, and 次 ends the drill:
// "10問目、不正解。結果は10問中7問正解。次で終わります".
std::u16string resultAnnouncement(const Drill& drill);

// What a screen reader hears after a keypad press: the entry as it now
// reads, "2.5"; a point not yet followed by a digit as "2てん"; "空欄" once cleared.
std::u16string entryAnnouncement(std::u16string_view entry);

// The entry as a screen reader reads it: the number without the keypad's
// blanks, " 2. 5" -> "2.5". Blanks are skipped when the entry is marked too.
std::u16string entryValue(std::u16string_view entry);
constexpr bool leftOutOfEntryValue(char16_t c) { return c == u' '; }

// Hints for a key that does nothing; nothing visible changes.
inline constexpr std::u16string_view answerFirstHint = u"先に答えを入力してください";  // 次 before 入力
inline constexpr std::u16string_view refusedKeyHint = u"数字と小数点で答えます";      // a key the keypad lacks

inline constexpr std::u16string_view pictureName = u"問題の図";

// What a sighted pupil reads off the picture:
// "横3センチ、奥行き2センチ、高さ2センチの物体が、水面から0.5センチ出ています".
// With "cm" for its unit, the text shown under a picture of the review.
std::u16string pictureDescription(const drill::Problem& problem, std::u16string_view lengthUnit = u"センチ");

// What the end says of the score: "10問中 7問 正解".
std::u16string scoreSummary(int right, int questions);

}  // namespace session::spoken
