// The picture as the window paints it, pixel by pixel. Run at any device pixel
// ratio (QT_SCALE_FACTOR): the checks read the painted image back at one sample
// per window pixel, so they hold only if the picture scales as one piece.

#include "fixed_clock.h"
#include "runtime/palette.h"
#include "runtime/raster.h"
#include "scripted_random.h"
#include "ui/form1.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QPaintEvent>
#include <QScreen>
#include <QPalette>
#include "water_levels.h"

#include <QTest>

#include <cmath>
#include <map>
#include <set>

using namespace Qt::StringLiterals;
using runtime::PaletteColour;

namespace {

const QRgb black = PaletteColour(0);
const QRgb magenta = PaletteColour(5);
const QRgb lightCyan = PaletteColour(11);
const QRgb white = PaletteColour(15);

// The window without its controls, painted by its own paint code at the screen's device pixel ratio.
QImage paintedAtScreenRatio(QWidget& window)
{
    const qreal ratio = window.devicePixelRatioF();
    QImage image(QSize(std::ceil(792 * ratio), std::ceil(573 * ratio)), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::red);
    window.render(&image, {}, {}, QWidget::DrawWindowBackground);
    return image;
}

struct Window
{
    ScriptedRandom random;
    FixedClock clock{u"10:20:37"_s};
    ui::Form1 form{random, clock};

    explicit Window(const std::vector<float>& problem)
    {
        random.append(problem);
        form.show();
    }

    QRgb background() const { return form.palette().color(QPalette::Window).rgb(); }

    QImage painted() { return paintedAtScreenRatio(form); }

    // One sample per window pixel: the device pixel whose centre lies in it.
    QImage picture()
    {
        const QImage device = painted();
        const qreal ratio = device.devicePixelRatio();
        QImage logical(792, 573, QImage::Format_RGB32);
        for (int y = 0; y < 573; ++y)
            for (int x = 0; x < 792; ++x)
                logical.setPixel(x, y, device.pixel(std::floor((x + 0.5) * ratio), std::floor((y + 0.5) * ratio)));
        return logical;
    }
};

// The widgets that paint, by object name ("Form1" for the window itself), and
// the region each one painted.
class PaintLog final : public QObject
{
public:
    explicit PaintLog(QWidget& window) : window(&window)
    {
        window.installEventFilter(this);
        for (QWidget* control : window.findChildren<QWidget*>())
            control->installEventFilter(this);
    }

    std::map<QString, QRegion> painted;

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            const QString name = object == window ? u"Form1"_s : object->objectName();
            painted[name] += static_cast<QPaintEvent*>(event)->region();
        }
        return false;
    }

private:
    QWidget* window;
};

void click(QWidget& window, const QString& button)
{
    window.findChild<QAbstractButton*>(button)->click();
    QApplication::processEvents();
}

// The worked example: water level 2, a block 3 x 2 x 4 standing 1.5 cm above the water.
const std::vector<float> workedExample = scriptFor(2, 3, 2, 4, 1.5, 1);

}  // namespace

class PictureTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void surfaceFollowsTheWaterLevel_data();
    void surfaceFollowsTheWaterLevel();
    void frontCornerPosts();
    void legendCubeStaysBesideTheLegend();
    void frontWallLiesOverWaterAndBlock();
    void nearerLineLiesOnTopWhereWaterCrossesTheBlock();
    void pictureIsItsLineListScaledAsOnePiece();
    void onlyThePaletteColoursOnTheBackground();
    void backgroundStaysLightOnADarkDesktop();
    void highContrastDrawsTheSameLinesOnABlackFace();
    void pictureSurvivesARepaint();
    void nextPictureRepaintsOnlyWhatChanged();
};

void PictureTest::initTestCase()
{
    // The runs under QT_SCALE_FACTOR must really paint at that ratio.
    bool scaled = false;
    const double scale = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&scaled);
    Window window(workedExample);
    QCOMPARE(window.form.devicePixelRatioF(), scaled ? scale : 1.0);
}

void PictureTest::surfaceFollowsTheWaterLevel_data()
{
    addWaterLevelRows();
}

void PictureTest::surfaceFollowsTheWaterLevel()
{
    QFETCH(int, waterLevel);
    QFETCH(int, backY);
    QFETCH(int, frontY);
    Window window(scriptFor(waterLevel, 1, 1, 2, 0.5, 1));
    const QImage picture = window.picture();

    QCOMPARE(picture.pixel(380, backY), lightCyan);
    QCOMPARE(picture.pixel(380, backY - 1), window.background());
    QCOMPARE(picture.pixel(200, frontY), lightCyan);
    QCOMPARE(picture.pixel(200, frontY + 1), window.background());
    // The water's front edge ends under the white of the front wall's left post.
    QCOMPARE(picture.pixel(21, frontY), white);
}

