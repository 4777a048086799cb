/*
 * Checks what the drill window exposes to assistive technology and how it behaves from the
 * keyboard: control names and roles, spoken announcements after each action, the text interfaces
 * of the answer boxes, key handling, the focus frame's contrast and Qt's translated texts.
 * initTestCase installs recordEvent as Qt's accessibility update handler and switches
 * accessibility on, so events land in the shared list heard. Each test builds a ScriptedForm,
 * whose script fixes the problems and whose clock fixes the time. Its constructor waits for
 * activation, keeps that moment's announcements in saidAtStart and empties heard, which
 * announcements() then filters.
 */
#include "find_control.h"
#include "fixed_clock.h"
#include "scripted_random.h"
#include "ui/application.h"
#include "ui/focus_frame_style.h"
#include "ui/form1.h"

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <private/qguiapplication_p.h>

#include <cmath>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// What a screen reader was told, as Qt hands it to the accessibility bridge.
struct Heard
{
    // The event kind; announcements() keeps only ObjectShow.
    QAccessible::Event type;
    QAccessible::Role role;
    QString name;
};

// Shared by recordEvent, announcements and the tests. init and ScriptedForm's constructor clear
// it, so a test sees only what followed its window becoming ready, unless it clears it again
// before the action it checks.
QList<Heard> heard;

// Called by Qt for every accessibility event once installed. The name is read when the event
// arrives, so a later change of the control's name does not alter what was recorded.
void recordEvent(QAccessibleEvent* event)
{
    QAccessibleInterface* iface = event->accessibleInterface();
    // An event with no interface carries no role or name to record and is dropped.
    if (iface)
        heard.append({event->type(), iface->role(), iface->text(QAccessible::Name)});
}

// The notifications that started showing: what Orca speaks without a focus change.
QStringList announcements()
{
    // Notifications shown twice appear twice here, in the order they were shown; focus and value
    // events are left out.
    QStringList spoken;
    for (const Heard& h : heard)
        if (h.type == QAccessible::ObjectShow && h.role == QAccessible::Notification)
            spoken << h.name;
    return spoken;
}

QAccessibleInterface* accessibleOf(QObject* object)
{
    // Like findControl, ends the run at once on a missing interface instead of crashing on a null
    // pointer further on.
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
    if (!iface)
        qFatal("no accessible interface for %s", qPrintable(object->objectName()));
    return iface;
}

// A shown window whose problems come from a script; the clock stands at 10:20:37.
struct ScriptedForm
{
    // The script is appended in the body, after form is built; the window is then shown and must
    // become active before any test step runs.
    explicit ScriptedForm(const std::vector<float>& problems)
    {
        random.append(problems);
        form.show();
        // A window that never activates ends the run rather than letting every later check fail
        // for an unrelated reason.
        if (!QTest::qWaitForWindowActive(&form))
            qFatal("the window did not become active");
        // Whatever the window said on activation goes to saidAtStart, and heard is emptied so
        // announcements() in a test covers only that test's own actions.
        saidAtStart = announcements();
        heard.clear();
    }

    // Defaults to QWidget; pass a control type to get a typed pointer.
    template <typename Control = QWidget>
    Control* find(const QString& name) const
    {
        return findControl<Control>(form, name);
    }

    // The accessible name, which can differ from the visible caption.
    QString name(const QString& control) const { return accessibleOf(find(control))->text(QAccessible::Name); }
    // The entry box's raw text, with the blanks the keypad puts before digits, such as " 7".
    QString entry() const { return find<QLineEdit>(u"Text7"_s)->text(); }
    // A left click at the button's centre, the same path a mouse user takes.
    void click(const QString& name) const { QTest::mouseClick(find<QPushButton>(name), Qt::LeftButton); }

    // Declared before form, so both exist when form is built from them; members are destroyed in
    // reverse order, so form goes first.
    ScriptedRandom random;
    FixedClock clock{u"10:20:37"_s};
    ui::Form1 form{random, clock};
    QStringList saidAtStart;
};

// Buoyant force on a 3 x 2 x 2 block half a centimetre out: expects 9.
const std::vector<float> buoyantNine = scriptFor(1, 3, 2, 2, 0.5, 1);
// The full announcement expected for buoyantNine as question 1, checked against saidAtStart.
const QString buoyantNineSaid = u"1問目。横3センチ、奥行き2センチ、高さ2センチの物体が、水面から0.5センチ出ていて、"
                                u"1.5センチ沈んでいます。物体にはたらく浮力は？ 単位はグラムじゅう"_s;

