/*
 * Tests the problem generator, the Japanese prompts and the on-screen keypad. ScriptedRandom
 * supplies fixed values in draw order: water, width and depth, then one pair per height pass, then
 * the question kind. Its draw count shows that no value is skipped or used twice. CountingRandom,
 * with a fixed seed, drives a million problems to check each pick's share against exact fractions.
 * The prompt and keypad tests are table-driven calls with no random input.
 */
#include "drill/generator.h"
#include "drill/keypad.h"
#include "drill/problem.h"
#include "drill/prompts.h"
#include "runtime/random.h"
#include "scripted_random.h"

#include <QTest>

#include <cmath>
#include <map>
#include <set>
#include <tuple>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// Largest float below 1, used to reach the top of each scaled range.
float justBelowOne()
{
    return std::nextafter(1.0f, 0.0f);
}

// r values that pick blockHeight and the k for a wanted heightAboveWater.
std::vector<float> heightPass(int height, double heightAboveWater)
{
    // Builds a full script with the other picks fixed, then keeps only entries 3 and 4: the two
    // draws that make one height pass.
    const auto script = scriptFor(1, 1, 1, height, heightAboveWater, 1);
    return {script[3], script[4]};
}

// Pairs of blockHeight and heightAboveWater, one per pass of the height pick.
using Passes = std::vector<std::pair<int, double>>;

}  // namespace

class DrillTest : public QObject
{
    Q_OBJECT

private slots:
    void nearestEvenRoundsHalvesToEven_data();
    void nearestEvenRoundsHalvesToEven();
    void picksFromScriptedValues_data();
    void picksFromScriptedValues();
    void heightPassesAreRejectedUntilMoreThanHalfIsUnderWater_data();
    void heightPassesAreRejectedUntilMoreThanHalfIsUnderWater();
    void expectedAnswerDependsOnTheQuestion_data();
    void expectedAnswerDependsOnTheQuestion();
    void distributionOfAMillionProblems();

    void statusLine_data();
    void statusLine();

    void questionTextsOfEachKind_data();
    void questionTextsOfEachKind();

    void keypadPresses_data();
    void keypadPresses();
    void typedCharactersForKeypadKeys_data();
    void typedCharactersForKeypadKeys();
};

void DrillTest::nearestEvenRoundsHalvesToEven_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<int>("nearest");
    // Halves go to the even neighbour: 22.5 becomes 22 and 7.5 becomes 8, while values off the
    // half round normally.
    QTest::newRow("half goes down to even") << 22.5 << 22;
    QTest::newRow("half goes up to even") << 7.5 << 8;
    QTest::newRow("below half goes down") << 7.49 << 7;
    QTest::newRow("above half goes up") << 22.51 << 23;
    QTest::newRow("whole stays") << 15.0 << 15;
    QTest::newRow("zero") << 0.0 << 0;
}

void DrillTest::nearestEvenRoundsHalvesToEven()
{
    QFETCH(double, x);
    QFETCH(int, nearest);
    QCOMPARE(drill::nearestEven(x), nearest);
}

