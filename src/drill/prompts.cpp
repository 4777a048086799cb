/*
 * Supplies the texts for each question kind and the status line, whose depth NumberText writes
 * after a blank.
 */
#include "drill/prompts.h"

#include "drill/problem.h"
#include "runtime/numbers.h"

namespace drill {

QuestionTexts questionTexts(int questionKind)
{
    switch (questionKind) {
    case BuoyantForce:
        return {u"物体にはたらく浮力は？", u"浮力は", u"ｇ重"};
    case Pressure:
        return {u"物体が受ける水からの圧力は？", u"圧力は", u"ｇ重/平方cm"};
    case WaterForce:
        return {u"物体は水から受ける力は？", u"力は", u"ｇ重"};
    case SubmergedVolume:
        return {u"水中にある物体の体積は？", u"体積は", u"立方cm"};
    // An unknown kind gives three empty texts.
    default:
        return {};
    }
}

std::u16string statusLine(double sunkDepth)
{
    return u"物体は" + runtime::NumberText(sunkDepth) + u"ｃｍ沈んでいます";
}

}  // namespace drill
