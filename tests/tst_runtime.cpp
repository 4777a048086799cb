/*
 * Tests the runtime layer under the drill: number reading and writing, a seeded random source, a
 * canvas that records drawing operations, the rasteriser and two palettes. Canvas calls build a
 * list of LineOp. rasterise draws a whole list into a full picture, rasteriseLines only into the
 * box the lines cover, and rasteriseArea only into a given box. changedBetween finds the box in
 * which two lists differ. The palette checks measure colours by the WCAG contrast ratio and the
 * CIE 1976 colour difference, computed here from sRGB values.
 */
#include "runtime/canvas.h"
#include "runtime/numbers.h"
#include "runtime/palette.h"
#include "runtime/random.h"
#include "runtime/raster.h"

#include <QTest>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <set>

using namespace Qt::StringLiterals;
using runtime::LineOp;

// Registered so the data-driven tests can hold operation lists and boxes in their columns.
Q_DECLARE_METATYPE(std::vector<runtime::LineOp>)
Q_DECLARE_METATYPE(runtime::PixelBox)

namespace runtime {
// How QCOMPARE prints a box: "left, top - right, bottom".
char* toString(const PixelBox& box)
{
    // Declared inside runtime so QTest finds it by argument-dependent lookup when QCOMPARE prints
    // a failing PixelBox; QTest::toString returns a new string that QTest frees.
    return QTest::toString(u"%1, %2 - %3, %4"_s.arg(box.left).arg(box.top).arg(box.right).arg(box.bottom));
}
}  // namespace runtime

class RuntimeTest : public QObject
{
    Q_OBJECT

private slots:
    void numberValue_data();
    void numberValue();
    void numberValueReadsAMegabyteOfDigits();
    void numberText_data();
    void numberText();
    void plainTextAndRightChars();

    void sameSeedGivesSameSequence();
    void valuesAreTwentyFourBitFractionsBelowOne();

    void lineToStartsWhereTheLastOperationEnded();
    void clearSurfaceForgetsEverything();

    void boxIsAnOutlineWithBothCorners();
    void laterLineReplacesEarlierPixels();
    void diagonalLineIncludesBothEnds();
    void linesOutsideTheImageAreClipped();
    void lineBoxRasterHoldsTheSamePicture_data();
    void lineBoxRasterHoldsTheSamePicture();
    void lineBoxRasterReusesItsBuffer();
    void areaRasterIsThatPartOfThePicture_data();
    void areaRasterIsThatPartOfThePicture();
    void changedBetween_data();
    void changedBetween();

    void highContrastLinesStandOutFromTheBackdrop_data();
    void highContrastLinesStandOutFromTheBackdrop();
    void highContrastColoursStayApart_data();
    void highContrastColoursStayApart();
    void classicPaletteKeepsTheRecordedColours();
    void paletteRasterIsOpaqueOnItsBackdrop();
    void lineBoxRasterTakesThePalettesColours();
};

