/*
 * Drives session::Drill through ScriptedRandom and FixedClock and checks how a ten-question drill
 * goes: answers are marked, next advances only after a non-empty submitted answer, the drill ends
 * on the tenth next or on quit, and afterwards no call changes anything. The remaining slots check
 * the pure text builders in session::spoken and session, which make spoken key, box and mark
 * names, the question and result announcements, the entry read-back and the picture description.
 * The last slot checks the keyboard rule table that maps key, character, command modifier and
 * focus to an Action. NineDrill builds the drill state the stateful tests share.
 */
#include "session/drill.h"
#include "session/keyboard.h"
#include "session/mark.h"
#include "session/spoken.h"
#include "blocks.h"
#include "fixed_clock.h"
#include "runtime/random.h"
#include "scripted_random.h"

#include <QTest>

#include <tuple>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

// Each NineDrill is local to its slot, so no drill or random state is shared between test
// functions.
class SessionTest : public QObject
{
    Q_OBJECT

private slots:
    void tenAnsweredQuestionsEndTheDrill();
    void nextWaitsForASubmittedAnswer();
    void quitEndsInTheMiddleOfAQuestion();
    void callsAfterTheEndChangeNothing_data();
    void callsAfterTheEndChangeNothing();
    void spokenKeyNames_data();
    void spokenKeyNames();
    void spokenBoxNamesSayTheQuantity_data();
    void spokenBoxNamesSayTheQuantity();
    void spokenMarkNames_data();
    void spokenMarkNames();
    void spokenQuestion_data();
    void spokenQuestion();
    void spokenResultWithRunningTotal_data();
    void spokenResultWithRunningTotal();
    void spokenEntry_data();
    void spokenEntry();
    void pictureDescriptionGivesWhatThePictureShows_data();
    void pictureDescriptionGivesWhatThePictureShows();

    void submitMarksTheEntrysValue_data();
    void submitMarksTheEntrysValue();
    void markTexts_data();
    void markTexts();
    void scoreCountsTheRightAnswers_data();
    void scoreCountsTheRightAnswers();
    void keyboardRule_data();
    void keyboardRule();
};

namespace {

// Every problem of this drill expects 9: a block 3 x 2 cm across sunk 1.5 cm.
struct NineDrill
{
    // Declared before drill, which holds a reference to it, so it is built first and holds the
    // scripts before load runs.
    ScriptedRandom random;
    FixedClock clock{u"10:20:37"_s};
    session::Drill drill{random};

    // Queues one script per question: exactly questionCount problems. An eleventh problem would
    // need input that is not queued.
    NineDrill()
    {
        for (int n = 1; n <= session::Drill::questionCount; ++n)
            random.append(scriptFor(1, 3, 2, 2, 0.5, 1));
        // load comes before newProblem, so question 1 is ready with 6 draws taken by the time a
        // test starts.
        drill.load(clock);
        drill.newProblem();
    }

    // A keypad press followed by a submit. pressKey appends with a leading blank, so 9 on an empty
    // entry gives " 9".
    void answer(std::int16_t digit)
    {
        drill.pressKey(digit);
        drill.submit();
    }
};

// Everything a call could change, the random sequence included.
auto stateOf(const NineDrill& d)
{
    // The marks of every question, not only the answered ones, so a change to any mark shows.
    std::vector<session::Mark> marks;
    for (int n = 1; n <= session::Drill::questionCount; ++n)
        marks.push_back(d.drill.mark(n));
    const drill::Problem& p = d.drill.problem();
    // Problem fields go in a nested tuple because Problem itself is compared field by field here.
    // The draw and seed records make any extra random use count as a change.
    return std::make_tuple(d.drill.hasEnded(), d.drill.questionNumber(), d.drill.entry(), d.drill.submitted(), marks,
                           std::make_tuple(p.waterLevel, p.blockWidth, p.blockDepth, p.blockHeight,
                                           p.heightAboveWater, p.questionKind),
                           d.drill.picture().operations(), d.random.draws, d.random.seeds);
}

// The two ways a drill can end, each crossed with every Call in callsAfterTheEndChangeNothing.
enum class Ending { TenthNext, QuitMidQuestion };
// One entry per public action of Drill that a user can trigger. Load and NewProblem are included,
// so neither can restart an ended drill.
enum class Call { PressDigit, PressPoint, PressClear, TypeEntry, TypeSubmitted, Submit, Next, NewProblem, Load, Quit };

}  // namespace

