#pragma once

#include <QString>

namespace drill {

// The texts that ask one kind of question: the question itself, the caption
// in front of the answer box and the unit behind it.
struct QuestionTexts
{
    QString question;
    QString caption;
    QString unit;
};

QuestionTexts questionTexts(int questionKind);

// The status line: how many centimetres the block is sunk, e.g. "物体は 2.5ｃｍ沈んでいます".
QString statusLine(double sunkDepth);

}  // namespace drill