// Joins two scripts so the draws for the second problem follow those of the first; the window
// reads them in order, one problem after the other.
std::vector<float> twoProblems(const std::vector<float>& first, const std::vector<float>& second)
{
    std::vector<float> both = first;
    both.insert(both.end(), second.begin(), second.end());
    return both;
}

// Relative luminance and contrast ratio as the web's accessibility guidelines define them.
double luminance(QColor colour)
{
    // Linearises an sRGB channel in 0 to 1: a straight line at or below 0.03928, a 2.4 power curve
    // above.
    const auto channel = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    // Green weighs most; pure white gives 1 and pure black 0.
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) + 0.0722 * channel(colour.blueF());
}

double contrast(QColor a, QColor b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    // Lighter over darker, each plus 0.05: white on black gives 1.05 / 0.05 = 21, two equal
    // colours give 1.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

}  // namespace

// QTest runs the private slots as test functions in declaration order; a slot ending in _data
// supplies the rows for the slot of the same name, and init runs before each function and each
// row.
class AccessibilityTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void controlNames_data();
    void controlNames();
    void programAndWindowAreNamedWithoutChangingTheCaption();
    void boxesAndPictureFollowTheQuestion_data();
    void boxesAndPictureFollowTheQuestion();
    void pictureIsAGraphicThatTakesNoClickNorFocus();
    void accessibleHelpersPaintNothing();
    void firstQuestionIsSaidWhenTheWindowIsActive();
    void announcementsAreStatusBarNotifications();
    void keypadPressesSayTheEntry();
    void submitAnnouncesTheResultAndNamesTheMark_data();
    void submitAnnouncesTheResultAndNamesTheMark();
    void sameResultTwiceIsAnnouncedTwice();
    void tenthSubmitSaysTheFinalScore();
    void nextAnnouncesTheNewQuestion();
    void keysThatDoNothingSayAHintAndChangeNothing_data();
    void keysThatDoNothingSayAHintAndChangeNothing();
    void answerBoxesReadWithoutTheKeypadsBlanks();
    void screenReaderEditsReachTheDrill();

    void keyboard_data();
    void keyboard();
    void enterInTheEntryBoxSubmits();
    void focusFrameIsVisibleFromTheStart();

    void qtTextsFollowAJapaneseLocale();
};

void AccessibilityTest::initTestCase()
{
    ui::prepareApplication(*qApp);
    // The offscreen platform has no accessibility bridge; switched on by
    // hand, Qt hands every event to the handler as it would to the bridge.
    QAccessible::installUpdateHandler(&recordEvent);
    // Marks the platform's bridge active, which QAccessible::isActive() reports and which the
    // check below confirms before any test relies on events.
    QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
    QVERIFY(QAccessible::isActive());
}

void AccessibilityTest::init()
{
    // Keeps events from one test or row out of the next.
    heard.clear();
}

void AccessibilityTest::controlNames_data()
{
    // Each row gives a control's objectName and the accessible name and role expected for it.
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QAccessible::Role>("role");

    // The name omits the spaces the caption shows.
    QTest::newRow("submit without its spaces") << u"Command3"_s << u"入力"_s << QAccessible::Button;
    QTest::newRow("quit without its space") << u"Command1"_s << u"終了"_s << QAccessible::Button;
    QTest::newRow("next") << u"Command5"_s << u"次"_s << QAccessible::Button;
    QTest::newRow("the point key is named, not read as a dot") << u"Command2_11"_s << u"小数点"_s << QAccessible::Button;
    QTest::newRow("clear") << u"Command2_10"_s << u"クリア"_s << QAccessible::Button;
    QTest::newRow("a full-width digit key by its digit") << u"Command2_7"_s << u"7"_s << QAccessible::Button;
    QTest::newRow("zero") << u"Command2_0"_s << u"0"_s << QAccessible::Button;
    // Answer marks are read as their question number followed by the state of that question.
    QTest::newRow("unanswered first mark") << u"Text2_1"_s << u"1問目 まだ"_s << QAccessible::EditableText;
    QTest::newRow("unanswered tenth mark") << u"Text2_10"_s << u"10問目 まだ"_s << QAccessible::EditableText;
    QTest::newRow("the legend as a sentence of its own")
        << u"Label2"_s << u"図の立方体を一辺が1センチの立方体とし、水の密度を1立方センチあたり1グラムとします"_s
        << QAccessible::StaticText;
}