void SessionTest::tenAnsweredQuestionsEndTheDrill()
{
    NineDrill d;
    for (std::int16_t n = 1; n <= 10; ++n) {
        QCOMPARE(d.drill.questionNumber(), n);
        // Odd questions get 8 and are wrong; even ones get 9 and are right, so the marks
        // alternate.
        d.answer(n % 2 == 0 ? 9 : 8);
        QCOMPARE(d.drill.mark(n), n % 2 == 0 ? session::Mark::Right : session::Mark::Wrong);
        // The tenth next returns Ended instead of NextQuestion.
        QCOMPARE(d.drill.next(), n < 10 ? session::Drill::Step::NextQuestion : session::Drill::Step::Ended);
        // Both boxes are cleared on every next, including the one that ends the drill.
        QVERIFY(d.drill.entry().empty());
        QVERIFY(d.drill.submitted().empty());
    }
    QVERIFY(d.drill.hasEnded());
    QCOMPARE(d.drill.questionNumber(), std::int16_t{10});
    // Six draws per problem, the same as the first problem leaves in nextWaitsForASubmittedAnswer.
    QCOMPARE(d.random.draws, std::size_t{10 * 6});  // ten problems, no eleventh
    for (int n = 1; n <= 10; ++n)
        QCOMPARE(d.drill.mark(n), n % 2 == 0 ? session::Mark::Right : session::Mark::Wrong);
}

void SessionTest::nextWaitsForASubmittedAnswer()
{
    NineDrill d;
    d.drill.pressKey(9);
    QCOMPARE(d.drill.next(), session::Drill::Step::Stayed);
    // The entry keeps the pressed digit, so a refused next does not clear the user's typing.
    QCOMPARE(d.drill.entry(), u" 9");

    // An answer box emptied by hand counts as no answer.
    d.drill.submit();
    // typeSubmitted overwrites the submitted answer directly, as an edit in the answer box would.
    d.drill.typeSubmitted(u"");
    QCOMPARE(d.drill.next(), session::Drill::Step::Stayed);
    QCOMPARE(d.drill.questionNumber(), std::int16_t{1});
    // Still only the first problem's 6 draws: a refused next makes no new problem.
    QCOMPARE(d.random.draws, std::size_t{6});

    // Any non-empty text counts as an answer, even one that is not a number.
    d.drill.typeSubmitted(u"x");
    QCOMPARE(d.drill.next(), session::Drill::Step::NextQuestion);
    QCOMPARE(d.drill.questionNumber(), std::int16_t{2});
}

void SessionTest::quitEndsInTheMiddleOfAQuestion()
{
    NineDrill d;
    d.answer(9);
    d.drill.pressKey(4);
    d.drill.quit();
    QVERIFY(d.drill.hasEnded());
    QCOMPARE(d.drill.questionNumber(), std::int16_t{1});
    // Submit does not clear the entry, so the next key press appends to " 9". The drill keeps its
    // boxes as they were when quit was called.
    QCOMPARE(d.drill.entry(), u" 9 4");
    QCOMPARE(d.drill.submitted(), u" 9");
    QCOMPARE(d.drill.mark(1), session::Mark::Right);
}

