/*
 * Checks the review rows a drill produces: what was asked, the last submitted answer, its mark,
 * the right answer and the working that leads to it. ScriptedDrill queues one script per problem
 * before loading the drill, so each test fixes the problems in order. It then drives the drill
 * through typed and keypad answers. Rows are read back with session::review::row by 1-based
 * question number, and shownAnswer and pictureDescription are checked on their own.
 */
#include "session/review.h"
#include "session/drill.h"
#include "session/keyboard.h"
#include "blocks.h"
#include "fixed_clock.h"
#include "scripted_random.h"

#include <QRegularExpression>
#include <QTest>

#include <tuple>
#include <vector>

using namespace Qt::StringLiterals;

class ReviewTest : public QObject
{
    Q_OBJECT

private slots:
    void rowsOfAScriptedDrill();
    void rowsFollowTheQuestionsAsked();
    void workingEndsInTheMarkedAnswerForEveryProblem();
    void shownAnswer_data();
    void shownAnswer();
    void pictureDescriptionIsShownInCentimetres();
};

namespace {

// One problem as handed to scriptFor: the block's sizes, how far it stands above water, and the
// question kind from 1 to 4.
struct ScriptedProblem
{
    int width;
    int depth;
    int height;
    double aboveWater;
    int kind;
};

// A drill whose problems are the given ones, in order.
struct ScriptedDrill
{
    // random and clock are declared before drill, so C++ constructs them first and drill is built
    // on a random that already exists.
    ScriptedRandom random;
    FixedClock clock{u"08:15:00"_s};
    session::Drill drill{random};

    explicit ScriptedDrill(const std::vector<ScriptedProblem>& problems)
    {
        for (const ScriptedProblem& p : problems)
            random.append(scriptFor(2, p.width, p.depth, p.height, p.aboveWater, p.kind));
        // The scripts must be queued before load and newProblem draw from them; after newProblem,
        // askedCount is 1.
        drill.load(clock);
        drill.newProblem();
    }

    void submitTyped(const QString& text)
    {
        drill.typeEntry(text.toStdU16String());
        drill.submit();
    }

    void submitKeys(std::initializer_list<std::int16_t> keys)
    {
        // Clearing first starts each keypad answer from an empty entry rather than from whatever
        // an earlier try left.
        drill.pressKey(session::keyboard::clearKey);
        for (const std::int16_t key : keys)
            drill.pressKey(key);
        drill.submit();
    }
};

QString q(const std::u16string& text)
{
    return QString::fromStdU16String(text);
}

}  // namespace