void DrillTest::picksFromScriptedValues_data()
{
    QTest::addColumn<std::vector<float>>("script");
    QTest::addColumn<int>("waterLevel");
    QTest::addColumn<int>("blockWidth");
    QTest::addColumn<int>("blockDepth");
    QTest::addColumn<int>("questionKind");

    // A height of 3 with 1.0 above water passes on the first try, so every row here uses exactly
    // six draws.
    const auto accepted = heightPass(3, 1.0);
    const auto with = [&](float water, float width, float depth, float kind) {
        return std::vector<float>{water, width, depth, accepted[0], accepted[1], kind};
    };
    QTest::newRow("zero picks the first of each") << with(0, 0, 0, 0) << 1 << 1 << 1 << 1;
    // The expected levels fit the rounded value taken modulo 3, plus one: 22 gives 2, 8 gives 3,
    // and 15 or 30 gives 1.
    QTest::newRow("water 0.75 is 22.5, which goes to 22") << with(0.75f, 0, 0, 0) << 2 << 1 << 1 << 1;
    QTest::newRow("water 0.25 is 7.5, which goes to 8") << with(0.25f, 0, 0, 0) << 3 << 1 << 1 << 1;
    QTest::newRow("water 0.5 is 15") << with(0.5f, 0, 0, 0) << 1 << 1 << 1 << 1;
    // Kind 0.5 is scaled by 99 to 49.5, which rounds to 50, the even neighbour, and gives kind 3;
    // with 99 rounded values, kinds 1 and 4 get 49 of every 198 draws and kinds 2 and 3 get 50.
    QTest::newRow("kind 0.5 is 49.5, which goes to 50") << with(0, 0, 0, 0.5f) << 1 << 1 << 1 << 3;
    const float top = justBelowOne();
    // Water rounds to 30, which gives level 1, and the kind rounds to 99, which gives 4. Width and
    // depth take floor 98, which fits 98 mod 6 plus one giving 3 and 98 mod 4 plus one giving 3.
    QTest::newRow("just below one: nearest 30 and 99, floor 98") << with(top, top, top, top) << 1 << 3 << 3 << 4;
    // The .99 margin keeps the float product below the next whole number: 5.99 floors to 5, which
    // gives width 6, and 3.99 floors to 3, which gives depth 4.
    QTest::newRow("width and depth take the floor") << with(0, 5.99f / 99, 3.99f / 99, 0) << 1 << 6 << 4 << 1;
}

void DrillTest::picksFromScriptedValues()
{
    QFETCH(std::vector<float>, script);
    QFETCH(int, waterLevel);
    QFETCH(int, blockWidth);
    QFETCH(int, blockDepth);
    QFETCH(int, questionKind);
    ScriptedRandom random;
    random.append(script);

    const drill::Problem problem = drill::makeProblem(random);

    QCOMPARE(problem.waterLevel, waterLevel);
    QCOMPARE(problem.blockWidth, blockWidth);
    QCOMPARE(problem.blockDepth, blockDepth);
    QCOMPARE(problem.questionKind, questionKind);
    // Equal counts show that the generator used every scripted value and no more.
    QCOMPARE(random.draws, script.size());
}

void DrillTest::heightPassesAreRejectedUntilMoreThanHalfIsUnderWater_data()
{
    QTest::addColumn<Passes>("passes");
    QTest::newRow("accepted at once") << Passes{{3, 1.0}};
    // A pass is kept only while less than half the height is above water: 1 with 0.5 is exactly
    // half and is rejected, while 2 with 0.5 is kept.
    QTest::newRow("height 1 never passes") << Passes{{1, 0.5}, {1, 1.0}, {2, 0.5}};
    QTest::newRow("exactly half above water is rejected") << Passes{{2, 1.0}, {4, 2.0}, {4, 1.5}};
    QTest::newRow("all of it above water is rejected") << Passes{{3, 3.0}, {2, 2.0}, {3, 0.5}};
    QTest::newRow("1.5 of 3 is rejected") << Passes{{3, 1.5}, {4, 0.5}};
    QTest::newRow("many passes") << Passes{{1, 0.5}, {1, 0.5}, {1, 0.5}, {1, 0.5}, {1, 0.5}, {1, 0.5}, {4, 1.0}};
}

void DrillTest::heightPassesAreRejectedUntilMoreThanHalfIsUnderWater()
{
    QFETCH(Passes, passes);
    // The three zeros fill water, width and depth; then come the passes, and the final zero is the
    // question kind.
    ScriptedRandom random{0.0f, 0.0f, 0.0f};
    for (const auto& [height, above] : passes)
        random.append(heightPass(height, above));
    random.append({0.0f});

    const drill::Problem problem = drill::makeProblem(random);

    QCOMPARE(problem.blockHeight, passes.back().first);
    QCOMPARE(problem.heightAboveWater, passes.back().second);
    // Four single draws plus two for each pass, counting the rejected passes too.
    QCOMPARE(random.draws, 4 + 2 * passes.size());
}

