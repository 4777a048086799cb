#pragma once

#include "drill/problem.h"
#include "runtime/canvas.h"
#include "session/mark.h"

#include <array>
#include <cstdint>
#include <string>

namespace runtime {
class Clock;
class RandomSource;
}  // namespace runtime

// The ten-question drill as a plain value with no window: the question number,
// the current problem and its picture, the entry, the submitted answer and the
// ten marks. Each front end turns its events into these calls and shows what
// they leave; it keeps no state of its own that could get out of step.
//
// It does not draw, lay out or speak: the picture is a list of line operations
// for the front end to paint, and spoken.h words what a screen reader hears.
//
// Once the drill has ended (after the tenth "次", or on quitting) every call
// leaves everything as it is, so events still queued behind the end are harmless.
namespace session {

// What one kind of question shows: the status line above it, the question, the
// caption in front of the answer box and the unit behind it.
struct Prompt
{
    std::u16string statusLine;
    std::u16string question;
    std::u16string caption;
    std::u16string unit;
};

class Drill
{
public:
    static constexpr std::int16_t questionCount = 10;

    explicit Drill(runtime::RandomSource& random);

    // Seeds the random sequence from the seconds of the time of day (one of
    // only sixty seeds) and starts at question 1, without a problem yet.
    void load(const runtime::Clock& clock);

    // Replaces the current problem and redraws its picture. Leaves the question
    // number, the entry, the submitted answer and the marks alone.
    void newProblem();

    // One keypad press on the entry: 0 to 9, the point or clear (keyboard.h
    // names the two). Any other index does nothing.
    void pressKey(std::int16_t index);

    // The learner's own editing of the two boxes.
    void typeEntry(std::u16string text);
    void typeSubmitted(std::u16string text);

    // Copies the entry into the submitted answer and marks the current question
    // by exact equality with the expected answer.
    void submit();

    enum class Step : std::int32_t { Stayed = 0, NextQuestion = 1, Ended = 2 };

    // Moves on once the current question has a submitted answer: empties both
    // boxes and makes the next problem, or ends the drill after the tenth.
    Step next();

    // Ends the drill at once, whatever its state.
    void quit();

    bool hasEnded() const { return ended; }
    bool hasProblem() const { return problemMade; }
    std::int16_t questionNumber() const { return number; }
    const drill::Problem& problem() const { return current; }
    const runtime::Canvas& picture() const { return canvas; }
    const std::u16string& entry() const { return entryText; }
    const std::u16string& submitted() const { return submittedText; }

    // The texts that ask the current problem as a question of the given kind.
    Prompt prompt(int questionKind) const;
    Prompt prompt() const { return prompt(current.questionKind); }

    // The mark of question n, 1 to 10.
    Mark mark(int n) const;

    // How many of the ten questions are marked right so far.
    int rightCount() const;

    // What stays of question n, 1 to 10, for the review after the drill: its
    // problem (the expected answer included) and the answer last submitted
    // for it, exactly as it stood in the entry; its mark is mark(n).
    struct Asked
    {
        drill::Problem problem;
        std::u16string lastSubmitted;
    };
    const Asked& asked(int n) const;

    // How many questions have had a problem: those the review can show.
    int askedCount() const { return problemMade ? number : 0; }

private:
    runtime::RandomSource& random;
    std::int16_t number = 1;
    bool problemMade = false;
    bool ended = false;
    drill::Problem current;
    runtime::Canvas canvas;
    std::u16string entryText;
    std::u16string submittedText;
    std::array<Mark, questionCount> marks{};
    std::array<Asked, questionCount> history{};
};

// What the end shows: "○ 7 / 10".
std::u16string scoreText(const Drill& drill);

}  // namespace session
