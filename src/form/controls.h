#pragma once

#include "runtime/canvas.h"
#include "runtime/palette.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// The window's controls as its description sets them up: name, kind, place,
// caption, font, colours and focus order. This one table is what every front
// end builds its window from (the Qt window in src/ui, the web page in web/),
// so the two can never disagree about where a control is or what it says.
// Standard C++ only; it knows nothing of the drill's flow.
namespace form {

// Pixels of the client area, origin top left, y downwards.
struct Rect
{
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    friend bool operator==(const Rect&, const Rect&) = default;
};

inline constexpr int clientWidth = 792;
inline constexpr int clientHeight = 573;
inline constexpr std::u16string_view windowCaption = u"Form1";

// The classic face colour of dialog windows, kept whatever the desktop's theme
// so that the picture's white, light cyan and black all stand out on it; text
// boxes are white with black text. The face is the classic picture's backdrop.
inline constexpr runtime::Rgb faceColour = runtime::classicPalette.backdrop;
inline constexpr runtime::Rgb boxColour = 0xFFFFFFFF;
inline constexpr runtime::Rgb textColour = 0xFF000000;

// In high contrast the window's face is the picture's black backdrop, and the
// labels on it are white (21:1); buttons and text boxes keep their own light
// faces and black text.
inline constexpr runtime::Rgb highContrastLabelColour = 0xFFFFFFFF;

enum class Kind : std::int32_t { Label = 0, TextBox = 1, Button = 2 };
enum class Align : std::int32_t { Left = 0, Centre = 1, Right = 2 };

// Every control is bold; the mark boxes use the fixed-pitch face, all others
// the proportional one.
enum class Face { Proportional, FixedPitch };

struct Colours
{
    runtime::Rgb background;
    runtime::Rgb text;
};

inline constexpr std::int16_t notInArray = -1;

struct Control
{
    std::string_view name;            // "Label1", or the array's name: "Command2"
    std::int16_t index = notInArray;  // the element's index in its array
    Kind kind = Kind::Label;
    Rect place;                       // where the description puts it
    std::u16string_view caption;      // caption or initial text
    double points = 0.0;
    Face face = Face::Proportional;
    Align align = Align::Left;
    bool enabled = true;              // the score boxes take neither focus nor input
    int tabIndex = 0;                 // focus moves by this number, lowest first
    std::optional<Colours> colours;   // only the title sets its own
    bool border = false;
    bool wordWrap = false;            // a caption too long for one line wraps within the width
};

// Every control, in the order of their focus numbers.
std::span<const Control> controls();

// The control with this name and index, or nullptr.
const Control* find(std::string_view name, std::int16_t index = notInArray);

// "Label1", or "Command2_7" for an element of an array.
std::string objectName(const Control& control);

// Where a control stands once the window has loaded: the load step moves the
// score row from where the description puts it, box i to left 50 + 32 i, the
// question numbers at top 450 and the marks at top 477 (so neighbours overlap
// by 9 pixels). Every other control stays at its place.
Rect placeAfterLoad(const Control& control);

// The text a control shows once the window has loaded: the question numbers
// written into Text1(1..10), otherwise the caption.
std::u16string textAfterLoad(const Control& control);

}  // namespace form