void DrillTest::expectedAnswerDependsOnTheQuestion_data()
{
    QTest::addColumn<std::vector<float>>("script");
    QTest::addColumn<double>("expected");

    // A block 3 x 2 cm across sunk 2.5 cm: 15 cubic cm under water.
    QTest::newRow("buoyant force expects the volume") << scriptFor(2, 3, 2, 3, 0.5, 1) << 15.0;
    // Kind 2 expects the sunk depth alone: a height of 3 minus 0.5 above water is 2.5.
    QTest::newRow("pressure expects the sunk depth") << scriptFor(2, 3, 2, 3, 0.5, 2) << 2.5;
    QTest::newRow("force from the water expects the volume") << scriptFor(2, 3, 2, 3, 0.5, 3) << 15.0;
    QTest::newRow("volume expects the volume") << scriptFor(2, 3, 2, 3, 0.5, 4) << 15.0;
    QTest::newRow("smallest volume") << scriptFor(1, 1, 1, 2, 0.5, 4) << 1.5;
    // Width 6, depth 4 and height 4 with 0.5 above water give 6 × 4 × 3.5 = 84, the largest
    // volume.
    QTest::newRow("largest volume") << scriptFor(3, 6, 4, 4, 0.5, 1) << 84.0;
    QTest::newRow("pressure ignores the base area") << scriptFor(3, 6, 4, 4, 1.0, 2) << 3.0;
}

void DrillTest::expectedAnswerDependsOnTheQuestion()
{
    QFETCH(std::vector<float>, script);
    QFETCH(double, expected);
    ScriptedRandom random;
    random.append(script);
    QCOMPARE(drill::makeProblem(random).expectedAnswer, expected);
}

namespace {

// Checks that count out of total is within five standard errors of share.
bool nearShare(long count, long total, double share)
{
    // With a million problems and a share of 1/3, the standard error is about 0.00047, so the
    // count may be off by about 0.0024.
    const double observed = static_cast<double>(count) / total;
    const double standardError = std::sqrt(share * (1 - share) / total);
    if (std::abs(observed - share) <= 5 * standardError)
        return true;
    qWarning("share %.5f, expected %.5f (standard error %.5f)", observed, share, standardError);
    return false;
}

}  // namespace