void RuntimeTest::numberValue_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");

    // Blanks count as nothing anywhere in the number, so keypad text such as " 1. 5" reads as the
    // digits and point alone.
    QTest::newRow("blanks between digits are skipped") << u" 1 2"_s << 12.0;
    QTest::newRow("point between digits") << u" 1. 5"_s << 1.5;
    QTest::newRow("point before any digit") << u". 5"_s << 0.5;
    QTest::newRow("leading zero before point") << u" 0. 5"_s << 0.5;
    QTest::newRow("leading zeros") << u" 0 0 7"_s << 7.0;
    QTest::newRow("trailing point") << u" 3 6."_s << 36.0;
    // Only the first point starts the fraction; a second ends the number and keeps what was read,
    // 1.
    QTest::newRow("second point stops the reading") << u" 1.. 5"_s << 1.0;
    QTest::newRow("point alone reads as zero") << u"."_s << 0.0;
    QTest::newRow("empty text reads as zero") << QString() << 0.0;
    QTest::newRow("zero five") << u"05"_s << 5.0;
    QTest::newRow("blanks around a half") << u" 1 2. 5"_s << 12.5;
    QTest::newRow("typed digit then key digit") << u"4 2"_s << 42.0;
    QTest::newRow("zeros after the point are exact") << u" 8 4. 0 0 0"_s << 84.0;
    QTest::newRow("nine with a zero decimal") << u" 9. 0"_s << 9.0;
    // Full-width digits and several point marks read like their ASCII forms, and two points of any
    // kinds still end the number at the second.
    QTest::newRow("full-width digits and point") << u"１２．５"_s << 12.5;
    QTest::newRow("ideographic full stop is a point") << u"１２。５"_s << 12.5;
    QTest::newRow("half-width ideographic full stop is a point") << u"12｡5"_s << 12.5;
    QTest::newRow("middle dot is a point") << u"0・5"_s << 0.5;
    QTest::newRow("half-width middle dot is a point") << u"3･5"_s << 3.5;
    QTest::newRow("a second point of another kind stops") << u"1。2・5"_s << 1.2;
    QTest::newRow("ideographic comma is no point") << u"1、5"_s << 1.0;
    QTest::newRow("katakana long mark is no point") << u"1ー5"_s << 1.0;
    QTest::newRow("ideographic spaces are blanks") << u"\u3000８\u3000４"_s << 84.0;
    QTest::newRow("tabs and line breaks are blanks") << u"\t1\r\n5"_s << 15.0;
    // A sign counts only before the first digit; a sign after a digit, or a second sign, ends the
    // reading.
    QTest::newRow("leading minus") << u" - 2. 5"_s << -2.5;
    QTest::newRow("leading plus") << u"+7"_s << 7.0;
    QTest::newRow("sign after a digit stops") << u"5-3"_s << 5.0;
    QTest::newRow("second sign stops") << u"--3"_s << 0.0;
    QTest::newRow("letters before digits read as zero") << u"abc"_s << 0.0;
    QTest::newRow("letters after digits stop") << u"12cm"_s << 12.0;
    // Reading stops at any other character, so 1e5 gives 1 and 0x1A gives the 0 before the x.
    QTest::newRow("no exponent") << u"1e5"_s << 1.0;
    QTest::newRow("no hexadecimal") << u"0x1A"_s << 0.0;
    QTest::newRow("decimal fraction rounds correctly") << u"0.1"_s << 0.1;
    // Overflow gives a signed infinity and underflow gives 0 rather than failing.
    QTest::newRow("beyond a double is infinite") << (u"1"_s + QString(400, u'0')) << std::numeric_limits<double>::infinity();
    QTest::newRow("negative beyond a double") << (u"-9"_s + QString(400, u'9')) << -std::numeric_limits<double>::infinity();
    QTest::newRow("far below the smallest double is zero") << (u"0."_s + QString(400, u'0') + u"1"_s) << 0.0;
}

void RuntimeTest::numberValue()
{
    QFETCH(QString, text);
    QFETCH(double, value);
    QCOMPARE(runtime::NumberValue(text.toStdU16String()), value);
}

void RuntimeTest::numberValueReadsAMegabyteOfDigits()
{
    QString keyed;
    keyed.reserve(1 << 20);
    // 2^19 - 1 pairs plus " 7" make exactly 2^20 characters, all zeros but the last digit.
    for (int i = 0; i < (1 << 19) - 1; ++i)
        keyed += u" 0"_s;
    keyed += u" 7"_s;
    QCOMPARE(keyed.size(), 1 << 20);
    QCOMPARE(runtime::NumberValue(keyed.toStdU16String()), 7.0);

    const QString nines(1 << 20, u'9');
    // 2^20 nines exceed any double and read as infinity.
    QCOMPARE(runtime::NumberValue(nines.toStdU16String()), std::numeric_limits<double>::infinity());

    const QString longFraction = u"1."_s + QString(1 << 20, u'5');
    // A million fractional digits must still round to the nearest double.
    QCOMPARE(runtime::NumberValue(longFraction.toStdU16String()), 1.5555555555555556);
}

