/*
 * Drives the drill window Form1 through its controls with Qt Test. It checks layout, captions,
 * fonts and colours after load, then the keypad, marking, moving to the next question, the end of
 * the drill, and the tail boxes that hold huge entries. Most tests build a Window, which pairs a
 * random source and a fixed clock with a form and finds controls by object name. ScriptedWindow
 * feeds chosen problems, while RealWindow draws real ones and counts the draws. Tests act either
 * through clicks and key events, as a learner would, or by calling the click handlers directly.
 * They read boxes back through Window::text, and stateOf snapshots the whole window so that a
 * later action can be shown to change nothing.
 */
#include "find_control.h"
#include "fixed_clock.h"
#include "runtime/numbers.h"
#include "scripted_random.h"
#include "ui/fonts.h"
#include "ui/form1.h"
#include "ui/quiet_messages.h"
#include "ui/tail_line_edit.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>

#include <algorithm>
#include <cstdlib>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// A window with its own random source and a clock fixed at 10:20:37.
template <typename Random>
struct Window
{
    // Declared before clock and form because members are initialised in declaration order, and
    // form is built with references to both.
    Random random;
    // The seconds of this time, 37, are what the load step seeds the random source with, as
    // loadSeedsFromTheSecondsAndDrawsNothing checks.
    FixedClock clock{u"10:20:37"_s};
    ui::Form1 form{random, clock};

    // Control defaults to QWidget, so a bare find(name) serves geometry and font checks; callers
    // that need a line edit, label or button name the type.
    template <typename Control = QWidget>
    Control* find(const QString& name) const
    {
        return findControl<Control>(form, name);
    }

    QLineEdit* box(const QString& name) const { return find<QLineEdit>(name); }
    // All of a box's text, however much of it the box lays out.
    QString text(const QString& name) const
    {
        // qobject_cast gives null for a plain QLineEdit, which falls back to text(). A tail box's
        // text() holds only the stretch it lays out, so wholeText() is needed to compare full
        // entries.
        if (const auto* tail = qobject_cast<ui::TailLineEdit*>(box(name)))
            return tail->wholeText();
        return box(name)->text();
    }
    QString caption(const QString& name) const { return find<QLabel>(name)->text(); }

    void click(const QString& name) const { QTest::mouseClick(find<QPushButton>(name), Qt::LeftButton); }
    // Keypad buttons are Command2_ plus an index: 0 to 9 are the digits, 10 is clear and 11 is the
    // point, as captionsAfterLoad_data shows.
    void press(int index) const { click(u"Command2_"_s + QString::number(index)); }

    // Keys in a number as the keypad shows it: the digits and the point of " 2.5".
    void keyIn(double answer) const
    {
        // Blanks and any other characters are skipped, since a digit press writes its own blank.
        // For 2.5 this presses 2, 11 and 5, which keypad_data shows leaving " 2. 5" in the entry.
        for (const QChar c : QString::fromStdU16String(runtime::NumberText(answer))) {
            if (c.isDigit())
                press(c.digitValue());
            else if (c == u'.')
                press(11);
        }
    }

    // Command3 is the submit button (入力) and Command5 the next button (次).
    void submit() const { click(u"Command3"_s); }
    void next() const { click(u"Command5"_s); }
};

using ScriptedWindow = Window<ScriptedRandom>;
using RealWindow = Window<CountingRandom>;

// Problems as the program would draw them: a block 3 x 2 cm across sunk 1.5 cm expects 9.
const std::vector<float> expectsNine = scriptFor(1, 3, 2, 2, 0.5, 1);
// The problem whose right answer is 1.5, as the marking rows for " 1. 5" and its near misses show.
const std::vector<float> expectsOneAndAHalf = scriptFor(1, 1, 1, 2, 0.5, 4);

// The marks written into the Text2_ box of the current question for a right and a wrong answer.
const QString right = u"○"_s;
const QString wrong = u"×"_s;

}  // namespace

// Each private slot is a test that Qt Test runs in declaration order; a slot ending in _data
// supplies the rows of the slot of the same name.
class UiTest : public QObject
{
    Q_OBJECT

private slots:
    void windowHasFixedSizeAndTitle();
    void windowIsCentredOnTheScreen();
    void controlGeometry_data();
    void controlGeometry();
    void captionsAfterLoad_data();
    void captionsAfterLoad();
    void scoreRowIsNumberedAndEmpty();
    void fonts_data();
    void fonts();
    void titleIsYellowOnDarkBlueInASingleLineBorder();
    void answerBoxesAreEditableAndScoreBoxesAreNot();
    void legendSentenceIsShownWhole();
    void focusCyclesFromTheKeypad();

    void loadSeedsFromTheSecondsAndDrawsNothing();
    void firstProblemComesOnceOnly();
    void sameSecondsGiveTheSameTenProblems();

    void prompts_data();
    void prompts();
    void nextProblemReplacesEveryPromptText();

    void keypad_data();
    void keypad();
    void keypadNeverTouchesTheAnswerMarksOrQuestion();
    void keypadAppendsAtTheEndWhateverTheCursor_data();
    void keypadAppendsAtTheEndWhateverTheCursor();

    void marking_data();
    void marking();
    void fullWidthTypingThroughAnInputMethodIsRead();
    void emptySubmitMarksCrossAndNextStaysPut();
    void lastSubmitDecides();
    void nextGoesByTheSubmittedAnswerBox_data();
    void nextGoesByTheSubmittedAnswerBox();
    void tenQuestionsThenTheProgramEnds();
    void quitEndsInTheMiddleOfAQuestion();
    void handlersAfterTheEndChangeNothing_data();
    void handlersAfterTheEndChangeNothing();

    void tailBoxesReadAsEditableTextToScreenReaders();
    void hugeEntryIsKeyedAtItsEndAndSubmittedWhole();
    void entryGrownPastTheLongTextLimitTwiceIsMarkedWhole();

    void fontShapingWarningsAreDroppedAndOthersKept();
};

