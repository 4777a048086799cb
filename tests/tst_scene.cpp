/*
 * Checks the scene drawing functions by letting each one record its LineOps on a runtime::Canvas
 * and comparing the record against fixtures from blocks.h, scene_lines.h and water_levels.h, or
 * against coordinates worked out by hand for the example problem. Data-driven slots pair a
 * DrawingStep, which wraps one drawing call, with the lines it must produce. Later tests cover the
 * whole picture: drawPicture's steps in order, the colours left after rasterising with the
 * high-contrast palette, and the bounds of every picture the block list can yield.
 */
#include "drill/problem.h"
#include "runtime/canvas.h"
#include "runtime/palette.h"
#include "runtime/raster.h"
#include "scene/block.h"
#include "scene/picture.h"
#include "scene/tank.h"

#include "blocks.h"
#include "scene_lines.h"
#include "water_levels.h"

#include <QTest>

#include <algorithm>
#include <functional>
#include <set>
#include <span>

using runtime::LineOp;
using runtime::PaletteColour;
using Kind = LineOp::Kind;
using Ops = std::vector<LineOp>;
using DrawingStep = std::function<void(runtime::Canvas&)>;

namespace {

// Builds an expected Kind::Line op. The colour is a palette index, wrapped in PaletteColour, so
// rows can be written as plain integers.
LineOp line(int x1, int y1, int x2, int y2, int colour)
{
    return {Kind::Line, {x1, y1}, {x2, y2}, PaletteColour(colour)};
}

// Builds an expected Kind::LineTo op. Its start point is written out explicitly, so each
// continuation must match the end of the previous segment exactly.
LineOp lineTo(runtime::Point from, int x2, int y2, int colour)
{
    return {Kind::LineTo, from, {x2, y2}, PaletteColour(colour)};
}

// The worked example: water level 2, a block 3 wide, 2 deep, 4 high, 1.5 cm above the water.
drill::Problem example()
{
    // Each field is set by name, so the example reads the same whatever the struct's field order
    // is.
    drill::Problem p;
    p.waterLevel = 2;
    p.blockWidth = 3;
    p.blockDepth = 2;
    p.blockHeight = 4;
    p.heightAboveWater = 1.5;
    return p;
}

// Tally of water hatching lines that countWaterLines splits by whether they reach the tank's left
// wall.
struct WaterLines
{
    // Lines cut short by the block, starting anywhere other than the left wall.
    int partial = 0;
    int whole = 0;
};

// A whole water line i px in front of the back wall starts on the tank's left wall, at x = 100 - i.
WaterLines countWaterLines(const Ops& ops, int waterOffset)
{
    WaterLines lines;
    for (const LineOp& op : ops) {
        // The back edge of the surface lies at y = 150 + waterOffset, so i is the line's depth in
        // front of it. For offset 28, a line at y = 222 gives i = 44, and x = 56 = 100 - 44 makes
        // it whole. A line at y = 218 gives i = 40, but it starts at x = 199, not 60, so it counts
        // as partial.
        const int i = op.from.y - 150 - waterOffset;
        const bool whole = op.from.x == 100 - i;
        ++(whole ? lines.whole : lines.partial);
    }
    return lines;
}

}  // namespace

// Every slot builds a fresh Canvas, so no recorded op carries over from one test to the next.
class SceneTest : public QObject
{
    Q_OBJECT

private slots:
    void legendCube();
    void tankBackHasThreeLinesPerEdge();
    void stepDrawsItsLines_data();
    void stepDrawsItsLines();
    void waterSurfaceFollowsTheLevel_data();
    void waterSurfaceFollowsTheLevel();
    void workedExampleFrame();
    void workedExampleShadow();
    void workedExampleBlockOutline();
    void workedExampleWaterOverBlock();
    void waterOverBlockSplitsAtTheFrontFace_data();
    void waterOverBlockSplitsAtTheFrontFace();
    void lineCountsFollowTheBlockSize_data();
    void lineCountsFollowTheBlockSize();
    void pictureDrawsTheStepsInOrder();
    void highContrastPictureHoldsOnlyItsFiveColours();
    void everyPictureLiesInItsTwoAreas();
};

void SceneTest::legendCube()
{
    runtime::Canvas canvas;
    scene::DrawLegendCube(canvas);
    QCOMPARE(canvas.operations(), expected::legendCube());
}

