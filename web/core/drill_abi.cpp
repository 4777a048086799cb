#include "drill_abi.h"

#include "form/controls.h"
#include "runtime/clock.h"
#include "runtime/numbers.h"
#include "runtime/random.h"
#include "runtime/raster.h"
#include "session/drill.h"
#include "session/keyboard.h"
#include "scene/picture.h"
#include "session/mark.h"
#include "session/review.h"
#include "session/spoken.h"

#include <algorithm>
#include <bit>
#include <memory>
#include <span>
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

struct Running
{
    runtime::SeededRandom random;
    session::Drill drill{random};
};

struct AbiEntry
{
    std::u16string_view table;
    std::u16string_view name;
    std::int32_t value;
};

const AbiEntry abiEntries[] = {
#include "abi_tables.inc"
};

std::unique_ptr<Running> running;
std::u16string input;
std::u16string output;
std::vector<runtime::Rgb> rgba;
std::vector<std::int32_t> operations;

session::Drill& current()
{
    if (!running)
        drillStart(0);
    return running->drill;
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

// A mark of a question outside 1 to 10 reads as no mark rather than throwing.
session::Mark markOf(std::int32_t question)
{
    if (question < 1 || question > session::Drill::questionCount)
        return session::Mark::None;
    return current().mark(question);
}

// A canvas's ImageData holds red, green, blue and alpha bytes: 0xAABBGGRR on
// a little-endian machine, which WebAssembly always is.
constexpr runtime::Rgb inImageDataOrder(runtime::Rgb pixel)
{
    static_assert(std::endian::native == std::endian::little);
    return (pixel & 0xFF00FF00u) | ((pixel >> 16) & 0xFFu) | ((pixel & 0xFFu) << 16);
}

// The palette with its colours in that order.
runtime::Palette inImageDataOrder(runtime::Palette palette)
{
    palette.backdrop = inImageDataOrder(palette.backdrop);
    for (runtime::Rgb& entry : palette.entries)
        entry = inImageDataOrder(entry);
    return palette;
}

bool inClassicPalette(const runtime::LineOp& op)
{
    const auto& classic = runtime::classicEntries;
    return std::find(classic.begin(), classic.end(), op.colour | 0xFF000000u) != classic.end();
}

// Pixels in ImageData's order from `rasterise`, which draws the lines in the
// palette it is given into pixels it returns. Drawn with the palette's
// colours already in that order, they need no pass of their own; only a line
// in a colour outside the classic palette, which keeps its own, needs one.
template <typename Rasterise>
const std::uint8_t* rgbaOf(std::span<const runtime::LineOp> operations, const runtime::Palette& palette,
                           Rasterise rasterise)
{
    const bool classicOnly = std::all_of(operations.begin(), operations.end(), inClassicPalette);
    std::vector<runtime::Rgb>& pixels = rasterise(classicOnly ? inImageDataOrder(palette) : palette);
    if (!classicOnly) {
        std::transform(pixels.begin(), pixels.end(), pixels.begin(),
                       [](runtime::Rgb pixel) { return inImageDataOrder(pixel); });
    }
    return reinterpret_cast<const std::uint8_t*>(pixels.data());
}

// The picture at one pixel per client-area pixel, in a palette on its
// backdrop, in a canvas's byte order.
const std::uint8_t* rgbaOf(const runtime::Canvas& picture, const runtime::Palette& palette)
{
    return rgbaOf(picture.operations(), palette, [&](const runtime::Palette& drawn) -> std::vector<runtime::Rgb>& {
        rgba = runtime::rasterise(picture.operations(), form::clientWidth, form::clientHeight, drawn).pixels;
        return rgba;
    });
}

// A box's edge as the page asks for it: 0 left, 1 top, 2 right, 3 bottom.
std::int32_t edgeOf(const runtime::PixelBox& box, std::int32_t field)
{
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

session::keyboard::Outcome lastKey;

}  // namespace

std::int32_t abiEntryCount()
{
    return static_cast<std::int32_t>(std::size(abiEntries));
}

const char16_t* abiEntryTable(std::int32_t entry)
{
    if (entry < 0 || entry >= abiEntryCount())
        return give({});
    return give(std::u16string(abiEntries[entry].table));
}

const char16_t* abiEntryName(std::int32_t entry)
{
    if (entry < 0 || entry >= abiEntryCount())
        return give({});
    return give(std::u16string(abiEntries[entry].name));
}

std::int32_t abiEntryValue(std::int32_t entry)
{
    if (entry < 0 || entry >= abiEntryCount())
        return -1;
    return abiEntries[entry].value;
}

double webConstant(std::int32_t which)
{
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
        return rgbOf(form::faceColour);
    case WebConstant::BoxColour:
        return rgbOf(form::boxColour);
    case WebConstant::TextColour:
        return rgbOf(form::textColour);
    }
    return 0.0;
}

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
    running = std::make_unique<Running>();
    running->drill.load(SecondsClock(seconds));
    running->drill.newProblem();
}