void UiTest::windowHasFixedSizeAndTitle()
{
    RealWindow window;
    QCOMPARE(window.form.windowTitle(), u"Form1"_s);
    QCOMPARE(window.form.size(), QSize(792, 573));
    QCOMPARE(window.form.minimumSize(), window.form.maximumSize());

    // Minimum and maximum size are equal, so the resize is clamped back to 792 x 573 and the
    // keypad keeps its place.
    window.form.show();
    const QRect keypadZero = window.find(u"Command2_0"_s)->geometry();
    window.form.resize(1000, 800);
    QCOMPARE(window.form.size(), QSize(792, 573));
    QCOMPARE(window.find(u"Command2_0"_s)->geometry(), keypadZero);
}

void UiTest::windowIsCentredOnTheScreen()
{
    RealWindow window;
    window.form.show();
    // The frame geometry is only meaningful once the window is exposed.
    QVERIFY(QTest::qWaitForWindowExposed(&window.form));
    // The offscreen screen is 800 x 800, too small for the platform to centre
    // the window by itself: only the window's own placement puts it there. The
    // frame is not known before the window shows, so its margins may shift it.
    const QRect frame = window.form.frameGeometry();
    const QRect client = window.form.geometry();
    // The largest frame margin plus one. With the zero margins of the offscreen platform the slack
    // is 1, which absorbs the rounding of QRect::center.
    const int slack = 1 + std::max({client.left() - frame.left(), client.top() - frame.top(),
                                    frame.right() - client.right(), frame.bottom() - client.bottom()});
    // The available geometry excludes any panels, so that is the centre the window's own placement
    // aims for.
    const QPoint offset = frame.center() - window.form.screen()->availableGeometry().center();
    QVERIFY2(std::abs(offset.x()) <= slack && std::abs(offset.y()) <= slack,
             qPrintable(u"window centre off the screen's by %1,%2"_s.arg(offset.x()).arg(offset.y())));
}

void UiTest::controlGeometry_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");

    QTest::newRow("Label1") << u"Label1"_s << QRect(8, 0, 185, 41);
    QTest::newRow("Label3") << u"Label3"_s << QRect(440, 112, 257, 25);
    QTest::newRow("Label4") << u"Label4"_s << QRect(440, 152, 273, 25);
    QTest::newRow("Label5") << u"Label5"_s << QRect(472, 192, 65, 25);
    QTest::newRow("Text3") << u"Text3"_s << QRect(544, 192, 89, 31);
    QTest::newRow("Label6") << u"Label6"_s << QRect(640, 192, 105, 25);
    QTest::newRow("Text7") << u"Text7"_s << QRect(552, 288, 145, 33);
    QTest::newRow("Command3") << u"Command3"_s << QRect(552, 448, 145, 33);
    QTest::newRow("Command5") << u"Command5"_s << QRect(704, 448, 57, 33);
    QTest::newRow("Command1") << u"Command1"_s << QRect(704, 8, 73, 33);

    // Indices as the keys stand, top row first. Index 11 sits in row 3, column 1, so it is
    // expected at QRect(600, 416, 49, 33). The keys are 49 px wide but 48 px apart, so neighbours
    // overlap by one pixel.
    const int keypadRows[4][3] = {{7, 8, 9}, {4, 5, 6}, {1, 2, 3}, {0, 11, 10}};
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 3; ++column) {
            const int index = keypadRows[row][column];
            const QString name = u"Command2_"_s + QString::number(index);
            QTest::addRow("keypad %d", index) << name << QRect(552 + 48 * column, 320 + 32 * row, 49, 33);
        }

    // Placed by the load step: 32 px apart, overlapping by 9 px across and 6 px down.
    for (int i = 1; i <= 10; ++i) {
        // For i = 1 the pair sits at x 82 and for i = 10 at x 370; the marks start 27 px below the
        // numbers, which are 33 px tall.
        QTest::addRow("question number %d", i) << u"Text1_"_s + QString::number(i) << QRect(50 + 32 * i, 450, 41, 33);
        QTest::addRow("mark %d", i) << u"Text2_"_s + QString::number(i) << QRect(50 + 32 * i, 477, 41, 33);
    }
}

void UiTest::controlGeometry()
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    RealWindow window;
    QCOMPARE(window.find(name)->geometry(), geometry);
}

void UiTest::captionsAfterLoad_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");

    QTest::newRow("title") << u"Label1"_s << u"浮力の練習"_s;
    QTest::newRow("legend gives the density per cubic cm") << u"Label2"_s << u"を一辺が１cmの立方体とし、水の密度を1g/立方cmとします"_s;
    QTest::newRow("status line empty before the first problem") << u"Label3"_s << QString();
    QTest::newRow("question empty") << u"Label4"_s << QString();
    QTest::newRow("answer caption empty") << u"Label5"_s << QString();
    QTest::newRow("unit empty") << u"Label6"_s << QString();
    QTest::newRow("submit") << u"Command3"_s << u"入　　力"_s;
    QTest::newRow("next") << u"Command5"_s << u"次"_s;
    QTest::newRow("quit") << u"Command1"_s << u"終　了"_s;
    for (int digit = 0; digit <= 9; ++digit)
        QTest::addRow("full-width digit %d", digit) << u"Command2_"_s + QString::number(digit) << QString(QChar(0xFF10 + digit));
    QTest::newRow("clear") << u"Command2_10"_s << u"クリア"_s;
    QTest::newRow("point") << u"Command2_11"_s << u"・"_s;
}

void UiTest::captionsAfterLoad()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    RealWindow window;
    QWidget* control = window.find(name);
    // Any control that is not a label is read as a push button.
    if (auto* label = qobject_cast<QLabel*>(control))
        QCOMPARE(label->text(), caption);
    else
        QCOMPARE(qobject_cast<QPushButton*>(control)->text(), caption);
}

