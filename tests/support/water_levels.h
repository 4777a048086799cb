#pragma once

#include <QTest>

// The rows of the water surface: each level puts its back edge and front edge
// 14 px lower, and the front edge lies 80 px below the back edge.
inline void addWaterLevelRows()
{
    QTest::addColumn<int>("waterLevel");
    QTest::addColumn<int>("backY");
    QTest::addColumn<int>("frontY");
    QTest::newRow("level 1") << 1 << 164 << 244;
    QTest::newRow("level 2") << 2 << 178 << 258;
    QTest::newRow("level 3") << 3 << 192 << 272;
}
