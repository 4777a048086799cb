/*
 * Runs the built program at PROGRAM_PATH as a child process and checks its exit code, the stream
 * it wrote to and the first line there. The data function pairs arguments and environment
 * assignments with the expected status and line. Rows cover help and version text in English or
 * Japanese, chosen by LANGUAGE, LC_ALL and LANG. They also cover refusals with status 2 and
 * failures to open the window with status 1. The test function builds an environment holding only
 * PATH, a private XDG_RUNTIME_DIR and the row's assignments, waits up to a second, and requires
 * the other stream to be empty.
 */
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// Runs the built program with chosen arguments and environment, and reads its
// exit status and the first line it prints. No row has a display, so every
// row also shows that the program ends without one instead of aborting.
class CommandLineTest : public QObject
{
    Q_OBJECT

private slots:
    void argumentsDecideStatusAndFirstLine_data();
    void argumentsDecideStatusAndFirstLine();
};

namespace {

// Every status 1 row shares this message, because it is printed in both languages at once; the
// last row expects it unchanged under a Japanese LANG.
const QString noDisplay = u"buoyancy-drill: 画面（ディスプレイ）に接続できません / cannot connect to a display; "
                          u"start it from the desktop"_s;
const QString englishUsage = u"Usage: buoyancy-drill [--help | --version | --high-contrast]"_s;
const QString japaneseUsage = u"使い方: buoyancy-drill [--help | --version | --high-contrast]"_s;

// Takes the bytes before the first newline and decodes them as UTF-8, so Japanese text compares as
// characters rather than bytes.
QString firstLine(const QByteArray& output)
{
    return QString::fromUtf8(output.left(output.indexOf('\n')));
}

}  // namespace

void CommandLineTest::argumentsDecideStatusAndFirstLine_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<int>("exitStatus");
    QTest::addColumn<bool>("onStandardOutput");
    QTest::addColumn<QString>("line");

    // The empty literal after PROGRAM_VERSION lets the u prefix and _s suffix cover the joined
    // literal, so the macro must expand to a string literal.
    const QString version = u"buoyancy-drill " PROGRAM_VERSION ""_s;
    const QString unknownDashH = u"buoyancy-drill: unknown argument '-h' (see buoyancy-drill --help)"_s;

    QTest::newRow("--help is in English by default") << QStringList{u"--help"_s} << QStringList{} << 0 << true << englishUsage;
    QTest::newRow("--help is in Japanese under a Japanese LANG")
        << QStringList{u"--help"_s} << QStringList{u"LANG=ja_JP.UTF-8"_s} << 0 << true << japaneseUsage;
    // Both variables are set, so the Japanese text can only come from LC_ALL taking precedence
    // over LANG.
    QTest::newRow("LC_ALL comes before LANG")
        << QStringList{u"--help"_s} << QStringList{u"LANG=C.UTF-8"_s, u"LC_ALL=ja_JP.UTF-8"_s} << 0 << true << japaneseUsage;
    // LANGUAGE=en overrides a Japanese LANG, so English is expected here.
    QTest::newRow("LANGUAGE comes before the locale")
        << QStringList{u"--help"_s} << QStringList{u"LANG=ja_JP.UTF-8"_s, u"LANGUAGE=en"_s} << 0 << true << englishUsage;
    QTest::newRow("--version names the program and its version")
        << QStringList{u"--version"_s} << QStringList{} << 0 << true << version;

    QTest::newRow("an unknown option is refused") << QStringList{u"-h"_s} << QStringList{} << 2 << false << unknownDashH;
    QTest::newRow("a file name is refused")
        << QStringList{u"drill.txt"_s} << QStringList{} << 2 << false
        << u"buoyancy-drill: unknown argument 'drill.txt' (see buoyancy-drill --help)"_s;
    // Only one argument is accepted, so the second one is named even though it would be valid on
    // its own.
    QTest::newRow("a second argument is refused even after --help")
        << QStringList{u"--help"_s, u"--version"_s} << QStringList{} << 2 << false
        << u"buoyancy-drill: unknown argument '--version' (see buoyancy-drill --help)"_s;
    QTest::newRow("the first of two unknown arguments is named")
        << QStringList{u"-h"_s, u"--help"_s} << QStringList{} << 2 << false << unknownDashH;
    // The program is given no display, so Qt's -platform option is refused here rather than passed
    // on.
    QTest::newRow("Qt's own options are refused")
        << QStringList{u"-platform"_s, u"offscreen"_s} << QStringList{} << 2 << false
        << u"buoyancy-drill: unknown argument '-platform' (see buoyancy-drill --help)"_s;
    QTest::newRow("a refusal follows the locale")
        << QStringList{u"-h"_s} << QStringList{u"LANG=ja_JP.UTF-8"_s} << 2 << false
        << u"buoyancy-drill: 使えない引数です: '-h'（buoyancy-drill --help を参照）"_s;

    // This option gets past argument checking, so the run fails with status 1 and the display
    // message rather than with status 2.
    QTest::newRow("--high-contrast is taken and opens the window, which needs a display")
        << QStringList{u"--high-contrast"_s} << QStringList{} << 1 << false << noDisplay;
    QTest::newRow("--high-contrast takes no second argument")
        << QStringList{u"--high-contrast"_s, u"--help"_s} << QStringList{} << 2 << false
        << u"buoyancy-drill: unknown argument '--help' (see buoyancy-drill --help)"_s;
    QTest::newRow("--high-contrast is spelt out")
        << QStringList{u"--high"_s} << QStringList{} << 2 << false
        << u"buoyancy-drill: unknown argument '--high' (see buoyancy-drill --help)"_s;

    QTest::newRow("no display at all") << QStringList{} << QStringList{} << 1 << false << noDisplay;
    // With these rows, status 1 must also come from a failed connection when a display is named
    // explicitly, not only when none is named.
    QTest::newRow("DISPLAY names an X server that is not running")
        << QStringList{} << QStringList{u"DISPLAY=:4097"_s} << 1 << false << noDisplay;
    QTest::newRow("a Wayland session whose compositor is not running")
        << QStringList{} << QStringList{u"XDG_SESSION_TYPE=wayland"_s, u"WAYLAND_DISPLAY=wayland-4097"_s} << 1 << false
        << noDisplay;
    QTest::newRow("QT_QPA_PLATFORM asks for Wayland and no compositor answers")
        << QStringList{} << QStringList{u"QT_QPA_PLATFORM=wayland"_s} << 1 << false << noDisplay;
    QTest::newRow("the message does not depend on the locale")
        << QStringList{} << QStringList{u"LANG=ja_JP.UTF-8"_s} << 1 << false << noDisplay;
}