void drillPressKey(std::int32_t index)
{
    current().pressKey(static_cast<std::int16_t>(index));
}

std::int32_t keyboardAction(std::int32_t key, std::int32_t character, std::int32_t withCommandModifier,
                            std::int32_t focus)
{
    using namespace session::keyboard;
    const char16_t unit = character >= 0 && character <= 0xFFFF ? static_cast<char16_t>(character) : u'\0';
    lastKey = onKey(static_cast<Key>(key), unit, withCommandModifier != 0, static_cast<Focus>(focus));
    return static_cast<std::int32_t>(lastKey.action);
}

std::int32_t keyboardKeypadKey()
{
    return lastKey.keypadKey;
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
    const session::Drill& drill = current();
    const drill::Problem& problem = drill.problem();
    const int kind = drill.hasProblem() ? problem.questionKind : 0;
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

// The review. A question outside the rows gives empty texts and a blank picture.

namespace {

bool isReviewRow(std::int32_t question)
{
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
    switch (kind) {
    case ReviewText::Heading:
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

const std::uint8_t* reviewPictureRgba(std::int32_t question)
{
    runtime::Canvas picture;
    if (isReviewRow(question))
        scene::drawPicture(picture, current().asked(question).problem);
    return rgbaOf(picture, runtime::classicPalette);
}

// The palettes.

namespace {

const runtime::Palette& paletteOf(std::int32_t palette)
{
    return static_cast<WebPalette>(palette) == WebPalette::HighContrast ? runtime::highContrastPalette
                                                                        : runtime::classicPalette;
}

}  // namespace

const std::uint8_t* picturePaletteRgba(std::int32_t palette)
{
    return rgbaOf(current().picture(), paletteOf(palette));
}

std::int32_t paletteColour(std::int32_t palette, std::int32_t which)
{
    const bool high = static_cast<WebPalette>(palette) == WebPalette::HighContrast;
    if (which == 1)
        return rgbOf(high ? form::highContrastLabelColour : form::textColour);
    return rgbOf(paletteOf(palette).backdrop);
}

std::int32_t pictureArea(std::int32_t part, std::int32_t field)
{
    return edgeOf(part == 0 ? scene::legendCubeArea : scene::tankArea, field);
}

// The picture as the page's canvas last received it.

namespace {

struct ShownPicture
{
    std::vector<runtime::LineOp> operations;
    std::int32_t palette = -1;
    runtime::PixelBox area;
    runtime::Raster raster;
};

ShownPicture shown;

}  // namespace

const std::uint8_t* pictureUpdateRgba(std::int32_t palette, std::int32_t whole, std::int32_t left, std::int32_t top,
                                      std::int32_t right, std::int32_t bottom)
{
    const std::vector<runtime::LineOp>& operations = current().picture().operations();
    const runtime::PixelBox part =
        runtime::PixelBox{left, top, right, bottom}.intersected({0, 0, form::clientWidth - 1, form::clientHeight - 1});
    const bool fresh = whole != 0 || palette != shown.palette;
    shown.area = fresh ? part : runtime::changedBetween(shown.operations, operations).intersected(part);
    shown.operations.assign(operations.begin(), operations.end());
    shown.palette = palette;
    return rgbaOf(operations, paletteOf(palette), [&](const runtime::Palette& drawn) -> std::vector<runtime::Rgb>& {
        runtime::rasteriseArea(operations, shown.area, shown.raster, drawn);
        return shown.raster.pixels;
    });
}

std::int32_t pictureUpdateArea(std::int32_t field)
{
    return edgeOf(shown.area, field);
}
