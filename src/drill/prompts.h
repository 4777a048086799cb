#pragma once

#include <string>

namespace drill {

// The texts that ask one kind of question: the question itself, the caption
// in front of the answer box and the unit behind it.
struct QuestionTexts
{
    std::u16string question;
    std::u16string caption;
    std::u16string unit;
};

QuestionTexts questionTexts(int questionKind);

// The status line: how many centimetres the block is sunk, e.g. "物体は 2.5ｃｍ沈んでいます".
std::u16string statusLine(double sunkDepth);

}  // namespace drill