void CommandLineTest::argumentsDecideStatusAndFirstLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, environment);
    QFETCH(int, exitStatus);
    QFETCH(bool, onStandardOutput);
    QFETCH(QString, line);

    // A runtime directory of its own, so that no real compositor socket is found.
    QTemporaryDir runtimeDirectory;
    QVERIFY(runtimeDirectory.isValid());
    // The environment starts empty, so the caller's DISPLAY, WAYLAND_DISPLAY, LANG and similar
    // variables cannot change the outcome.
    QProcessEnvironment env;
    env.insert(u"PATH"_s, qEnvironmentVariable("PATH"));
    env.insert(u"XDG_RUNTIME_DIR"_s, runtimeDirectory.path());
    for (const QString& assignment : std::as_const(environment)) {
        // Splits at the first '=', so the value itself may contain further '=' signs.
        const qsizetype equals = assignment.indexOf(u'=');
        env.insert(assignment.left(equals), assignment.mid(equals + 1));
    }

    QProcess program;
    program.setProcessEnvironment(env);
    program.start(u"" PROGRAM_PATH ""_s, arguments);
    // Also fails if the program could not be started, because waitForFinished then returns false.
    QVERIFY2(program.waitForFinished(1000), "the program did not end within a second");

    // Rejects a crash or an abort even when the exit code happens to match.
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), exitStatus);
    // The stream that is expected to answer is chosen by the row, and the other stream is read as
    // the one that must stay silent.
    const QByteArray answered = onStandardOutput ? program.readAllStandardOutput() : program.readAllStandardError();
    const QByteArray silent = onStandardOutput ? program.readAllStandardError() : program.readAllStandardOutput();
    QCOMPARE(firstLine(answered), line);
    // Any unexpected output is shown as the failure message.
    QVERIFY2(silent.isEmpty(), silent.constData());
    // An error must be exactly one newline-terminated line, with nothing after it.
    if (exitStatus != 0)
        QCOMPARE(answered.count('\n'), 1);
}

QTEST_GUILESS_MAIN(CommandLineTest)
#include "tst_command_line.moc"