void UiTest::scoreRowIsNumberedAndEmpty()
{
    RealWindow window;
    for (int i = 1; i <= 10; ++i) {
        // The question numbers are filled in at load, while every mark box, the answer box and the
        // entry start empty.
        QCOMPARE(window.text(u"Text1_"_s + QString::number(i)), QString::number(i));
        QVERIFY(window.text(u"Text2_"_s + QString::number(i)).isEmpty());
    }
    QVERIFY(window.text(u"Text3"_s).isEmpty());
    QVERIFY(window.text(u"Text7"_s).isEmpty());
}

void UiTest::fonts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("points");
    QTest::addColumn<bool>("fixedPitch");

    QTest::newRow("title") << u"Label1"_s << 24.0 << false;
    QTest::newRow("legend") << u"Label2"_s << 14.25 << false;
    QTest::newRow("question") << u"Label4"_s << 14.25 << false;
    QTest::newRow("answer box") << u"Text3"_s << 14.25 << false;
    QTest::newRow("entry") << u"Text7"_s << 14.25 << false;
    QTest::newRow("digit key") << u"Command2_5"_s << 14.25 << false;
    QTest::newRow("clear key is smaller") << u"Command2_10"_s << 9.75 << false;
    QTest::newRow("quit is smaller") << u"Command1"_s << 12.0 << false;
    QTest::newRow("submit") << u"Command3"_s << 14.25 << false;
    QTest::newRow("question number") << u"Text1_4"_s << 15.75 << false;
    QTest::newRow("mark boxes are fixed-pitch") << u"Text2_4"_s << 15.75 << true;

    QTest::newRow("status line") << u"Label3"_s << 14.25 << false;
    QTest::newRow("answer caption") << u"Label5"_s << 14.25 << false;
    QTest::newRow("unit") << u"Label6"_s << 14.25 << false;
    QTest::newRow("next") << u"Command5"_s << 14.25 << false;
    for (int index = 0; index <= 11; ++index) {
        // Index 5 already has its own row and 10 is the smaller clear key, so each keypad control
        // appears exactly once.
        if (index != 5 && index != 10)
            QTest::addRow("keypad %d at the prompts' size", index) << u"Command2_"_s + QString::number(index) << 14.25 << false;
    }
    for (int i = 1; i <= 10; ++i) {
        // Question 4 already has its own rows above.
        if (i == 4)
            continue;
        QTest::addRow("question number %d", i) << u"Text1_"_s + QString::number(i) << 15.75 << false;
        QTest::addRow("mark %d fixed-pitch", i) << u"Text2_"_s + QString::number(i) << 15.75 << true;
    }
}

void UiTest::fonts()
{
    QFETCH(QString, name);
    QFETCH(double, points);
    QFETCH(bool, fixedPitch);
    RealWindow window;
    const QFont font = window.find(name)->font();

    QVERIFY(font.bold());
    QVERIFY(!font.italic() && !font.underline() && !font.strikeOut());
    QCOMPARE(font.pointSizeF(), points);
    // The first choice where it is installed (under either of its names),
    // otherwise the first installed stand-in, asked for by its own name: then
    // the face drawn is the face asked for, found without a search.
    const QStringList choices = fixedPitch
        ? QStringList{u"ＭＳ ゴシック"_s, u"MS Gothic"_s, u"IPAGothic"_s, u"Noto Sans Mono CJK JP"_s}
        : QStringList{u"ＭＳ Ｐゴシック"_s, u"MS PGothic"_s, u"IPAPGothic"_s, u"Noto Sans CJK JP"_s};
    const QStringList installed = QFontDatabase::families();
    // Family names are matched case-insensitively against the installed list; the first match
    // fixes the face every check below expects.
    const auto firstInstalled = std::find_if(choices.begin(), choices.end(), [&](const QString& family) {
        return installed.contains(family, Qt::CaseInsensitive);
    });
    QVERIFY(firstInstalled != choices.end());
    // families() is what the font asks for, while QFontInfo is the face Qt resolved; both must
    // equal the first installed choice.
    QCOMPARE(font.families().first(), *firstInstalled);
    QCOMPARE(QFontInfo(font).family(), *firstInstalled);
    // The face that is really used, on a machine without the first family: a
    // fixed-pitch face gives a narrow and a wide letter the same advance.
    const QFontMetrics metrics(font);
    // For proportional faces the advances of 'i' and 'W' differ, so the comparison is expected to
    // be false.
    QCOMPARE(metrics.horizontalAdvance(u'i') == metrics.horizontalAdvance(u'W'), fixedPitch);
}

void UiTest::titleIsYellowOnDarkBlueInASingleLineBorder()
{
    RealWindow window;
    window.form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window.form));
    // grab renders the label alone, at its 185 x 41 size, into a pixmap; toImage allows pixel
    // reads.
    const QImage title = window.find(u"Label1"_s)->grab().toImage();
    QCOMPARE(title.size(), QSize(185, 41));

    const QColor darkBlue(0, 0, 192);
    // Places beside each side that the caption, top left, never reaches: the
    // outermost pixel is the border, the one inside it already the background.
    const std::pair<QPoint, QPoint> borderAndInside[] = {
        {{184, 20}, {183, 20}}, {{100, 40}, {100, 39}}, {{180, 0}, {180, 1}}, {{0, 39}, {1, 39}},
    };
    // Each side passes only if the pixel just inside is the background and the outermost one is
    // not.
    for (const auto& [border, inside] : borderAndInside) {
        QCOMPARE(title.pixelColor(inside), darkBlue);
        QVERIFY2(title.pixelColor(border) != darkBlue, qPrintable(u"no border at %1,%2"_s.arg(border.x()).arg(border.y())));
    }
    int yellow = 0;
    for (int y = 0; y < title.height(); ++y)
        for (int x = 0; x < title.width(); ++x)
            yellow += title.pixelColor(x, y) == QColor(255, 255, 0);
    QVERIFY2(yellow > 100, qPrintable(u"%1 yellow pixels"_s.arg(yellow)));
}

