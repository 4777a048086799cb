/*
 * Gives the page the one drill behind abi::current() as plain functions over numbers, each
 * forwarding to session::Drill or the session text helpers. Every text goes out through abi::give,
 * so a returned pointer lasts only until the next call that returns a text. Question and
 * review-row numbers are range-checked here, so a bad number gives no mark, an empty text or a
 * blank picture instead of reaching the drill. keyboardAction keeps its outcome for
 * keyboardKeypadKey to read afterwards. The picture functions keep in `shown` what the canvas last
 * received, so pictureUpdateRgba can send only changed pixels, and pictureUpdateArea reads the box
 * it stored.
 */
#include "drill_abi.h"

#include "abi_support.h"
#include "form/controls.h"
#include "runtime/numbers.h"
#include "runtime/raster.h"
#include "scene/picture.h"
#include "session/drill.h"
#include "session/keyboard.h"
#include "session/mark.h"
#include "session/review.h"
#include "session/spoken.h"

#include <string>
#include <vector>

// What the page calls. The tools' functions, which read the tables the page
// is built from and what its checks compare, are in tools_abi.cpp, in a
// module of their own, so that the page's module holds none of them.

using abi::current;
using abi::give;

namespace {

// A mark of a question outside 1 to 10 reads as no mark rather than throwing.
session::Mark markOf(std::int32_t question)
{
    // The range is checked before the drill is asked, so a question of 0 or 11 gives Mark::None.
    if (question < 1 || question > session::Drill::questionCount)
        return session::Mark::None;
    // Like every function here, current() starts a drill with 0 seconds if none has started.
    return current().mark(question);
}

// A box's edge as the page asks for it: 0 left, 1 top, 2 right, 3 bottom.
std::int32_t edgeOf(const runtime::PixelBox& box, std::int32_t field)
{
    // Any field other than 0, 1 or 2, negative ones included, falls through to the bottom edge.
    switch (field) {
    case 0:
        return box.left;
    case 1:
        return box.top;
    case 2:
        return box.right;
    default:
        return box.bottom;
    }
}

// The outcome of the latest keyboardAction call, kept so keyboardKeypadKey can give its keypad key
// afterwards; before any call it is a default-constructed Outcome.
session::keyboard::Outcome lastKey;

}  // namespace

double webConstant(std::int32_t which)
{
    // A number outside the enum matches no case and gives 0.0; the colours go out through rgbOf as
    // 0xRRGGBB, without alpha.
    switch (static_cast<WebConstant>(which)) {
    case WebConstant::ClientWidth:
        return form::clientWidth;
    case WebConstant::ClientHeight:
        return form::clientHeight;
    case WebConstant::QuestionCount:
        return session::Drill::questionCount;
    case WebConstant::KeyCount:
        return session::keyboard::keyCount;
    case WebConstant::ClearKey:
        return session::keyboard::clearKey;
    case WebConstant::PointKey:
        return session::keyboard::pointKey;
    case WebConstant::FaceColour:
        return abi::rgbOf(form::faceColour);
    case WebConstant::BoxColour:
        return abi::rgbOf(form::boxColour);
    case WebConstant::TextColour:
        return abi::rgbOf(form::textColour);
    }
    return 0.0;
}

void drillStart(std::int32_t seconds)
{
    abi::restart(seconds);
}

void drillPressKey(std::int32_t index)
{
    current().pressKey(static_cast<std::int16_t>(index));
}

std::int32_t keyboardAction(std::int32_t key, std::int32_t character, std::int32_t withCommandModifier,
                            std::int32_t focus)
{
    using namespace session::keyboard;
    // A character that is not one UTF-16 code unit, negative or above 0xFFFF, becomes u'\0' rather
    // than being truncated; 0x1F600, for example, goes in as 0.
    const char16_t unit = character >= 0 && character <= 0xFFFF ? static_cast<char16_t>(character) : u'\0';
    // The raw numbers are cast to Key and Focus unchecked, so the page must send those enums' own
    // values.
    lastKey = onKey(static_cast<Key>(key), unit, withCommandModifier != 0, static_cast<Focus>(focus));
    return static_cast<std::int32_t>(lastKey.action);
}

