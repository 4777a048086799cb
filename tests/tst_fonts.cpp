#include "fixed_clock.h"
#include "scripted_random.h"
#include "ui/font_check.h"
#include "ui/form1.h"
#include "ui/label_fit.h"

#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QTest>

#include <sstream>

using namespace Qt::StringLiterals;

// Run once per font set, with FONTCONFIG_FILE naming a configuration that lists
// the directories of the set's fonts, and FONT_SET saying which: the window
// must show every caption whole with whichever Japanese font a machine has,
// and say so once when it has none. Run offscreen and on a real X server,
// whose font rendering may place the last pixels of a glyph differently.
class FontsTest : public QObject
{
    Q_OBJECT

private slots:
    void captionsAreShownWhole_data();
    void captionsAreShownWhole();
    void missingJapaneseFontIsReportedOnce();
};

namespace {

bool expectsJapaneseFont()
{
    return qEnvironmentVariable("FONT_SET") != u"none"_s;
}

// Where a label cuts its text, or an empty text when it shows all of it.
QString cut(const QLabel& label)
{
    if (label.wordWrap()) {
        const int needed = label.heightForWidth(label.width());
        return needed > label.height() ? u"%1 px of lines in %2 px"_s.arg(needed).arg(label.height()) : QString();
    }
    const QFontMetrics metrics(label.font());
    const QRect room = label.contentsRect();
    const QSize needed(metrics.horizontalAdvance(label.text()), metrics.height());
    if (needed.width() > room.width() || needed.height() > room.height())
        return u"%1 x %2 px of text in %3 x %4 px"_s.arg(needed.width()).arg(needed.height()).arg(room.width()).arg(room.height());
    return {};
}

// Where a glyph of the caption is missing from what the label shows: the
// caption drawn unclipped at the label's text rectangle, at its device pixel
// ratio, must lie inside its frame, and every pixel at least half covered by
// a glyph there must show in the label's own painting, not its background.
QString glyphCut(QLabel& label)
{
    const QMargins overflow = ui::inkOverflow(label);
    if (!overflow.isNull())
        return u"glyphs stand %1, %2, %3, %4 px out of the label"_s.arg(overflow.left())
            .arg(overflow.top()).arg(overflow.right()).arg(overflow.bottom());
    const QImage shown = label.grab().toImage().convertToFormat(QImage::Format_ARGB32);
    QImage glyphs(shown.size(), QImage::Format_ARGB32_Premultiplied);
    glyphs.setDevicePixelRatio(shown.devicePixelRatio());
    glyphs.fill(Qt::transparent);
    {
        QPainter painter(&glyphs);
        painter.setFont(label.font());
        painter.setPen(Qt::black);
        const int flags = int(label.alignment()) | (label.wordWrap() ? Qt::TextWordWrap : 0) | Qt::TextDontClip;
        painter.drawText(ui::textRect(label), flags, label.text());
    }
    const QRgb background = label.palette().color(label.backgroundRole()).rgba();
    for (int y = 0; y < glyphs.height(); ++y)
        for (int x = 0; x < glyphs.width(); ++x)
            if (qAlpha(glyphs.pixel(x, y)) >= 128 && shown.pixel(x, y) == background)
                return u"the glyph pixel at device %1, %2 is not drawn"_s.arg(x).arg(y);
    return {};
}

}  // namespace

void FontsTest::captionsAreShownWhole_data()
{
    QTest::addColumn<std::vector<float>>("problem");
    QTest::newRow("buoyant force") << scriptFor(1, 3, 2, 2, 0.5, 1);
    QTest::newRow("pressure, the longest unit") << scriptFor(2, 1, 4, 4, 1.5, 2);
    QTest::newRow("force from the water") << scriptFor(3, 6, 1, 3, 1.0, 3);
    QTest::newRow("volume under water") << scriptFor(1, 2, 3, 2, 0.5, 4);
}

void FontsTest::captionsAreShownWhole()
{
    QFETCH(std::vector<float>, problem);
    ScriptedRandom random;
    random.append(problem);
    FixedClock clock(u"10:20:37"_s);
    ui::Form1 form(random, clock);
    form.show();

    const QList<QLabel*> labels = form.findChildren<QLabel*>();
    QCOMPARE(labels.size(), 6);
    for (QLabel* label : labels) {
        const QString where = cut(*label);
        QVERIFY2(where.isEmpty(), qPrintable(label->objectName() + u" cuts its caption: "_s + where));
        const QString glyph = glyphCut(*label);
        QVERIFY2(glyph.isEmpty(), qPrintable(label->objectName() + u" cuts a glyph: "_s + glyph));
        QVERIFY(form.rect().contains(label->geometry()));
        // Grown or not, a label never lies over another control.
        for (const QWidget* other : form.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (other == label || other->isWindow() || other->testAttribute(Qt::WA_TransparentForMouseEvents))
                continue;
            QVERIFY2(!label->geometry().intersects(other->geometry()),
                     qPrintable(label->objectName() + u" lies over "_s + other->objectName()));
        }
    }
}

void FontsTest::missingJapaneseFontIsReportedOnce()
{
    QCOMPARE(ui::hasJapaneseFont(), expectsJapaneseFont());
    ScriptedRandom random;
    random.append(scriptFor(1, 3, 2, 2, 0.5, 1));
    FixedClock clock(u"10:20:37"_s);
    ui::Form1 form(random, clock);
    form.show();

    std::ostringstream err;
    QCOMPARE(ui::reportMissingJapaneseFont(form, err), !expectsJapaneseFont());
    const QList<QMessageBox*> boxes = form.findChildren<QMessageBox*>();
    const QString said = QString::fromStdString(err.str());
    if (expectsJapaneseFont()) {
        QVERIFY(boxes.isEmpty());
        QVERIFY(said.isEmpty());
        return;
    }
    QCOMPARE(boxes.size(), 1);
    QVERIFY(boxes.front()->isVisible());
    QVERIFY(!boxes.front()->isModal());
    QCOMPARE(said.count(u'\n'), 1);
    for (const QString& text : {said, boxes.front()->text()}) {
        QVERIFY2(text.contains(u"fonts-ipafont-gothic"_s) && text.contains(u"fonts-noto-cjk"_s), qPrintable(text));
        QVERIFY2(text.contains(u"日本語のフォント"_s) && text.contains(u"No Japanese font"_s), qPrintable(text));
    }
}

QTEST_MAIN(FontsTest)
#include "tst_fonts.moc"
