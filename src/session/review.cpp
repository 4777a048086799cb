#include "session/review.h"

#include "drill/prompts.h"
#include "runtime/numbers.h"
#include "session/drill.h"
#include "session/spoken.h"

#include <array>
#include <string>

namespace session::review {

using namespace drill;

namespace {

bool isHighSurrogate(char16_t c)
{
    return (c & 0xFC00) == 0xD800;
}

bool isLowSurrogate(char16_t c)
{
    return (c & 0xFC00) == 0xDC00;
}

// 1000000 -> "1,000,000".
std::u16string grouped(std::size_t count)
{
    const std::u16string digits = runtime::widen(std::to_string(count));
    std::u16string text;
    for (std::size_t at = 0; at < digits.size(); ++at) {
        if (at > 0 && (digits.size() - at) % 3 == 0)
            text += u',';
        text += digits[at];
    }
    return text;
}

constexpr std::u16string_view density = u" × 水の密度1g/立方cm = ";

}  // namespace

std::u16string_view askedName(int questionKind)
{
    // In the order of questionKind, from BuoyantForce.
    static constexpr std::array<std::u16string_view, 4> names{u"浮力", u"圧力", u"水から受ける力", u"水中の体積"};
    if (questionKind < BuoyantForce || questionKind > SubmergedVolume)
        return {};
    return names[static_cast<std::size_t>(questionKind - BuoyantForce)];
}

std::u16string rightAnswer(const Problem& problem)
{
    return runtime::PlainText(problem.expectedAnswer) + questionTexts(problem.questionKind).unit;
}

std::u16string working(const Problem& problem)
{
    const std::u16string unit = questionTexts(problem.questionKind).unit;
    const double sunk = problem.sunkDepth();
    // Worked from the block's sizes, not copied from the expected answer, so
    // that a test can hold the two against each other.
    const double volume = problem.blockWidth * problem.blockDepth * sunk;
    switch (problem.questionKind) {
    case SubmergedVolume:
        return u"水中の体積 = 横" + runtime::PlainText(problem.blockWidth) + u" × 奥行き" + runtime::PlainText(problem.blockDepth)
            + u" × 沈んだ深さ" + runtime::PlainText(sunk) + u" = " + runtime::PlainText(volume) + unit;
    case BuoyantForce:
    case WaterForce:
        // The water the block pushes aside weighs as many gram-weight as it has grams.
        return u"水中の体積" + runtime::PlainText(volume) + questionTexts(SubmergedVolume).unit + std::u16string(density)
            + runtime::PlainText(volume) + unit;
    case Pressure:
        // A column of water 1 cm across and as tall as the sunk depth presses on each square cm of the bottom.
        return u"沈んだ深さ" + runtime::PlainText(sunk) + u"cm" + std::u16string(density) + runtime::PlainText(sunk) + unit;
    default:
        return {};
    }
}

std::u16string shownAnswer(std::u16string_view typed)
{
    // A high surrogate followed by a low one is one character.
    std::size_t characters = typed.size();
    for (std::size_t at = 1; at < typed.size(); ++at) {
        if (isLowSurrogate(typed[at]) && isHighSurrogate(typed[at - 1]))
            --characters;
    }
    if (characters <= shownCharacters)
        return std::u16string(typed);
    std::size_t cut = 0;
    for (std::size_t shown = 0; shown < shownCharacters; ++shown) {
        const bool pair = cut + 1 < typed.size() && isHighSurrogate(typed[cut]) && isLowSurrogate(typed[cut + 1]);
        cut += pair ? 2 : 1;
    }
    return std::u16string(typed.substr(0, cut)) + u"…（" + grouped(characters) + u"文字）";
}

std::u16string pictureDescription(const drill::Problem& problem)
{
    return spoken::pictureDescription(problem, u"cm");
}

std::u16string pictureName(int question)
{
    return runtime::PlainText(question) + u"問目の図";
}

std::u16string showPictureName(int question)
{
    return pictureName(question) + u"を見る";
}

Row row(const Drill& drill, int question)
{
    const Drill::Asked& asked = drill.asked(question);
    return {question,
            std::u16string(askedName(asked.problem.questionKind)),
            shownAnswer(asked.lastSubmitted),
            drill.mark(question),
            rightAnswer(asked.problem),
            working(asked.problem)};
}

}  // namespace session::review