std::int32_t keyboardKeypadKey()
{
    // Meaningful only after a keyboardAction whose action was a keypad press; otherwise it gives
    // whatever the last outcome held.
    return lastKey.keypadKey;
}

void drillTypeEntry(std::int32_t length)
{
    // The page must first write `length` code units into the buffer that inputBuffer returned;
    // received turns a negative length into 0.
    current().typeEntry(abi::received(length));
}

void drillTypeSubmitted(std::int32_t length)
{
    current().typeSubmitted(abi::received(length));
}

void drillSubmit()
{
    current().submit();
}

std::int32_t drillNext()
{
    return static_cast<std::int32_t>(current().next());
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
    return static_cast<std::int32_t>(markOf(question));
}

const char16_t* drillText(std::int32_t which, std::int32_t argument)
{
    const session::Drill& drill = current();
    const drill::Problem& problem = drill.problem();
    // With no problem yet, the prompt is asked for with kind 0 instead of the problem's question
    // kind.
    const int kind = drill.hasProblem() ? problem.questionKind : 0;
    // The prompt is built on every call, whichever text is asked for.
    const session::Prompt prompt = drill.prompt(kind);
    switch (static_cast<WebText>(which)) {
    case WebText::Entry:
        return give(drill.entry());
    case WebText::Submitted:
        return give(drill.submitted());
    case WebText::StatusLine:
        return give(prompt.statusLine);
    case WebText::Question:
        return give(prompt.question);
    case WebText::AnswerCaption:
        return give(prompt.caption);
    case WebText::Unit:
        return give(prompt.unit);
    case WebText::Mark:
        // Marks go through markOf, so an argument outside 1 to questionCount gives the None mark's
        // texts.
        return give(std::u16string(session::textsOf(markOf(argument)).shown));
    case WebText::SpokenKey:
        return give(session::spoken::keyName(static_cast<std::int16_t>(argument)));
    case WebText::SpokenEntry:
        return give(session::spoken::entryName(kind));
    case WebText::SpokenSubmitted:
        return give(session::spoken::submittedName(kind));
    case WebText::SpokenMark:
        return give(session::spoken::markName(argument, markOf(argument)));
    case WebText::SpokenPicture:
        return give(session::spoken::pictureDescription(problem));
    case WebText::SpokenSubmit:
        return give(std::u16string(session::spoken::submitName));
    case WebText::SpokenNext:
        return give(std::u16string(session::spoken::nextName));
    case WebText::SpokenQuit:
        return give(std::u16string(session::spoken::quitName));
    case WebText::SpokenWindow:
        return give(std::u16string(session::spoken::windowName));
    case WebText::SpokenMarkWord:
        return give(std::u16string(session::textsOf(markOf(argument)).spoken));
    case WebText::QuestionAnnouncement:
        return give(session::spoken::questionAnnouncement(drill.questionNumber(), problem));
    case WebText::SpokenPictureName:
        return give(std::u16string(session::spoken::pictureName));
    case WebText::ScoreText:
        return give(session::scoreText(drill));
    case WebText::ScoreSummary:
        return give(session::spoken::scoreSummary(drill.rightCount(), session::Drill::questionCount));
    case WebText::ResultAnnouncement:
        return give(session::spoken::resultAnnouncement(drill));
    case WebText::EntryAnnouncement:
        return give(session::spoken::entryAnnouncement(drill.entry()));
    case WebText::AnswerFirstHint:
        return give(std::u16string(session::spoken::answerFirstHint));
    case WebText::RefusedKeyHint:
        return give(std::u16string(session::spoken::refusedKeyHint));
    case WebText::SpokenKeypad:
        return give(std::u16string(session::spoken::keypadName));
    }
    // An unknown number still goes through give, so textLength then reads 0.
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

// The review. A question outside the rows gives empty texts and a blank picture.

namespace {

bool isReviewRow(std::int32_t question)
{
    // The rows run from 1 to askedCount(), which can be fewer than questionCount.
    return question >= 1 && question <= current().askedCount();
}

}  // namespace

std::int32_t reviewRowCount()
{
    return current().askedCount();
}

const char16_t* reviewText(std::int32_t which, std::int32_t argument)
{
    using namespace session::review;
    const auto kind = static_cast<ReviewText>(which);
    // The texts that take a column or no argument are answered first; all the others need the
    // argument to be a row.
    switch (kind) {
    case ReviewText::Heading:
        // The column is checked against the headings' size before it is cast to Column.
        if (argument < 0 || static_cast<std::size_t>(argument) >= headings.size())
            return give({});
        return give(std::u16string(heading(static_cast<Column>(argument))));
    case ReviewText::Title:
        return give(std::u16string(title));
    case ReviewText::ClosePicture:
        return give(std::u16string(closePictureName));
    case ReviewText::Print:
        return give(std::u16string(printName));
    default:
        break;
    }
    // One check here covers every per-question text, so asked(argument) below is only reached with
    // 1 to askedCount().
    if (!isReviewRow(argument))
        return give({});
    const session::Drill& drill = current();
    const drill::Problem& problem = drill.asked(argument).problem;
    switch (kind) {
    case ReviewText::Number:
        return give(runtime::PlainText(argument));
    case ReviewText::Asked:
        return give(std::u16string(askedName(problem.questionKind)));
    case ReviewText::Answer:
        return give(shownAnswer(drill.asked(argument).lastSubmitted));
    case ReviewText::Mark:
        return give(std::u16string(session::textsOf(drill.mark(argument)).shown));
    case ReviewText::SpokenMark:
        return give(std::u16string(session::textsOf(drill.mark(argument)).spoken));
    case ReviewText::RightAnswer:
        return give(rightAnswer(problem));
    case ReviewText::Working:
        return give(working(problem));
    case ReviewText::PictureName:
        return give(pictureName(argument));
    case ReviewText::ShowPicture:
        return give(showPictureName(argument));
    case ReviewText::PictureDescription:
        return give(session::review::pictureDescription(problem));
    default:
        return give({});
    }
}

const std::uint8_t* reviewPictureRgba(std::int32_t question, std::int32_t palette)
{
    runtime::Canvas picture;
    // A question outside the rows leaves the canvas empty, so the bytes are the palette's backdrop
    // alone.
    if (isReviewRow(question))
        scene::drawPicture(picture, current().asked(question).problem);
    return abi::rgbaOf(picture, abi::paletteOf(palette));
}

std::int32_t pictureArea(std::int32_t part, std::int32_t field)
{
    // Any part other than 0 gives the tank's box.
    return edgeOf(part == 0 ? scene::legendCubeArea : scene::tankArea, field);
}

// The picture as the page's canvas last received it.

namespace {

struct ShownPicture
{
    // A copy of the operations last sent, compared with the current ones to find which pixels
    // changed.
    std::vector<runtime::LineOp> operations;
    // Neither palette is -1, so the first call with palette 0 or 1 counts as fresh and sends the
    // whole part.
    std::int32_t palette = -1;
    runtime::PixelBox area;
    // Reused from call to call; rgbaOfArea draws the area's pixels into it and returns those same
    // pixels.
    runtime::Raster raster;
};

ShownPicture shown;

}  // namespace

const std::uint8_t* pictureUpdateRgba(std::int32_t palette, std::int32_t whole, std::int32_t left, std::int32_t top,
                                      std::int32_t right, std::int32_t bottom)
{
    const std::vector<runtime::LineOp>& operations = current().picture().operations();
    // The part is clipped to the client area: with a right edge of clientWidth + 5, for example,
    // it becomes clientWidth - 1.
    const runtime::PixelBox part =
        runtime::PixelBox{left, top, right, bottom}.intersected({0, 0, form::clientWidth - 1, form::clientHeight - 1});
    // A whole redraw or a change of palette makes every pixel of the part stale.
    const bool fresh = whole != 0 || palette != shown.palette;
    // Otherwise only the box where the old and new operations differ, clipped to the part, which
    // is empty when nothing changed.
    shown.area = fresh ? part : runtime::changedBetween(shown.operations, operations).intersected(part);
    // Recorded only after the comparison above, which needs the previous operations.
    shown.operations.assign(operations.begin(), operations.end());
    shown.palette = palette;
    return abi::rgbaOfArea(operations, shown.area, shown.raster, abi::paletteOf(palette));
}

std::int32_t pictureUpdateArea(std::int32_t field)
{
    // Reads the box stored by the last pictureUpdateRgba; before any call it is a default
    // PixelBox.
    return edgeOf(shown.area, field);
}
