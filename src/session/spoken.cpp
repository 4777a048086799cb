#include "session/spoken.h"

#include "drill/keypad.h"
#include "drill/prompts.h"
#include "runtime/numbers.h"

namespace session::spoken {

using namespace drill;

namespace {

// The quantity a question kind asks for, as the answer caption names it without "は".
std::u16string_view quantity(int questionKind)
{
    switch (questionKind) {
    case BuoyantForce:
        return u"浮力";
    case Pressure:
        return u"圧力";
    case WaterForce:
        return u"力";
    case SubmergedVolume:
        return u"体積";
    default:
        return {};
    }
}

// A length without the leading blank that NumberText puts before it: 0.5 -> "0.5".
std::u16string centimetres(double value)
{
    return runtime::NumberText(value).substr(1) + u"cm";
}

}  // namespace

std::u16string keyName(std::int16_t index)
{
    if (index == keypad::clearKey)
        return u"クリア";
    if (index == keypad::pointKey)
        return u"小数点";
    return runtime::PlainText(index);
}

std::u16string entryName(int questionKind)
{
    return std::u16string(quantity(questionKind)) + (questionKind == 0 ? u"答えを入力" : u"の答えを入力");
}

std::u16string submittedName(int questionKind)
{
    return u"送った" + std::u16string(quantity(questionKind)) + (questionKind == 0 ? u"答え" : u"の答え");
}

std::u16string markName(int question, Mark mark)
{
    return runtime::PlainText(question) + u"問目 " + std::u16string(textsOf(mark).spoken);
}

std::u16string questionAnnouncement(int question, const Problem& problem)
{
    return runtime::PlainText(question) + u"問目、" + statusLine(problem.sunkDepth()) + u"、"
        + questionTexts(problem.questionKind).question;
}

std::u16string pictureDescription(const Problem& problem)
{
    return u"横" + centimetres(problem.blockWidth) + u"、奥行き" + centimetres(problem.blockDepth) + u"、高さ"
        + centimetres(problem.blockHeight) + u"の物体が、水面から" + centimetres(problem.heightAboveWater)
        + u"出ています";
}

std::u16string scoreSummary(int right, int questions)
{
    return runtime::PlainText(questions) + u"問中 " + runtime::PlainText(right) + u"問 正解";
}

}  // namespace session::spoken