void SessionTest::callsAfterTheEndChangeNothing_data()
{
    QTest::addColumn<Ending>("ending");
    QTest::addColumn<Call>("call");

    const std::pair<Ending, const char*> endings[] = {
        {Ending::TenthNext, "the tenth next"},
        {Ending::QuitMidQuestion, "quitting mid-question"},
    };
    const std::pair<Call, const char*> calls[] = {
        {Call::PressDigit, "a digit key"}, {Call::PressPoint, "the point key"}, {Call::PressClear, "the clear key"},
        {Call::TypeEntry, "typing the entry"}, {Call::TypeSubmitted, "typing the answer"}, {Call::Submit, "submit"},
        {Call::Next, "next"}, {Call::NewProblem, "a new problem"}, {Call::Load, "loading"}, {Call::Quit, "quit"},
    };
    // Ten calls for each of two endings gives 20 rows, named as "<call> after <ending>".
    for (const auto& [ending, endingName] : endings)
        for (const auto& [call, callName] : calls)
            QTest::addRow("%s after %s", callName, endingName) << ending << call;
}

void SessionTest::callsAfterTheEndChangeNothing()
{
    QFETCH(Ending, ending);
    QFETCH(Call, call);
    NineDrill d;
    // Spare problems, so that a wrongly made eleventh problem shows as a change rather than a throw.
    d.random.append(scriptFor(3, 6, 4, 4, 1.5, 4));
    // Each of the ten rounds answers 9 and then calls next, so the tenth next ends the drill with
    // every question marked Right.
    if (ending == Ending::TenthNext) {
        for (int n = 1; n <= 10; ++n) {
            d.answer(9);
            d.drill.next();
        }
    } else {
        d.answer(9);
        d.drill.pressKey(4);
        d.drill.quit();
    }
    QVERIFY(d.drill.hasEnded());
    // The state is taken after the drill has ended, so only the effect of the single call under
    // test is compared.
    const auto before = stateOf(d);

    switch (call) {
    case Call::PressDigit:
        d.drill.pressKey(7);
        break;
    case Call::PressPoint:
        d.drill.pressKey(11);
        break;
    case Call::PressClear:
        d.drill.pressKey(10);
        break;
    case Call::TypeEntry:
        d.drill.typeEntry(u"12");
        break;
    case Call::TypeSubmitted:
        d.drill.typeSubmitted(u"12");
        break;
    case Call::Submit:
        d.drill.submit();
        break;
    case Call::Next:
        // An ended drill answers next with Stayed, not Ended a second time.
        QCOMPARE(d.drill.next(), session::Drill::Step::Stayed);
        break;
    case Call::NewProblem:
        d.drill.newProblem();
        break;
    case Call::Load:
        // A different clock value, so a reload that read the clock could differ from the first
        // load.
        d.drill.load(FixedClock(u"10:20:05"_s));
        break;
    case Call::Quit:
        d.drill.quit();
        break;
    }

    QVERIFY(stateOf(d) == before);
}

void SessionTest::spokenKeyNames_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("name");
    QTest::newRow("zero is its ASCII digit") << 0 << u"0"_s;
    QTest::newRow("seven is its ASCII digit") << 7 << u"7"_s;
    QTest::newRow("nine is its ASCII digit") << 9 << u"9"_s;
    QTest::newRow("clear") << 10 << u"クリア"_s;
    QTest::newRow("the point is named, not read as a dot") << 11 << u"小数点"_s;
}

// Indices 0 to 9 are the digit keys, 10 is clear and 11 is the point, the same numbers pressKey
// and keyboard::onKey use.
void SessionTest::spokenKeyNames()
{
    QFETCH(int, index);
    QFETCH(QString, name);
    QCOMPARE(session::spoken::keyName(static_cast<std::int16_t>(index)), name.toStdU16String());
}

void SessionTest::spokenBoxNamesSayTheQuantity_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("submitted");
    QTest::newRow("before the first problem") << 0 << u"答えを入力"_s << u"送った答え"_s;
    QTest::newRow("buoyant force") << 1 << u"浮力の答えを入力"_s << u"送った浮力の答え"_s;
    QTest::newRow("pressure") << 2 << u"圧力の答えを入力"_s << u"送った圧力の答え"_s;
    QTest::newRow("force from the water") << 3 << u"力の答えを入力"_s << u"送った力の答え"_s;
    QTest::newRow("volume under water") << 4 << u"体積の答えを入力"_s << u"送った体積の答え"_s;
}