void UiTest::answerBoxesAreEditableAndScoreBoxesAreNot()
{
    RealWindow window;
    for (const QString& name : {u"Text3"_s, u"Text7"_s}) {
        QLineEdit* box = window.box(name);
        QVERIFY(box->isEnabled());
        QVERIFY(!box->isReadOnly());
        // The mask drops the vertical flags, so only the horizontal alignment is compared.
        QCOMPARE(box->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    }
    for (int i = 1; i <= 10; ++i) {
        for (const QString& array : {u"Text1_"_s, u"Text2_"_s}) {
            QLineEdit* box = window.box(array + QString::number(i));
            // The score row is disabled, so the learner cannot type into it.
            QVERIFY(!box->isEnabled());
            QCOMPARE(box->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
        }
    }
}

void UiTest::legendSentenceIsShownWhole()
{
    RealWindow window;
    auto* legend = window.find<QLabel>(u"Label2"_s);
    QCOMPARE(legend->pos(), QPoint(96, 72));
    QCOMPARE(legend->width(), 273);
    QVERIFY(legend->wordWrap());
    // The height the wrapped text needs at this width must fit in the label's height, so no line
    // is cut off.
    QVERIFY2(legend->heightForWidth(273) <= legend->height(),
             qPrintable(QString::number(legend->heightForWidth(273))));
    QVERIFY(legend->height() >= 41 && legend->height() <= 59);
}

void UiTest::focusCyclesFromTheKeypad()
{
    RealWindow window;
    window.form.show();
    // The window must be active before focusWidget is read, or it could be null.
    QVERIFY(QTest::qWaitForWindowActive(&window.form));

    QStringList visited{QApplication::focusWidget()->objectName()};
    // The 17 tabs visit the 12 keypad keys, then submit, entry, next, quit and answer box, and
    // wrap back to Command2_0, where the focus starts.
    for (int step = 0; step < 17; ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << QApplication::focusWidget()->objectName();
    }
    QStringList expected;
    for (int index = 0; index <= 11; ++index)
        expected << u"Command2_"_s + QString::number(index);
    expected << u"Command3"_s << u"Text7"_s << u"Command5"_s << u"Command1"_s << u"Text3"_s << u"Command2_0"_s;
    QCOMPARE(visited, expected);
}

void UiTest::loadSeedsFromTheSecondsAndDrawsNothing()
{
    ScriptedWindow window;
    // A single seed equal to the clock's seconds. With no draws and no drawing operations, the
    // first problem is not made until the window shows.
    QCOMPARE(window.random.seeds, std::vector<double>{37.0});
    QCOMPARE(window.random.draws, std::size_t{0});
    QCOMPARE(window.form.currentQuestionNumber(), qint16{1});
    QVERIFY(window.form.surface().operations().empty());
}

void UiTest::firstProblemComesOnceOnly()
{
    RealWindow window;
    window.form.show();
    QVERIFY(QTest::qWaitForWindowActive(&window.form));
    // Six values make one problem, as scriptFor's six arguments and the six fields recorded by
    // tenProblems show, so the first problem takes at least six draws.
    const std::size_t draws = window.random.draws;
    QVERIFY(draws >= 6);
    QVERIFY(!window.caption(u"Label3"_s).isEmpty());
    const auto operations = window.form.surface().operations();

    // Coming back to the window, or restoring it, keeps the problem in hand.
    QEvent activation(QEvent::WindowActivate);
    QApplication::sendEvent(&window.form, &activation);
    window.form.hide();
    window.form.show();
    QVERIFY(QTest::qWaitForWindowActive(&window.form));

    QCOMPARE(window.random.draws, draws);
    QCOMPARE(window.form.surface().operations(), operations);
}

namespace {

// Builds its own form on the given time and records the six fields of the current problem. It then
// calls the submit and next handlers directly, ten times over.
std::vector<std::tuple<int, int, int, int, double, int>> tenProblems(const QString& time)
{
    CountingRandom random;
    FixedClock clock(time);
    ui::Form1 form(random, clock);
    form.show();
    std::vector<std::tuple<int, int, int, int, double, int>> problems;
    for (int n = 1; n <= 10; ++n) {
        const drill::Problem& p = form.currentProblem();
        problems.emplace_back(p.waterLevel, p.blockWidth, p.blockDepth, p.blockHeight, p.heightAboveWater,
                              p.questionKind);
        form.Command3_Click();
        form.Command5_Click();
    }
    return problems;
}

}  // namespace

void UiTest::sameSecondsGiveTheSameTenProblems()
{
    // Only the seconds count: 08:00:05 and 17:45:05 give the same problems, while a second later
    // gives different ones.
    const auto first = tenProblems(u"08:00:05"_s);
    QCOMPARE(tenProblems(u"17:45:05"_s), first);
    QVERIFY(tenProblems(u"08:00:06"_s) != first);
}

void UiTest::prompts_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("unit");

    QTest::newRow("buoyant force") << 1 << u"物体にはたらく浮力は？"_s << u"浮力は"_s << u"ｇ重"_s;
    QTest::newRow("pressure") << 2 << u"物体が受ける水からの圧力は？"_s << u"圧力は"_s << u"ｇ重/平方cm"_s;
    QTest::newRow("force from the water") << 3 << u"物体は水から受ける力は？"_s << u"力は"_s << u"ｇ重"_s;
    QTest::newRow("volume under water") << 4 << u"水中にある物体の体積は？"_s << u"体積は"_s << u"立方cm"_s;
}

void UiTest::prompts()
{
    QFETCH(int, kind);
    QFETCH(QString, question);
    QFETCH(QString, caption);
    QFETCH(QString, unit);
    ScriptedWindow window;
    // The scripted values fix the problem; the kind alone chooses the question, caption and unit
    // rows of prompts_data.
    window.random.append(scriptFor(2, 3, 2, 3, 0.5, kind));
    window.form.show();

    QCOMPARE(window.caption(u"Label3"_s), u"物体は 2.5ｃｍ沈んでいます"_s);
    QCOMPARE(window.caption(u"Label4"_s), question);
    QCOMPARE(window.caption(u"Label5"_s), caption);
    QCOMPARE(window.caption(u"Label6"_s), unit);
}

void UiTest::nextProblemReplacesEveryPromptText()
{
    ScriptedWindow window;
    window.random.append(scriptFor(1, 1, 1, 4, 1.5, 2));
    window.random.append(scriptFor(1, 1, 1, 2, 0.5, 4));
    window.form.show();
    // Pressing 1 before submitting leaves the answer box non-empty, which is what lets 次 move on.
    window.press(1);
    window.submit();
    window.next();

    QCOMPARE(window.form.currentQuestionNumber(), qint16{2});
    QCOMPARE(window.caption(u"Label3"_s), u"物体は 1.5ｃｍ沈んでいます"_s);
    QCOMPARE(window.caption(u"Label4"_s), u"水中にある物体の体積は？"_s);
    QCOMPARE(window.caption(u"Label5"_s), u"体積は"_s);
    QCOMPARE(window.caption(u"Label6"_s), u"立方cm"_s);
}

void UiTest::keypad_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QList<int>>("presses");
    QTest::addColumn<QString>("entry");

    // Each digit press appends a blank and the digit, and the point appends '.' alone, so 1, 11, 5
    // gives " 1. 5"; clear empties the entry.
    QTest::newRow("digits after blanks") << QString() << QList<int>{1, 2} << u" 1 2"_s;
    QTest::newRow("point between digits") << QString() << QList<int>{1, 11, 5} << u" 1. 5"_s;
    QTest::newRow("point first") << QString() << QList<int>{11, 5} << u". 5"_s;
    QTest::newRow("leading zeros stay") << QString() << QList<int>{0, 0, 7} << u" 0 0 7"_s;
    QTest::newRow("second point goes in") << QString() << QList<int>{1, 11, 11, 5} << u" 1.. 5"_s;
    QTest::newRow("clear empties") << QString() << QList<int>{2, 4, 10} << QString();
    QTest::newRow("clear on empty stays empty") << QString() << QList<int>{10} << QString();
    QTest::newRow("keys append to typed text") << u"4"_s << QList<int>{2} << u"4 2"_s;
    // Text typed beforehand stays as it is, and the presses are appended as characters.
    QTest::newRow("joined as text, never summed") << u"abc"_s << QList<int>{9, 11} << u"abc 9."_s;
}

