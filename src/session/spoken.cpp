#include "session/spoken.h"

#include "drill/keypad.h"
#include "drill/prompts.h"
#include "runtime/numbers.h"
#include "session/drill.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace session::spoken {

using namespace drill;

namespace {

// What each kind of question asks for: the quantity as the answer caption
// names it without "は", and its unit in words.
struct KindWords
{
    std::u16string_view quantity;
    std::u16string_view unit;
};

constexpr std::array<KindWords, 4> kindWords{{
    {u"浮力", u"グラムじゅう"},
    {u"圧力", u"グラムじゅう毎平方センチ"},
    {u"力", u"グラムじゅう"},
    {u"体積", u"立方センチ"},
}};

KindWords wordsOf(int questionKind)
{
    if (questionKind < BuoyantForce || questionKind > SubmergedVolume)
        return {};
    return kindWords[static_cast<std::size_t>(questionKind - BuoyantForce)];
}

constexpr std::u16string_view centimetre = u"センチ";

// The block as the picture shows it, up to how far it stands out of the
// water, left open for "います" or "いて、…": "横3センチ、…、水面から0.5センチ出て".
std::u16string blockOutOfWater(const Problem& problem, std::u16string_view unit)
{
    const auto length = [unit](double value) { return runtime::PlainText(value) + std::u16string(unit); };
    return u"横" + length(problem.blockWidth) + u"、奥行き" + length(problem.blockDepth) + u"、高さ"
        + length(problem.blockHeight) + u"の物体が、水面から" + length(problem.heightAboveWater) + u"出て";
}

// An entry announced in full would keep a screen reader busy for minutes
// after a long paste; its end is where the keypad writes.
constexpr std::size_t announcedAtMost = 30;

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
    const std::u16string_view quantity = wordsOf(questionKind).quantity;
    return std::u16string(quantity) + (quantity.empty() ? u"答えを入力" : u"の答えを入力");
}

std::u16string submittedName(int questionKind)
{
    const std::u16string_view quantity = wordsOf(questionKind).quantity;
    return u"送った" + std::u16string(quantity) + (quantity.empty() ? u"答え" : u"の答え");
}

std::u16string markName(int question, Mark mark)
{
    return runtime::PlainText(question) + u"問目 " + std::u16string(textsOf(mark).spoken);
}

std::u16string questionAnnouncement(int question, const Problem& problem)
{
    return runtime::PlainText(question) + u"問目。" + blockOutOfWater(problem, centimetre) + u"いて、"
        + runtime::PlainText(problem.sunkDepth()) + std::u16string(centimetre) + u"沈んでいます。"
        + questionTexts(problem.questionKind).question
        + u" 単位は" + std::u16string(wordsOf(problem.questionKind).unit);
}

std::u16string resultAnnouncement(const Drill& drill)
{
    const int question = drill.questionNumber();
    const std::u16string asked = runtime::PlainText(question) + u"問中" + runtime::PlainText(drill.rightCount())
        + u"問正解";
    const std::u16string result = runtime::PlainText(question) + u"問目、"
        + std::u16string(textsOf(drill.mark(question)).spoken) + u"。";
    if (question < Drill::questionCount)
        return result + u"ここまで" + asked;
    return result + u"結果は" + asked + u"。次で終わります";
}

std::u16string entryValue(std::u16string_view entry)
{
    std::u16string value;
    value.reserve(entry.size());
    std::copy_if(entry.begin(), entry.end(), std::back_inserter(value),
                 [](char16_t c) { return !leftOutOfEntryValue(c); });
    return value;
}

std::u16string entryAnnouncement(std::u16string_view entry)
{
    // Only the end is said, so only the end is read: a pasted megabyte costs no copy.
    std::u16string value;
    for (auto c = entry.rbegin(); c != entry.rend() && value.size() <= announcedAtMost; ++c)
        if (!leftOutOfEntryValue(*c))
            value.push_back(*c);
    std::reverse(value.begin(), value.end());
    if (value.empty())
        return u"空欄";
    const bool cut = value.size() > announcedAtMost;
    if (cut) {
        value.erase(0, 1);
        // Not from the middle of a character outside the Basic Multilingual Plane.
        if (value.front() >= 0xDC00 && value.front() <= 0xDFFF)
            value.erase(0, 1);
    }
    // "2." would be read as a plain "2", and the pupil would not know the point went in.
    if (value.back() == u'.') {
        value.pop_back();
        value += u"てん";
    }
    return cut ? u"末尾は" + value : value;
}

std::u16string pictureDescription(const Problem& problem, std::u16string_view lengthUnit)
{
    return blockOutOfWater(problem, lengthUnit) + u"います";
}

std::u16string scoreSummary(int right, int questions)
{
    return runtime::PlainText(questions) + u"問中 " + runtime::PlainText(right) + u"問 正解";
}

}  // namespace session::spoken
