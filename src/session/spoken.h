#pragma once

#include "drill/problem.h"
#include "session/mark.h"

#include <cstdint>
#include <string>

// What a screen reader says for the window's controls and picture, in
// Japanese. Visible captions are spaced or full-width for the eye ("入　　力",
// "７"); these are the plain words a speech synthesiser reads well. Both front
// ends take them from here.
namespace session::spoken {

// The keypad's keys: "7", "小数点", "クリア".
std::u16string keyName(std::int16_t index);

inline constexpr std::u16string_view submitName = u"入力";
inline constexpr std::u16string_view nextName = u"次";
inline constexpr std::u16string_view quitName = u"終了";
inline constexpr std::u16string_view windowName = u"浮力の練習";

// The entry box and the submitted answer, naming the quantity asked:
// "浮力の答えを入力", "送った浮力の答え". Before the first problem: "答えを入力", "送った答え".
std::u16string entryName(int questionKind);
std::u16string submittedName(int questionKind);

// A mark box by its question and result: "3問目 正解"; also what a screen
// reader hears right after a submit.
std::u16string markName(int question, Mark mark);

// What a screen reader hears when a new question comes: its number, the status
// line and the question as the window shows them:
// "2問目、物体は 1.5ｃｍ沈んでいます、水中にある物体の体積は？".
std::u16string questionAnnouncement(int question, const drill::Problem& problem);

inline constexpr std::u16string_view pictureName = u"問題の図";

// What a sighted pupil reads off the picture:
// "横3cm、奥行き2cm、高さ2cmの物体が、水面から0.5cm出ています".
std::u16string pictureDescription(const drill::Problem& problem);

// What the end says of the score: "10問中 7問 正解".
std::u16string scoreSummary(int right, int questions);

}  // namespace session::spoken