void RuntimeTest::numberText_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<QString>("text");

    // Non-negative numbers carry one leading blank where a minus would go; whole values print
    // without a point.
    QTest::newRow("whole number has no point") << 7.0 << u" 7"_s;
    QTest::newRow("half has one decimal") << 2.5 << u" 2.5"_s;
    QTest::newRow("zero") << 0.0 << u" 0"_s;
    QTest::newRow("largest volume") << 84.0 << u" 84"_s;
    QTest::newRow("no trailing zeros") << 0.1 << u" 0.1"_s;
    // 1e20 is written out in full, never with an exponent.
    QTest::newRow("large numbers stay decimal") << 1e20 << u" 100000000000000000000"_s;
    QTest::newRow("negative takes a minus in place of the blank") << -2.0 << u"-2"_s;
}

void RuntimeTest::numberText()
{
    QFETCH(double, x);
    QFETCH(QString, text);
    QCOMPARE(runtime::NumberText(x), text.toStdU16String());
}

void RuntimeTest::plainTextAndRightChars()
{
    // PlainText has no leading blank, unlike NumberText; RightChars returns the whole text when it
    // is shorter than asked.
    QCOMPARE(runtime::PlainText(10), u"10");
    QCOMPARE(runtime::PlainText(2.5), u"2.5");
    QCOMPARE(runtime::PlainText(-2.0), u"-2");
    QCOMPARE(runtime::RightChars(u"10:20:37", 2), u"37");
    QCOMPARE(runtime::RightChars(u"7", 2), u"7");
}

void RuntimeTest::sameSeedGivesSameSequence()
{
    runtime::SeededRandom first(37);
    runtime::SeededRandom second(0);
    first.RandomNext();
    // Seeding 37 after a draw must restart the sequence, so first and second, reseeded from
    // different histories, draw the same 100 values.
    second.RandomSeed(37);  // reseeding restarts, whatever was drawn before

    runtime::SeededRandom other(38);
    first.RandomSeed(37);
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        const float a = first.RandomNext();
        QCOMPARE(second.RandomNext(), a);
        // Seed 38 has to differ at least once, so the seed really reaches the sequence.
        differs = differs || other.RandomNext() != a;
    }
    QVERIFY(differs);
}

void RuntimeTest::valuesAreTwentyFourBitFractionsBelowOne()
{
    runtime::SeededRandom random(5);
    float largest = 0;
    for (int i = 0; i < 1'000'000; ++i) {
        const float r = random.RandomNext();
        QVERIFY(r >= 0.0f && r < 1.0f);
        // 16777216 is 2^24; multiplying by it must give a whole number, so every value is a
        // multiple of 2^-24.
        const float scaled = r * 16777216.0f;
        QCOMPARE(scaled, std::floor(scaled));
        largest = std::max(largest, r);
    }
    // Over a million draws the largest value must come close to 1, so the range is used up to its
    // top.
    QVERIFY(largest > 0.999f);
}

void RuntimeTest::lineToStartsWhereTheLastOperationEnded()
{
    runtime::Canvas canvas;
    const runtime::Rgb white = runtime::PaletteColour(15);
    canvas.DrawLine(1, 2, 3, 4, white);
    canvas.DrawLineTo(5, 6, white);
    canvas.DrawBox(10, 11, 20, 21, white);
    // A box counts as ending at its second corner, so this LineTo starts at 20, 21.
    canvas.DrawLineTo(0, 0, white);

    const std::vector<LineOp> expected{
        {LineOp::Kind::Line, {1, 2}, {3, 4}, white},
        {LineOp::Kind::LineTo, {3, 4}, {5, 6}, white},
        {LineOp::Kind::Box, {10, 11}, {20, 21}, white},
        {LineOp::Kind::LineTo, {20, 21}, {0, 0}, white},
    };
    QCOMPARE(canvas.operations(), expected);
}

void RuntimeTest::clearSurfaceForgetsEverything()
{
    runtime::Canvas canvas;
    canvas.DrawLine(1, 2, 3, 4, runtime::PaletteColour(5));
    canvas.ClearSurface();
    QVERIFY(canvas.operations().empty());
}

