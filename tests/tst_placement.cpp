#include "fixed_clock.h"
#include "scripted_random.h"
#include "ui/form1.h"
#include "ui/placement.h"

#include <QScreen>
#include <QTest>

using namespace Qt::StringLiterals;

class PlacementTest : public QObject
{
    Q_OBJECT

private slots:
    void placeInArea_data();
    void placeInArea();
    void windowStaysReachableOnItsScreen();
};

void PlacementTest::placeInArea_data()
{
    QTest::addColumn<QSize>("window");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QPoint>("topLeft");

    const QSize drill(792, 573);
    QTest::newRow("centred on a large screen") << drill << QRect(0, 0, 1280, 1024) << QPoint(244, 225);
    QTest::newRow("centred in an area beside a panel") << drill << QRect(48, 0, 1232, 1024) << QPoint(268, 225);
    QTest::newRow("exactly fitting") << drill << QRect(0, 0, 792, 573) << QPoint(0, 0);
    // 1366 x 768 at 200 %: 683 x 384 free of a 24 px panel at the top.
    QTest::newRow("too large both ways: top-left at the area's corner") << drill << QRect(0, 24, 683, 360)
                                                                        << QPoint(0, 24);
    // 1366 x 768 at 150 %: 910 x 512 with a panel; wide enough, too low.
    QTest::newRow("too low only: centred across, at the top") << drill << QRect(0, 24, 910, 488) << QPoint(59, 24);
    QTest::newRow("too narrow only: at the left, centred down") << drill << QRect(10, 0, 700, 1000) << QPoint(10, 213);
    QTest::newRow("second screen to the right") << drill << QRect(1920, 0, 683, 384) << QPoint(1920, 0);
}

void PlacementTest::placeInArea()
{
    QFETCH(QSize, window);
    QFETCH(QRect, available);
    QFETCH(QPoint, topLeft);
    QCOMPARE(ui::placeInArea(window, available), topLeft);
}

// Run at scale 1 the window fits the offscreen screen and is centred; run with
// QT_SCALE_FACTOR=2 the screen has room for a quarter of it, and its corner
// with the top-left controls must still be on the screen.
void PlacementTest::windowStaysReachableOnItsScreen()
{
    ScriptedRandom random;
    random.append(scriptFor(1, 3, 2, 2, 0.5, 1));
    FixedClock clock(u"10:20:37"_s);
    ui::Form1 form(random, clock);
    const QRect available = form.screen()->availableGeometry();
    const QRect placed(form.pos(), form.size());
    if (available.width() >= placed.width() && available.height() >= placed.height()) {
        QCOMPARE(placed.center(), available.center());
    } else {
        QVERIFY2(available.contains(placed.topLeft()), qPrintable(QDebug::toString(placed)));
        QCOMPARE(available.intersected(placed).size(), available.size().boundedTo(placed.size()));
    }
}

QTEST_MAIN(PlacementTest)
#include "tst_placement.moc"