void ReviewTest::rowsOfAScriptedDrill()
{
    // The sunk depth is the height less the part above water. Problem 1 sinks 2 - 0.5 = 1.5, so
    // its volume is 3 * 2 * 1.5 = 9; problem 5 gives 6 * 4 * 3.5 = 84.
    ScriptedDrill d({{3, 2, 2, 0.5, 4}, {4, 3, 4, 1.5, 1}, {5, 1, 3, 1.0, 2}, {1, 1, 3, 0.5, 3},
                     {6, 4, 4, 0.5, 4}, {1, 1, 2, 0.5, 1}, {2, 2, 4, 1.0, 2}, {2, 3, 3, 0.5, 3},
                     {1, 2, 2, 0.5, 4}});
    d.submitKeys({9});  // right with the keypad
    d.drill.next();
    d.submitTyped(u"25"_s);  // wrong
    d.drill.next();
    // An empty submission is marked wrong. Text written after submitting does not change the
    // recorded answer, so row 3 still shows an empty answer.
    d.submitTyped(u""_s);  // empty; the pupil then writes into the answer box to move on
    d.drill.typeSubmitted(u"2");
    d.drill.next();
    d.submitTyped(u"3"_s);  // wrong, then right
    d.submitKeys({2, session::keyboard::pointKey, 5});
    d.drill.next();
    // A row keeps only the last submission: 84 was right, but 48 comes last, so row 5 reads 48,
    // wrong.
    d.submitTyped(u"84"_s);  // right, then wrong
    d.submitTyped(u"48"_s);
    d.drill.next();
    d.submitTyped(u"<b>1.5</b>"_s);  // markup reads as no number
    d.drill.next();
    d.submitTyped(u"３"_s);  // a full-width digit reads as 3
    d.drill.next();
    // Row 8 shows an empty answer and no mark, though 7 sits in the entry.
    d.drill.typeSubmitted(u"7");  // never submitted, so never marked
    d.drill.next();
    d.drill.quit();  // in the middle of question 9

    struct Expected
    {
        QString asked, answer;
        session::Mark mark;
        QString rightAnswer, working;
    };
    using session::Mark;
    const std::vector<Expected> expected{
        {u"水中の体積"_s, u" 9"_s, Mark::Right, u"9立方cm"_s, u"水中の体積 = 横3 × 奥行き2 × 沈んだ深さ1.5 = 9立方cm"_s},
        {u"浮力"_s, u"25"_s, Mark::Wrong, u"30ｇ重"_s, u"水中の体積30立方cm × 水の密度1g/立方cm = 30ｇ重"_s},
        {u"圧力"_s, u""_s, Mark::Wrong, u"2ｇ重/平方cm"_s, u"沈んだ深さ2cm × 水の密度1g/立方cm = 2ｇ重/平方cm"_s},
        {u"水から受ける力"_s, u" 2. 5"_s, Mark::Right, u"2.5ｇ重"_s,
         u"水中の体積2.5立方cm × 水の密度1g/立方cm = 2.5ｇ重"_s},
        {u"水中の体積"_s, u"48"_s, Mark::Wrong, u"84立方cm"_s,
         u"水中の体積 = 横6 × 奥行き4 × 沈んだ深さ3.5 = 84立方cm"_s},
        {u"浮力"_s, u"<b>1.5</b>"_s, Mark::Wrong, u"1.5ｇ重"_s, u"水中の体積1.5立方cm × 水の密度1g/立方cm = 1.5ｇ重"_s},
        {u"圧力"_s, u"３"_s, Mark::Right, u"3ｇ重/平方cm"_s, u"沈んだ深さ3cm × 水の密度1g/立方cm = 3ｇ重/平方cm"_s},
        {u"水から受ける力"_s, u""_s, Mark::None, u"15ｇ重"_s, u"水中の体積15立方cm × 水の密度1g/立方cm = 15ｇ重"_s},
        {u"水中の体積"_s, u""_s, Mark::None, u"3立方cm"_s, u"水中の体積 = 横1 × 奥行き2 × 沈んだ深さ1.5 = 3立方cm"_s},
    };
    QCOMPARE(d.drill.askedCount(), 9);
    for (int n = 1; n <= 9; ++n) {
        const session::review::Row row = session::review::row(d.drill, n);
        const Expected& e = expected[static_cast<std::size_t>(n - 1)];
        QCOMPARE(row.question, n);
        QCOMPARE(q(row.asked), e.asked);
        QCOMPARE(q(row.answer), e.answer);
        QCOMPARE(row.mark, e.mark);
        QCOMPARE(q(row.rightAnswer), e.rightAnswer);
        QCOMPARE(q(row.working), e.working);
    }
}

void ReviewTest::rowsFollowTheQuestionsAsked()
{
    ScriptedRandom unused;
    session::Drill loaded{unused};
    loaded.load(FixedClock(u"08:15:00"_s));
    QCOMPARE(loaded.askedCount(), 0);  // no problem made yet

    ScriptedDrill d(std::vector<ScriptedProblem>(10, {3, 2, 2, 0.5, 4}));

    for (int n = 1; n <= 10; ++n) {
        QCOMPARE(d.drill.askedCount(), n);
        d.submitTyped(QString::number(n));
        d.drill.next();
    }
    // Rows are numbered 1 to askedCount; asking for row 11 of ten throws std::out_of_range.
    QVERIFY(d.drill.hasEnded());
    QCOMPARE(d.drill.askedCount(), 10);
    for (int n = 1; n <= 10; ++n)
        QCOMPARE(q(session::review::row(d.drill, n).answer), QString::number(n));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, session::review::row(d.drill, 11));
}

