#include "drill/drill.h"
#include "drill/problem.h"
#include "drill/prompts.h"
#include "drill/spoken.h"
#include "fixed_clock.h"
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

float justBelowOne()
{
    return std::nextafter(1.0f, 0.0f);
}

// r values that pick blockHeight and the k for a wanted heightAboveWater.
std::vector<float> heightPass(int height, double heightAboveWater)
{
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
    void pictureDescriptionGivesWhatThePictureShows_data();
    void pictureDescriptionGivesWhatThePictureShows();
};

void DrillTest::nearestEvenRoundsHalvesToEven_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<int>("nearest");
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

    const auto accepted = heightPass(3, 1.0);
    const auto with = [&](float water, float width, float depth, float kind) {
        return std::vector<float>{water, width, depth, accepted[0], accepted[1], kind};
    };
    QTest::newRow("zero picks the first of each") << with(0, 0, 0, 0) << 1 << 1 << 1 << 1;
    QTest::newRow("water 0.75 is 22.5, which goes to 22") << with(0.75f, 0, 0, 0) << 2 << 1 << 1 << 1;
    QTest::newRow("water 0.25 is 7.5, which goes to 8") << with(0.25f, 0, 0, 0) << 3 << 1 << 1 << 1;
    QTest::newRow("water 0.5 is 15") << with(0.5f, 0, 0, 0) << 1 << 1 << 1 << 1;
    QTest::newRow("kind 0.5 is 49.5, which goes to 50") << with(0, 0, 0, 0.5f) << 1 << 1 << 1 << 3;
    const float top = justBelowOne();
    QTest::newRow("just below one: nearest 30 and 99, floor 98") << with(top, top, top, top) << 1 << 3 << 3 << 4;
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
    QCOMPARE(random.draws, script.size());
}

void DrillTest::heightPassesAreRejectedUntilMoreThanHalfIsUnderWater_data()
{
    QTest::addColumn<Passes>("passes");
    QTest::newRow("accepted at once") << Passes{{3, 1.0}};
    QTest::newRow("height 1 never passes") << Passes{{1, 0.5}, {1, 1.0}, {2, 0.5}};
    QTest::newRow("exactly half above water is rejected") << Passes{{2, 1.0}, {4, 2.0}, {4, 1.5}};
    QTest::newRow("all of it above water is rejected") << Passes{{3, 3.0}, {2, 2.0}, {3, 0.5}};
    QTest::newRow("1.5 of 3 is rejected") << Passes{{3, 1.5}, {4, 0.5}};
    QTest::newRow("many passes") << Passes{{1, 0.5}, {1, 0.5}, {1, 0.5}, {1, 0.5}, {1, 0.5}, {1, 0.5}, {4, 1.0}};
}

void DrillTest::heightPassesAreRejectedUntilMoreThanHalfIsUnderWater()
{
    QFETCH(Passes, passes);
    ScriptedRandom random{0.0f, 0.0f, 0.0f};
    for (const auto& [height, above] : passes)
        random.append(heightPass(height, above));
    random.append({0.0f});

    const drill::Problem problem = drill::makeProblem(random);

    QCOMPARE(problem.blockHeight, passes.back().first);
    QCOMPARE(problem.heightAboveWater, passes.back().second);
    QCOMPARE(random.draws, 4 + 2 * passes.size());
}

void DrillTest::expectedAnswerDependsOnTheQuestion_data()
{
    QTest::addColumn<std::vector<float>>("script");
    QTest::addColumn<double>("expected");

    // A block 3 x 2 cm across sunk 2.5 cm: 15 cubic cm under water.
    QTest::newRow("buoyant force expects the volume") << scriptFor(2, 3, 2, 3, 0.5, 1) << 15.0;
    QTest::newRow("pressure expects the sunk depth") << scriptFor(2, 3, 2, 3, 0.5, 2) << 2.5;
    QTest::newRow("force from the water expects the volume") << scriptFor(2, 3, 2, 3, 0.5, 3) << 15.0;
    QTest::newRow("volume expects the volume") << scriptFor(2, 3, 2, 3, 0.5, 4) << 15.0;
    QTest::newRow("smallest volume") << scriptFor(1, 1, 1, 2, 0.5, 4) << 1.5;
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

    const std::map<std::pair<int, double>, int> weights{
        {{2, 0.5}, 625}, {{3, 0.5}, 425}, {{3, 1.0}, 425}, {{4, 0.5}, 312}, {{4, 1.0}, 312}, {{4, 1.5}, 312},
    };
    QCOMPARE(heights.size(), weights.size());
    for (const auto& [pair, weight] : weights)
        QVERIFY(nearShare(heights[pair], total, weight / 2411.0));

    // A pass is accepted with probability 2411/9801, so a problem takes 4 + 2 x 9801/2411 draws on average.
    const double drawsPerProblem = static_cast<double>(random.draws) / total;
    QVERIFY2(std::abs(drawsPerProblem - (4 + 2 * 9801.0 / 2411)) < 0.02, qPrintable(QString::number(drawsPerProblem)));

    std::set<double> possibleVolumes;
    for (int width = 1; width <= 6; ++width)
        for (int depth = 1; depth <= 4; ++depth)
            for (const double sunk : {1.5, 2.0, 2.5, 3.0, 3.5})
                possibleVolumes.insert(width * depth * sunk);
    QCOMPARE(volumes, possibleVolumes);
    QCOMPARE(volumes.size(), std::size_t{49});
    QCOMPARE(*volumes.begin(), 1.5);
    QCOMPARE(*volumes.rbegin(), 84.0);
}