void RuntimeTest::boxIsAnOutlineWithBothCorners()
{
    const runtime::Rgb white = runtime::PaletteColour(15);
    const std::vector<LineOp> box{{LineOp::Kind::Box, {2, 3}, {6, 8}, white}};
    const runtime::Raster image = runtime::rasterise(box, 10, 10);

    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 10; ++x) {
            // Both corners are inclusive, covering columns 2 to 6 and rows 3 to 8; the inside
            // stays 0, as every undrawn pixel does when no palette is given.
            const bool inside = x >= 2 && x <= 6 && y >= 3 && y <= 8;
            const bool onOutline = inside && (x == 2 || x == 6 || y == 3 || y == 8);
            QCOMPARE(image.at(x, y), onOutline ? white : 0u);
        }
    }
}

void RuntimeTest::laterLineReplacesEarlierPixels()
{
    const runtime::Rgb cyan = runtime::PaletteColour(11);
    const runtime::Rgb magenta = runtime::PaletteColour(5);
    const std::vector<LineOp> crossing{
        {LineOp::Kind::Line, {0, 5}, {9, 5}, cyan},
        {LineOp::Kind::Line, {4, 0}, {4, 9}, magenta},
    };
    const runtime::Raster image = runtime::rasterise(crossing, 10, 10);
    // The magenta line is drawn second, so it owns the crossing pixel at 4, 5.
    QCOMPARE(image.at(4, 5), magenta);
    QCOMPARE(image.at(3, 5), cyan);
    QCOMPARE(image.at(9, 5), cyan);
}

void RuntimeTest::diagonalLineIncludesBothEnds()
{
    const runtime::Rgb magenta = runtime::PaletteColour(5);
    const std::vector<LineOp> diagonal{{LineOp::Kind::Line, {5, 1}, {1, 5}, magenta}};
    const runtime::Raster image = runtime::rasterise(diagonal, 8, 8);
    int drawn = 0;
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            if (image.at(x, y) == magenta) {
                // From 5, 1 to 1, 5, every pixel has x + y = 6, and 5 of them are drawn, both ends
                // included.
                QCOMPARE(x + y, 6);
                ++drawn;
            }
    QCOMPARE(drawn, 5);
}

void RuntimeTest::linesOutsideTheImageAreClipped()
{
    const runtime::Rgb black = runtime::PaletteColour(0);
    const std::vector<LineOp> across{{LineOp::Kind::Line, {-5, 2}, {20, 2}, black}};
    const runtime::Raster image = runtime::rasterise(across, 4, 4);
    // The ends at -5 and 20 lie outside the 4-pixel picture, yet each column 0 to 3 between them
    // is drawn.
    for (int x = 0; x < 4; ++x)
        QCOMPARE(image.at(x, 2), black);
}

namespace {

using Operations = std::vector<LineOp>;

const runtime::Rgb cyan = runtime::PaletteColour(11);
const runtime::Rgb magenta = runtime::PaletteColour(5);

// The first pixel where two rasters differ, over a width x height picture and
// one pixel beyond each edge; empty when they agree everywhere.
QString firstDifference(const runtime::Raster& actual, const runtime::Raster& expected, int width, int height)
{
    // Also checking the ring one pixel outside the picture means the two rasters must agree beyond
    // the edges as well as inside.
    for (int y = -1; y <= height; ++y)
        for (int x = -1; x <= width; ++x)
            if (actual.at(x, y) != expected.at(x, y))
                return u"pixel %1, %2 differs"_s.arg(x).arg(y);
    return {};
}

}  // namespace

