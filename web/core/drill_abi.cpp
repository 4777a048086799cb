#include "drill_abi.h"

#include "drill/drill.h"
#include "drill/keypad.h"
#include "drill/prompts.h"
#include "drill/spoken.h"
#include "form/controls.h"
#include "runtime/clock.h"
#include "runtime/numbers.h"
#include "runtime/random.h"
#include "runtime/raster.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

// The page reads the time itself and passes the seconds: the load step seeds
// from the last two characters of the time of day, all this clock provides.
class SecondsClock final : public runtime::Clock
{
public:
    explicit SecondsClock(int seconds) : seconds(seconds) {}

    std::u16string TimeText() const override
    {
        const std::u16string digits = runtime::PlainText(seconds % 60);
        return u"00:00:" + (digits.size() < 2 ? u"0" + digits : digits);
    }

private:
    int seconds;
};

struct Session
{
    runtime::SeededRandom random;
    drill::Drill drill{random};
};

std::unique_ptr<Session> session;
std::u16string input;
std::u16string output;
std::vector<std::uint8_t> rgba;
std::vector<std::int32_t> operations;

drill::Drill& current()
{
    if (!session)
        drillStart(0);
    return session->drill;
}

const char16_t* give(std::u16string text)
{
    output = std::move(text);
    return output.c_str();
}

std::u16string received(std::int32_t length)
{
    return input.substr(0, static_cast<std::size_t>(std::max(length, 0)));
}

std::int32_t markNumber(drill::Mark mark)
{
    switch (mark) {
    case drill::Mark::Right:
        return 1;
    case drill::Mark::Wrong:
        return 2;
    case drill::Mark::None:
        break;
    }
    return 0;
}

// A mark of a question outside 1 to 10 reads as no mark rather than throwing.
drill::Mark markOf(std::int32_t question)
{
    if (question < 1 || question > drill::Drill::questionCount)
        return drill::Mark::None;
    return current().mark(question);
}

std::int32_t rgbOf(runtime::Rgb colour)
{
    return static_cast<std::int32_t>(colour & 0xFFFFFFu);
}

const form::Control* controlAt(std::int32_t position)
{
    const auto all = form::controls();
    if (position < 0 || static_cast<std::size_t>(position) >= all.size())
        return nullptr;
    return &all[static_cast<std::size_t>(position)];
}

}  // namespace

char16_t* inputBuffer(std::int32_t length)
{
    input.assign(static_cast<std::size_t>(std::max(length, 0)), u'\0');
    return input.data();
}

std::int32_t textLength()
{
    return static_cast<std::int32_t>(output.size());
}

void drillStart(std::int32_t seconds)
{
    session = std::make_unique<Session>();
    session->drill.load(SecondsClock(seconds));
    session->drill.newProblem();
}

void drillPressKey(std::int32_t index)
{
    current().pressKey(static_cast<std::int16_t>(index));
}

std::int32_t keyForCharacter(std::int32_t codeUnit)
{
    if (codeUnit < 0 || codeUnit > 0xFFFF)
        return -1;
    return drill::keypad::keyForCharacter(static_cast<char16_t>(codeUnit)).value_or(-1);
}

void drillTypeEntry(std::int32_t length)
{
    current().typeEntry(received(length));
}

void drillTypeSubmitted(std::int32_t length)
{
    current().typeSubmitted(received(length));
}

void drillSubmit()
{
    current().submit();
}

std::int32_t drillNext()
{
    switch (current().next()) {
    case drill::Drill::Step::Stayed:
        return 0;
    case drill::Drill::Step::NextQuestion:
        return 1;
    case drill::Drill::Step::Ended:
        return 2;
    }
    return 0;
}

void drillQuit()
{
    current().quit();
}

std::int32_t drillHasEnded()
{
    return current().hasEnded() ? 1 : 0;
}

std::int32_t drillQuestionNumber()
{
    return current().questionNumber();
}

std::int32_t drillMark(std::int32_t question)
{
    return markNumber(markOf(question));
}

double drillProblem(std::int32_t field)
{
    const drill::Problem& problem = current().problem();
    switch (static_cast<ProblemField>(field)) {
    case ProblemField::WaterLevel:
        return problem.waterLevel;
    case ProblemField::BlockWidth:
        return problem.blockWidth;
    case ProblemField::BlockDepth:
        return problem.blockDepth;
    case ProblemField::BlockHeight:
        return problem.blockHeight;
    case ProblemField::HeightAboveWater:
        return problem.heightAboveWater;
    case ProblemField::ExpectedAnswer:
        return problem.expectedAnswer;
    case ProblemField::QuestionKind:
        return problem.questionKind;
    case ProblemField::SunkDepth:
        return problem.sunkDepth();
    }
    return 0.0;
}