void SceneTest::tankBackHasThreeLinesPerEdge()
{
    runtime::Canvas canvas;
    scene::DrawTankBack(canvas);
    const Ops& ops = canvas.operations();
    // Three passes of four ops: a box and three left-hand edges. The last pass is checked here.
    QCOMPARE(ops.size(), std::size_t{12});
    // The innermost box is two pixels inside the 100..390 by 150..310 outline that the water and
    // floor lines use.
    const LineOp innermostBox{Kind::Box, {102, 152}, {388, 308}, PaletteColour(15)};
    QCOMPARE(ops[8], innermostBox);
    QCOMPARE(ops[9], line(100, 152, 20, 232, 15));
    QCOMPARE(ops[10], line(22, 230, 22, 390, 15));
    QCOMPARE(ops[11], line(100, 308, 20, 388, 15));
}

// The levels pass 14 px per water level, and the block rows use the same offset as their water
// row, so each block sits in matching water.
void SceneTest::stepDrawsItsLines_data()
{
    QTest::addColumn<DrawingStep>("step");
    QTest::addColumn<Ops>("lines");

    using namespace scene;
    QTest::newRow("tank back: box and left edges, each pass one pixel further into its face")
        << DrawingStep(DrawTankBack) << expected::tankBack();
    QTest::newRow("tank front: box and right edges, slanted edges down and up by k, post right by k")
        << DrawingStep(DrawTankFront) << expected::tankFront();

    QTest::newRow("water level 1: surface 14 px below the rim, floor fixed, hatching 4 px apart")
        << DrawingStep([](runtime::Canvas& c) { DrawWater(c, 14); }) << expected::waterAtLevel1();
    QTest::newRow("water level 2: surface 28 px below the rim")
        << DrawingStep([](runtime::Canvas& c) { DrawWater(c, 28); }) << expected::waterAtLevel2();
    QTest::newRow("water level 3: surface 42 px below the rim")
        << DrawingStep([](runtime::Canvas& c) { DrawWater(c, 42); }) << expected::waterAtLevel3();

    QTest::newRow("shadow 1 x 1: outline on y = 320 and 11 hatching lines")
        << DrawingStep([](runtime::Canvas& c) { DrawBlockShadow(c, 1, 1); }) << expected::shadow1x1();
    QTest::newRow("shadow 3 x 2: 33 hatching lines, the last on the right edge")
        << DrawingStep([](runtime::Canvas& c) { DrawBlockShadow(c, 3, 2); }) << expected::shadow3x2();
    QTest::newRow("shadow 2 x 4: front edge 60 px left and below")
        << DrawingStep([](runtime::Canvas& c) { DrawBlockShadow(c, 2, 4); }) << expected::shadow2x4();

    QTest::newRow("block 1 x 1 x 2: one cube column, no lines between rows")
        << DrawingStep([](runtime::Canvas& c) { DrawBlock(c, 1, 1, 2, 0.5, 14); }) << expected::block1x1x2();
    QTest::newRow("block 3 x 2 x 4: the worked example")
        << DrawingStep([](runtime::Canvas& c) { DrawBlock(c, 3, 2, 4, 1.5, 28); }) << expected::block3x2x4();
    QTest::newRow("block 6 x 4 x 4: the largest, top above the rim")
        << DrawingStep([](runtime::Canvas& c) { DrawBlock(c, 6, 4, 4, 1.0, 42); }) << expected::block6x4x4();

    QTest::newRow("water over a block 1 deep: from its right face up to i = 24, whole after")
        << DrawingStep([](runtime::Canvas& c) { RedrawWaterOverBlock(c, 1, 1, 0.5, 14); })
        << expected::waterOverBlock1x1();
    QTest::newRow("water over a block 2 deep: the line at the front face's depth is still partial")
        << DrawingStep([](runtime::Canvas& c) { RedrawWaterOverBlock(c, 3, 2, 1.5, 28); })
        << expected::waterOverBlock3x2();
    QTest::newRow("water over a block 4 deep: partial up to i = 68")
        << DrawingStep([](runtime::Canvas& c) { RedrawWaterOverBlock(c, 6, 4, 1.0, 42); })
        << expected::waterOverBlock6x4();
}

void SceneTest::stepDrawsItsLines()
{
    QFETCH(DrawingStep, step);
    QFETCH(Ops, lines);
    runtime::Canvas canvas;
    step(canvas);
    const Ops& ops = canvas.operations();
    // Comparing op by op first makes a failure name the first wrong line. The size check then
    // catches missing or extra ops.
    for (std::size_t n = 0; n < std::min(ops.size(), lines.size()); ++n)
        QCOMPARE(ops[n], lines[n]);
    QCOMPARE(ops.size(), lines.size());
}