void UiTest::keypad()
{
    QFETCH(QString, typed);
    QFETCH(QList<int>, presses);
    QFETCH(QString, entry);
    RealWindow window;
    window.form.show();
    // The typed text goes in by key clicks before any keypad press.
    QTest::keyClicks(window.box(u"Text7"_s), typed);
    for (const int index : presses)
        window.press(index);
    QCOMPARE(window.text(u"Text7"_s), entry);
}

void UiTest::keypadNeverTouchesTheAnswerMarksOrQuestion()
{
    RealWindow window;
    window.form.show();
    window.press(3);
    window.submit();
    const QString answer = window.text(u"Text3"_s);
    const QString mark = window.text(u"Text2_1"_s);

    // Every keypad index, clear included, is pressed after a submit; only the entry may change.
    for (int index = 0; index <= 11; ++index)
        window.press(index);

    QCOMPARE(window.text(u"Text3"_s), answer);
    QCOMPARE(window.text(u"Text2_1"_s), mark);
    QVERIFY(window.text(u"Text2_2"_s).isEmpty());
    QCOMPARE(window.form.currentQuestionNumber(), qint16{1});
}

void UiTest::keypadAppendsAtTheEndWhateverTheCursor_data()
{
    QTest::addColumn<int>("selectionStart");
    QTest::addColumn<int>("selectionLength");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("entry");

    // The entry holds "4 2 5" each time.
    QTest::newRow("cursor at the start: the digit goes at the end") << 0 << 0 << 7 << u"4 2 5 7"_s;
    QTest::newRow("cursor in the middle: the point goes at the end") << 2 << 0 << 11 << u"4 2 5."_s;
    QTest::newRow("a selection is kept, the digit goes after it all") << 0 << 3 << 9 << u"4 2 5 9"_s;
    QTest::newRow("everything selected: still appended") << 0 << 5 << 1 << u"4 2 5 1"_s;
    QTest::newRow("a selection does not stop the clear key") << 1 << 2 << 10 << QString();
}

void UiTest::keypadAppendsAtTheEndWhateverTheCursor()
{
    QFETCH(int, selectionStart);
    QFETCH(int, selectionLength);
    QFETCH(int, key);
    QFETCH(QString, entry);
    RealWindow window;
    window.form.show();
    QLineEdit* box = window.box(u"Text7"_s);
    QTest::keyClicks(box, u"4 2 5"_s);
    QTest::keyClick(box, Qt::Key_Home);
    // Home then Right places the cursor at selectionStart; Shift+Right extends the selection by
    // one character each.
    for (int step = 0; step < selectionStart; ++step)
        QTest::keyClick(box, Qt::Key_Right);
    for (int step = 0; step < selectionLength; ++step)
        QTest::keyClick(box, Qt::Key_Right, Qt::ShiftModifier);
    // Confirms the selection exists before the press, so the row tests what it names.
    QCOMPARE(box->selectedText().size(), selectionLength);

    window.press(key);
    QCOMPARE(box->text(), entry);

    // The submit reads what the box shows.
    window.submit();
    QCOMPARE(window.text(u"Text3"_s), entry);
}