void AccessibilityTest::controlNames()
{
    QFETCH(QString, control);
    QFETCH(QString, name);
    QFETCH(QAccessible::Role, role);
    // A fresh window per row; the script only fixes the first problem.
    ScriptedForm window(buoyantNine);
    QAccessibleInterface* iface = accessibleOf(window.find(control));
    QCOMPARE(iface->text(QAccessible::Name), name);
    QCOMPARE(iface->role(), role);
}

void AccessibilityTest::programAndWindowAreNamedWithoutChangingTheCaption()
{
    ScriptedForm window(buoyantNine);
    // The window carries an accessible name, while its title stays Form1 both on the widget and on
    // the native window below.
    QCOMPARE(accessibleOf(&window.form)->text(QAccessible::Name), u"浮力の練習"_s);
    QCOMPARE(window.form.windowTitle(), u"Form1"_s);
    QCOMPARE(window.form.windowHandle()->title(), u"Form1"_s);
    // The application object is named too and reports the Application role.
    QCOMPARE(accessibleOf(qApp)->text(QAccessible::Name), u"浮力の練習"_s);
    QCOMPARE(accessibleOf(qApp)->role(), QAccessible::Application);
}

void AccessibilityTest::boxesAndPictureFollowTheQuestion_data()
{
    // Each row uses one question kind, 1 to 4, with its own block and water level.
    QTest::addColumn<std::vector<float>>("problem");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("submitted");
    QTest::addColumn<QString>("picture");

    QTest::newRow("buoyant force") << buoyantNine << u"浮力の答えを入力"_s << u"送った浮力の答え"_s
                                   << u"横3センチ、奥行き2センチ、高さ2センチの物体が、水面から0.5センチ出ています"_s;
    // Level 2, width 1, depth 4, height 4, 1.5 cm above water, question kind 2.
    QTest::newRow("pressure") << scriptFor(2, 1, 4, 4, 1.5, 2) << u"圧力の答えを入力"_s << u"送った圧力の答え"_s
                              << u"横1センチ、奥行き4センチ、高さ4センチの物体が、水面から1.5センチ出ています"_s;
    QTest::newRow("force from the water") << scriptFor(3, 6, 1, 3, 1.0, 3) << u"力の答えを入力"_s
                                          << u"送った力の答え"_s
                                          << u"横6センチ、奥行き1センチ、高さ3センチの物体が、水面から1センチ出ています"_s;
    QTest::newRow("volume under water") << scriptFor(1, 2, 3, 2, 0.5, 4) << u"体積の答えを入力"_s
                                        << u"送った体積の答え"_s
                                        << u"横2センチ、奥行き3センチ、高さ2センチの物体が、水面から0.5センチ出ています"_s;
}

void AccessibilityTest::boxesAndPictureFollowTheQuestion()
{
    QFETCH(std::vector<float>, problem);
    QFETCH(QString, entry);
    QFETCH(QString, submitted);
    QFETCH(QString, picture);
    ScriptedForm window(problem);

    // The entry box and the submitted-answer box take names that follow the question kind.
    QCOMPARE(window.name(u"Text7"_s), entry);
    QCOMPARE(window.name(u"Text3"_s), submitted);
    QAccessibleInterface* drawing = accessibleOf(window.find(u"picture"_s));
    // The name is a fixed prefix plus the description, so a reader hears the block's size from the
    // name alone.
    QCOMPARE(drawing->text(QAccessible::Name), u"問題の図、"_s + picture);
    QCOMPARE(drawing->text(QAccessible::Description), picture);
}

void AccessibilityTest::pictureIsAGraphicThatTakesNoClickNorFocus()
{
    ScriptedForm window(buoyantNine);
    QWidget* picture = window.find(u"picture"_s);
    QCOMPARE(accessibleOf(picture)->role(), QAccessible::Graphic);
    // Clicks pass through the picture and it never takes focus, so it cannot get in the way of the
    // keypad or the tab order.
    QVERIFY(picture->testAttribute(Qt::WA_TransparentForMouseEvents));
    QCOMPARE(picture->focusPolicy(), Qt::NoFocus);
    // It covers the tank, from its left wall (x 20) to its right side (x 390)
    // and down to its floor (y 390), so a reader's review finds it there.
    const QRect area = picture->geometry();
    // On failure the message prints the actual geometry.
    QVERIFY2(area.contains(QRect(QPoint(20, 150), QPoint(390, 390))), qPrintable(QDebug::toString(area)));
    // It also stays inside the window's client area.
    QVERIFY(QRect(QPoint(0, 0), ui::Form1::clientSize).contains(area));
    // Below every control: a click on the legend's label still reaches the label.
    QCOMPARE(window.form.childAt(120, 80)->objectName(), u"Label2"_s);
}