void SceneTest::waterSurfaceFollowsTheLevel_data()
{
    addWaterLevelRows();
}

void SceneTest::waterSurfaceFollowsTheLevel()
{
    QFETCH(int, waterLevel);
    QFETCH(int, backY);
    QFETCH(int, frontY);
    runtime::Canvas canvas;
    scene::DrawWater(canvas, 14 * waterLevel);
    const Ops& ops = canvas.operations();

    // Four surface edges, four floor ops, then 19 hatching lines. Together with the back and front
    // edges that gives 21 rows.
    QCOMPARE(ops.size(), std::size_t{4 + 4 + 19});
    // At offset 28 the back edge is y = 178 and the front edge y = 258. The 80 px between them is
    // also the 20 px slant from x = 20 to x = 100.
    QCOMPARE(ops[0], line(100, backY, 390, backY, 11));
    QCOMPARE(ops[1], line(390, backY, 310, frontY, 11));
    QCOMPARE(ops[2], line(20, frontY, 100, backY, 11));
    QCOMPARE(ops[3], line(20, frontY, 310, frontY, 11));
    // The floor does not move with the water.
    QCOMPARE(ops[4], line(100, 310, 390, 310, 15));
    QCOMPARE(ops[7], lineTo({20, 390}, 100, 310, 15));

    // 21 horizontal lines 4 px apart, each from the left edge to the right edge of the surface.
    std::vector<int> rows{backY, frontY};
    // Each hatching line is shifted right by its distance behind the front edge, so it runs along
    // the slanted sides. Sorting the rows then checks the 4 px spacing, for example 80 / 4 = 20
    // gaps at every level.
    for (std::size_t n = 8; n < ops.size(); ++n) {
        const LineOp& hatch = ops[n];
        const int behindFront = frontY - hatch.from.y;
        QCOMPARE(hatch, line(20 + behindFront, hatch.from.y, 310 + behindFront, hatch.from.y, 11));
        rows.push_back(hatch.from.y);
    }
    std::sort(rows.begin(), rows.end());
    for (std::size_t n = 1; n < rows.size(); ++n)
        QCOMPARE(rows[n] - rows[n - 1], 4);
}

void SceneTest::workedExampleFrame()
{
    const auto [L, R, S] = scene::Footprint::of(3, 2);
    QCOMPARE(L, 130);
    QCOMPARE(R, 229);
    QCOMPARE(S, 30);
    // The block's back top edge for 1.5 cm above water at offset 28. It matches the first outline
    // line of workedExampleBlockOutline.
    QCOMPARE(scene::blockTop(1.5, 28), 146);
    // B = 258 is the right face's back edge in workedExampleBlockOutline.
}

void SceneTest::workedExampleShadow()
{
    runtime::Canvas canvas;
    scene::DrawBlockShadow(canvas, 3, 2);
    const Ops& ops = canvas.operations();

    const Ops outline{line(130, 320, 229, 320, 0), lineTo({229, 320}, 199, 350, 0),
                      lineTo({199, 350}, 100, 350, 0), lineTo({100, 350}, 130, 320, 0)};
    QVERIFY(std::equal(outline.begin(), outline.end(), ops.begin()));
    // The hatching lines run 3 px apart across the 99 px width, from x = 133 to x = 229: 33 lines,
    // 11 for each cm of width, whatever the depth.
    QCOMPARE(ops.size(), std::size_t{4 + 33});
    // Each hatching line drops by the full slant: 30 px left and 30 px down, from y = 320 to y =
    // 350.
    QCOMPARE(ops[4], line(133, 320, 103, 350, 0));
    // The last hatching line falls on the right edge.
    QCOMPARE(ops.back(), line(229, 320, 199, 350, 0));
}