void RuntimeTest::lineBoxRasterHoldsTheSamePicture_data()
{
    QTest::addColumn<Operations>("operations");
    QTest::addColumn<runtime::PixelBox>("area");

    // The lines cover x 3 to 7 and y 2 to 8; the raster box is that grown by one clear pixel on
    // each side, 2, 1 to 8, 9.
    QTest::newRow("a box and a crossing line, with a clear border")
        << Operations{{LineOp::Kind::Box, {5, 2}, {6, 8}, cyan}, {LineOp::Kind::Line, {3, 4}, {7, 4}, magenta}}
        << runtime::PixelBox{2, 1, 8, 9};
    // Clipped to the 20 x 20 picture, the lines span x 0 to 19 and y 3 to 19. The border grows y
    // to 2 but goes no further than the picture's edges.
    QTest::newRow("lines beyond the edges are cut at the picture")
        << Operations{{LineOp::Kind::Line, {-5, 3}, {25, 3}, cyan}, {LineOp::Kind::Line, {12, 30}, {12, 10}, magenta}}
        << runtime::PixelBox{0, 2, 19, 19};
    // The LineTo spans 2, 1 to 5, 15, so its box with border is 1, 0 to 6, 16.
    QTest::newRow("a steep line, neither straight nor diagonal")
        << Operations{{LineOp::Kind::LineTo, {2, 1}, {5, 15}, magenta}} << runtime::PixelBox{1, 0, 6, 16};
}