void AccessibilityTest::accessibleHelpersPaintNothing()
{
    ScriptedForm window(buoyantNine);
    // Submitting makes the announcer visible, so the grab below includes it.
    window.click(u"Command3"_s);  // shows the announcer as well
    const QImage withHelpers = window.form.grab().toImage();
    window.find(u"picture"_s)->hide();
    // Hiding the picture and every notification or status bar widget must leave the pixels
    // unchanged, so none of them draws anything.
    for (QWidget* child : window.form.findChildren<QWidget*>()) {
        const QAccessible::Role role = QAccessible::queryAccessibleInterface(child)->role();
        if (role == QAccessible::Notification || role == QAccessible::StatusBar)
            child->hide();
    }
    QCOMPARE(window.form.grab().toImage(), withHelpers);
}

void AccessibilityTest::firstQuestionIsSaidWhenTheWindowIsActive()
{
    ScriptedForm window(buoyantNine);
    // Exactly one announcement at start: the full first question.
    QCOMPARE(window.saidAtStart, QStringList{buoyantNineSaid});
    // Coming back to the window from another says nothing again.
    QWidget other;
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    window.form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window.form));
    QVERIFY(announcements().isEmpty());
}

// Orca says "notification" (通知) before every notification but one that
// belongs to a status bar.
void AccessibilityTest::announcementsAreStatusBarNotifications()
{
    // The submit gives the announcer a result to show.
    ScriptedForm window(buoyantNine);
    window.click(u"Command3"_s);
    // A copy of the events the submit produced, checked non-empty at the end.
    const QList<Heard> shown = heard;
    QList<QAccessibleInterface*> notifications;
    for (QWidget* child : window.form.findChildren<QWidget*>())
        if (accessibleOf(child)->role() == QAccessible::Notification)
            notifications << accessibleOf(child);
    // Only one widget in the whole window plays the notification role.
    QCOMPARE(notifications.size(), 1);
    // It sits in a status bar directly under the window, and that status bar has no name of its
    // own.
    QCOMPARE(notifications.front()->parent()->role(), QAccessible::StatusBar);
    QCOMPARE(notifications.front()->parent()->parent(), accessibleOf(&window.form));
    QVERIFY(notifications.front()->parent()->text(QAccessible::Name).isEmpty());
    QVERIFY(!shown.isEmpty());
}

void AccessibilityTest::keypadPressesSayTheEntry()
{
    ScriptedForm window(buoyantNine);
    // Keys 2, 11 (the point), 5 and 10 (clear); each press announces the entry as it then reads.
    for (const int key : {2, 11, 5, 10})
        window.click(u"Command2_"_s + QString::number(key));
    // With nothing after it the point is spoken as a word rather than a dot; once 5 follows, the
    // entry reads 2.5, and clearing gives a word for blank.
    QCOMPARE(announcements(), (QStringList{u"2"_s, u"2てん"_s, u"2.5"_s, u"空欄"_s}));
}

void AccessibilityTest::submitAnnouncesTheResultAndNamesTheMark_data()
{
    // Keypad keys pressed before submitting; buoyantNine's answer is 9.
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QString>("said");
    QTest::addColumn<QString>("mark");

    QTest::newRow("right") << QList<int>{9} << u"1問目、正解。ここまで1問中1問正解"_s << u"1問目 正解"_s;
    QTest::newRow("wrong") << QList<int>{8} << u"1問目、不正解。ここまで1問中0問正解"_s << u"1問目 不正解"_s;
    // Submitting an empty entry counts as a wrong answer.
    QTest::newRow("empty entry is wrong") << QList<int>{} << u"1問目、不正解。ここまで1問中0問正解"_s
                                          << u"1問目 不正解"_s;
}

