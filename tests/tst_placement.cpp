/*
 * Checks the window-placement helpers with worked sizes for a 792 x 573 window, then shows the
 * real form and checks it lands inside its screen. placeInArea, scaleToFit and scaledRect are
 * first tested as pure functions. The last test ties them together: the form's size and its
 * controls' geometry must equal what scaledRect gives for the form's own windowScale. It takes one
 * of two branches on that scale, so the same test covers a run at full size and one on a scaled
 * screen.
 */
#include "fixed_clock.h"
#include "scripted_random.h"
#include "ui/form1.h"
#include "ui/placement.h"

#include <QPushButton>
#include <QScreen>
#include <QTest>

using namespace Qt::StringLiterals;

class PlacementTest : public QObject
{
    Q_OBJECT

private slots:
    void placeInArea_data();
    void placeInArea();
    void scaleToFit_data();
    void scaleToFit();
    void scaledRect_data();
    void scaledRect();
    void windowFitsItsScreen();
};

void PlacementTest::placeInArea_data()
{
    QTest::addColumn<QSize>("window");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QPoint>("topLeft");

    // Each axis is centred where the window fits and pinned to the area's start where it does not.
    // An odd leftover drops the half pixel, so (1024 - 573) / 2 = 225.5 gives 225.
    const QSize drill(792, 573);
    QTest::newRow("centred on a large screen") << drill << QRect(0, 0, 1280, 1024) << QPoint(244, 225);
    QTest::newRow("centred in an area beside a panel") << drill << QRect(48, 0, 1232, 1024) << QPoint(268, 225);
    QTest::newRow("exactly fitting") << drill << QRect(0, 0, 792, 573) << QPoint(0, 0);
    // 1366 x 768 at 200 %: 683 x 384 free of a 24 px panel at the top.
    QTest::newRow("too large both ways: top-left at the area's corner") << drill << QRect(0, 24, 683, 360)
                                                                        << QPoint(0, 24);
    // 1366 x 768 at 150 %: 910 x 512 with a panel; wide enough, too low.
    QTest::newRow("too low only: centred across, at the top") << drill << QRect(0, 24, 910, 488) << QPoint(59, 24);
    // Width 700 < 792 pins x to the area's left, 10, while y is 10 + ... no, (1000 - 573) / 2 =
    // 213.5, which truncates to 213.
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

void PlacementTest::scaleToFit_data()
{
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QMargins>("frame");
    QTest::addColumn<qreal>("scale");

    // The expected scale is the smaller ratio of free room (area less frame) to window size,
    // capped at 1: here 796 - 4 = 792 and 605 - 32 = 573 give exactly 1.
    QTest::newRow("fits a large screen: exactly 1") << QRect(0, 0, 1280, 1024) << QMargins(2, 30, 2, 2) << 1.0;
    QTest::newRow("fits exactly with its frame: exactly 1") << QRect(0, 0, 796, 605) << QMargins(2, 30, 2, 2) << 1.0;
    QTest::newRow("one pixel too low: just under 1") << QRect(0, 0, 796, 604) << QMargins(2, 30, 2, 2)
                                                     << 572.0 / 573.0;
    // 1366 x 768 at 200 % is 683 x 384; with no window manager there is no frame.
    QTest::newRow("1366 x 768 at 200 %: the height decides") << QRect(0, 0, 683, 384) << QMargins() << 384.0 / 573.0;
    // 1280 x 720 at 150 % is 853 x 480, less a 24 px panel and a 30 px title bar.
    QTest::newRow("1280 x 720 at 150 % with a panel and a title bar")
        << QRect(0, 24, 853, 456) << QMargins(1, 30, 1, 1) << 425.0 / 573.0;
    QTest::newRow("too narrow only: the width decides") << QRect(0, 0, 700, 1000) << QMargins(2, 2, 2, 2)
                                                        << 696.0 / 792.0;
}

void PlacementTest::scaleToFit()
{
    QFETCH(QRect, available);
    QFETCH(QMargins, frame);
    QFETCH(qreal, scale);
    const qreal fitting = ui::scaleToFit(QSize(792, 573), frame, available);
    QCOMPARE(fitting, scale);
    // The scaled window and its frame lie inside the area.
    const QSize shown = ui::scaledRect(QRect(0, 0, 792, 573), fitting).size().grownBy(frame);
    QVERIFY2(shown.width() <= available.width() && shown.height() <= available.height(),
             qPrintable(QDebug::toString(shown)));
}

void PlacementTest::scaledRect_data()
{
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<qreal>("scale");
    QTest::addColumn<QRect>("scaled");

    QTest::newRow("scale 1 keeps the rectangle") << QRect(552, 448, 145, 33) << 1.0 << QRect(552, 448, 145, 33);
    // Left and top scale to 276 and 160. The right edge 552 + 49 = 601 halves to 300.5 and becomes
    // 301, giving width 25. The bottom edge 353 halves to 176.5 and becomes 177, giving height 17,
    // so sizes come from the scaled edges, not from 49 * 0.5.
    QTest::newRow("each edge rounded on its own") << QRect(552, 320, 49, 33) << 0.5 << QRect(276, 160, 25, 17);
    // Unscaled, both keys cover column 600; scaled, the first ends at column 300 and this one
    // starts there, so rounding each edge keeps the neighbours touching.
    QTest::newRow("the next key still overlaps it") << QRect(600, 320, 49, 33) << 0.5 << QRect(300, 160, 25, 17);
    // 792 * 384 / 573 = 530.8, which rounds to 531.
    QTest::newRow("the window itself at 1366 x 768 and 200 %") << QRect(0, 0, 792, 573) << 384.0 / 573.0
                                                               << QRect(0, 0, 531, 384);
}

void PlacementTest::scaledRect()
{
    QFETCH(QRect, rect);
    QFETCH(qreal, scale);
    QFETCH(QRect, scaled);
    QCOMPARE(ui::scaledRect(rect, scale), scaled);
}

// Run at scale 1 the window fits the offscreen screen, keeps its described
// size and is centred; run with QT_SCALE_FACTOR=2 the screen has room for a
// quarter of it, and the whole window, frame and all, is laid out smaller to
// fit, its fonts with it.
void PlacementTest::windowFitsItsScreen()
{
    ScriptedRandom random;
    random.append(scriptFor(1, 3, 2, 2, 0.5, 1));
    FixedClock clock(u"10:20:37"_s);
    ui::Form1 form(random, clock);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const QRect available = form.screen()->availableGeometry();
    const QRect framed = form.frameGeometry();
    QVERIFY2(available.contains(framed), qPrintable(QDebug::toString(framed)));
    const auto* submit = form.findChild<QPushButton*>(u"Command3"_s);
    // At full size the form keeps its designed 792 x 573, centred in the free area, with the
    // Command3 button's designed geometry and 14.25 pt font; otherwise each is the scaled
    // counterpart.
    if (form.windowScale() == 1.0) {
        QCOMPARE(form.size(), QSize(792, 573));
        QCOMPARE(QRect(form.pos(), form.size()).center(), available.center());
        QCOMPARE(submit->geometry(), QRect(552, 448, 145, 33));
        QCOMPARE(submit->font().pointSizeF(), 14.25);
    } else {
        QVERIFY(form.windowScale() < 1.0);
        QCOMPARE(form.size(), ui::scaledRect(QRect(0, 0, 792, 573), form.windowScale()).size());
        QCOMPARE(submit->geometry(), ui::scaledRect(QRect(552, 448, 145, 33), form.windowScale()));
        QCOMPARE(submit->font().pointSizeF(), 14.25 * form.windowScale());
    }
    // Only direct, visible, non-window children are checked, and each must lie wholly inside the
    // form after scaling.
    for (const QWidget* control : form.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!control->isWindow() && control->isVisible())
            QVERIFY2(form.rect().contains(control->geometry()), qPrintable(control->objectName()));
    }
}

QTEST_MAIN(PlacementTest)
#include "tst_placement.moc"