void PictureTest::frontCornerPosts()
{
    Window window(workedExample);
    const QImage picture = window.picture();
    const int y = 300;
    QCOMPARE(picture.pixel(19, y), window.background());
    for (int x = 20; x <= 22; ++x)
        QCOMPARE(picture.pixel(x, y), white);
    QCOMPARE(picture.pixel(23, y), window.background());

    QCOMPARE(picture.pixel(307, y), window.background());
    for (int x = 308; x <= 312; ++x)
        QCOMPARE(picture.pixel(x, y), white);
    QCOMPARE(picture.pixel(313, y), window.background());
}

void PictureTest::legendCubeStaysBesideTheLegend()
{
    Window window(workedExample);
    const QImage picture = window.picture();
    const QRect cube(QPoint(32, 65), QPoint(80, 108));
    int cubePixels = 0;
    for (int y = 0; y < 130; ++y)
        for (int x = 0; x < 792; ++x)
            if (picture.pixel(x, y) != window.background()) {
                QVERIFY2(cube.contains(x, y), qPrintable(u"stray pixel at %1, %2"_s.arg(x).arg(y)));
                QCOMPARE(picture.pixel(x, y), magenta);
                ++cubePixels;
            }
    QVERIFY(cubePixels > 0);
    QCOMPARE(picture.pixel(32, 80), magenta);
    QCOMPARE(picture.pixel(80, 65), magenta);
    QCOMPARE(picture.pixel(65, 108), magenta);
}

void PictureTest::frontWallLiesOverWaterAndBlock()
{
    Window window(workedExample);
    const QImage picture = window.picture();
    // The front wall's top edge, y = 230..232, crosses a hatching line of the
    // surface at y = 230 and the block's front column lines at x = 133 and 166.
    QCOMPARE(picture.pixel(250, 230), white);
    QCOMPARE(picture.pixel(133, 230), white);
    QCOMPARE(picture.pixel(166, 231), white);
    QCOMPARE(picture.pixel(133, 236), magenta);  // below the wall, between water lines
}

void PictureTest::nearerLineLiesOnTopWhereWaterCrossesTheBlock()
{
    Window window(workedExample);
    const QImage picture = window.picture();
    // Behind the block's front face (y = 198) the front face's column line stays on top...
    QCOMPARE(picture.pixel(133, 198), magenta);
    // ...while a water line in front of the block (y = 222) lies over it.
    QCOMPARE(picture.pixel(133, 222), lightCyan);
    // The right face's back edge (x = 229) stands in front of the surface's back edge and stays on top.
    QCOMPARE(picture.pixel(229, 178), magenta);
    QCOMPARE(picture.pixel(214, 206), lightCyan);  // a row line of the right face, behind a water line
}

void PictureTest::pictureIsItsLineListScaledAsOnePiece()
{
    Window window(workedExample);
    const runtime::Raster lines = runtime::rasterise(window.form.surface().operations(), 792, 573);
    const QImage picture = window.picture();
    for (int y = 0; y < 573; ++y)
        for (int x = 0; x < 792; ++x) {
            const QRgb drawn = lines.at(x, y);
            const QRgb expected = qAlpha(drawn) == 0 ? window.background() : drawn;
            if (picture.pixel(x, y) != expected)
                QFAIL(qPrintable(u"pixel %1, %2 differs from the line list"_s.arg(x).arg(y)));
        }
}

void PictureTest::onlyThePaletteColoursOnTheBackground()
{
    CountingRandom random;
    FixedClock clock(u"00:00:11"_s);
    ui::Form1 form(random, clock);
    form.show();
    const std::set<QRgb> allowed{form.palette().color(QPalette::Window).rgb(), black, magenta, lightCyan, white};

    for (int problem = 0; problem < 12; ++problem) {
        form.NewProblem();
        const QImage image = paintedAtScreenRatio(form);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (!allowed.contains(image.pixel(x, y)))
                    QFAIL(qPrintable(u"blended colour %1 at device pixel %2, %3"_s
                                         .arg(image.pixel(x, y), 8, 16).arg(x).arg(y)));
    }
}