void AccessibilityTest::submitAnnouncesTheResultAndNamesTheMark()
{
    QFETCH(QList<int>, keys);
    QFETCH(QString, said);
    QFETCH(QString, mark);
    ScriptedForm window(buoyantNine);
    for (const int key : keys)
        window.click(u"Command2_"_s + QString::number(key));
    // Only the submit's own announcement is compared.
    heard.clear();
    window.click(u"Command3"_s);

    QCOMPARE(announcements(), QStringList{said});
    // The first mark names its result and the second is still unanswered.
    QCOMPARE(window.name(u"Text2_1"_s), mark);
    QCOMPARE(window.name(u"Text2_2"_s), u"2問目 まだ"_s);
    // Focus stays on the submit button after submitting.
    QCOMPARE(QApplication::focusWidget(), window.find(u"Command3"_s));
}

void AccessibilityTest::sameResultTwiceIsAnnouncedTwice()
{
    ScriptedForm window(buoyantNine);
    // Two submits with the same empty entry: the same text must be announced both times, not
    // swallowed as a repeat.
    window.click(u"Command3"_s);
    window.click(u"Command3"_s);
    const QString said = u"1問目、不正解。ここまで1問中0問正解"_s;
    QCOMPARE(announcements(), (QStringList{said, said}));
}

void AccessibilityTest::tenthSubmitSaysTheFinalScore()
{
    // Ten copies of the six-value script, one per question.
    std::vector<float> ten;
    for (int n = 1; n <= 10; ++n)
        ten.insert(ten.end(), buoyantNine.begin(), buoyantNine.end());
    ScriptedForm window(ten);
    for (int n = 1; n <= 9; ++n) {
        // Questions 1 to 6 get 9 (right) and 7 to 9 get 8 (wrong); with the tenth right that is 6
        // + 1 = 7 of 10 in the final announcement.
        window.click(u"Command2_"_s + (n <= 6 ? u"9"_s : u"8"_s));
        window.click(u"Command3"_s);
        // Next moves on to the following question and its script.
        window.click(u"Command5"_s);
    }
    window.click(u"Command2_9"_s);
    heard.clear();
    window.click(u"Command3"_s);
    // Said before the tenth 次 ends the program.
    QCOMPARE(announcements(), QStringList{u"10問目、正解。結果は10問中7問正解。次で終わります"_s});
}

void AccessibilityTest::nextAnnouncesTheNewQuestion()
{
    // The second problem is level 1, width 1, depth 1, height 4, 1.5 cm above water, question kind
    // 2.
    ScriptedForm window(twoProblems(buoyantNine, scriptFor(1, 1, 1, 4, 1.5, 2)));
    window.click(u"Command2_9"_s);
    window.click(u"Command3"_s);
    heard.clear();
    // Only the announcement from pressing next is compared.
    window.click(u"Command5"_s);

    QCOMPARE(announcements(),
             QStringList{u"2問目。横1センチ、奥行き1センチ、高さ4センチの物体が、水面から1.5センチ出ていて、"
                         u"2.5センチ沈んでいます。物体が受ける水からの圧力は？ 単位はグラムじゅう毎平方センチ"_s});
    // Focus stays on next, and the entry box is renamed for the new question kind.
    QCOMPARE(QApplication::focusWidget(), window.find(u"Command5"_s));
    QCOMPARE(window.name(u"Text7"_s), u"圧力の答えを入力"_s);
    // Moving on keeps the first question's result in its mark.
    QCOMPARE(window.name(u"Text2_1"_s), u"1問目 正解"_s);
    // The picture's description follows the new block.
    QCOMPARE(accessibleOf(window.find(u"picture"_s))->text(QAccessible::Description),
             u"横1センチ、奥行き1センチ、高さ4センチの物体が、水面から1.5センチ出ています"_s);
}

void AccessibilityTest::keysThatDoNothingSayAHintAndChangeNothing_data()
{
    QTest::addColumn<QString>("focus");
    // The hint is expected when a key is typed on the focused control or, for the first row, when
    // the control is clicked.
    QTest::addColumn<bool>("typed");  // a key typed on the focused control, or else a click
    QTest::addColumn<QString>("hint");

    QTest::newRow("次 before an answer was sent") << u"Command5"_s << false << u"先に答えを入力してください"_s;
    QTest::newRow("a letter typed on 次") << u"Command5"_s << true << u"数字と小数点で答えます"_s;
    QTest::newRow("a letter typed on a keypad key") << u"Command2_4"_s << true << u"数字と小数点で答えます"_s;
}