// The raster of the lines' box alone shows the same picture as the whole one.
void RuntimeTest::lineBoxRasterHoldsTheSamePicture()
{
    QFETCH(Operations, operations);
    QFETCH(runtime::PixelBox, area);
    runtime::Raster lines;
    runtime::rasteriseLines(operations, 20, 20, lines);
    // Raster keeps left, top, width and height; the inclusive right and bottom are left + width -
    // 1 and top + height - 1.
    QCOMPARE((runtime::PixelBox{lines.left, lines.top, lines.left + lines.width - 1, lines.top + lines.height - 1}),
             area);
    const QString difference = firstDifference(lines, runtime::rasterise(operations, 20, 20), 20, 20);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

// One buffer for every picture, and nothing of the last picture left in it.
void RuntimeTest::lineBoxRasterReusesItsBuffer()
{
    const Operations tall{{LineOp::Kind::Line, {10, 1}, {10, 18}, magenta}};
    const Operations wide{{LineOp::Kind::Box, {1, 8}, {18, 11}, cyan}};
    runtime::Raster raster;
    runtime::rasteriseLines(tall, 20, 20, raster);
    const runtime::Rgb* buffer = raster.pixels.data();
    // The picture alternates between a tall box of 3 x 20 pixels with border and a wide one of 20
    // x 6, yet the data pointer must stay the first one's.
    for (const Operations* next : {&wide, &tall, &wide}) {
        runtime::rasteriseLines(*next, 20, 20, raster);
        QCOMPARE(raster.pixels.data(), buffer);
        const QString difference = firstDifference(raster, runtime::rasterise(*next, 20, 20), 20, 20);
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }
}

void RuntimeTest::areaRasterIsThatPartOfThePicture_data()
{
    QTest::addColumn<Operations>("operations");
    QTest::addColumn<runtime::PixelBox>("area");
    QTest::addColumn<bool>("highContrast");

    const Operations crossing{{LineOp::Kind::Box, {5, 2}, {12, 8}, cyan},
                              {LineOp::Kind::Line, {3, 4}, {16, 4}, magenta},
                              {LineOp::Kind::LineTo, {16, 4}, {9, 17}, magenta},
                              {LineOp::Kind::Line, {0, 19}, {19, 0}, cyan}};
    QTest::newRow("an area cutting through a box and three lines") << crossing << runtime::PixelBox{7, 3, 14, 12} << false;
    QTest::newRow("the same in the high-contrast palette") << crossing << runtime::PixelBox{7, 3, 14, 12} << true;
    QTest::newRow("an area the lines miss is all backdrop") << crossing << runtime::PixelBox{0, 0, 2, 2} << false;
    QTest::newRow("one pixel on a line") << crossing << runtime::PixelBox{16, 4, 16, 4} << false;
    QTest::newRow("the whole picture") << crossing << runtime::PixelBox{0, 0, 19, 19} << true;
    QTest::newRow("a corner of the picture, lines beyond its edges")
        << Operations{{LineOp::Kind::Line, {-5, 17}, {25, 17}, cyan}, {LineOp::Kind::Line, {18, 30}, {18, 10}, magenta}}
        << runtime::PixelBox{15, 15, 19, 19} << false;
}

// Redrawing only an area gives that area's pixels of the whole picture, on the
// palette's backdrop, whatever the raster held before.
void RuntimeTest::areaRasterIsThatPartOfThePicture()
{
    QFETCH(Operations, operations);
    QFETCH(runtime::PixelBox, area);
    QFETCH(bool, highContrast);
    // The same picture and area are drawn in either palette, and the whole-picture raster used for
    // comparison takes that palette too.
    const runtime::Palette& palette = highContrast ? runtime::highContrastPalette : runtime::classicPalette;
    runtime::Raster raster;
    const Operations other{{LineOp::Kind::Line, {0, 0}, {19, 19}, magenta}};
    // A different picture is drawn first in the classic palette, leaving pixels that the area
    // redraw must fully replace.
    runtime::rasteriseArea(other, {0, 0, 19, 19}, raster, runtime::classicPalette);
    runtime::rasteriseArea(operations, area, raster, palette);
    QCOMPARE((runtime::PixelBox{raster.left, raster.top, raster.left + raster.width - 1, raster.top + raster.height - 1}),
             area);
    // The pixel count must match the area exactly, with nothing kept from the larger picture drawn
    // before.
    QCOMPARE(raster.pixels.size(), static_cast<std::size_t>(area.width() * area.height()));
    const runtime::Raster whole = runtime::rasterise(operations, 20, 20, palette);
    for (int y = area.top; y <= area.bottom; ++y)
        for (int x = area.left; x <= area.right; ++x)
            QVERIFY2(raster.at(x, y) == whole.at(x, y), qPrintable(u"pixel %1, %2 differs"_s.arg(x).arg(y)));
}

void RuntimeTest::changedBetween_data()
{
    QTest::addColumn<Operations>("before");
    QTest::addColumn<Operations>("after");
    QTest::addColumn<runtime::PixelBox>("changed");

    const LineOp legend{LineOp::Kind::Line, {32, 80}, {65, 80}, magenta};
    const LineOp wall{LineOp::Kind::Box, {100, 150}, {390, 310}, cyan};
    const LineOp high{LineOp::Kind::Line, {130, 140}, {229, 140}, magenta};
    const LineOp low{LineOp::Kind::Line, {130, 200}, {229, 210}, magenta};
    const LineOp front{LineOp::Kind::Line, {20, 230}, {310, 230}, cyan};

    // An unchanged list gives the empty PixelBox{}.
    QTest::newRow("the same list changes nothing") << Operations{legend, wall, high} << Operations{legend, wall, high}
                                                    << runtime::PixelBox{};
    // The lists agree on legend and wall, then differ. From there every operation of both lists
    // counts, so high, low and the unchanged front together span 20, 140 to 310, 230.
    QTest::newRow("the shared start is left out, both ends count")
        << Operations{legend, wall, high, front} << Operations{legend, wall, low, front}
        << runtime::PixelBox{20, 140, 310, 230};
    QTest::newRow("a longer list adds its extra lines") << Operations{legend} << Operations{legend, low}
                                                        << runtime::PixelBox{130, 200, 229, 210};
    // Against an empty list, legend and high together span 32, 80 to 229, 140.
    QTest::newRow("the first picture changes everything it draws") << Operations{} << Operations{legend, high}
                                                                   << runtime::PixelBox{32, 80, 229, 140};
    // The same line in a new colour counts as changed over its own extent, 32, 80 to 65, 80.
    QTest::newRow("a different colour is a change")
        << Operations{legend} << Operations{{LineOp::Kind::Line, {32, 80}, {65, 80}, cyan}}
        << runtime::PixelBox{32, 80, 65, 80};
}

void RuntimeTest::changedBetween()
{
    QFETCH(Operations, before);
    QFETCH(Operations, after);
    QFETCH(runtime::PixelBox, changed);
    QCOMPARE(runtime::changedBetween(before, after), changed);
}


namespace {

// The linear light of the red, green and blue channels of an sRGB colour.
std::array<double, 3> linearLight(runtime::Rgb rgb)
{
    // The sRGB transfer curve: linear below 0.04045, a 2.4 power above.
    const auto linear = [](unsigned channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    // Red, green and blue sit in bits 16, 8 and 0; the top byte is ignored.
    return {linear((rgb >> 16) & 0xFF), linear((rgb >> 8) & 0xFF), linear(rgb & 0xFF)};
}

// WCAG's relative luminance of an sRGB colour and the contrast ratio of two.
double luminance(runtime::Rgb rgb)
{
    const auto [r, g, b] = linearLight(rgb);
    return 0.2126 * r + 0.7152 * g + 0.0722 * b;
}

double contrast(runtime::Rgb a, runtime::Rgb b)
{
    const double first = luminance(a);
    const double second = luminance(b);
    // The brighter over the darker, each plus 0.05: white on black gives 1.05 / 0.05 = 21.
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

// CIE 1976 colour difference in L*a*b* under D65: about 2 is the smallest
// step an eye sees; two colours 40 apart are different colours, not shades.
double colourDifference(runtime::Rgb a, runtime::Rgb b)
{
    const auto lab = [](runtime::Rgb rgb) {
        const auto [r, g, b] = linearLight(rgb);
        const double x = (0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047;
        const double y = 0.2126 * r + 0.7152 * g + 0.0722 * b;
        const double z = (0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883;
        // Cube root above (6/29)^3 = 216/24389 and the linear part below it, so the curve stays
        // continuous for dark colours.
        const auto f = [](double t) { return t > 216.0 / 24389.0 ? std::cbrt(t) : (24389.0 / 27.0 * t + 16.0) / 116.0; };
        return std::array<double, 3>{116.0 * f(y) - 16.0, 500.0 * (f(x) - f(y)), 200.0 * (f(y) - f(z))};
    };
    const auto p = lab(a);
    const auto q = lab(b);
    // Euclidean distance in L*a*b*.
    return std::hypot(p[0] - q[0], p[1] - q[1], p[2] - q[2]);
}

}  // namespace

// The ratios against the black backdrop, worked out from the sRGB values:
// WCAG asks at least 3:1 of every line a picture needs to be understood.
void RuntimeTest::highContrastLinesStandOutFromTheBackdrop_data()
{
    QTest::addColumn<int>("entry");
    QTest::addColumn<runtime::Rgb>("shownAs");
    QTest::addColumn<double>("ratio");

    QTest::newRow("tank: bright white") << 15 << runtime::Rgb{0xFFFFFFFF} << 21.00;
    // Cyan's luminance is 0.7152 + 0.0722 = 0.7874, so (0.7874 + 0.05) / 0.05 = 16.75; magenta's
    // 0.2126 + 0.0722 = 0.2848 gives 6.70.
    QTest::newRow("water: light cyan") << 11 << runtime::Rgb{0xFF00FFFF} << 16.75;
    QTest::newRow("block and legend cube: magenta becomes bright magenta") << 5 << runtime::Rgb{0xFFFF00FF} << 6.70;
    // A channel of 128/255 = 0.502 is about 0.216 in linear light, so (0.216 + 0.05) / 0.05 =
    // 5.32.
    QTest::newRow("shadow: black becomes dark grey") << 0 << runtime::Rgb{0xFF808080} << 5.32;
}

void RuntimeTest::highContrastLinesStandOutFromTheBackdrop()
{
    QFETCH(int, entry);
    QFETCH(runtime::Rgb, shownAs);
    QFETCH(double, ratio);
    const runtime::Palette& palette = runtime::highContrastPalette;
    QCOMPARE(palette.backdrop, runtime::Rgb{0xFF000000});
    // The palette maps the entry's recorded colour to the colour shown. The measured ratio may
    // differ from the table by under 0.005 and must never fall below 3.
    const runtime::Rgb shown = palette.lineColour(runtime::PaletteColour(entry));
    QCOMPARE(shown, shownAs);
    const double measured = contrast(shown, palette.backdrop);
    QVERIFY2(std::abs(measured - ratio) < 0.005, qPrintable(QString::number(measured)));
    QVERIFY(measured >= 3.0);
}

void RuntimeTest::highContrastColoursStayApart_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");

    const std::pair<const char*, int> used[] = {{"shadow", 0}, {"block", 5}, {"water", 11}, {"tank", 15}};
    // Each unordered pair once: 4 colours give 6 rows.
    for (std::size_t i = 0; i < std::size(used); ++i)
        for (std::size_t j = i + 1; j < std::size(used); ++j)
            QTest::addRow("%s and %s", used[i].first, used[j].first) << used[i].second << used[j].second;
}

// Seen on the same backdrop the four colours stay as easy to tell apart as
// the classic ones: the closest pair, the water and the tank, is 51 apart.
void RuntimeTest::highContrastColoursStayApart()
{
    QFETCH(int, first);
    QFETCH(int, second);
    const runtime::Palette& palette = runtime::highContrastPalette;
    const double difference = colourDifference(palette.lineColour(runtime::PaletteColour(first)),
                                               palette.lineColour(runtime::PaletteColour(second)));
    QVERIFY2(difference >= 40.0, qPrintable(QString::number(difference)));
}

void RuntimeTest::classicPaletteKeepsTheRecordedColours()
{
    // The classic palette shows all 16 recorded colours unchanged.
    for (int n = 0; n < 16; ++n)
        QCOMPARE(runtime::classicPalette.lineColour(runtime::PaletteColour(n)), runtime::PaletteColour(n));
    QCOMPARE(runtime::classicPalette.backdrop, runtime::Rgb{0xFFC0C0C0});
    // A colour the palette does not hold is drawn as given.
    QCOMPARE(runtime::highContrastPalette.lineColour(0xFF123456), runtime::Rgb{0xFF123456});
}

void RuntimeTest::paletteRasterIsOpaqueOnItsBackdrop()
{
    const Operations crossing{
        {LineOp::Kind::Line, {0, 5}, {9, 5}, cyan},
        {LineOp::Kind::Line, {4, 0}, {4, 9}, magenta},
    };
    const runtime::Raster classic = runtime::rasterise(crossing, 10, 10, runtime::classicPalette);
    const runtime::Raster high = runtime::rasterise(crossing, 10, 10, runtime::highContrastPalette);
    const runtime::Raster bare = runtime::rasterise(crossing, 10, 10);
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 10; ++x) {
            const runtime::Rgb drawn = bare.at(x, y);
            // The bare raster leaves undrawn pixels 0. A palette raster puts its backdrop there
            // and maps only drawn pixels, so none is left 0.
            QCOMPARE(classic.at(x, y), drawn ? drawn : runtime::Rgb{0xFFC0C0C0});
            QCOMPARE(high.at(x, y), drawn == 0 ? runtime::Rgb{0xFF000000} : runtime::highContrastPalette.lineColour(drawn));
        }
    }
    // In high contrast, magenta is brightened at the crossing while the cyan line keeps its
    // colour.
    QCOMPARE(high.at(4, 5), runtime::Rgb{0xFFFF00FF});
    QCOMPARE(high.at(3, 5), cyan);
}

void RuntimeTest::lineBoxRasterTakesThePalettesColours()
{
    const Operations crossing{
        {LineOp::Kind::Line, {0, 5}, {9, 5}, runtime::PaletteColour(0)},
        {LineOp::Kind::Line, {4, 0}, {4, 9}, magenta},
    };
    runtime::Raster lines;
    runtime::rasteriseLines(crossing, 20, 20, lines, runtime::highContrastPalette);
    QCOMPARE(lines.at(4, 5), runtime::Rgb{0xFFFF00FF});
    // Line colours are mapped, with recorded black shown as grey, but undrawn pixels stay 0.
    QCOMPARE(lines.at(3, 5), runtime::Rgb{0xFF808080});
    // The backdrop stays with whoever shows the lines.
    QCOMPARE(lines.at(3, 4), 0u);
}

QTEST_GUILESS_MAIN(RuntimeTest)
#include "tst_runtime.moc"