void UiTest::marking_data()
{
    QTest::addColumn<std::vector<float>>("problem");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("mark");

    // Blanks, a leading zero, a zero decimal and a fullwidth digit all read as 9. A number beyond
    // a double and text with no number are marked wrong. The answer must match exactly, with no
    // tolerance either side.
    QTest::newRow("blank nine") << expectsNine << u" 9"_s << right;
    QTest::newRow("leading zero") << expectsNine << u" 0 9"_s << right;
    QTest::newRow("zero decimal") << expectsNine << u" 9. 0"_s << right;
    QTest::newRow("full-width nine") << expectsNine << u"９"_s << right;
    QTest::newRow("wrong number") << expectsNine << u" 8"_s << wrong;
    QTest::newRow("no number reads as zero") << expectsNine << u"abc"_s << wrong;
    QTest::newRow("beyond a double") << expectsNine << u"9"_s + QString(400, u'9') << wrong;
    QTest::newRow("a megabyte of nines") << expectsNine << QString(1 << 20, u'9') << wrong;
    QTest::newRow("a half") << expectsOneAndAHalf << u" 1. 5"_s << right;
    QTest::newRow("a half missed") << expectsOneAndAHalf << u" 1 5"_s << wrong;
    QTest::newRow("a quarter above is wrong: no tolerance") << expectsNine << u" 9. 2 5"_s << wrong;
    QTest::newRow("a tenth below is wrong: no tolerance") << expectsNine << u" 8. 9"_s << wrong;
    QTest::newRow("a tenth above a half is wrong") << expectsOneAndAHalf << u" 1. 6"_s << wrong;
    QTest::newRow("a quarter below a half is wrong") << expectsOneAndAHalf << u" 1. 2 5"_s << wrong;
}

void UiTest::marking()
{
    QFETCH(std::vector<float>, problem);
    QFETCH(QString, entry);
    QFETCH(QString, mark);
    ScriptedWindow window;
    window.random.append(problem);
    window.form.show();

    // setText places any string at once, including fullwidth ones and a megabyte of digits,
    // without key events.
    window.box(u"Text7"_s)->setText(entry);
    window.submit();

    // After a submit the mark goes to Text2_1, the entry is copied into Text3 and the entry itself
    // is left as it was.
    QCOMPARE(window.text(u"Text2_1"_s), mark);
    QCOMPARE(window.text(u"Text3"_s), entry);
    QCOMPARE(window.text(u"Text7"_s), entry);
}

void UiTest::fullWidthTypingThroughAnInputMethodIsRead()
{
    ScriptedWindow window;
    window.random.append(expectsNine);
    window.form.show();
    QLineEdit* entry = window.box(u"Text7"_s);
    // Input method events go to the focused editor.
    entry->setFocus();

    // What an input method sends when the learner confirms "９．０".
    QInputMethodEvent commit;
    // The commit string is inserted whole, as an input method confirms it; fullwidth ９．０ reads as
    // 9.0 and is marked right.
    commit.setCommitString(u"９．０"_s);
    QApplication::sendEvent(entry, &commit);
    QCOMPARE(entry->text(), u"９．０"_s);

    window.submit();
    QCOMPARE(window.text(u"Text2_1"_s), right);
}

void UiTest::emptySubmitMarksCrossAndNextStaysPut()
{
    RealWindow window;
    window.form.show();
    // Draws are counted after the first problem, so any later problem would raise the count.
    const std::size_t draws = window.random.draws;

    // 次 before any submit stays on question 1.
    window.next();
    QCOMPARE(window.form.currentQuestionNumber(), qint16{1});

    // An empty submit still marks a cross but leaves the answer box empty.
    window.submit();
    QCOMPARE(window.text(u"Text2_1"_s), wrong);
    QVERIFY(window.text(u"Text3"_s).isEmpty());

    // With the answer box still empty, 次 stays put and draws nothing.
    window.next();
    QCOMPARE(window.form.currentQuestionNumber(), qint16{1});
    QCOMPARE(window.random.draws, draws);
}

void UiTest::lastSubmitDecides()
{
    RealWindow window;
    window.form.show();
    const double expected = window.form.currentProblem().expectedAnswer;

    // One above the expected answer: with 9 expected this keys " 1 0", which is wrong.
    window.keyIn(expected + 1);
    window.submit();
    QCOMPARE(window.text(u"Text2_1"_s), wrong);

    window.press(10);
    // Clear first, so only the expected number is keyed; the mark changes to right.
    window.keyIn(expected);
    window.submit();
    QCOMPARE(window.text(u"Text2_1"_s), right);
    QCOMPARE(window.form.currentQuestionNumber(), qint16{1});

    // A further press appends to the kept entry, as in " 9 0" for 9, and the new submit replaces
    // the right mark with a cross.
    window.press(0);
    window.submit();
    QCOMPARE(window.text(u"Text2_1"_s), wrong);
}

namespace {

// What the learner does before pressing 次.
enum class Before { KeyFive, Submit, Clear, TypeIntoAnswerBox, EmptyAnswerBox, TypeIntoEntry };

}  // namespace

void UiTest::nextGoesByTheSubmittedAnswerBox_data()
{
    QTest::addColumn<QList<Before>>("steps");
    QTest::addColumn<bool>("movesOn");

    QTest::newRow("submitted, then the entry cleared: 次 moves on")
        << QList<Before>{Before::KeyFive, Before::Submit, Before::Clear} << true;
    QTest::newRow("typing into the answer box alone lets 次 pass") << QList<Before>{Before::TypeIntoAnswerBox} << true;
    QTest::newRow("emptying the answer box after a submit holds 次")
        << QList<Before>{Before::KeyFive, Before::Submit, Before::EmptyAnswerBox} << false;
    QTest::newRow("an entry without a submit holds 次") << QList<Before>{Before::KeyFive} << false;
    QTest::newRow("a typed entry without a submit holds 次") << QList<Before>{Before::TypeIntoEntry} << false;
}