void AccessibilityTest::keysThatDoNothingSayAHintAndChangeNothing()
{
    QFETCH(QString, focus);
    QFETCH(bool, typed);
    QFETCH(QString, hint);
    ScriptedForm window(buoyantNine);
    // An entry of " 7" that the ignored key must leave alone.
    window.click(u"Command2_7"_s);
    window.find(focus)->setFocus();
    // Pixels before the key, compared afterwards to show nothing visible changed.
    const QImage before = window.form.grab().toImage();
    heard.clear();

    if (typed) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::NoModifier);
    } else {
        window.click(focus);
    }

    // Exactly one hint is spoken; the entry, question number and focus all stay as they were.
    QCOMPARE(announcements(), QStringList{hint});
    QCOMPARE(window.form.grab().toImage(), before);
    QCOMPARE(window.entry(), u" 7"_s);
    QCOMPARE(window.form.currentQuestionNumber(), qint16{1});
    QCOMPARE(QApplication::focusWidget(), window.find(focus));
}

void AccessibilityTest::answerBoxesReadWithoutTheKeypadsBlanks()
{
    ScriptedForm window(buoyantNine);
    // Keys 2, point, 5 give the box " 2. 5": five characters, read as the three of 2.5.
    for (const int key : {2, 11, 5})
        window.click(u"Command2_"_s + QString::number(key));
    window.click(u"Command3"_s);
    QCOMPARE(window.entry(), u" 2. 5"_s);

    // The entry box and the box holding the submitted answer map offsets the same way.
    for (const QString& name : {u"Text7"_s, u"Text3"_s}) {
        QAccessibleInterface* box = accessibleOf(window.find(name));
        QAccessibleTextInterface* text = box->textInterface();
        QVERIFY(text);
        // The text read out leaves out the blanks.
        QCOMPARE(text->text(0, text->characterCount()), u"2.5"_s);
        QCOMPARE(box->text(QAccessible::Value), u"2.5"_s);
        // Read offset 3, the end of 2.5, is the end of the box's text.
        QCOMPARE(text->cursorPosition(), 3);
        // Between "2." and "5" in what is read is right after the point in the box.
        text->setCursorPosition(2);
        QCOMPARE(window.find<QLineEdit>(name)->cursorPosition(), 3);
        QCOMPARE(text->cursorPosition(), 2);
        // Selecting read offsets 0 to 2 selects " 2." in the box, whose selected text shows as 2.
        // here.
        text->setSelection(0, 0, 2);
        QCOMPARE(window.find<QLineEdit>(name)->selectedText(), u"2."_s);
        int start = -1;
        int end = -1;
        text->selection(0, &start, &end);
        QCOMPARE(std::make_pair(start, end), std::make_pair(0, 2));
        int from = -1;
        int to = -1;
        // The character at read offset 2 is the 5, reported as spanning 2 to 3.
        QCOMPARE(text->textAtOffset(2, QAccessible::CharBoundary, &from, &to), u"5"_s);
        QCOMPARE(std::make_pair(from, to), std::make_pair(2, 3));
        // Each character is found where it is drawn. The line edit places
        // its text when it paints.
        window.find(name)->repaint();
        // The centre of each read character maps back to that character's offset.
        for (int offset = 0; offset < 3; ++offset)
            QCOMPARE(text->offsetAtPoint(text->characterRect(offset).center()), offset);
    }
}

void AccessibilityTest::screenReaderEditsReachTheDrill()
{
    ScriptedForm window(buoyantNine);
    // Keys 1 and 5 give the box " 1 5", read as 15.
    for (const int key : {1, 5})
        window.click(u"Command2_"_s + QString::number(key));
    QAccessibleEditableTextInterface* editing = accessibleOf(window.find(u"Text7"_s))->editableTextInterface();
    QVERIFY(editing);

    // "15" read, " 1 5" in the box: inserting at 1 goes before the 5.
    editing->insertText(1, u"."_s);
    QCOMPARE(window.entry(), u" 1. 5"_s);
    // The form's own state holds the edited entry, not only the widget.
    QCOMPARE(window.form.state().entry(), u" 1. 5");
    // Replacing read character 0, the 1, with a 0 gives " 0. 5".
    editing->replaceText(0, 1, u"0"_s);
    QCOMPARE(window.entry(), u" 0. 5"_s);
    window.click(u"Command3"_s);
    // Submitting takes the entry as edited by the reader.
    QCOMPARE(window.form.state().submitted(), u" 0. 5");
    // Deleting read offsets 0 to 3 removes all of 0.5; the box keeps a single blank.
    editing->deleteText(0, 3);
    QCOMPARE(window.entry(), u" "_s);
}

