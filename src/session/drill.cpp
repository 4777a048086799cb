/*
 * Keeps the drill's whole state in one Drill and changes it only through the calls a front end
 * makes. load seeds the random source and restarts numbering, newProblem makes, draws and records
 * a problem, submit marks the entry, and next moves on or ends after the tenth question. Once
 * ended is set, every mutating call but quit returns at once.
 */
#include "session/drill.h"

#include "drill/keypad.h"
#include "drill/generator.h"
#include "drill/prompts.h"
#include "runtime/clock.h"
#include "runtime/numbers.h"
#include "runtime/random.h"
#include "scene/picture.h"

#include <stdexcept>

namespace session {

Drill::Drill(runtime::RandomSource& random) : random(random) {}

void Drill::load(const runtime::Clock& clock)
{
    if (ended)
        return;
    // Only the last two characters of the time text are read, so a text ending in "07" seeds with
    // 7.
    const double seconds = runtime::NumberValue(runtime::RightChars(clock.TimeText(), 2));
    random.RandomSeed(seconds);
    // Marks and history are not reset here, only the question number.
    number = 1;
}

void Drill::newProblem()
{
    if (ended)
        return;
    // The picks draw nothing and the drawing picks nothing, so making the whole
    // problem first and then drawing it in order gives the same picture as
    // interleaving the two.
    current = drill::makeProblem(random);
    scene::drawPicture(canvas, current);
    problemMade = true;
    // The current question's history slot is overwritten, so a second newProblem on one question
    // keeps only the later problem.
    history[static_cast<std::size_t>(number - 1)].problem = current;
}

void Drill::pressKey(std::int16_t index)
{
    if (!ended)
        drill::keypad::press(entryText, index);
}

void Drill::typeEntry(std::u16string text)
{
    if (!ended)
        entryText = std::move(text);
}

void Drill::typeSubmitted(std::u16string text)
{
    if (!ended)
        submittedText = std::move(text);
}

void Drill::submit()
{
    if (ended)
        return;
    submittedText = entryText;
    const double value = runtime::NumberValue(entryText);
    // While the drill runs the question number stays within 1 to 10.
    const auto at = static_cast<std::size_t>(number - 1);
    // Exact double equality between the parsed entry and the expected answer; resubmitting
    // overwrites the earlier mark.
    marks[at] = value == current.expectedAnswer ? Mark::Right : Mark::Wrong;
    history[at].lastSubmitted = entryText;
}

Drill::Step Drill::next()
{
    // An empty submitted answer means the current question is not answered yet.
    if (ended || submittedText.empty())
        return Step::Stayed;
    // Clearing the submitted answer makes a second next without a new submission stay put.
    submittedText.clear();
    entryText.clear();
    // At question 10 the drill ends instead of advancing, so number never passes 10.
    if (number == questionCount) {
        ended = true;
        return Step::Ended;
    }
    ++number;
    newProblem();
    return Step::NextQuestion;
}

void Drill::quit()
{
    ended = true;
}

Mark Drill::mark(int n) const
{
    if (n < 1 || n > questionCount)
        throw std::out_of_range("a question number is 1 to 10");
    return marks[static_cast<std::size_t>(n - 1)];
}

const Drill::Asked& Drill::asked(int n) const
{
    if (n < 1 || n > questionCount)
        throw std::out_of_range("a question number is 1 to 10");
    return history[static_cast<std::size_t>(n - 1)];
}

int Drill::rightCount() const
{
    int right = 0;
    for (const Mark m : marks)
        right += m == Mark::Right ? 1 : 0;
    return right;
}

Prompt Drill::prompt(int questionKind) const
{
    drill::QuestionTexts texts = drill::questionTexts(questionKind);
    return {drill::statusLine(current.sunkDepth()), std::move(texts.question), std::move(texts.caption),
            std::move(texts.unit)};
}

std::u16string scoreText(const Drill& drill)
{
    return u"○ " + runtime::PlainText(drill.rightCount()) + u" / " + runtime::PlainText(Drill::questionCount);
}

}  // namespace session