void DrillTest::distributionOfAMillionProblems()
{
    constexpr long total = 1'000'000;
    CountingRandom random;
    // A fixed seed makes the million problems the same on every run, so a failure can be repeated.
    random.RandomSeed(20261213);

    std::map<int, long> waterLevels, widths, depths, kinds;
    std::map<std::pair<int, double>, long> heights;
    std::set<double> volumes;
    for (long n = 0; n < total; ++n) {
        const drill::Problem p = drill::makeProblem(random);
        ++waterLevels[p.waterLevel];
        ++widths[p.blockWidth];
        ++depths[p.blockDepth];
        ++kinds[p.questionKind];
        ++heights[{p.blockHeight, p.heightAboveWater}];
        volumes.insert(p.blockWidth * p.blockDepth * p.sunkDepth());
    }

    for (int level = 1; level <= 3; ++level)
        QVERIFY(nearShare(waterLevels[level], total, 1.0 / 3));
    for (int width = 1; width <= 6; ++width)
        QVERIFY(nearShare(widths[width], total, (width <= 3 ? 17 : 16) / 99.0));
    for (int depth = 1; depth <= 4; ++depth)
        QVERIFY(nearShare(depths[depth], total, (depth <= 3 ? 25 : 24) / 99.0));
    for (int kind = 1; kind <= 4; ++kind)
        QVERIFY(nearShare(kinds[kind], total, (kind == 1 || kind == 4 ? 49 : 50) / 198.0));

    // Each pass has 99 × 99 = 9801 equally likely outcomes. These weights count the accepted ones
    // and sum to 2411, the denominator used below.
    const std::map<std::pair<int, double>, int> weights{
        {{2, 0.5}, 625}, {{3, 0.5}, 425}, {{3, 1.0}, 425}, {{4, 0.5}, 312}, {{4, 1.0}, 312}, {{4, 1.5}, 312},
    };
    // Exactly six height pairs can be accepted, so any other pair would add a key to the map and
    // fail here.
    QCOMPARE(heights.size(), weights.size());
    for (const auto& [pair, weight] : weights)
        QVERIFY(nearShare(heights[pair], total, weight / 2411.0));

    // A pass is accepted with probability 2411/9801, so a problem takes 4 + 2 x 9801/2411 draws on average.
    const double drawsPerProblem = static_cast<double>(random.draws) / total;
    // The expected mean is about 12.13 draws per problem.
    QVERIFY2(std::abs(drawsPerProblem - (4 + 2 * 9801.0 / 2411)) < 0.02, qPrintable(QString::number(drawsPerProblem)));

    // There are 120 combinations of width, depth and sunk depth, but many give the same product,
    // so fewer distinct volumes remain.
    std::set<double> possibleVolumes;
    for (int width = 1; width <= 6; ++width)
        for (int depth = 1; depth <= 4; ++depth)
            for (const double sunk : {1.5, 2.0, 2.5, 3.0, 3.5})
                possibleVolumes.insert(width * depth * sunk);
    QCOMPARE(volumes, possibleVolumes);
    // 49 distinct volumes, from 1 × 1 × 1.5 = 1.5 up to 6 × 4 × 3.5 = 84.
    QCOMPARE(volumes.size(), std::size_t{49});
    QCOMPARE(*volumes.begin(), 1.5);
    QCOMPARE(*volumes.rbegin(), 84.0);
}

void DrillTest::statusLine_data()
{
    QTest::addColumn<double>("sunkDepth");
    QTest::addColumn<QString>("line");
    QTest::newRow("half a centimetre prints one decimal") << 1.5 << u"物体は 1.5ｃｍ沈んでいます"_s;
    // A whole number is printed without a decimal point, while the half values keep one decimal.
    QTest::newRow("whole centimetres print no point") << 2.0 << u"物体は 2ｃｍ沈んでいます"_s;
    QTest::newRow("2.5") << 2.5 << u"物体は 2.5ｃｍ沈んでいます"_s;
    QTest::newRow("3") << 3.0 << u"物体は 3ｃｍ沈んでいます"_s;
    QTest::newRow("3.5") << 3.5 << u"物体は 3.5ｃｍ沈んでいます"_s;
}

void DrillTest::statusLine()
{
    QFETCH(double, sunkDepth);
    QFETCH(QString, line);
    QCOMPARE(drill::statusLine(sunkDepth), line.toStdU16String());
}


void DrillTest::questionTextsOfEachKind_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("unit");
    QTest::newRow("buoyant force in gram-weight") << 1 << u"物体にはたらく浮力は？"_s << u"浮力は"_s << u"ｇ重"_s;
    QTest::newRow("pressure per square centimetre") << 2 << u"物体が受ける水からの圧力は？"_s << u"圧力は"_s
                                                    << u"ｇ重/平方cm"_s;
    QTest::newRow("force from the water in gram-weight") << 3 << u"物体は水から受ける力は？"_s << u"力は"_s << u"ｇ重"_s;
    QTest::newRow("volume in cubic centimetres") << 4 << u"水中にある物体の体積は？"_s << u"体積は"_s << u"立方cm"_s;
    // Any kind outside 1 to 4 yields three empty texts.
    QTest::newRow("no kind asks nothing") << 0 << QString() << QString() << QString();
}