void UiTest::nextGoesByTheSubmittedAnswerBox()
{
    QFETCH(QList<Before>, steps);
    QFETCH(bool, movesOn);
    RealWindow window;
    window.form.show();
    QLineEdit* answer = window.box(u"Text3"_s);

    for (const Before step : steps) {
        switch (step) {
        case Before::KeyFive:
            window.press(5);
            break;
        case Before::Submit:
            window.submit();
            break;
        case Before::Clear:
            window.press(10);
            break;
        case Before::TypeIntoAnswerBox:
            QTest::keyClicks(answer, u"7"_s);
            break;
        case Before::EmptyAnswerBox:
            // End first so each backspace removes the last character, until the box is empty.
            QTest::keyClick(answer, Qt::Key_End);
            while (!answer->text().isEmpty())
                QTest::keyClick(answer, Qt::Key_Backspace);
            break;
        case Before::TypeIntoEntry:
            QTest::keyClicks(window.box(u"Text7"_s), u"8"_s);
            break;
        }
    }
    // Snapshot before 次, so staying put can be checked as no change at all.
    const QString entryBefore = window.text(u"Text7"_s);
    const QString answerBefore = answer->text();
    const std::size_t draws = window.random.draws;

    window.next();

    // Moving on draws a new problem and clears both the entry and the answer box; staying put
    // leaves them as they were.
    QCOMPARE(window.form.currentQuestionNumber(), qint16(movesOn ? 2 : 1));
    QCOMPARE(window.random.draws > draws, movesOn);
    QCOMPARE(window.text(u"Text7"_s), movesOn ? QString() : entryBefore);
    QCOMPARE(answer->text(), movesOn ? QString() : answerBefore);
}

void UiTest::tenQuestionsThenTheProgramEnds()
{
    RealWindow window;
    window.form.show();

    for (int n = 1; n <= 10; ++n) {
        QCOMPARE(window.form.currentQuestionNumber(), static_cast<qint16>(n));
        QVERIFY(window.text(u"Text7"_s).isEmpty());
        // Questions 3, 6 and 9 are answered half a unit off and marked wrong; the other seven are
        // right.
        const bool answerRight = n % 3 != 0;
        window.keyIn(window.form.currentProblem().expectedAnswer + (answerRight ? 0 : 0.5));
        window.submit();
        QCOMPARE(window.text(u"Text2_"_s + QString::number(n)), answerRight ? right : wrong);

        const std::size_t draws = window.random.draws;
        window.next();
        // After the tenth 次 no eleventh problem is drawn.
        if (n < 10)
            QVERIFY(window.random.draws > draws);
        else
            QCOMPARE(window.random.draws, draws);  // no eleventh problem
    }

    // At the end the window is hidden and the answer and entry boxes are empty, while all ten
    // marks stay.
    QVERIFY(!window.form.isVisible());
    QVERIFY(window.text(u"Text3"_s).isEmpty());
    QVERIFY(window.text(u"Text7"_s).isEmpty());
    for (int n = 1; n <= 10; ++n)
        QCOMPARE(window.text(u"Text2_"_s + QString::number(n)), n % 3 != 0 ? right : wrong);
}

void UiTest::quitEndsInTheMiddleOfAQuestion()
{
    RealWindow window;
    window.form.show();
    window.press(4);
    // Quitting works even with an entry pending mid-question.
    window.click(u"Command1"_s);
    QVERIFY(!window.form.isVisible());
}

namespace {

// The three ways the drill ends and the ten actions tried after each.
enum class Ending { TenthNext, Quit, WindowClosed };
enum class Handler { Keypad, Clear, Submit, Next, Quit, TypeEntry, TypeAnswer, ClickSubmit, Close, Activate };

// What the learner sees and what the drill holds: every box and caption, the
// question number, the picture and the random draws.
// Keys as the window system delivers them, through the application, so that a
// disabled box refuses them the way it would refuse the learner's typing.
void typeInto(QWidget* box, const QString& text)
{
    for (const QChar c : text) {
        // Qt::Key_0 to Qt::Key_9 equal the codes of the digit characters, so the cast gives the
        // right key for digit strings; the event text carries the character itself.
        const auto key = static_cast<Qt::Key>(c.unicode());
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(c));
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(c));
        QApplication::sendEvent(box, &press);
        QApplication::sendEvent(box, &release);
    }
}

// One line per line edit with its whole text, one per label with its caption, and a summary line.
// Two snapshots compared as lists then show any change.
QStringList stateOf(const RealWindow& window)
{
    QStringList state;
    for (const QLineEdit* box : window.form.findChildren<QLineEdit*>())
        state << box->objectName() + u" = "_s + window.text(box->objectName());
    for (const QLabel* label : window.form.findChildren<QLabel*>())
        state << label->objectName() + u" = "_s + label->text();
    state << u"question %1, %2 draws, %3 lines, %4"_s.arg(window.form.currentQuestionNumber())
                 .arg(window.random.draws)
                 .arg(window.form.surface().operations().size())
                 .arg(window.form.isVisible() ? u"shown"_s : u"hidden"_s);
    return state;
}

}  // namespace

void UiTest::handlersAfterTheEndChangeNothing_data()
{
    QTest::addColumn<Ending>("ending");
    QTest::addColumn<Handler>("handler");

    const std::pair<Ending, const char*> endings[] = {
        {Ending::TenthNext, "the tenth 次"},
        {Ending::Quit, "終　了 mid-question"},
        {Ending::WindowClosed, "closing the window mid-question"},
    };
    const std::pair<Handler, const char*> handlers[] = {
        {Handler::Keypad, "keypad digit"}, {Handler::Clear, "クリア"}, {Handler::Submit, "入力"},
        {Handler::Next, "次"}, {Handler::Quit, "終　了"}, {Handler::TypeEntry, "typing into the entry"},
        {Handler::TypeAnswer, "typing into the answer box"},
        {Handler::ClickSubmit, "a queued click on 入力"}, {Handler::Close, "closing the window"},
        {Handler::Activate, "coming back to the window"},
    };
    // Three endings times ten handlers give thirty rows, named "handler after ending".
    for (const auto& [ending, endingName] : endings)
        for (const auto& [handler, handlerName] : handlers)
            QTest::addRow("%s after %s", handlerName, endingName) << ending << handler;
}