void DrillTest::statusLine_data()
{
    QTest::addColumn<double>("sunkDepth");
    QTest::addColumn<QString>("line");
    QTest::newRow("half a centimetre prints one decimal") << 1.5 << u"物体は 1.5ｃｍ沈んでいます"_s;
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

namespace {

// Every problem of this drill expects 9: a block 3 x 2 cm across sunk 1.5 cm.
struct NineDrill
{
    ScriptedRandom random;
    FixedClock clock{u"10:20:37"_s};
    drill::Drill drill{random};

    NineDrill()
    {
        for (int n = 1; n <= drill::Drill::questionCount; ++n)
            random.append(scriptFor(1, 3, 2, 2, 0.5, 1));
        drill.load(clock);
        drill.newProblem();
    }

    void answer(std::int16_t digit)
    {
        drill.pressKey(digit);
        drill.submit();
    }
};

// Everything a call could change, the random sequence included.
auto stateOf(const NineDrill& d)
{
    std::vector<drill::Mark> marks;
    for (int n = 1; n <= drill::Drill::questionCount; ++n)
        marks.push_back(d.drill.mark(n));
    const drill::Problem& p = d.drill.problem();
    return std::make_tuple(d.drill.hasEnded(), d.drill.questionNumber(), d.drill.entry(), d.drill.submitted(), marks,
                           std::make_tuple(p.waterLevel, p.blockWidth, p.blockDepth, p.blockHeight,
                                           p.heightAboveWater, p.questionKind),
                           d.drill.picture().operations(), d.random.draws, d.random.seeds);
}

enum class Ending { TenthNext, QuitMidQuestion };
enum class Call { PressDigit, PressPoint, PressClear, TypeEntry, TypeSubmitted, Submit, Next, NewProblem, Load, Quit };

}  // namespace

void DrillTest::tenAnsweredQuestionsEndTheDrill()
{
    NineDrill d;
    for (std::int16_t n = 1; n <= 10; ++n) {
        QCOMPARE(d.drill.questionNumber(), n);
        d.answer(n % 2 == 0 ? 9 : 8);
        QCOMPARE(d.drill.mark(n), n % 2 == 0 ? drill::Mark::Right : drill::Mark::Wrong);
        QCOMPARE(d.drill.next(), n < 10 ? drill::Drill::Step::NextQuestion : drill::Drill::Step::Ended);
        QVERIFY(d.drill.entry().empty());
        QVERIFY(d.drill.submitted().empty());
    }
    QVERIFY(d.drill.hasEnded());
    QCOMPARE(d.drill.questionNumber(), std::int16_t{10});
    QCOMPARE(d.random.draws, std::size_t{10 * 6});  // ten problems, no eleventh
    for (int n = 1; n <= 10; ++n)
        QCOMPARE(d.drill.mark(n), n % 2 == 0 ? drill::Mark::Right : drill::Mark::Wrong);
}

void DrillTest::nextWaitsForASubmittedAnswer()
{
    NineDrill d;
    d.drill.pressKey(9);
    QCOMPARE(d.drill.next(), drill::Drill::Step::Stayed);
    QCOMPARE(d.drill.entry(), u" 9");

    // An answer box emptied by hand counts as no answer.
    d.drill.submit();
    d.drill.typeSubmitted(u"");
    QCOMPARE(d.drill.next(), drill::Drill::Step::Stayed);
    QCOMPARE(d.drill.questionNumber(), std::int16_t{1});
    QCOMPARE(d.random.draws, std::size_t{6});

    d.drill.typeSubmitted(u"x");
    QCOMPARE(d.drill.next(), drill::Drill::Step::NextQuestion);
    QCOMPARE(d.drill.questionNumber(), std::int16_t{2});
}

void DrillTest::quitEndsInTheMiddleOfAQuestion()
{
    NineDrill d;
    d.answer(9);
    d.drill.pressKey(4);
    d.drill.quit();
    QVERIFY(d.drill.hasEnded());
    QCOMPARE(d.drill.questionNumber(), std::int16_t{1});
    QCOMPARE(d.drill.entry(), u" 9 4");
    QCOMPARE(d.drill.submitted(), u" 9");
    QCOMPARE(d.drill.mark(1), drill::Mark::Right);
}

void DrillTest::callsAfterTheEndChangeNothing_data()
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
    for (const auto& [ending, endingName] : endings)
        for (const auto& [call, callName] : calls)
            QTest::addRow("%s after %s", callName, endingName) << ending << call;
}

