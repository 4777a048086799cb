// The portable number conversions that the web build uses, held to the
// standard library's std::from_chars and std::to_chars bit for bit.

#include "runtime/float_chars.h"

#include <QTest>

#include <array>
#include <cstring>
#include <limits>
#include <random>
#include <string>

namespace {

using runtime::floatchars::fromChars;
using runtime::floatchars::portableFromChars;
using runtime::floatchars::portableToCharsFixed;
using runtime::floatchars::toCharsFixed;

// Outcome of one parse, keeping the raw bits rather than the double so that 0 and -0, or two NaNs,
// compare as different when their bits differ.
struct Reading
{
    std::errc error;
    std::uint64_t bits;
};

// Copies the double's object representation into an integer without aliasing the memory, so the
// test can compare values bit for bit.
std::uint64_t bitsOf(double x)
{
    std::uint64_t bits = 0;
    std::memcpy(&bits, &x, sizeof bits);
    return bits;
}

template<typename Reader>
Reading readWith(Reader reader, const std::string& text)
{
    // Seeded with -1.0 so that a reader which leaves the value untouched on failure is compared
    // with the same starting bits; a reader that writes on failure and one that does not then show
    // different bits.
    double value = -1.0;
    // Both readers take the first-last-value form of std::from_chars, so either can be passed here
    // as the template argument.
    const auto result = reader(text.data(), text.data() + text.size(), value);
    return {result.ec, bitsOf(value)};
}

template<typename Writer>
std::string writeWith(Writer writer, double x)
{
    std::array<char, 1200> buffer{};
    const auto result = writer(buffer.data(), buffer.data() + buffer.size(), x);
    // A failed write becomes the fixed text "<error>", so a failure on one side and a success on
    // the other still show up as unequal strings.
    return result.ec == std::errc{} ? std::string(buffer.data(), result.ptr) : std::string("<error>");
}

// Random "[-]digits[.digits]" texts: short ones like a learner's entry, long
// ones past the seventeen digits a double holds, and runs of zeros that push
// the value towards the ends of the range.
std::string randomDecimal(std::mt19937_64& engine)
{
    std::uniform_int_distribution<int> digit(0, 9);
    std::uniform_int_distribution<int> length(1, 40);
    std::uniform_int_distribution<int> zeros(0, 330);
    std::uniform_int_distribution<int> shape(0, 5);
    // Each call to shape is a fresh draw, so the sign (one in six negative) and the prefix below
    // are chosen independently.
    std::string text = shape(engine) == 0 ? "-" : "";
    switch (shape(engine)) {
    case 0:
        // With up to 330 zeros after "0.", the value can fall below the smallest subnormal, near
        // 4.9e-324, and probe underflow; the point is already present, so the loop below adds
        // none.
        text += "0." + std::string(static_cast<std::size_t>(zeros(engine)), '0');
        break;
    case 1:
        // A nonzero digit and up to 330 zeros, plus up to 40 more digits, gives up to 371 integer
        // digits, past the 309 of the largest double, and probes overflow.
        text += std::to_string(digit(engine) + 1) + std::string(static_cast<std::size_t>(zeros(engine)), '0');
        break;
    default:
        break;
    }
    const int digits = length(engine);
    // point ranges over 0..digits; point == digits is never reached by the loop, so that text
    // stays an integer, while point == 0 gives a leading point such as ".472".
    const int point = std::uniform_int_distribution<int>(0, digits)(engine);
    for (int i = 0; i < digits; ++i) {
        if (i == point && text.find('.') == std::string::npos)
            text += '.';
        text += static_cast<char>('0' + digit(engine));
    }
    return text;
}

}  // namespace

class FloatCharsTest : public QObject
{
    Q_OBJECT

private slots:
    void readingMatchesTheLibrary_data();
    void readingMatchesTheLibrary();
    void readingMatchesTheLibraryOnRandomTexts();
    void writingMatchesTheLibrary_data();
    void writingMatchesTheLibrary();
    void writingMatchesTheLibraryOnRandomValues();
};