// Kind 0 stands for no problem yet, and 1 to 4 are the four question kinds named in the row
// titles.
void SessionTest::spokenBoxNamesSayTheQuantity()
{
    QFETCH(int, kind);
    QFETCH(QString, entry);
    QFETCH(QString, submitted);
    QCOMPARE(session::spoken::entryName(kind), entry.toStdU16String());
    QCOMPARE(session::spoken::submittedName(kind), submitted.toStdU16String());
}

void SessionTest::spokenMarkNames_data()
{
    QTest::addColumn<int>("question");
    QTest::addColumn<session::Mark>("mark");
    QTest::addColumn<QString>("name");
    QTest::newRow("not yet answered") << 1 << session::Mark::None << u"1問目 まだ"_s;
    QTest::newRow("right") << 3 << session::Mark::Right << u"3問目 正解"_s;
    QTest::newRow("wrong, two-digit question") << 10 << session::Mark::Wrong << u"10問目 不正解"_s;
}

void SessionTest::spokenMarkNames()
{
    QFETCH(int, question);
    QFETCH(session::Mark, mark);
    QFETCH(QString, name);
    QCOMPARE(session::spoken::markName(question, mark), name.toStdU16String());
}

void SessionTest::spokenQuestion_data()
{
    QTest::addColumn<int>("question");
    QTest::addColumn<drill::Problem>("problem");
    QTest::addColumn<QString>("spoken");
    QTest::newRow("buoyant force, in gram-weight") << 1 << problemOf(3, 2, 4, 0.5, 1)
        << u"1問目。横3センチ、奥行き2センチ、高さ4センチの物体が、水面から0.5センチ出ていて、3.5センチ沈んでいます。"
           u"物体にはたらく浮力は？ 単位はグラムじゅう"_s;
    QTest::newRow("pressure, in gram-weight per square centimetre") << 10 << problemOf(1, 1, 4, 1.0, 2)
        << u"10問目。横1センチ、奥行き1センチ、高さ4センチの物体が、水面から1センチ出ていて、3センチ沈んでいます。"
           u"物体が受ける水からの圧力は？ 単位はグラムじゅう毎平方センチ"_s;
    QTest::newRow("force from the water, in gram-weight") << 5 << problemOf(6, 4, 3, 1.5, 3)
        << u"5問目。横6センチ、奥行き4センチ、高さ3センチの物体が、水面から1.5センチ出ていて、1.5センチ沈んでいます。"
           u"物体は水から受ける力は？ 単位はグラムじゅう"_s;
    QTest::newRow("volume under water, in cubic centimetres") << 2 << problemOf(3, 2, 2, 0.5, 4)
        << u"2問目。横3センチ、奥行き2センチ、高さ2センチの物体が、水面から0.5センチ出ていて、1.5センチ沈んでいます。"
           u"水中にある物体の体積は？ 単位は立方センチ"_s;
}

void SessionTest::spokenQuestion()
{
    QFETCH(int, question);
    QFETCH(drill::Problem, problem);
    QFETCH(QString, spoken);
    QCOMPARE(session::spoken::questionAnnouncement(question, problem), spoken.toStdU16String());
}

void SessionTest::spokenResultWithRunningTotal_data()
{
    // One character per question up to the one just submitted: r right, w
    // wrong, R wrong then right, W right then wrong, - answered by typing
    // into the answer box, without a mark.
    QTest::addColumn<QString>("answers");
    QTest::addColumn<QString>("spoken");
    QTest::newRow("the first right") << u"r"_s << u"1問目、正解。ここまで1問中1問正解"_s;
    QTest::newRow("the first wrong") << u"w"_s << u"1問目、不正解。ここまで1問中0問正解"_s;
    QTest::newRow("the third right after a wrong one") << u"wrr"_s << u"3問目、正解。ここまで3問中2問正解"_s;
    QTest::newRow("a wrong one keeps the total") << u"rrw"_s << u"3問目、不正解。ここまで3問中2問正解"_s;
    QTest::newRow("the last submit decides") << u"rR"_s << u"2問目、正解。ここまで2問中2問正解"_s;
    QTest::newRow("a right one put wrong leaves the total") << u"rW"_s << u"2問目、不正解。ここまで2問中1問正解"_s;
    QTest::newRow("a question passed without a mark was asked")
        << u"r-r"_s << u"3問目、正解。ここまで3問中2問正解"_s;
    QTest::newRow("the tenth gives the final score") << u"rrrrrrrwwr"_s
                                                   << u"10問目、正解。結果は10問中8問正解。次で終わります"_s;
    QTest::newRow("the tenth wrong, none right") << u"wwwwwwwwww"_s
                                                << u"10問目、不正解。結果は10問中0問正解。次で終わります"_s;
}