void DrillTest::callsAfterTheEndChangeNothing()
{
    QFETCH(Ending, ending);
    QFETCH(Call, call);
    NineDrill d;
    // Spare problems, so that a wrongly made eleventh problem shows as a change rather than a throw.
    d.random.append(scriptFor(3, 6, 4, 4, 1.5, 4));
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
        QCOMPARE(d.drill.next(), drill::Drill::Step::Stayed);
        break;
    case Call::NewProblem:
        d.drill.newProblem();
        break;
    case Call::Load:
        d.drill.load(FixedClock(u"10:20:05"_s));
        break;
    case Call::Quit:
        d.drill.quit();
        break;
    }

    QVERIFY(stateOf(d) == before);
}

void DrillTest::spokenKeyNames_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("name");
    QTest::newRow("zero is its ASCII digit") << 0 << u"0"_s;
    QTest::newRow("seven is its ASCII digit") << 7 << u"7"_s;
    QTest::newRow("nine is its ASCII digit") << 9 << u"9"_s;
    QTest::newRow("clear") << 10 << u"クリア"_s;
    QTest::newRow("the point is named, not read as a dot") << 11 << u"小数点"_s;
}

void DrillTest::spokenKeyNames()
{
    QFETCH(int, index);
    QFETCH(QString, name);
    QCOMPARE(drill::spoken::keyName(static_cast<std::int16_t>(index)), name.toStdU16String());
}

void DrillTest::spokenBoxNamesSayTheQuantity_data()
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

void DrillTest::spokenBoxNamesSayTheQuantity()
{
    QFETCH(int, kind);
    QFETCH(QString, entry);
    QFETCH(QString, submitted);
    QCOMPARE(drill::spoken::entryName(kind), entry.toStdU16String());
    QCOMPARE(drill::spoken::submittedName(kind), submitted.toStdU16String());
}

void DrillTest::spokenMarkNames_data()
{
    QTest::addColumn<int>("question");
    QTest::addColumn<drill::Mark>("mark");
    QTest::addColumn<QString>("name");
    QTest::newRow("not yet answered") << 1 << drill::Mark::None << u"1問目 まだ"_s;
    QTest::newRow("right") << 3 << drill::Mark::Right << u"3問目 正解"_s;
    QTest::newRow("wrong, two-digit question") << 10 << drill::Mark::Wrong << u"10問目 不正解"_s;
}

void DrillTest::spokenMarkNames()
{
    QFETCH(int, question);
    QFETCH(drill::Mark, mark);
    QFETCH(QString, name);
    QCOMPARE(drill::spoken::markName(question, mark), name.toStdU16String());
}

namespace {

drill::Problem problemOf(int width, int depth, int height, double aboveWater, int kind)
{
    drill::Problem problem;
    problem.blockWidth = width;
    problem.blockDepth = depth;
    problem.blockHeight = height;
    problem.heightAboveWater = aboveWater;
    problem.questionKind = kind;
    return problem;
}

}  // namespace

void DrillTest::spokenQuestion_data()
{
    QTest::addColumn<int>("question");
    QTest::addColumn<drill::Problem>("problem");
    QTest::addColumn<QString>("spoken");
    QTest::newRow("status line and question as shown") << 2 << problemOf(3, 2, 2, 0.5, 4)
        << u"2問目、物体は 1.5ｃｍ沈んでいます、水中にある物体の体積は？"_s;
    QTest::newRow("pressure, whole centimetres") << 10 << problemOf(1, 1, 4, 1.0, 2)
        << u"10問目、物体は 3ｃｍ沈んでいます、物体が受ける水からの圧力は？"_s;
}

void DrillTest::spokenQuestion()
{
    QFETCH(int, question);
    QFETCH(drill::Problem, problem);
    QFETCH(QString, spoken);
    QCOMPARE(drill::spoken::questionAnnouncement(question, problem), spoken.toStdU16String());
}

void DrillTest::pictureDescriptionGivesWhatThePictureShows_data()
{
    QTest::addColumn<drill::Problem>("problem");
    QTest::addColumn<QString>("description");
    QTest::newRow("half a centimetre out") << problemOf(3, 2, 2, 0.5, 1)
        << u"横3cm、奥行き2cm、高さ2cmの物体が、水面から0.5cm出ています"_s;
    QTest::newRow("largest block, whole centimetre out") << problemOf(6, 4, 4, 1.0, 3)
        << u"横6cm、奥行き4cm、高さ4cmの物体が、水面から1cm出ています"_s;
    QTest::newRow("one and a half out") << problemOf(1, 1, 4, 1.5, 2)
        << u"横1cm、奥行き1cm、高さ4cmの物体が、水面から1.5cm出ています"_s;
}

void DrillTest::pictureDescriptionGivesWhatThePictureShows()
{
    QFETCH(drill::Problem, problem);
    QFETCH(QString, description);
    QCOMPARE(drill::spoken::pictureDescription(problem), description.toStdU16String());
}

QTEST_GUILESS_MAIN(DrillTest)
#include "tst_drill.moc"