namespace {

// A typed key as the keyboard sends it: its text, or a named key such as Escape.
struct Stroke
{
    // The key code; Qt::Key_unknown for characters outside ASCII.
    Qt::Key key;
    // The text the key event carries, which is all a full-width character is sent with.
    QString text;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};

Stroke typed(QChar c)
{
    // For ASCII the key code equals the uppercase character's code, so '1' becomes Qt::Key_1 and
    // 'a' Qt::Key_A; full-width digits and points arrive only as text.
    const auto key = c.unicode() < 0x80 ? static_cast<Qt::Key>(c.toUpper().unicode()) : Qt::Key_unknown;
    return {key, QString(c)};
}

QList<Stroke> typedText(const QString& text)
{
    QList<Stroke> strokes;
    for (const QChar c : text)
        strokes << typed(c);
    return strokes;
}

void strike(const Stroke& stroke)
{
    // Both press and release go to the widget that has focus when the stroke starts.
    QWidget* target = QApplication::focusWidget();
    QTest::sendKeyEvent(QTest::Press, target, stroke.key, stroke.text, stroke.modifiers);
    QTest::sendKeyEvent(QTest::Release, target, stroke.key, stroke.text, stroke.modifiers);
}

// Escape carries no text; Enter carries a carriage return.
const Stroke escape{Qt::Key_Escape, {}};
const Stroke enter{Qt::Key_Return, u"\r"_s};

}  // namespace

// Lets QList<Stroke> be a column of test data.
Q_DECLARE_METATYPE(QList<Stroke>)

void AccessibilityTest::keyboard_data()
{
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QList<Stroke>>("strokes");
    QTest::addColumn<QString>("entry");

    // Each row gives the control focused first, the strokes sent to it and the entry expected
    // afterwards.
    QTest::newRow("digits on the first focus press the keypad") << u"Command2_0"_s << typedText(u"12"_s) << u" 1 2"_s;
    // Full-width digits give the same entry as ASCII ones.
    QTest::newRow("full-width digits as well") << u"Command2_0"_s << typedText(u"１２"_s) << u" 1 2"_s;
    // Each of these point characters counts as the point key.
    QTest::newRow("ASCII point") << u"Command2_0"_s << typedText(u"1.5"_s) << u" 1. 5"_s;
    QTest::newRow("full-width point") << u"Command2_0"_s << typedText(u"1．5"_s) << u" 1. 5"_s;
    QTest::newRow("ideographic full stop") << u"Command2_0"_s << typedText(u"1。5"_s) << u" 1. 5"_s;
    QTest::newRow("half-width ideographic full stop") << u"Command2_0"_s << typedText(u"1｡5"_s) << u" 1. 5"_s;
    QTest::newRow("middle dot, as the point key shows") << u"Command2_0"_s << typedText(u"1・5"_s) << u" 1. 5"_s;
    QTest::newRow("half-width middle dot") << u"Command2_0"_s << typedText(u"1･5"_s) << u" 1. 5"_s;
    QTest::newRow("digits on the submit button") << u"Command3"_s << typedText(u"7"_s) << u" 7"_s;
    QTest::newRow("digits on the quit button") << u"Command1"_s << typedText(u"4"_s) << u" 4"_s;
    // Escape on a keypad key empties the entry completely, leaving no blank.
    QTest::newRow("Escape clears") << u"Command2_5"_s << (typedText(u"34"_s) << escape) << QString();
    QTest::newRow("Enter presses the focused key") << u"Command2_7"_s << QList<Stroke>{enter} << u" 7"_s;
    QTest::newRow("Enter on the clear key clears") << u"Command2_10"_s << (typedText(u"5"_s) << enter) << QString();
    QTest::newRow("letters do nothing") << u"Command2_0"_s << typedText(u"ab"_s) << QString();
    // Ctrl+1 carries the text 1 but is not taken as the 1 key.
    QTest::newRow("a digit with Ctrl is no keypad key")
        << u"Command2_0"_s << QList<Stroke>{{Qt::Key_1, u"1"_s, Qt::ControlModifier}} << QString();
    // Focused on the entry, typed text goes in as it is, with no blanks and the full stop kept
    // unconverted.
    QTest::newRow("in the entry typing is ordinary editing") << u"Text7"_s << typedText(u"1。5"_s) << u"1。5"_s;
    QTest::newRow("Escape in the entry clears nothing") << u"Text7"_s << (typedText(u"3"_s) << escape) << u"3"_s;
    // Typing in the submitted-answer box does not touch the entry, still " 9" from the click
    // below.
    QTest::newRow("typing in the answer box leaves the entry") << u"Text3"_s << typedText(u"12"_s) << u" 9"_s;
    QTest::newRow("Escape in the answer box leaves the entry") << u"Text3"_s << QList<Stroke>{escape} << u" 9"_s;
}

