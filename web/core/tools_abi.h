#pragma once

#include "drill_abi.h"

#include <cstdint>

// What the page's build and the checks of the web edition read from the core,
// besides everything the page calls (drill_abi.h): the tables the page is
// built from, and what the checks compare with the native build. They go
// into core_tools.wasm; the page's own module holds none of them.

// Numbers of a control of the window's table, by position in it.
enum class ControlField : std::int32_t {
    Index = 0,
    Kind = 1,        // a form::Kind: 0 label, 1 text box, 2 button
    Left = 2,        // once the window has loaded
    Top = 3,
    Width = 4,
    Height = 5,
    Points = 6,
    FixedPitch = 7,
    Align = 8,       // 0 left, 1 centre, 2 right
    Enabled = 9,
    TabIndex = 10,
    Border = 11,
    Background = 12, // 0xRRGGBB, or -1 for the window's own colours
    Foreground = 13,
    WordWrap = 14,
};

enum class ControlText : std::int32_t { Name = 0, ObjectName = 1, Caption = 2 };

// The problem's numbers, for checks that the native and web builds agree.
enum class ProblemField : std::int32_t {
    WaterLevel = 0,
    BlockWidth = 1,
    BlockDepth = 2,
    BlockHeight = 3,
    HeightAboveWater = 4,
    ExpectedAnswer = 5,
    QuestionKind = 6,
    SunkDepth = 7,
};

// Every enumerator of the enums of both headers and of the drill's own that
// the page uses (marks, steps, the keyboard's rule), as table name,
// lower-camel name and number: the page's build writes them into the page.
WEB_EXPORT std::int32_t abiEntryCount();
WEB_EXPORT const char16_t* abiEntryTable(std::int32_t entry);
WEB_EXPORT const char16_t* abiEntryName(std::int32_t entry);
WEB_EXPORT std::int32_t abiEntryValue(std::int32_t entry);

// The window's table of controls, from which the page's build writes its HTML.
WEB_EXPORT std::int32_t controlCount();
WEB_EXPORT double controlField(std::int32_t position, std::int32_t field);
WEB_EXPORT const char16_t* controlText(std::int32_t position, std::int32_t which);

// 0 the palette's backdrop, 1 the colour of labels on it, as 0xRRGGBB.
WEB_EXPORT std::int32_t paletteColour(std::int32_t palette, std::int32_t which);

// A ProblemField of the current problem.
WEB_EXPORT double drillProblem(std::int32_t field);

// The picture's line operations, six numbers each: kind (0 line, 1 line to,
// 2 box), x1, y1, x2, y2, colour 0xAARRGGBB.
WEB_EXPORT std::int32_t lineCount();
WEB_EXPORT const std::int32_t* lineOperations();

// The whole picture in a palette on the palette's own backdrop, as
// reviewPictureRgba() gives a question asked.
WEB_EXPORT const std::uint8_t* picturePaletteRgba(std::int32_t palette);

// NumberValue of the input buffer, and NumberText.
WEB_EXPORT double numberValue(std::int32_t length);
WEB_EXPORT const char16_t* numberText(double x);