// Replays the answers string on a NineDrill and checks the announcement for the last question
// submitted.
void SessionTest::spokenResultWithRunningTotal()
{
    QFETCH(QString, answers);
    QFETCH(QString, spoken);
    NineDrill d;
    for (qsizetype at = 0; at < answers.size(); ++at) {
        const QChar answer = answers[at];
        // Writes straight into the answer box without submit, so the question gets no mark but
        // next can still advance.
        if (answer == u'-') {
            d.drill.typeSubmitted(u"9");
        } else {
            // An upper-case letter submits the opposite answer first, so the second submit below
            // replaces it.
            if (answer.isUpper())
                d.answer(answer == u'R' ? 8 : 9);
            // Clears the entry first. Otherwise the next keypad digit would be appended to the
            // earlier " 9" or " 8" and form a two-digit number.
            d.drill.typeEntry({});
            d.answer(answer.toLower() == u'r' ? 9 : 8);
        }
        // next is not called after the last character, so that question stays current while the
        // result is announced.
        if (at + 1 < answers.size())
            QCOMPARE(d.drill.next(), session::Drill::Step::NextQuestion);
    }
    // For "r-r" the unmarked second question still counts as asked: 3 asked, 2 right.
    QCOMPARE(session::spoken::resultAnnouncement(d.drill), spoken.toStdU16String());
}

void SessionTest::spokenEntry_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("value");      // the box's accessible value
    QTest::addColumn<QString>("announced");  // after a keypad press
    const QString smile = u"😀"_s;
    // The first value is what entryValue returns and the second what entryAnnouncement says after
    // a keypad press. Blanks are dropped from both.
    QTest::newRow("keypad blanks are left out") << u" 2. 5"_s << u"2.5"_s << u"2.5"_s;
    QTest::newRow("blanks typed by hand as well") << u"1 2"_s << u"12"_s << u"12"_s;
    QTest::newRow("empty, once cleared") << QString() << QString() << u"空欄"_s;
    QTest::newRow("only blanks") << u"  "_s << QString() << u"空欄"_s;
    QTest::newRow("a point waiting for its digit is said") << u" 2."_s << u"2."_s << u"2てん"_s;
    QTest::newRow("a point alone") << u"."_s << u"."_s << u"てん"_s;
    QTest::newRow("the text as it stands, not read as a number") << u" 1.. 5"_s << u"1..5"_s << u"1..5"_s;
    // 40 characters, the first a 1, so the last 30 are all sevens and the leading 1 is not said.
    QTest::newRow("a long entry is said by its last thirty characters")
        << QString(40, u'7').replace(0, 1, u'1') << QString(40, u'7').replace(0, 1, u'1')
        << u"末尾は"_s + QString(30, u'7');
    // 41 characters; the last 30 are 29 sevens and the point, which is said as a word.
    QTest::newRow("its end may be a waiting point") << QString(40, u'7') + u'.' << QString(40, u'7') + u'.'
                                                    << u"末尾は"_s + QString(29, u'7') + u"てん"_s;
    // Each smiley takes two UTF-16 units, so the entry is 1 + 30 + 1 = 32 units long. Thirty units
    // from the end would cut a smiley in half, so the tail drops back to 14 smileys and the 2: 29
    // units.
    QTest::newRow("a long end is not cut inside a character")
        << u"1"_s + smile.repeated(15) + u"2"_s << u"1"_s + smile.repeated(15) + u"2"_s
        << u"末尾は"_s + smile.repeated(14) + u"2"_s;
}