void AccessibilityTest::keyboard()
{
    QFETCH(QString, focus);
    QFETCH(QList<Stroke>, strokes);
    QFETCH(QString, entry);
    ScriptedForm window(buoyantNine);
    if (focus == u"Text3"_s)
        window.click(u"Command2_9"_s);  // something the answer box must not clear
    window.find(focus)->setFocus();

    for (const Stroke& stroke : strokes)
        strike(stroke);

    QCOMPARE(window.entry(), entry);
    // No stroke moves the focus off the control it started on.
    QCOMPARE(QApplication::focusWidget()->objectName(), focus);
}

void AccessibilityTest::enterInTheEntryBoxSubmits()
{
    ScriptedForm window(buoyantNine);
    // A digit after clicking a key is not lost either.
    window.click(u"Command2_0"_s);
    // The typed 9 follows the clicked 0, giving " 0 9".
    strike(typed(u'9'));
    QCOMPARE(window.entry(), u" 0 9"_s);

    window.find(u"Text7"_s)->setFocus();
    heard.clear();
    // Enter in the entry box submits: " 0 9" counts as 9, so the first mark shows a right answer
    // and focus stays in the box.
    strike(enter);
    QCOMPARE(window.find<QLineEdit>(u"Text3"_s)->text(), u" 0 9"_s);
    QCOMPARE(window.find<QLineEdit>(u"Text2_1"_s)->text(), u"○"_s);
    QCOMPARE(QApplication::focusWidget()->objectName(), u"Text7"_s);
    QCOMPARE(announcements(), QStringList{u"1問目、正解。ここまで1問中1問正解"_s});
}

void AccessibilityTest::focusFrameIsVisibleFromTheStart()
{
    ScriptedForm window(buoyantNine);
    const QImage shown = window.form.grab().toImage();
    // The button face grey that the frame must stand out against.
    const QColor face(192, 192, 192);
    // Just inside the top edge of the focused 0 key (552, 416), and of the
    // point key beside it, which has no focus.
    const QColor focused = shown.pixelColor(552 + 24, 416 + 1);
    const QColor unfocused = shown.pixelColor(600 + 24, 416 + 1);
    // At least 3:1 against both the face and an unfocused key's edge.
    QVERIFY2(contrast(focused, face) >= 3.0, qPrintable(focused.name()));
    QVERIFY2(contrast(focused, unfocused) >= 3.0, qPrintable(focused.name() + u' ' + unfocused.name()));
    QCOMPARE(focused, ui::FocusFrameStyle::frameColour);

    // A text box with the focus shows the same frame.
    window.find(u"Text7"_s)->setFocus();
    const QImage typing = window.form.grab().toImage();
    // Just inside the top edge of the entry box once it has focus, and not before.
    QCOMPARE(typing.pixelColor(552 + 70, 288 + 1), ui::FocusFrameStyle::frameColour);
    QVERIFY(shown.pixelColor(552 + 70, 288 + 1) != ui::FocusFrameStyle::frameColour);
}

void AccessibilityTest::qtTextsFollowAJapaneseLocale()
{
    // A new line edit per call, so the menu reflects the translations loaded at that moment.
    const auto firstMenuEntry = [] {
        QLineEdit box;
        // The caller owns the menu from createStandardContextMenu; unique_ptr deletes it.
        const std::unique_ptr<QMenu> menu(box.createStandardContextMenu());
        return menu->actions().first()->text();
    };
    // Loading under another locale leaves Qt's own English.
    ui::loadQtTranslations(*qApp);
    // Under the test's default locale no Qt translation applies.
    QVERIFY2(firstMenuEntry().startsWith(u"&Undo"_s), qPrintable(firstMenuEntry()));

    const QLocale before;
    // Japanese is the default only while the translations load, and is restored right after so
    // later tests keep their locale; the loaded translation stays installed.
    QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan));
    ui::loadQtTranslations(*qApp);
    QLocale::setDefault(before);
    QVERIFY2(firstMenuEntry().startsWith(u"元に戻す"_s), qPrintable(firstMenuEntry()));
}

// Creates the application object and runs the test slots.
QTEST_MAIN(AccessibilityTest)
#include "tst_accessibility.moc"
