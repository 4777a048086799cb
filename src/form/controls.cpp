/*
 * Builds the window's one table of 43 controls at compile time and answers lookups on it. Small
 * constexpr builders fill a Control's fields for each kind, and key and scoreBox derive places and
 * focus numbers from a column, a row or an array index. The load-step helpers give the place and
 * text a control has after loading, which differ from the table only for the score row.
 */
#include "form/controls.h"

#include "drill/keypad.h"

#include <algorithm>
#include <array>

namespace form {

namespace {

// The default size for prompts, text boxes and buttons; the title, the clear key, the quit button
// and the score boxes use other sizes.
constexpr double promptPoints = 14.25;

constexpr Control control(std::string_view name, Kind kind, Rect place, int tabIndex, std::u16string_view caption,
                          double points, Align align)
{
    // The index stays notInArray and enabled stays true; key and scoreBox set their own
    // afterwards.
    Control made;
    made.name = name;
    made.kind = kind;
    made.place = place;
    made.caption = caption;
    made.points = points;
    made.align = align;
    made.tabIndex = tabIndex;
    return made;
}

constexpr Control label(std::string_view name, Rect place, int tabIndex, std::u16string_view caption = {},
                        double points = promptPoints)
{
    return control(name, Kind::Label, place, tabIndex, caption, points, Align::Left);
}

constexpr Control textBox(std::string_view name, Rect place, int tabIndex, Align align)
{
    return control(name, Kind::TextBox, place, tabIndex, {}, promptPoints, align);
}

constexpr Control button(std::string_view name, Rect place, int tabIndex, std::u16string_view caption,
                         double points = promptPoints)
{
    return control(name, Kind::Button, place, tabIndex, caption, points, Align::Centre);
}

// Keypad key: the cells stand 48 pixels apart across and 32 down, so each
// overlaps its neighbours by one pixel.
constexpr Control key(std::int16_t index, std::u16string_view caption, int column, int row)
{
    // Only the clear key, whose caption is three characters long, gets the smaller size.
    const double points = index == drill::keypad::clearKey ? 9.75 : promptPoints;
    // Example: key 5 at column 1, row 1 stands at left 600, top 352; focus numbers run from 21 to
    // 32 by index.
    Control made = button("Command2", {552 + 48 * column, 320 + 32 * row, 49, 33}, 21 + index, caption, points);
    made.index = index;
    return made;
}

// Score row box i (1 to 10) as the description places it: 40 pixels apart.
constexpr Control scoreBox(std::string_view name, std::int16_t i, int top, Face face, int firstTab)
{
    // Box i sits at left 24 + 40 i, so box 1 is at 64 and box 10 at 424; the first row takes focus
    // numbers 1 to 10, the second 11 to 20.
    Control made = textBox(name, {64 + 40 * (i - 1), top, 41, 33}, firstTab + i - 1, Align::Centre);
    made.index = i;
    made.points = 15.75;
    made.face = face;
    made.enabled = false;
    return made;
}

constexpr Control title()
{
    Control control = label("Label1", {8, 0, 185, 41}, 0, u"浮力の練習", 24);
    control.colours = Colours{0xFF0000C0, 0xFFFFFF00};
    control.border = true;
    return control;
}

// Entries are written in ascending focus number, 0 to 42, which controls() promises, so an
// insertion must keep that order; a shortfall of calls leaves default-built controls at the end.
constexpr std::array<Control, 43> table = [] {
    std::array<Control, 43> all{};
    std::size_t n = 0;
    all[n++] = title();
    for (std::int16_t i = 1; i <= 10; ++i)
        all[n++] = scoreBox("Text1", i, 496, Face::Proportional, 1);
    for (std::int16_t i = 1; i <= 10; ++i)
        all[n++] = scoreBox("Text2", i, 528, Face::FixedPitch, 11);
    // Keys are listed by index; the grid puts 7, 8 and 9 on row 0, 1, 2 and 3 on row 2, and 0, the
    // point and clear across row 3.
    all[n++] = key(0, u"０", 0, 3);
    all[n++] = key(1, u"１", 0, 2);
    all[n++] = key(2, u"２", 1, 2);
    all[n++] = key(3, u"３", 2, 2);
    all[n++] = key(4, u"４", 0, 1);
    all[n++] = key(5, u"５", 1, 1);
    all[n++] = key(6, u"６", 2, 1);
    all[n++] = key(7, u"７", 0, 0);
    all[n++] = key(8, u"８", 1, 0);
    all[n++] = key(9, u"９", 2, 0);
    all[n++] = key(drill::keypad::clearKey, u"クリア", 2, 3);
    all[n++] = key(drill::keypad::pointKey, u"・", 1, 3);
    all[n++] = button("Command3", {552, 448, 145, 33}, 33, u"入　　力");
    all[n++] = textBox("Text7", {552, 288, 145, 33}, 34, Align::Right);
    all[n++] = button("Command5", {704, 448, 57, 33}, 35, u"次");
    all[n++] = button("Command1", {704, 8, 73, 33}, 36, u"終　了", 12);
    // The density is per cubic centimetre; the sentence's subject is the legend cube left of it.
    all[n++] = label("Label2", {96, 72, 273, 41}, 37, u"を一辺が１cmの立方体とし、水の密度を1g/立方cmとします");
    // n - 1 is the control just added.
    all[n - 1].wordWrap = true;
    all[n++] = label("Label3", {440, 112, 257, 25}, 38);
    all[n++] = label("Label4", {440, 152, 273, 25}, 39);
    all[n++] = label("Label5", {472, 192, 65, 25}, 40);
    all[n++] = label("Label6", {640, 192, 105, 25}, 41);
    // The submitted answer is the one text box the description numbers after the labels.
    all[n++] = textBox("Text3", {544, 192, 89, 31}, 42, Align::Right);
    return all;
}();

bool inScoreRow(const Control& control)
{
    return control.name == "Text1" || control.name == "Text2";
}

}  // namespace

std::span<const Control> controls()
{
    return table;
}

const Control* find(std::string_view name, std::int16_t index)
{
    // This is a linear search that needs both name and index to match, so an array element is
    // found only with its index and a lone control only with notInArray.
    const auto it = std::find_if(table.begin(), table.end(), [&](const Control& control) {
        return control.name == name && control.index == index;
    });
    return it == table.end() ? nullptr : &*it;
}

std::string objectName(const Control& control)
{
    std::string name(control.name);
    // Example: Command2 with index 7 gives Command2_7, while a control outside an array keeps its
    // bare name.
    if (control.index != notInArray)
        name += '_' + std::to_string(control.index);
    return name;
}

Rect placeAfterLoad(const Control& control)
{
    if (!inScoreRow(control))
        return control.place;
    Rect moved = control.place;
    // Box 1 goes to left 82 and box 10 to 370; width and height are kept.
    moved.left = 50 + 32 * control.index;
    // Any score-row box other than Text1 is Text2, the marks row.
    moved.top = control.name == "Text1" ? 450 : 477;
    return moved;
}

std::u16string textAfterLoad(const Control& control)
{
    // Only the question-number row gets new text; the marks row and every other control show their
    // caption, which is empty for text boxes.
    if (control.name != "Text1")
        return std::u16string(control.caption);
    // These are the digits of the index, 1 to 10, widened byte by byte to UTF-16.
    const std::string digits = std::to_string(control.index);
    return {digits.begin(), digits.end()};
}

}  // namespace form