void SessionTest::spokenEntry()
{
    QFETCH(QString, entry);
    QFETCH(QString, value);
    QFETCH(QString, announced);
    // Both functions take the entry as a UTF-16 string, as the drill stores it.
    QCOMPARE(session::spoken::entryValue(entry.toStdU16String()), value.toStdU16String());
    QCOMPARE(session::spoken::entryAnnouncement(entry.toStdU16String()), announced.toStdU16String());
}

void SessionTest::pictureDescriptionGivesWhatThePictureShows_data()
{
    QTest::addColumn<drill::Problem>("problem");
    QTest::addColumn<QString>("description");
    QTest::newRow("half a centimetre out") << problemOf(3, 2, 2, 0.5, 1)
        << u"横3センチ、奥行き2センチ、高さ2センチの物体が、水面から0.5センチ出ています"_s;
    QTest::newRow("largest block, whole centimetre out") << problemOf(6, 4, 4, 1.0, 3)
        << u"横6センチ、奥行き4センチ、高さ4センチの物体が、水面から1センチ出ています"_s;
    QTest::newRow("one and a half out") << problemOf(1, 1, 4, 1.5, 2)
        << u"横1センチ、奥行き1センチ、高さ4センチの物体が、水面から1.5センチ出ています"_s;
}

// Unlike questionAnnouncement, the description gives only the block's size and the height above
// water, with no question number, sunk depth or question.
void SessionTest::pictureDescriptionGivesWhatThePictureShows()
{
    QFETCH(drill::Problem, problem);
    QFETCH(QString, description);
    QCOMPARE(session::spoken::pictureDescription(problem), description.toStdU16String());
}


void SessionTest::submitMarksTheEntrysValue_data()
{
    // Every problem of NineDrill expects 9.
    QTest::addColumn<QString>("entry");
    QTest::addColumn<session::Mark>("mark");
    QTest::newRow("keypad digits") << u" 9"_s << session::Mark::Right;
    QTest::newRow("typed digit") << u"9"_s << session::Mark::Right;
    QTest::newRow("a leading zero reads the same") << u"09"_s << session::Mark::Right;
    QTest::newRow("a zero fraction reads the same") << u" 9. 0"_s << session::Mark::Right;
    QTest::newRow("full-width point") << u"9．0"_s << session::Mark::Right;
    QTest::newRow("reading stops at the first letter") << u"9cm"_s << session::Mark::Right;
    QTest::newRow("a near value is wrong") << u" 9. 5"_s << session::Mark::Wrong;
    QTest::newRow("another number is wrong") << u" 1 9"_s << session::Mark::Wrong;
    QTest::newRow("an empty entry is wrong") << QString() << session::Mark::Wrong;
    QTest::newRow("letters read as 0 and are wrong") << u"abc"_s << session::Mark::Wrong;
    // Four hundred nines overflow a double, and the row expects Wrong.
    QTest::newRow("a number too large for a double is wrong") << QString(400, u'9') << session::Mark::Wrong;
}

void SessionTest::submitMarksTheEntrysValue()
{
    QFETCH(QString, entry);
    QFETCH(session::Mark, mark);
    NineDrill d;
    // typeEntry replaces the whole entry, so no keypad blank is added before the typed text.
    d.drill.typeEntry(entry.toStdU16String());
    d.drill.submit();
    QCOMPARE(d.drill.mark(1), mark);
    // The answer box keeps the text exactly as entered, whatever value was read from it for
    // marking.
    QCOMPARE(d.drill.submitted(), entry.toStdU16String());
}

void SessionTest::markTexts_data()
{
    QTest::addColumn<session::Mark>("mark");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("spoken");
    QTest::addColumn<int>("number");
    QTest::newRow("not yet answered shows nothing") << session::Mark::None << QString() << u"まだ"_s << 0;
    QTest::newRow("right shows a circle") << session::Mark::Right << u"○"_s << u"正解"_s << 1;
    QTest::newRow("wrong shows a cross") << session::Mark::Wrong << u"×"_s << u"不正解"_s << 2;
}