// Every problem the generator can make: widths 1 to 6, depths 1 to 4,
// heights 2 to 4 with 0.5, 1 or 1.5 cm above water and more than half below,
// and the four questions. The working is held to the block's sizes and to the
// physics, and its result, submitted, must be marked right by the drill.
void ReviewTest::workingEndsInTheMarkedAnswerForEveryProblem()
{
    int problems = 0;
    // everyBlock yields 6 widths x 4 depths x 6 height-and-above pairs. Height 2 allows only 0.5
    // above, height 3 allows 0.5 or 1, and height 4 allows all three, since more than half must be
    // under water.
    for (const drill::Problem& block : everyBlock()) {
        const int width = block.blockWidth;
        const int depth = block.blockDepth;
        const int height = block.blockHeight;
        const double above = block.heightAboveWater;
        for (int kind = 1; kind <= 4; ++kind) {
            ScriptedDrill d({{width, depth, height, above, kind}});
            const drill::Problem& p = d.drill.problem();
            // Confirms the script produced the intended problem before its working is compared.
            QCOMPARE(std::tuple(p.blockWidth, p.blockDepth, p.blockHeight, p.heightAboveWater, p.questionKind),
                     std::tuple(width, depth, height, above, kind));
            const double sunk = height - above;
            const double volume = width * depth * sunk;
            const QString v = QString::number(volume);
            const QString s = QString::number(sunk);
            QString working;
            QString result;
            // Kinds 1 and 3 share the same working and answer; only the wording asked differs.
            switch (kind) {
            case 1:
            case 3:
                // Archimedes: the weight of the water pushed aside, 1 g per cubic cm.
                working = u"水中の体積%1立方cm × 水の密度1g/立方cm = %1ｇ重"_s.arg(v);
                result = v + u"ｇ重"_s;
                break;
            case 2:
                // The weight of the water column above each square cm of the bottom face.
                working = u"沈んだ深さ%1cm × 水の密度1g/立方cm = %1ｇ重/平方cm"_s.arg(s);
                result = s + u"ｇ重/平方cm"_s;
                break;
            case 4:
                working = u"水中の体積 = 横%1 × 奥行き%2 × 沈んだ深さ%3 = %4立方cm"_s.arg(width).arg(depth).arg(s, v);
                result = v + u"立方cm"_s;
                break;
            }
            const session::review::Row row = session::review::row(d.drill, 1);
            QCOMPARE(q(row.working), working);
            QCOMPARE(q(row.rightAnswer), result);
            QVERIFY(row.working.ends_with(u" = " + row.rightAnswer));

            // The number before the unit is what the drill marks right.
            const QString number = result.section(QRegularExpression(u"[^0-9.]"_s), 0, 0);
            d.submitTyped(number);
            QCOMPARE(d.drill.mark(1), session::Mark::Right);
            // A second submission half a unit off must turn the same question's mark to wrong, so
            // mark follows the latest try.
            d.submitTyped(QString::number(number.toDouble() + 0.5));
            QCOMPARE(d.drill.mark(1), session::Mark::Wrong);
            ++problems;
        }
    }
    // 6 * 4 * 6 * 4 = 576 problems in all.
    QCOMPARE(problems, 6 * 4 * 6 * 4);
}

void ReviewTest::shownAnswer_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    const QString thirty = QString(30, u'7');
    QTest::newRow("an empty answer stays empty") << u""_s << u""_s;
    QTest::newRow("markup stays characters") << u"<b>9</b>&amp;"_s << u"<b>9</b>&amp;"_s;
    QTest::newRow("keypad blanks stay") << u" 1. 5"_s << u" 1. 5"_s;
    QTest::newRow("thirty characters are shown whole") << thirty << thirty;
    // Thirty characters are kept; beyond that, an ellipsis and the full length in characters
    // follow.
    QTest::newRow("the thirty-first cuts and gives the length") << thirty + u"8"_s << thirty + u"…（31文字）"_s;
    // Characters are code points: 29 letters and two emoji make 31. The first emoji is kept whole
    // and the second is cut, never split between its surrogates.
    QTest::newRow("an emoji counts once and is shown whole")
        << QString(29, u'a') + u"👍👍"_s << QString(29, u'a') + u"👍…（31文字）"_s;
    QTest::newRow("thirty emoji are shown whole") << u"😀"_s.repeated(30) << u"😀"_s.repeated(30);
    // An unpaired low surrogate still counts as one character, giving 31.
    QTest::newRow("a lone half of a pair counts as a character")
        << QString(30, u'b') + QChar(0xDC00) << QString(30, u'b') + u"…（31文字）"_s;
    // The length is grouped in threes with commas; 999 needs none.
    QTest::newRow("a million digits give their length in groups")
        << QString(1'000'000, u'9') << QString(30, u'9') + u"…（1,000,000文字）"_s;
    QTest::newRow("a thousand") << QString(1000, u'x') << QString(30, u'x') + u"…（1,000文字）"_s;
    QTest::newRow("nine hundred and ninety-nine") << QString(999, u'x') << QString(30, u'x') + u"…（999文字）"_s;
}

void ReviewTest::shownAnswer()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QCOMPARE(q(session::review::shownAnswer(typed.toStdU16String())), shown);
}

// Shown under the picture, so written as the window writes lengths; a screen
// reader hears the same sentence in words from session::spoken.
void ReviewTest::pictureDescriptionIsShownInCentimetres()
{
    const drill::Problem problem = problemOf(6, 4, 3, 1.5, 1);
    QCOMPARE(q(session::review::pictureDescription(problem)),
             u"横6cm、奥行き4cm、高さ3cmの物体が、水面から1.5cm出ています"_s);
}

QTEST_GUILESS_MAIN(ReviewTest)
#include "tst_review.moc"
