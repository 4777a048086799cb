#include "drill/prompts.h"

#include "drill/problem.h"
#include "runtime/numbers.h"

namespace drill {

using namespace Qt::StringLiterals;

QuestionTexts questionTexts(int questionKind)
{
    switch (questionKind) {
    case BuoyantForce:
        return {u"物体にはたらく浮力は？"_s, u"浮力は"_s, u"ｇ重"_s};
    case Pressure:
        return {u"物体が受ける水からの圧力は？"_s, u"圧力は"_s, u"ｇ重/平方cm"_s};
    case WaterForce:
        return {u"物体は水から受ける力は？"_s, u"力は"_s, u"ｇ重"_s};
    case SubmergedVolume:
        return {u"水中にある物体の体積は？"_s, u"体積は"_s, u"立方cm"_s};
    default:
        return {};
    }
}

QString statusLine(double sunkDepth)
{
    return u"物体は"_s + runtime::NumberText(sunkDepth) + u"ｃｍ沈んでいます"_s;
}

}  // namespace drill
