/*
 * Gives the page's build and the checks read-only views of the core: the enumerator table of
 * abi_tables.inc, the window's controls, palette colours, the current problem's numbers, its
 * picture's line operations and the number conversions. Each lookup by position is bounds-checked
 * and gives an empty text, -1 or 0 when out of range. Texts leave through abi::give as in
 * drill_abi.cpp, and the integer array through this file's own `operations` buffer. Reading the
 * problem or the picture goes through current(), which starts a drill with 0 seconds if none has
 * started.
 */
#include "tools_abi.h"

#include "abi_support.h"
#include "form/controls.h"
#include "runtime/numbers.h"
#include "session/drill.h"
#include "session/keyboard.h"
#include "session/mark.h"
#include "session/review.h"

#include <string>
#include <vector>

using abi::current;
using abi::give;

namespace {

// One enumerator as the page's build writes it: table name, lower-camel name and number.
struct AbiEntry
{
    std::u16string_view table;
    std::u16string_view name;
    std::int32_t value;
};

const AbiEntry abiEntries[] = {
#include "abi_tables.inc"
};

// lineOperations' output, six numbers per line, overwritten on each call.
std::vector<std::int32_t> operations;

const form::Control* controlAt(std::int32_t position)
{
    const auto all = form::controls();
    // The position is checked against the table's size, so a bad one gives null instead of reading
    // past the end.
    if (position < 0 || static_cast<std::size_t>(position) >= all.size())
        return nullptr;
    return &all[static_cast<std::size_t>(position)];
}

}  // namespace

std::int32_t abiEntryCount()
{
    return static_cast<std::int32_t>(std::size(abiEntries));
}

const char16_t* abiEntryTable(std::int32_t entry)
{
    // Out of range gives an empty text, as it does for the name; the value gives -1.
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

std::int32_t controlCount()
{
    return static_cast<std::int32_t>(form::controls().size());
}

double controlField(std::int32_t position, std::int32_t field)
{
    const form::Control* control = controlAt(position);
    // An unknown position gives 0 for every field.
    if (control == nullptr)
        return 0.0;
    // The place after the window's load step, which is what Left to Height give.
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
        // A control without colours of its own gives -1, meaning it takes the window's colours.
        return control->colours ? abi::rgbOf(control->colours->background) : -1;
    case ControlField::Foreground:
        return control->colours ? abi::rgbOf(control->colours->text) : -1;
    case ControlField::WordWrap:
        return control->wordWrap ? 1 : 0;
    }
    // An unknown field number gives 0.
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
        // The caption as it reads after the load step.
        return give(form::textAfterLoad(*control));
    }
    return give({});
}

std::int32_t paletteColour(std::int32_t palette, std::int32_t which)
{
    const bool high = static_cast<WebPalette>(palette) == WebPalette::HighContrast;
    // Only the high-contrast palette gives its labels highContrastLabelColour; any `which` other
    // than 1 gives the backdrop.
    if (which == 1)
        return abi::rgbOf(high ? form::highContrastLabelColour : form::textColour);
    // paletteOf gives the classic palette for any number other than 1.
    return abi::rgbOf(abi::paletteOf(palette).backdrop);
}

double drillProblem(std::int32_t field)
{
    const drill::Problem& problem = current().problem();
    // An unknown field gives 0; SunkDepth is asked of the problem by a call rather than read as a
    // field.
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

std::int32_t lineCount()
{
    // The count of operations; lineOperations gives six times as many numbers.
    return static_cast<std::int32_t>(current().picture().operations().size());
}

const std::int32_t* lineOperations()
{
    operations.clear();
    for (const runtime::LineOp& op : current().picture().operations()) {
        // The colour is cast to int32, so one with alpha above 0x7F reads as negative on the
        // page's side.
        operations.insert(operations.end(), {static_cast<std::int32_t>(op.kind), op.from.x, op.from.y, op.to.x,
                                             op.to.y, static_cast<std::int32_t>(op.colour)});
    }
    // Valid until the next call; with no lines the count is 0 and the pointer must not be read.
    return operations.data();
}

const std::uint8_t* picturePaletteRgba(std::int32_t palette)
{
    // The whole picture at client-area size, by the same path that reviewPictureRgba takes for a
    // question asked.
    return abi::rgbaOf(current().picture(), abi::paletteOf(palette));
}

double numberValue(std::int32_t length)
{
    // The page must first fill the input buffer with `length` code units, as for drillTypeEntry.
    return runtime::NumberValue(abi::received(length));
}

const char16_t* numberText(double x)
{
    return give(runtime::NumberText(x));
}
