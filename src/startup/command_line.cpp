/*
 * Settles, before any Qt application exists, whether the program goes on and how.
 * handleCommandLine accepts at most one argument, prints help, the version or an error in the
 * user's language, and sets exitStatus whenever the program should stop there. With no argument or
 * with --high-contrast it then probes the display, and a display that does not answer also sets an
 * exit status. The returned CommandLine carries highContrast only for --high-contrast.
 */
#include "startup/command_line.h"

#include "startup/display.h"

#include <QLocale>
#include <QString>

#include <cstdio>
#include <string_view>

namespace startup {
namespace {

using namespace Qt::StringLiterals;

// The language of messages follows LANGUAGE, LC_ALL, LC_MESSAGES and LANG,
// as Qt reads them for translations: Japanese when the first is Japanese,
// English otherwise.
bool messagesInJapanese()
{
    const QStringList languages = QLocale::system().uiLanguages();
    // An empty list of languages counts as not Japanese, so English is the fallback.
    return !languages.isEmpty() && QLocale(languages.constFirst()).language() == QLocale::Japanese;
}

void printLine(std::FILE* stream, const QString& text)
{
    // The newline is appended to the UTF-8 bytes, so each message goes out in a single fputs.
    std::fputs(text.toUtf8().append('\n').constData(), stream);
}

QString usage()
{
    if (messagesInJapanese()) {
        return u"使い方: buoyancy-drill [--help | --version | --high-contrast]\n"
               u"浮力の問題を10問練習するウインドウを開きます。\n"
               u"  --help           この説明を表示して終わります\n"
               u"  --version        プログラムの名前と版を表示して終わります\n"
               u"  --high-contrast  図を黒い背景に、どの線もはっきり見える色で描きます"_s;
    }
    return u"Usage: buoyancy-drill [--help | --version | --high-contrast]\n"
           u"Opens a window with a drill of ten buoyancy problems.\n"
           u"  --help           show this help and exit\n"
           u"  --version        show the program's name and version and exit\n"
           u"  --high-contrast  draw the picture on a black backdrop, every line in a strong colour"_s;
}

QString unknownArgument(const char* argument)
{
    // Arguments arrive in the locale's encoding, so they are decoded with fromLocal8Bit before
    // being quoted.
    const QString quoted = u'\'' + QString::fromLocal8Bit(argument) + u'\'';
    if (messagesInJapanese())
        return u"buoyancy-drill: 使えない引数です: %1（buoyancy-drill --help を参照）"_s.arg(quoted);
    return u"buoyancy-drill: unknown argument %1 (see buoyancy-drill --help)"_s.arg(quoted);
}

// Both languages at once: whoever reads this may not have set the locale yet.
constexpr std::string_view noDisplay =
    "buoyancy-drill: 画面（ディスプレイ）に接続できません / cannot connect to a display; "
    "start it from the desktop\n";

}  // namespace

CommandLine handleCommandLine(int argc, const char* const argv[])
{
    CommandLine decided;
    if (argc > 1) {
        const std::string_view option = argv[1];
        const bool known = option == "--help" || option == "--version" || option == "--high-contrast";
        if (!known || argc > 2) {
            // With a known option followed by more, the second argument is the one reported
            // ("--help x" names 'x'); an unknown first argument is reported itself.
            printLine(stderr, unknownArgument(argv[known ? 2 : 1]));
            decided.exitStatus = 2;
            return decided;
        }
        if (option == "--help") {
            printLine(stdout, usage());
            decided.exitStatus = 0;
            return decided;
        }
        if (option == "--version") {
            printLine(stdout, u"buoyancy-drill "_s + QString::fromLatin1(BUOYANCY_DRILL_VERSION));
            decided.exitStatus = 0;
            return decided;
        }
        decided.highContrast = true;
    }
    // Reached only with no argument or with --high-contrast; a failed probe sets status 1 and
    // leaves highContrast as it was.
    if (!displayReachable()) {
        // noDisplay already ends in a newline and holds both languages, so it bypasses printLine.
        std::fputs(noDisplay.data(), stderr);
        decided.exitStatus = 1;
    }
    return decided;
}

}  // namespace startup