void SceneTest::workedExampleBlockOutline()
{
    runtime::Canvas canvas;
    scene::DrawBlock(canvas, 3, 2, 4, 1.5, 28);
    const Ops& ops = canvas.operations();

    // Back face (130, 146)-(229, 258), front face (100, 176)-(199, 288).
    const Ops outline{line(130, 146, 229, 146, 5),       lineTo({229, 146}, 229, 258, 5),
                      lineTo({229, 258}, 199, 288, 5),   lineTo({199, 288}, 100, 288, 5),
                      lineTo({100, 288}, 100, 176, 5),   lineTo({100, 176}, 130, 146, 5)};
    QVERIFY(std::equal(outline.begin(), outline.end(), ops.begin()));

    // Columns, rows and layers, each loop drawing its two lines per iteration.
    QCOMPARE(ops[6], line(163, 146, 133, 176, 5));
    // Column lines come in pairs: a slanted line across the top, then a vertical line down the
    // front face. 163 - 130 = 33 px per cm of width.
    QCOMPARE(ops[7], line(133, 176, 133, 288, 5));
    // Row lines step one cm of depth, 15 px, left and down: 130 - 15 = 115 and 146 + 15 = 161.
    QCOMPARE(ops[12], line(115, 161, 214, 161, 5));
    QCOMPARE(ops[13], line(214, 161, 214, 273, 5));
    // Layer lines step up the 112 px height, 28 px per cm for 4 cm: 258 - 28 = 230.
    QCOMPARE(ops[14], line(229, 230, 199, 260, 5));
    QCOMPARE(ops[15], line(199, 260, 100, 260, 5));
    // The top face's right edge twice: last column line and last layer line.
    QCOMPARE(ops[10], line(229, 146, 199, 176, 5));
    QCOMPARE(ops[20], line(229, 146, 199, 176, 5));
    QCOMPARE(ops[21], line(199, 176, 100, 176, 5));
}

void SceneTest::workedExampleWaterOverBlock()
{
    runtime::Canvas canvas;
    scene::RedrawWaterOverBlock(canvas, 3, 2, 1.5, 28);
    const Ops& ops = canvas.operations();

    // With a block 2 deep, 11 lines are cut by the block and 10 are whole. The 21 lines match the
    // rows of an unobstructed surface.
    QCOMPARE(ops.size(), std::size_t{21});
    // At i = 0 the line starts at x = 239, ten pixels right of the back face's right edge at 229,
    // instead of at the left wall at 100.
    QCOMPARE(ops[0], line(239, 178, 390, 178, 11));   // back edge, from the right face's plane
    QCOMPARE(ops[10], line(199, 218, 350, 218, 11));  // at the front face's depth, from its right edge
    QCOMPARE(ops[11], line(56, 222, 346, 222, 11));   // first line in front of the block: whole
    QCOMPARE(ops[20], line(20, 258, 310, 258, 11));   // front edge
    const WaterLines lines = countWaterLines(ops, 28);
    QCOMPARE(lines.partial, 11);
    QCOMPARE(lines.whole, 10);
}

// Partial lines are every 4th i from 0 up to the stated bound. Bound 24 gives 7 lines, 40 gives
// 11, 52 gives 14 and 68 gives 18, and partial plus whole is 21 in each row.
void SceneTest::waterOverBlockSplitsAtTheFrontFace_data()
{
    QTest::addColumn<int>("blockDepth");
    QTest::addColumn<int>("partial");
    QTest::addColumn<int>("whole");
    QTest::newRow("depth 1: partial up to i = 24") << 1 << 7 << 14;
    QTest::newRow("depth 2: partial up to i = 40") << 2 << 11 << 10;
    QTest::newRow("depth 3: partial up to i = 52") << 3 << 14 << 7;
    QTest::newRow("depth 4: partial up to i = 68") << 4 << 18 << 3;
}

void SceneTest::waterOverBlockSplitsAtTheFrontFace()
{
    QFETCH(int, blockDepth);
    QFETCH(int, partial);
    QFETCH(int, whole);
    runtime::Canvas canvas;
    // Width 5 and 0.5 cm above water stay fixed, so only the depth can move the split.
    scene::RedrawWaterOverBlock(canvas, 5, blockDepth, 0.5, 28);
    const WaterLines lines = countWaterLines(canvas.operations(), 28);
    QCOMPARE(lines.partial, partial);
    QCOMPARE(lines.whole, whole);
}

void SceneTest::lineCountsFollowTheBlockSize_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("depth");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("shadowLines");
    QTest::addColumn<int>("blockLines");
    // Shadow: 4 outline lines plus 11 per cm of width. Block: 6 outline lines, 2 per width column,
    // 2 per inner depth row (depth - 1) and 2 per height layer. For 1 x 1 x 2 that is 6 + 2 + 0 +
    // 4.
    QTest::newRow("smallest block, no row lines") << 1 << 1 << 2 << 4 + 11 << 6 + 2 + 0 + 4;
    QTest::newRow("worked example") << 3 << 2 << 4 << 4 + 33 << 6 + 6 + 2 + 8;
    QTest::newRow("largest block") << 6 << 4 << 4 << 4 + 66 << 6 + 12 + 6 + 8;
}