// One row per text; each row is read by both readers and compared in readingMatchesTheLibrary.
void FloatCharsTest::readingMatchesTheLibrary_data()
{
    QTest::addColumn<QByteArray>("text");

    QTest::newRow("a half") << QByteArray("2.5");
    QTest::newRow("a tenth is rounded, not truncated") << QByteArray("0.1");
    QTest::newRow("trailing zeros after the point") << QByteArray("84.000");
    QTest::newRow("point before any digit") << QByteArray(".5");
    QTest::newRow("trailing point") << QByteArray("36.");
    QTest::newRow("negative") << QByteArray("-2.5");
    QTest::newRow("negative zero") << QByteArray("-0");
    QTest::newRow("ten to the twenty-third lies between two doubles") << QByteArray("100000000000000000000000");
    // 9007199254740993 is 2^53 + 1, exactly halfway between 2^53 and 2^53 + 2; ties go to 2^53
    // because its last significand bit is even.
    QTest::newRow("halfway between two doubles goes to even") << QByteArray("9007199254740993");
    QTest::newRow("just above halfway goes up") << QByteArray("9007199254740993.0000000000000000001");
    QTest::newRow("largest double") << QByteArray("179769313486231570814527423731704356798070567525844996598917476803157260780028538760589558632766878171540458953514382464234321326889464182768467546703537516986049910576551282076245490090389328944075868508455133942304583236903222948165808559332123348274797826204144723168738177180919299881250404026184124858368");
    // A 1 followed by 400 zeros exceeds the largest double, about 1.8e308, so the error code is
    // compared as well as whatever bits each reader leaves.
    QTest::newRow("beyond the largest double") << (QByteArray("1") + QByteArray(400, '0'));
    QTest::newRow("smallest normal double") << (QByteArray("0.") + QByteArray(307, '0') + "22250738585072014");
    QTest::newRow("a subnormal double") << (QByteArray("0.") + QByteArray(310, '0') + "1");
    QTest::newRow("smallest subnormal") << (QByteArray("0.") + QByteArray(323, '0') + "5");
    QTest::newRow("below half the smallest subnormal") << (QByteArray("0.") + QByteArray(324, '0') + "2");
    QTest::newRow("far below any double") << (QByteArray("0.") + QByteArray(400, '0') + "1");
    QTest::newRow("a thousand digits") << QByteArray(1000, '7');
}

void FloatCharsTest::readingMatchesTheLibrary()
{
    QFETCH(QByteArray, text);
    const std::string number = text.toStdString();
    const Reading library = readWith(fromChars, number);
    const Reading portable = readWith(portableFromChars, number);
    // The error code is compared first, so a mismatch reports the failure kind before the bits.
    QCOMPARE(portable.error, library.error);
    QCOMPARE(portable.bits, library.bits);
}

void FloatCharsTest::readingMatchesTheLibraryOnRandomTexts()
{
    // A fixed seed makes every run read the same 20000 texts, so a failure can be reproduced.
    std::mt19937_64 engine(20261213);
    for (int i = 0; i < 20000; ++i) {
        const std::string number = randomDecimal(engine);
        const Reading library = readWith(fromChars, number);
        const Reading portable = readWith(portableFromChars, number);
        // QFAIL stops at the first mismatch and names the text that caused it.
        if (portable.error != library.error || portable.bits != library.bits)
            QFAIL(("reads differently: " + number).c_str());
    }
}

void FloatCharsTest::writingMatchesTheLibrary_data()
{
    QTest::addColumn<double>("value");

    QTest::newRow("zero") << 0.0;
    QTest::newRow("negative zero") << -0.0;
    QTest::newRow("a keypad digit") << 7.0;
    QTest::newRow("a half") << 2.5;
    QTest::newRow("a tenth") << 0.1;
    QTest::newRow("a third") << 1.0 / 3.0;
    // 1 + 2^-52 is the next double above 1.
    QTest::newRow("just above a power of two") << 0x1.0000000000001p+0;
    // At a power of two the neighbour below is half as far away as the one above, so the range of
    // texts that read back to the value is lopsided.
    QTest::newRow("nearest text misses the narrow side below a power of two") << 0x1p-24;
    QTest::newRow("the same far below one") << 0x1p-383;
    QTest::newRow("largest exact integer") << 9007199254740992.0;
    QTest::newRow("ten to the twenty-third is written exactly") << 1e23;
    QTest::newRow("largest double") << std::numeric_limits<double>::max();
    QTest::newRow("smallest normal") << std::numeric_limits<double>::min();
    QTest::newRow("smallest subnormal") << std::numeric_limits<double>::denorm_min();
    QTest::newRow("negative") << -12.5;
    QTest::newRow("infinity") << std::numeric_limits<double>::infinity();
}

void FloatCharsTest::writingMatchesTheLibrary()
{
    QFETCH(double, value);
    QCOMPARE(writeWith(portableToCharsFixed, value), writeWith(toCharsFixed, value));
}

void FloatCharsTest::writingMatchesTheLibraryOnRandomValues()
{
    std::mt19937_64 engine(20261213);
    std::uniform_int_distribution<std::uint64_t> anyBits;
    std::uniform_real_distribution<double> modest(0.0, 1e6);
    for (int i = 0; i < 6000; ++i) {
        double value = 0.0;
        // Every third value takes raw random bits, which reaches subnormals and huge exponents;
        // the rest are uniform in [0, 1e6).
        if (i % 3 == 0) {
            const std::uint64_t bits = anyBits(engine);
            std::memcpy(&value, &bits, sizeof value);
            // NaN and infinity bit patterns are skipped rather than replaced, so fewer than 2000
            // raw-bit values get checked.
            if (!std::isfinite(value))
                continue;
        } else {
            value = modest(engine);
        }
        const std::string library = writeWith(toCharsFixed, value);
        if (writeWith(portableToCharsFixed, value) != library)
            QFAIL(("writes differently: " + library).c_str());
    }
}

// The tests use no widgets, so they run without a GUI application.
QTEST_GUILESS_MAIN(FloatCharsTest)
#include "tst_float_chars.moc"