void DrillTest::questionTextsOfEachKind()
{
    QFETCH(int, kind);
    QFETCH(QString, question);
    QFETCH(QString, caption);
    QFETCH(QString, unit);
    const drill::QuestionTexts texts = drill::questionTexts(kind);
    QCOMPARE(texts.question, question.toStdU16String());
    QCOMPARE(texts.caption, caption.toStdU16String());
    QCOMPARE(texts.unit, unit.toStdU16String());
}

void DrillTest::keypadPresses_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QString>("after");
    // A digit appends a blank and then the digit; key 11 appends a point with no blank, and key 10
    // clears the entry.
    QTest::newRow("a digit appends a blank and the digit") << QString() << QList<int>{1, 2} << u" 1 2"_s;
    QTest::newRow("zero is a digit like the others") << QString() << QList<int>{0} << u" 0"_s;
    QTest::newRow("the point appends a bare point") << QString() << QList<int>{2, 11, 5} << u" 2. 5"_s;
    QTest::newRow("a second point is kept as pressed") << u" 1."_s << QList<int>{11} << u" 1.."_s;
    QTest::newRow("clear empties the entry") << u" 9 9"_s << QList<int>{10} << QString();
    QTest::newRow("clear then digits start afresh") << u"abc"_s << QList<int>{10, 7} << u" 7"_s;
    QTest::newRow("typed text stays and is appended to") << u"ab"_s << QList<int>{3} << u"ab 3"_s;
    // Indices outside 0 to 11 leave the entry unchanged; 32767 still fits in the int16 that press
    // takes.
    QTest::newRow("an index outside the keypad does nothing") << u" 4"_s << QList<int>{12, -1, 32767} << u" 4"_s;
}

void DrillTest::keypadPresses()
{
    QFETCH(QString, before);
    QFETCH(QList<int>, keys);
    QFETCH(QString, after);
    std::u16string entry = before.toStdU16String();
    for (const int key : keys)
        drill::keypad::press(entry, static_cast<std::int16_t>(key));
    QCOMPARE(entry, after.toStdU16String());
}

void DrillTest::typedCharactersForKeypadKeys_data()
{
    QTest::addColumn<QChar>("typed");
    QTest::addColumn<int>("key");  // -1: no key
    QTest::newRow("ASCII 0") << QChar(u'0') << 0;
    QTest::newRow("ASCII 9") << QChar(u'9') << 9;
    QTest::newRow("full-width 0") << QChar(u'０') << 0;
    QTest::newRow("full-width 7") << QChar(u'７') << 7;
    QTest::newRow("ASCII point") << QChar(u'.') << 11;
    QTest::newRow("full-width point") << QChar(u'．') << 11;
    QTest::newRow("ideographic full stop") << QChar(u'。') << 11;
    QTest::newRow("katakana middle dot, the keypad's own caption") << QChar(u'・') << 11;
    QTest::newRow("a letter is no key") << QChar(u'a') << -1;
    QTest::newRow("a comma is no key") << QChar(u',') << -1;
    // The characters on either side of the ASCII and full-width digit ranges check that each range
    // ends exactly at 0 and 9.
    QTest::newRow("the character before 0 is no key") << QChar(u'/') << -1;
    QTest::newRow("the character after full-width 9 is no key") << QChar(u'\uFF1A') << -1;
}

void DrillTest::typedCharactersForKeypadKeys()
{
    QFETCH(QChar, typed);
    QFETCH(int, key);
    // An empty optional maps to -1, so it can be compared with the row's key column.
    const std::optional<std::int16_t> found = drill::keypad::keyForCharacter(typed.unicode());
    QCOMPARE(found.has_value() ? int{*found} : -1, key);
}

// Nothing here builds a widget, so the test runs without a display.
QTEST_GUILESS_MAIN(DrillTest)
#include "tst_drill.moc"