// The block uses 0.5 cm and offset 14 in every row. These tests only assume that the count of
// lines depends on the size.
void SceneTest::lineCountsFollowTheBlockSize()
{
    QFETCH(int, width);
    QFETCH(int, depth);
    QFETCH(int, height);
    QFETCH(int, shadowLines);
    QFETCH(int, blockLines);

    runtime::Canvas shadow;
    scene::DrawBlockShadow(shadow, width, depth);
    QCOMPARE(static_cast<int>(shadow.operations().size()), shadowLines);

    runtime::Canvas block;
    scene::DrawBlock(block, width, depth, height, 0.5, 14);
    QCOMPARE(static_cast<int>(block.operations().size()), blockLines);
}

void SceneTest::pictureDrawsTheStepsInOrder()
{
    runtime::Canvas canvas;
    // The full-list comparison below only passes if drawPicture drops this line before drawing.
    canvas.DrawLine(0, 0, 1, 1, PaletteColour(0));  // a previous picture is cleared
    const drill::Problem problem = example();
    scene::drawPicture(canvas, problem);

    // The worked example's steps, each as its own fixture lists it.
    Ops inOrder;
    for (const Ops& step : {expected::legendCube(), expected::tankBack(), expected::waterAtLevel2(),
                            expected::shadow3x2(), expected::block3x2x4(), expected::waterOverBlock3x2(),
                            expected::tankFront()})
        inOrder.insert(inOrder.end(), step.begin(), step.end());

    // Legend cube 9, tank back 12, water 27, shadow 37, block 22, water over the block 21, tank
    // front 12: 140 ops in all.
    QCOMPARE(canvas.operations().size(), std::size_t{9 + 12 + 27 + 37 + 22 + 21 + 12});
    QCOMPARE(canvas.operations(), inOrder);
}

// Every line of the picture is recorded in one of the four classic entries
// that the high-contrast palette replaces, so nothing of the picture keeps a
// colour that was never measured against the black backdrop.
void SceneTest::highContrastPictureHoldsOnlyItsFiveColours()
{
    runtime::Canvas canvas;
    scene::drawPicture(canvas, example());
    // The picture is rasterised at 792 x 573, so every pixel of that area, background included,
    // counts toward the set of colours.
    const runtime::Raster raster = runtime::rasterise(canvas.operations(), 792, 573, runtime::highContrastPalette);
    const std::set<runtime::Rgb> seen(raster.pixels.begin(), raster.pixels.end());
    // Set equality fails both on a colour outside these five and on one of the five that no pixel
    // has.
    QCOMPARE(seen, (std::set<runtime::Rgb>{0xFF000000, 0xFF808080, 0xFFFF00FF, 0xFF00FFFF, 0xFFFFFFFF}));
}

// Over every problem the generator can make, the legend cube fills its area
// and everything else lies in the tank's, reaching each of its edges.
void SceneTest::everyPictureLiesInItsTwoAreas()
{
    // Starts empty and grows to the union of every picture's tank part, so the final check needs
    // each edge of tankArea to be reached by some picture.
    runtime::PixelBox reached;
    int pictures = 0;
    for (int level = 1; level <= 3; ++level)
        for (drill::Problem problem : everyBlock()) {
            problem.waterLevel = level;
            runtime::Canvas canvas;
            scene::drawPicture(canvas, problem);
            const std::span<const LineOp> operations(canvas.operations());
            // The first 9 ops are the legend cube, as in pictureDrawsTheStepsInOrder. Their bounds
            // must fill legendCubeArea exactly.
            QCOMPARE(runtime::boundsOf(operations.first(9)), scene::legendCubeArea);
            const runtime::PixelBox rest = runtime::boundsOf(operations.subspan(9));
            // A union equal to tankArea means rest lies inside it. An empty rest would pass this
            // line.
            QCOMPARE(rest.united(scene::tankArea), scene::tankArea);
            reached = reached.united(rest);
            ++pictures;
        }
    // Three water levels times the 6 * 4 * (1 + 2 + 3) = 144 problems that everyBlock() must
    // yield.
    QCOMPARE(pictures, 3 * 6 * 4 * (1 + 2 + 3));
    QCOMPARE(reached, scene::tankArea);
}

QTEST_GUILESS_MAIN(SceneTest)
#include "tst_scene.moc"