const char16_t* drillText(std::int32_t which, std::int32_t argument)
{
    const drill::Drill& drill = current();
    const drill::Problem& problem = drill.problem();
    const int kind = drill.hasProblem() ? problem.questionKind : 0;
    switch (static_cast<WebText>(which)) {
    case WebText::Entry:
        return give(drill.entry());
    case WebText::Submitted:
        return give(drill.submitted());
    case WebText::StatusLine:
        return give(drill::statusLine(problem.sunkDepth()));
    case WebText::Question:
        return give(drill::questionTexts(kind).question);
    case WebText::AnswerCaption:
        return give(drill::questionTexts(kind).caption);
    case WebText::Unit:
        return give(drill::questionTexts(kind).unit);
    case WebText::Mark:
        return give(std::u16string(drill::markText(markOf(argument))));
    case WebText::SpokenKey:
        return give(drill::spoken::keyName(static_cast<std::int16_t>(argument)));
    case WebText::SpokenEntry:
        return give(drill::spoken::entryName(kind));
    case WebText::SpokenSubmitted:
        return give(drill::spoken::submittedName(kind));
    case WebText::SpokenMark:
        return give(drill::spoken::markName(argument, markOf(argument)));
    case WebText::SpokenPicture:
        return give(drill::spoken::pictureDescription(problem));
    case WebText::SpokenSubmit:
        return give(std::u16string(drill::spoken::submitName));
    case WebText::SpokenNext:
        return give(std::u16string(drill::spoken::nextName));
    case WebText::SpokenQuit:
        return give(std::u16string(drill::spoken::quitName));
    case WebText::SpokenWindow:
        return give(std::u16string(drill::spoken::windowName));
    case WebText::SpokenMarkWord:
        return give(std::u16string(drill::spoken::markWord(markOf(argument))));
    case WebText::QuestionAnnouncement:
        return give(drill::spoken::questionAnnouncement(drill.questionNumber(), problem));
    case WebText::SpokenPictureName:
        return give(std::u16string(drill::spoken::pictureName));
    }
    return give({});
}

std::int32_t pictureWidth()
{
    return form::clientWidth;
}

std::int32_t pictureHeight()
{
    return form::clientHeight;
}

const std::uint8_t* pictureRgba()
{
    const runtime::Raster raster =
        runtime::rasterise(current().picture().operations(), form::clientWidth, form::clientHeight);
    rgba.resize(raster.pixels.size() * 4);
    std::size_t at = 0;
    for (const runtime::Rgb pixel : raster.pixels) {
        rgba[at++] = static_cast<std::uint8_t>(pixel >> 16);
        rgba[at++] = static_cast<std::uint8_t>(pixel >> 8);
        rgba[at++] = static_cast<std::uint8_t>(pixel);
        rgba[at++] = static_cast<std::uint8_t>(pixel >> 24);
    }
    return rgba.data();
}

std::int32_t lineCount()
{
    return static_cast<std::int32_t>(current().picture().operations().size());
}

const std::int32_t* lineOperations()
{
    operations.clear();
    for (const runtime::LineOp& op : current().picture().operations()) {
        operations.insert(operations.end(), {static_cast<std::int32_t>(op.kind), op.from.x, op.from.y, op.to.x,
                                             op.to.y, static_cast<std::int32_t>(op.colour)});
    }
    return operations.data();
}

std::int32_t controlCount()
{
    return static_cast<std::int32_t>(form::controls().size());
}

double controlField(std::int32_t position, std::int32_t field)
{
    const form::Control* control = controlAt(position);
    if (control == nullptr)
        return 0.0;
    const form::Rect place = form::placeAfterLoad(*control);
    switch (static_cast<ControlField>(field)) {
    case ControlField::Index:
        return control->index;
    case ControlField::Kind:
        return static_cast<int>(control->kind);
    case ControlField::Left:
        return place.left;
    case ControlField::Top:
        return place.top;
    case ControlField::Width:
        return place.width;
    case ControlField::Height:
        return place.height;
    case ControlField::Points:
        return control->points;
    case ControlField::FixedPitch:
        return control->face == form::Face::FixedPitch ? 1 : 0;
    case ControlField::Align:
        return static_cast<int>(control->align);
    case ControlField::Enabled:
        return control->enabled ? 1 : 0;
    case ControlField::TabIndex:
        return control->tabIndex;
    case ControlField::Border:
        return control->border ? 1 : 0;
    case ControlField::Background:
        return control->colours ? rgbOf(control->colours->background) : -1;
    case ControlField::Foreground:
        return control->colours ? rgbOf(control->colours->text) : -1;
    case ControlField::WordWrap:
        return control->wordWrap ? 1 : 0;
    }
    return 0.0;
}

const char16_t* controlText(std::int32_t position, std::int32_t which)
{
    const form::Control* control = controlAt(position);
    if (control == nullptr)
        return give({});
    switch (static_cast<ControlText>(which)) {
    case ControlText::Name:
        return give(runtime::widen(control->name));
    case ControlText::ObjectName:
        return give(runtime::widen(form::objectName(*control)));
    case ControlText::Caption:
        return give(form::textAfterLoad(*control));
    }
    return give({});
}

double numberValue(std::int32_t length)
{
    return runtime::NumberValue(received(length));
}

const char16_t* numberText(double x)
{
    return give(runtime::NumberText(x));
}