// Clicks already queued when the drill ends still reach the window; on the
// tenth question "入力" right after "次" once read the eleventh mark and aborted.
void UiTest::handlersAfterTheEndChangeNothing()
{
    QFETCH(Ending, ending);
    QFETCH(Handler, handler);
    RealWindow window;
    window.form.show();
    switch (ending) {
    case Ending::TenthNext:
        // Pressing 0 before each submit makes the answer box non-empty, so each 次 moves on and the
        // tenth ends the drill.
        for (int n = 1; n <= 10; ++n) {
            window.form.Command2_Click(0);
            window.form.Command3_Click();
            window.form.Command5_Click();
        }
        break;
    case Ending::Quit:
        window.form.Command2_Click(4);
        window.form.Command1_Click();
        break;
    case Ending::WindowClosed:
        window.form.Command2_Click(4);
        window.form.close();
        break;
    }
    // Each of the three endings leaves the form hidden.
    QVERIFY(!window.form.isVisible());
    const QStringList before = stateOf(window);
    // The drawing operations are kept whole, so even a change that leaves their count alone is
    // caught.
    const auto picture = window.form.surface().operations();

    switch (handler) {
    case Handler::Keypad:
        window.form.Command2_Click(7);
        break;
    case Handler::Clear:
        window.form.Command2_Click(10);
        break;
    case Handler::Submit:
        window.form.Command3_Click();
        break;
    case Handler::Next:
        window.form.Command5_Click();
        break;
    case Handler::Quit:
        window.form.Command1_Click();
        break;
    case Handler::TypeEntry:
        typeInto(window.box(u"Text7"_s), u"12"_s);
        break;
    case Handler::TypeAnswer:
        typeInto(window.box(u"Text3"_s), u"12"_s);
        break;
    case Handler::ClickSubmit:
        // A real mouse click on the hidden submit button, unlike the direct handler call for
        // Submit.
        window.submit();
        break;
    case Handler::Close:
        window.form.close();
        break;
    case Handler::Activate: {
        QEvent activation(QEvent::WindowActivate);
        QApplication::sendEvent(&window.form, &activation);
        break;
    }
    }

    // Whatever the handler, every box, label, the question number, the draws, visibility and the
    // picture must be unchanged.
    QCOMPARE(stateOf(window), before);
    QCOMPARE(window.form.surface().operations(), picture);
}

void UiTest::tailBoxesReadAsEditableTextToScreenReaders()
{
    RealWindow window;
    for (const QString& name : {u"Text3"_s, u"Text7"_s}) {
        // Both tail boxes must present themselves to accessibility as editable text with an
        // editable text interface.
        QAccessibleInterface* box = QAccessible::queryAccessibleInterface(window.box(name));
        QVERIFY(box);
        QCOMPARE(box->role(), QAccessible::EditableText);
        QVERIFY(box->editableTextInterface());
    }
}

void UiTest::hugeEntryIsKeyedAtItsEndAndSubmittedWhole()
{
    ScriptedWindow window;
    window.random.append(expectsNine);
    window.form.show();
    // 10 << 20 is 10,485,760 nines, pasted with Ctrl+V into the focused entry.
    const QString pasted(10 << 20, u'9');
    QApplication::clipboard()->setText(pasted);
    window.box(u"Text7"_s)->setFocus();
    QTest::keyClick(window.box(u"Text7"_s), Qt::Key_V, Qt::ControlModifier);

    // Pressing 3 appends " 3" at the end of the pasted text.
    window.press(3);
    window.submit();

    const QString entry = pasted + u" 3"_s;
    QVERIFY(window.text(u"Text7"_s) == entry);
    QVERIFY(window.text(u"Text3"_s) == entry);
    // The drill's entry has as many UTF-16 units as the whole text, so nothing kept aside by the
    // box was lost.
    QCOMPARE(window.form.state().entry().size(), std::size_t(entry.size()));
    QVERIFY(window.form.state().submitted() == entry.toStdU16String());
    // A number this long is marked wrong.
    QCOMPARE(window.text(u"Text2_1"_s), wrong);
    // The laid-out stretch of the box is its end, where the keypad appended.
    QVERIFY(window.box(u"Text7"_s)->text().endsWith(u" 3"_s));
}

// The box lays out only the end of a long text and keeps its start aside;
// the mark reads the number at the very start, so it is right only if that
// start reached the drill after every split.
void UiTest::entryGrownPastTheLongTextLimitTwiceIsMarkedWhole()
{
    ScriptedWindow window;
    window.random.append(expectsNine);
    window.form.show();
    QLineEdit* entry = window.box(u"Text7"_s);
    entry->setFocus();
    const QString filler(3000, u'x');
    for (const QString& pasted : {u"9"_s + filler, filler}) {
        QApplication::clipboard()->setText(pasted);
        // end(false) moves the cursor to the end without selecting, so each paste appends instead
        // of replacing.
        entry->end(false);
        QTest::keyClick(entry, Qt::Key_V, Qt::ControlModifier);
    }
    window.press(3);
    window.submit();

    // The first paste brings the leading 9 and the second adds 3000 more characters; the mark
    // reads 9 at the start, so it comes out right.
    const QString whole = u"9"_s + filler + filler + u" 3"_s;
    QVERIFY(window.form.state().entry() == whole.toStdU16String());
    QVERIFY(window.form.state().submitted() == whole.toStdU16String());
    QCOMPARE(window.text(u"Text2_1"_s), right);
}

void UiTest::fontShapingWarningsAreDroppedAndOthersKept()
{
    // The second call checks that silencing twice is harmless.
    ui::silenceFontShapingWarnings();
    ui::silenceFontShapingWarnings();  // a second call must not loop
    // Any warning matching OpenType now fails the test, so one that got through would show.
    QTest::failOnWarning(QRegularExpression(u"OpenType"_s));

    // Devanagari makes Qt's shaper warn for each font without OpenType tables for it.
    QLineEdit box;
    box.setFont(ui::proportionalFont(14.25));
    box.setText(u"कि ष्ट"_s);
    // Grabbing forces layout and shaping, which is when such warnings would appear.
    box.grab();

    // The expected warning must arrive exactly once, which shows the filter passes other warnings
    // on.
    QTest::ignoreMessage(QtWarningMsg, "any other warning is still shown");
    qWarning("any other warning is still shown");
}

// QTEST_MAIN creates the application and runs every test slot; the moc include is needed because
// the Q_OBJECT class is declared in this source file.
QTEST_MAIN(UiTest)
#include "tst_ui.moc"
