#pragma once

// The line lists of the drawing steps, written out end point by end point from
// the picture's geometry: the tank's corners, the water's offset below the rim,
// the block's L, R, S, T and B, and the cube of 33 x 28 x 15 px. No loop and no
// call of a drawing step builds them, so a coordinate that a step gets wrong
// shows as a difference here.

#include "runtime/canvas.h"
#include "runtime/palette.h"

#include <QByteArray>

#include <initializer_list>
#include <vector>

namespace runtime {

// How a test prints an operation that differs from the expected one.
inline char* toString(const LineOp& op)
{
    const char* kind = op.kind == LineOp::Kind::Line ? "line" : op.kind == LineOp::Kind::LineTo ? "line to" : "box";
    return qstrdup(QByteArray(kind) + " (" + QByteArray::number(op.from.x) + ", " + QByteArray::number(op.from.y) +
                   ")-(" + QByteArray::number(op.to.x) + ", " + QByteArray::number(op.to.y) + ") colour 0x" +
                   QByteArray::number(op.colour, 16));
}

}  // namespace runtime

namespace expected {

using Kind = runtime::LineOp::Kind;
using Ops = std::vector<runtime::LineOp>;

// One operation as the drawing tables write it: a line to names only its end.
struct Drawn
{
    Kind kind;
    runtime::Point from;
    runtime::Point to;
    int paletteIndex;
};

inline Drawn line(int x1, int y1, int x2, int y2, int paletteIndex)
{
    return {Kind::Line, {x1, y1}, {x2, y2}, paletteIndex};
}

inline Drawn lineTo(int x2, int y2, int paletteIndex)
{
    return {Kind::LineTo, {}, {x2, y2}, paletteIndex};
}

inline Drawn box(int x1, int y1, int x2, int y2, int paletteIndex)
{
    return {Kind::Box, {x1, y1}, {x2, y2}, paletteIndex};
}

// The operations as the canvas records them: a line to starts where the
// operation before it ended.
inline Ops recorded(std::initializer_list<Drawn> drawn)
{
    Ops ops;
    runtime::Point at;
    for (const Drawn& d : drawn) {
        const runtime::Point from = d.kind == Kind::LineTo ? at : d.from;
        ops.push_back({d.kind, from, d.to, runtime::PaletteColour(d.paletteIndex)});
        at = d.to;
    }
    return ops;
}

// The legend's cube, 1 cm on a side: front face, top face, right side, and
// the front face's right edge drawn again.
inline Ops legendCube()
{
    return recorded({
        line(32, 80, 65, 80, 5), lineTo(80, 65, 5), line(32, 80, 47, 65, 5), lineTo(80, 65, 5),
        lineTo(80, 93, 5), lineTo(65, 108, 5), lineTo(32, 108, 5), lineTo(32, 80, 5), line(65, 80, 65, 108, 5),
    });
}

// The back wall's box and the left side's three edges, for k = 0, 1, 2: the box
// inset by k, the top slanted edge moved down, the front post moved right and
// the bottom slanted edge moved up by k.
inline Ops tankBack()
{
    return recorded({
        box(100, 150, 390, 310, 15), line(100, 150, 20, 230, 15), line(20, 230, 20, 390, 15),
        line(100, 310, 20, 390, 15), box(101, 151, 389, 309, 15), line(100, 151, 20, 231, 15),
        line(21, 230, 21, 390, 15), line(100, 309, 20, 389, 15), box(102, 152, 388, 308, 15),
        line(100, 152, 20, 232, 15), line(22, 230, 22, 390, 15), line(100, 308, 20, 388, 15),
    });
}

// The front wall's box and the right side's three edges, for k = 0, 1, 2: the
// box inset by k, the top slanted edge (390, 150)-(310, 230) moved down, the
// front right post moved right and the bottom slanted edge moved up by k.
inline Ops tankFront()
{
    return recorded({
        box(20, 230, 310, 390, 15), line(390, 150, 310, 230, 15), line(310, 230, 310, 390, 15),
        line(390, 310, 310, 390, 15), box(21, 231, 309, 389, 15), line(390, 151, 310, 231, 15),
        line(311, 230, 311, 390, 15), line(390, 309, 310, 389, 15), box(22, 232, 308, 388, 15),
        line(390, 152, 310, 232, 15), line(312, 230, 312, 390, 15), line(390, 308, 310, 388, 15),
    });
}

// The surface's four edges, the floor (100, 310)-(390, 310)-(310, 390)-(20, 390),
// then the 19 hatching lines from i = 4 to 76 behind the front edge.
inline Ops waterAtLevel1()
{
    return recorded({
        line(100, 164, 390, 164, 11), line(390, 164, 310, 244, 11), line(20, 244, 100, 164, 11),
        line(20, 244, 310, 244, 11), line(100, 310, 390, 310, 15), lineTo(310, 390, 15),
        lineTo(20, 390, 15), lineTo(100, 310, 15), line(24, 240, 314, 240, 11),
        line(28, 236, 318, 236, 11), line(32, 232, 322, 232, 11), line(36, 228, 326, 228, 11),
        line(40, 224, 330, 224, 11), line(44, 220, 334, 220, 11), line(48, 216, 338, 216, 11),
        line(52, 212, 342, 212, 11), line(56, 208, 346, 208, 11), line(60, 204, 350, 204, 11),
        line(64, 200, 354, 200, 11), line(68, 196, 358, 196, 11), line(72, 192, 362, 192, 11),
        line(76, 188, 366, 188, 11), line(80, 184, 370, 184, 11), line(84, 180, 374, 180, 11),
        line(88, 176, 378, 176, 11), line(92, 172, 382, 172, 11), line(96, 168, 386, 168, 11),
    });
}

inline Ops waterAtLevel2()
{
    return recorded({
        line(100, 178, 390, 178, 11), line(390, 178, 310, 258, 11), line(20, 258, 100, 178, 11),
        line(20, 258, 310, 258, 11), line(100, 310, 390, 310, 15), lineTo(310, 390, 15),
        lineTo(20, 390, 15), lineTo(100, 310, 15), line(24, 254, 314, 254, 11),
        line(28, 250, 318, 250, 11), line(32, 246, 322, 246, 11), line(36, 242, 326, 242, 11),
        line(40, 238, 330, 238, 11), line(44, 234, 334, 234, 11), line(48, 230, 338, 230, 11),
        line(52, 226, 342, 226, 11), line(56, 222, 346, 222, 11), line(60, 218, 350, 218, 11),
        line(64, 214, 354, 214, 11), line(68, 210, 358, 210, 11), line(72, 206, 362, 206, 11),
        line(76, 202, 366, 202, 11), line(80, 198, 370, 198, 11), line(84, 194, 374, 194, 11),
        line(88, 190, 378, 190, 11), line(92, 186, 382, 186, 11), line(96, 182, 386, 182, 11),
    });
}

inline Ops waterAtLevel3()
{
    return recorded({
        line(100, 192, 390, 192, 11), line(390, 192, 310, 272, 11), line(20, 272, 100, 192, 11),
        line(20, 272, 310, 272, 11), line(100, 310, 390, 310, 15), lineTo(310, 390, 15),
        lineTo(20, 390, 15), lineTo(100, 310, 15), line(24, 268, 314, 268, 11),
        line(28, 264, 318, 264, 11), line(32, 260, 322, 260, 11), line(36, 256, 326, 256, 11),
        line(40, 252, 330, 252, 11), line(44, 248, 334, 248, 11), line(48, 244, 338, 244, 11),
        line(52, 240, 342, 240, 11), line(56, 236, 346, 236, 11), line(60, 232, 350, 232, 11),
        line(64, 228, 354, 228, 11), line(68, 224, 358, 224, 11), line(72, 220, 362, 220, 11),
        line(76, 216, 366, 216, 11), line(80, 212, 370, 212, 11), line(84, 208, 374, 208, 11),
        line(88, 204, 378, 204, 11), line(92, 200, 382, 200, 11), line(96, 196, 386, 196, 11),
    });
}

// Shadows: L = 130 and R = 130 + 33 x width on y = 320, the front edge S px
// left and below; hatching every 3 px up to the right edge.
inline Ops shadow1x1()
{
    return recorded({
        line(130, 320, 163, 320, 0), lineTo(148, 335, 0), lineTo(115, 335, 0),
        lineTo(130, 320, 0), line(133, 320, 118, 335, 0), line(136, 320, 121, 335, 0),
        line(139, 320, 124, 335, 0), line(142, 320, 127, 335, 0), line(145, 320, 130, 335, 0),
        line(148, 320, 133, 335, 0), line(151, 320, 136, 335, 0), line(154, 320, 139, 335, 0),
        line(157, 320, 142, 335, 0), line(160, 320, 145, 335, 0), line(163, 320, 148, 335, 0),
    });
}

// The worked example: R = 229, S = 30.
inline Ops shadow3x2()
{
    return recorded({
        line(130, 320, 229, 320, 0), lineTo(199, 350, 0), lineTo(100, 350, 0),
        lineTo(130, 320, 0), line(133, 320, 103, 350, 0), line(136, 320, 106, 350, 0),
        line(139, 320, 109, 350, 0), line(142, 320, 112, 350, 0), line(145, 320, 115, 350, 0),
        line(148, 320, 118, 350, 0), line(151, 320, 121, 350, 0), line(154, 320, 124, 350, 0),
        line(157, 320, 127, 350, 0), line(160, 320, 130, 350, 0), line(163, 320, 133, 350, 0),
        line(166, 320, 136, 350, 0), line(169, 320, 139, 350, 0), line(172, 320, 142, 350, 0),
        line(175, 320, 145, 350, 0), line(178, 320, 148, 350, 0), line(181, 320, 151, 350, 0),
        line(184, 320, 154, 350, 0), line(187, 320, 157, 350, 0), line(190, 320, 160, 350, 0),
        line(193, 320, 163, 350, 0), line(196, 320, 166, 350, 0), line(199, 320, 169, 350, 0),
        line(202, 320, 172, 350, 0), line(205, 320, 175, 350, 0), line(208, 320, 178, 350, 0),
        line(211, 320, 181, 350, 0), line(214, 320, 184, 350, 0), line(217, 320, 187, 350, 0),
        line(220, 320, 190, 350, 0), line(223, 320, 193, 350, 0), line(226, 320, 196, 350, 0),
        line(229, 320, 199, 350, 0),
    });
}

// R = 196, S = 60.
inline Ops shadow2x4()
{
    return recorded({
        line(130, 320, 196, 320, 0), lineTo(136, 380, 0), lineTo(70, 380, 0),
        lineTo(130, 320, 0), line(133, 320, 73, 380, 0), line(136, 320, 76, 380, 0),
        line(139, 320, 79, 380, 0), line(142, 320, 82, 380, 0), line(145, 320, 85, 380, 0),
        line(148, 320, 88, 380, 0), line(151, 320, 91, 380, 0), line(154, 320, 94, 380, 0),
        line(157, 320, 97, 380, 0), line(160, 320, 100, 380, 0), line(163, 320, 103, 380, 0),
        line(166, 320, 106, 380, 0), line(169, 320, 109, 380, 0), line(172, 320, 112, 380, 0),
        line(175, 320, 115, 380, 0), line(178, 320, 118, 380, 0), line(181, 320, 121, 380, 0),
        line(184, 320, 124, 380, 0), line(187, 320, 127, 380, 0), line(190, 320, 130, 380, 0),
        line(193, 320, 133, 380, 0), line(196, 320, 136, 380, 0),
    });
}

// Width 1, depth 1, height 2, 0.5 cm above level 1: R = 163, S = 15, T = 160,
// B = 216; no lines between cube rows.
inline Ops block1x1x2()
{
    return recorded({
        line(130, 160, 163, 160, 5), lineTo(163, 216, 5), lineTo(148, 231, 5),
        lineTo(115, 231, 5), lineTo(115, 175, 5), lineTo(130, 160, 5),
        line(163, 160, 148, 175, 5), line(148, 175, 148, 231, 5), line(163, 188, 148, 203, 5),
        line(148, 203, 115, 203, 5), line(163, 160, 148, 175, 5), line(148, 175, 115, 175, 5),
    });
}

// The worked example: width 3, depth 2, height 4, 1.5 cm above level 2:
// R = 229, S = 30, T = 146, B = 258.
inline Ops block3x2x4()
{
    return recorded({
        line(130, 146, 229, 146, 5), lineTo(229, 258, 5), lineTo(199, 288, 5),
        lineTo(100, 288, 5), lineTo(100, 176, 5), lineTo(130, 146, 5),
        line(163, 146, 133, 176, 5), line(133, 176, 133, 288, 5), line(196, 146, 166, 176, 5),
        line(166, 176, 166, 288, 5), line(229, 146, 199, 176, 5), line(199, 176, 199, 288, 5),
        line(115, 161, 214, 161, 5), line(214, 161, 214, 273, 5), line(229, 230, 199, 260, 5),
        line(199, 260, 100, 260, 5), line(229, 202, 199, 232, 5), line(199, 232, 100, 232, 5),
        line(229, 174, 199, 204, 5), line(199, 204, 100, 204, 5), line(229, 146, 199, 176, 5),
        line(199, 176, 100, 176, 5),
    });
}

// The largest block: width 6, depth 4, height 4, 1 cm above level 3: R = 328,
// S = 60, T = 174, B = 286.
inline Ops block6x4x4()
{
    return recorded({
        line(130, 174, 328, 174, 5), lineTo(328, 286, 5), lineTo(268, 346, 5),
        lineTo(70, 346, 5), lineTo(70, 234, 5), lineTo(130, 174, 5),
        line(163, 174, 103, 234, 5), line(103, 234, 103, 346, 5), line(196, 174, 136, 234, 5),
        line(136, 234, 136, 346, 5), line(229, 174, 169, 234, 5), line(169, 234, 169, 346, 5),
        line(262, 174, 202, 234, 5), line(202, 234, 202, 346, 5), line(295, 174, 235, 234, 5),
        line(235, 234, 235, 346, 5), line(328, 174, 268, 234, 5), line(268, 234, 268, 346, 5),
        line(115, 189, 313, 189, 5), line(313, 189, 313, 301, 5), line(100, 204, 298, 204, 5),
        line(298, 204, 298, 316, 5), line(85, 219, 283, 219, 5), line(283, 219, 283, 331, 5),
        line(328, 258, 268, 318, 5), line(268, 318, 70, 318, 5), line(328, 230, 268, 290, 5),
        line(268, 290, 70, 290, 5), line(328, 202, 268, 262, 5), line(268, 262, 70, 262, 5),
        line(328, 174, 268, 234, 5), line(268, 234, 70, 234, 5),
    });
}

// The surface's 21 lines again, i = 0 to 80 in front of the back wall: from the
// block's right face plane (R + 10 - i) while i <= 10 + S, whole (100 - i) after.
// Width 1, depth 1, 0.5 cm above level 1: partial up to i = 24.
inline Ops waterOverBlock1x1()
{
    return recorded({
        line(173, 164, 390, 164, 11), line(169, 168, 386, 168, 11), line(165, 172, 382, 172, 11),
        line(161, 176, 378, 176, 11), line(157, 180, 374, 180, 11), line(153, 184, 370, 184, 11),
        line(149, 188, 366, 188, 11), line(72, 192, 362, 192, 11), line(68, 196, 358, 196, 11),
        line(64, 200, 354, 200, 11), line(60, 204, 350, 204, 11), line(56, 208, 346, 208, 11),
        line(52, 212, 342, 212, 11), line(48, 216, 338, 216, 11), line(44, 220, 334, 220, 11),
        line(40, 224, 330, 224, 11), line(36, 228, 326, 228, 11), line(32, 232, 322, 232, 11),
        line(28, 236, 318, 236, 11), line(24, 240, 314, 240, 11), line(20, 244, 310, 244, 11),
    });
}

// The worked example: partial up to i = 40, which starts on the front face's right edge x = 199.
inline Ops waterOverBlock3x2()
{
    return recorded({
        line(239, 178, 390, 178, 11), line(235, 182, 386, 182, 11), line(231, 186, 382, 186, 11),
        line(227, 190, 378, 190, 11), line(223, 194, 374, 194, 11), line(219, 198, 370, 198, 11),
        line(215, 202, 366, 202, 11), line(211, 206, 362, 206, 11), line(207, 210, 358, 210, 11),
        line(203, 214, 354, 214, 11), line(199, 218, 350, 218, 11), line(56, 222, 346, 222, 11),
        line(52, 226, 342, 226, 11), line(48, 230, 338, 230, 11), line(44, 234, 334, 234, 11),
        line(40, 238, 330, 238, 11), line(36, 242, 326, 242, 11), line(32, 246, 322, 246, 11),
        line(28, 250, 318, 250, 11), line(24, 254, 314, 254, 11), line(20, 258, 310, 258, 11),
    });
}

// Width 6, depth 4, 1 cm above level 3: partial up to i = 68.
inline Ops waterOverBlock6x4()
{
    return recorded({
        line(338, 192, 390, 192, 11), line(334, 196, 386, 196, 11), line(330, 200, 382, 200, 11),
        line(326, 204, 378, 204, 11), line(322, 208, 374, 208, 11), line(318, 212, 370, 212, 11),
        line(314, 216, 366, 216, 11), line(310, 220, 362, 220, 11), line(306, 224, 358, 224, 11),
        line(302, 228, 354, 228, 11), line(298, 232, 350, 232, 11), line(294, 236, 346, 236, 11),
        line(290, 240, 342, 240, 11), line(286, 244, 338, 244, 11), line(282, 248, 334, 248, 11),
        line(278, 252, 330, 252, 11), line(274, 256, 326, 256, 11), line(270, 260, 322, 260, 11),
        line(28, 264, 318, 264, 11), line(24, 268, 314, 268, 11), line(20, 272, 310, 272, 11),
    });
}

}  // namespace expected