void PictureTest::backgroundStaysLightOnADarkDesktop()
{
    const QPalette desktop = QApplication::palette();
    QPalette dark(QColor(40, 40, 40), QColor(20, 20, 20));
    QApplication::setPalette(dark);
    Window window(workedExample);
    QApplication::setPalette(desktop);

    const QColor face = window.form.palette().color(QPalette::Window);
    QVERIFY(face.lightness() > 150);
    QCOMPARE(window.picture().pixel(400, 500), face.rgb());
    QVERIFY(window.form.palette().color(QPalette::WindowText).lightness() < 60);
}

// Asked for before the window shows, as the command line does: every pixel
// is the high-contrast raster of the same line list, the window's face is
// its black backdrop, and the labels on it turn white.
void PictureTest::highContrastDrawsTheSameLinesOnABlackFace()
{
    ScriptedRandom random;
    random.append(workedExample);
    FixedClock clock(u"10:20:37"_s);
    ui::Form1 form(random, clock);
    form.useHighContrast();
    form.show();

    const QImage device = paintedAtScreenRatio(form);
    const qreal ratio = device.devicePixelRatio();
    const runtime::Raster expected =
        runtime::rasterise(form.surface().operations(), 792, 573, runtime::highContrastPalette);
    for (int y = 0; y < 573; ++y)
        for (int x = 0; x < 792; ++x)
            if (device.pixel(std::floor((x + 0.5) * ratio), std::floor((y + 0.5) * ratio)) != expected.at(x, y))
                QFAIL(qPrintable(u"pixel %1, %2 differs from the high-contrast raster"_s.arg(x).arg(y)));
    QCOMPARE(expected.at(32, 80), runtime::Rgb{0xFFFF00FF});  // the legend cube
    QCOMPARE(expected.at(130, 320), runtime::Rgb{0xFF808080});  // the shadow's back edge
    QCOMPARE(form.findChild<QLabel*>(u"Label4"_s)->palette().color(QPalette::WindowText).rgb(), qRgb(255, 255, 255));
    QCOMPARE(form.findChild<QPushButton*>(u"Command3"_s)->palette().color(QPalette::ButtonText).rgb(), qRgb(0, 0, 0));
}

void PictureTest::pictureSurvivesARepaint()
{
    Window window(workedExample);
    const QImage before = window.painted();
    window.form.hide();
    window.form.show();
    window.form.update();
    QApplication::processEvents();
    QCOMPARE(window.painted(), before);
}

void PictureTest::nextPictureRepaintsOnlyWhatChanged()
{
    // The worked example's block stands above the rim; the next one, lower
    // down in higher water, leaves rows that only the old picture's box covers.
    Window window(workedExample);
    window.random.append(scriptFor(3, 1, 1, 2, 0.5, 2));
    QVERIFY(QTest::qWaitForWindowExposed(&window.form));
    QApplication::processEvents();
    click(window.form, u"Command2_7"_s);
    click(window.form, u"Command3"_s);

    PaintLog log(window.form);
    click(window.form, u"Command5"_s);

    // The picture's box keeps clear of the legend cube, and of the controls
    // but where the prompts and the emptied boxes change; a control painted
    // otherwise is one that overlaps a changing one, and only over it.
    QVERIFY(log.painted.contains(u"Form1"_s));
    QVERIFY(!log.painted[u"Form1"_s].intersects(QRect(QPoint(32, 65), QPoint(80, 108))));
    QRegion changing;
    for (const QString& name : {u"Label3"_s, u"Label4"_s, u"Label5"_s, u"Label6"_s, u"Text3"_s, u"Text7"_s}) {
        QVERIFY2(log.painted.contains(name), qPrintable(name + u" kept its old text"_s));
        changing += window.form.findChild<QWidget*>(name)->geometry();
    }
    for (const auto& [name, region] : log.painted) {
        if (name == u"Form1"_s)
            continue;
        const QWidget* control = window.form.findChild<QWidget*>(name);
        QVERIFY2((region.translated(control->pos()) - changing).isEmpty(),
                 qPrintable(name + u" was repainted where nothing changed"_s));
    }

    // What the screen shows is the new picture whole, as a full repaint draws it.
    const QImage shown = window.form.screen()->grabWindow(window.form.winId()).toImage();
    const QImage full = window.form.grab().toImage().copy(QRect(QPoint(0, 0), shown.size()));
    QCOMPARE(shown.convertToFormat(QImage::Format_RGB32), full.convertToFormat(QImage::Format_RGB32));
}

QTEST_MAIN(PictureTest)
#include "tst_picture.moc"