void SessionTest::markTexts()
{
    QFETCH(session::Mark, mark);
    QFETCH(QString, shown);
    QFETCH(QString, spoken);
    QFETCH(int, number);
    QCOMPARE(session::textsOf(mark).mark, mark);
    QCOMPARE(std::u16string(session::textsOf(mark).shown), shown.toStdU16String());
    QCOMPARE(std::u16string(session::textsOf(mark).spoken), spoken.toStdU16String());
    // Fixes the enum's numbering: None 0, Right 1, Wrong 2.
    QCOMPARE(static_cast<int>(mark), number);
}

void SessionTest::scoreCountsTheRightAnswers_data()
{
    QTest::addColumn<QString>("answers");  // one character per question: r right, w wrong
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("spoken");
    QTest::newRow("none right") << u"wwwwwwwwww"_s << u"○ 0 / 10"_s << u"10問中 0問 正解"_s;
    QTest::newRow("all right") << u"rrrrrrrrrr"_s << u"○ 10 / 10"_s << u"10問中 10問 正解"_s;
    QTest::newRow("only the tenth right") << u"wwwwwwwwwr"_s << u"○ 1 / 10"_s << u"10問中 1問 正解"_s;
    QTest::newRow("only the first right") << u"rwwwwwwwww"_s << u"○ 1 / 10"_s << u"10問中 1問 正解"_s;
    QTest::newRow("a question put right on a second try counts") << u"Rwwwwwwwww"_s << u"○ 1 / 10"_s
                                                                  << u"10問中 1問 正解"_s;
    QTest::newRow("a question put wrong on a second try does not") << u"Wrrrrrrrrr"_s << u"○ 9 / 10"_s
                                                                    << u"10問中 9問 正解"_s;
}

// Plays all ten questions and then checks both score texts on the ended drill.
void SessionTest::scoreCountsTheRightAnswers()
{
    QFETCH(QString, answers);
    QFETCH(QString, shown);
    QFETCH(QString, spoken);
    NineDrill d;
    for (const QChar answer : answers) {
        // R: wrong, then right on a second submit; W: right, then wrong.
        if (answer == u'R')
            d.answer(8);
        if (answer == u'W')
            d.answer(9);
        // Clears the entry so the keypad digit below is not appended to the first try's digit.
        d.drill.typeEntry({});
        d.answer(answer.toLower() == u'r' ? 9 : 8);
        // Called after every question, so the tenth call ends the drill, which the check below
        // requires.
        d.drill.next();
    }
    QVERIFY(d.drill.hasEnded());
    QCOMPARE(session::scoreText(d.drill), shown.toStdU16String());
    // The spoken summary takes only the right count and questionCount, so it can be checked apart
    // from the drill.
    QCOMPARE(session::spoken::scoreSummary(d.drill.rightCount(), session::Drill::questionCount),
             spoken.toStdU16String());
}

void SessionTest::keyboardRule_data()
{
    using session::keyboard::Action;
    using session::keyboard::Focus;
    using session::keyboard::Key;
    QTest::addColumn<Key>("key");
    QTest::addColumn<QChar>("typed");
    QTest::addColumn<bool>("command");
    QTest::addColumn<Focus>("focus");
    QTest::addColumn<Action>("action");
    QTest::addColumn<int>("keypadKey");
    // The keypadKey column is checked only for PressKeypad rows. Every other row holds -1 there,
    // and that value is never compared.
    QTest::newRow("a digit on a button presses its key") << Key::Character << QChar(u'7') << false << Focus::Button
                                                          << Action::PressKeypad << 7;
    // A full-width digit maps to the same keypad index as its ASCII form.
    QTest::newRow("a full-width digit elsewhere presses its key")
        << Key::Character << QChar(u'３') << false << Focus::Elsewhere << Action::PressKeypad << 3;
    // An ideographic full stop is taken as the point key, index 11.
    QTest::newRow("a point presses the point key") << Key::Character << QChar(u'。') << false << Focus::Button
                                                    << Action::PressKeypad << 11;
    QTest::newRow("a digit in the entry box is ordinary typing")
        << Key::Character << QChar(u'7') << false << Focus::Entry << Action::Ignore << -1;
    QTest::newRow("a digit in the answer box is ordinary typing")
        << Key::Character << QChar(u'7') << false << Focus::SubmittedBox << Action::Ignore << -1;
    QTest::newRow("a letter on a button is refused with a hint")
        << Key::Character << QChar(u'a') << false << Focus::Button << Action::Refuse << -1;
    QTest::newRow("a letter elsewhere is refused with a hint")
        << Key::Character << QChar(u'x') << false << Focus::Elsewhere << Action::Refuse << -1;
    QTest::newRow("a letter in the entry box is ordinary typing")
        << Key::Character << QChar(u'a') << false << Focus::Entry << Action::Ignore << -1;
    QTest::newRow("a blank is the focused button's own press")
        << Key::Character << QChar(u' ') << false << Focus::Button << Action::Ignore << -1;
    QTest::newRow("an ideographic blank likewise")
        << Key::Character << QChar(u'\u3000') << false << Focus::Button << Action::Ignore << -1;
    QTest::newRow("Backspace as a control character is no typed character")
        << Key::Character << QChar(u'\b') << false << Focus::Button << Action::Ignore << -1;
    QTest::newRow("Delete as a control character is no typed character")
        << Key::Character << QChar(u'\u007F') << false << Focus::Button << Action::Ignore << -1;
    // A held command key makes every key Ignore, whatever the character and focus.
    QTest::newRow("a letter held with a command key belongs to the platform")
        << Key::Character << QChar(u'c') << true << Focus::Button << Action::Ignore << -1;
    QTest::newRow("Escape on a button presses clear") << Key::Escape << QChar() << false << Focus::Button
                                                       << Action::PressKeypad << 10;
    QTest::newRow("Escape elsewhere presses clear") << Key::Escape << QChar() << false << Focus::Elsewhere
                                                     << Action::PressKeypad << 10;
    QTest::newRow("Escape in the entry box is ordinary editing") << Key::Escape << QChar() << false << Focus::Entry
                                                                  << Action::Ignore << -1;
    QTest::newRow("Escape in the answer box is ordinary editing")
        << Key::Escape << QChar() << false << Focus::SubmittedBox << Action::Ignore << -1;
    QTest::newRow("Return in the entry box submits") << Key::Return << QChar() << false << Focus::Entry
                                                      << Action::Submit << -1;
    QTest::newRow("Return on a button presses it") << Key::Return << QChar() << false << Focus::Button
                                                    << Action::ClickFocused << -1;
    QTest::newRow("Return in the answer box does nothing special")
        << Key::Return << QChar() << false << Focus::SubmittedBox << Action::Ignore << -1;
    QTest::newRow("a digit held with a command key belongs to the platform")
        << Key::Character << QChar(u'1') << true << Focus::Button << Action::Ignore << -1;
    QTest::newRow("Escape held with a command key belongs to the platform")
        << Key::Escape << QChar() << true << Focus::Button << Action::Ignore << -1;
    QTest::newRow("another key does nothing") << Key::Other << QChar() << false << Focus::Button << Action::Ignore
                                               << -1;
}

void SessionTest::keyboardRule()
{
    using namespace session::keyboard;
    QFETCH(Key, key);
    QFETCH(QChar, typed);
    QFETCH(bool, command);
    QFETCH(Focus, focus);
    QFETCH(Action, action);
    QFETCH(int, keypadKey);
    // onKey receives the character as its UTF-16 code unit. Non-character rows pass a null QChar,
    // which is code unit 0.
    const Outcome outcome = onKey(key, typed.unicode(), command, focus);
    QCOMPARE(outcome.action, action);
    if (action == Action::PressKeypad)
        QCOMPARE(int{outcome.keypadKey}, keypadKey);
}

QTEST_GUILESS_MAIN(SessionTest)
#include "tst_session.moc"
