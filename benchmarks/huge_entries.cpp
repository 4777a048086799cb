// The window with a huge pasted entry, offscreen: pasting it, "入　　力" and
// "次" on it, each with the repaint that follows, and the idle program with
// the box that holds it focused (compare the CPU column with the wall time).

#include "runtime/clock.h"
#include "runtime/random.h"
#include "ui/form1.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTest>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace Qt::StringLiterals;

struct Window
{
    runtime::SeededRandom random{37};
    runtime::SystemClock clock;
    ui::Form1 form{random, clock};

    Window()
    {
        form.show();
        if (!QTest::qWaitForWindowExposed(&form))
            qFatal("the window was not shown");
    }

    QLineEdit* box(const QString& name) const { return form.findChild<QLineEdit*>(name); }

    // As the learner pastes: through the clipboard into the focused entry, with Ctrl+V.
    void paste(const QString& text) const
    {
        QApplication::clipboard()->setText(text);
        QLineEdit* entry = box(u"Text7"_s);
        entry->setFocus();
        QTest::keyClick(entry, Qt::Key_V, Qt::ControlModifier);
    }
};

QString digits(benchmark::State& state)
{
    return QString(static_cast<qsizetype>(state.range(0)), u'9');
}

void settle()
{
    QApplication::processEvents();
}

// Times act on a fresh window readied by prepare; making, readying and
// closing the windows is not timed.
template <typename Prepare, typename Act>
void onFreshWindows(benchmark::State& state, Prepare prepare, Act act)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto window = std::make_unique<Window>();
        prepare(*window);
        settle();
        state.ResumeTiming();
        act(*window);
        settle();
        state.PauseTiming();
        window.reset();
        state.ResumeTiming();
    }
}

void pasteHugeEntry(benchmark::State& state)
{
    const QString pasted = digits(state);
    onFreshWindows(state, [](Window&) {}, [&](Window& window) { window.paste(pasted); });
}

void submitHugeEntry(benchmark::State& state)
{
    const QString pasted = digits(state);
    onFreshWindows(
        state, [&](Window& window) { window.paste(pasted); },
        [](Window& window) { window.form.Command3_Click(); });
}

void nextAfterHugeEntry(benchmark::State& state)
{
    const QString pasted = digits(state);
    onFreshWindows(
        state,
        [&](Window& window) {
            window.paste(pasted);
            window.form.Command3_Click();
        },
        [](Window& window) { window.form.Command5_Click(); });
}

// One keypad press and one typed key at the end of a huge entry.
void keypadOnHugeEntry(benchmark::State& state)
{
    Window window;
    window.paste(digits(state));
    settle();
    for (auto _ : state) {
        window.form.Command2_Click(7);
        settle();
    }
}

void typingOnHugeEntry(benchmark::State& state)
{
    Window window;
    window.paste(digits(state));
    settle();
    QLineEdit* entry = window.box(u"Text7"_s);
    for (auto _ : state) {
        QTest::keyClick(entry, Qt::Key_5);
        settle();
    }
}

// Two seconds of the event loop with the cursor blinking in the box that
// holds the entry: the entry after a paste, the answer box after a submit.
void idleWithHugeText(benchmark::State& state, const QString& boxName)
{
    const QString pasted = digits(state);
    Window window;
    window.paste(pasted);
    window.form.Command3_Click();
    window.form.activateWindow();
    window.box(boxName)->setFocus();
    if (!QTest::qWaitForWindowActive(&window.form))
        qFatal("the window did not become active");
    settle();
    for (auto _ : state)
        QTest::qWait(2000);
}

void idleWithHugeEntryFocused(benchmark::State& state)
{
    idleWithHugeText(state, u"Text7"_s);
}

void idleWithHugeAnswerFocused(benchmark::State& state)
{
    idleWithHugeText(state, u"Text3"_s);
}

constexpr int megabyteOfDigits = 1 << 20;

BENCHMARK(pasteHugeEntry)->Arg(megabyteOfDigits)->Arg(10 * megabyteOfDigits)->Iterations(2)->Unit(benchmark::kMillisecond);
BENCHMARK(submitHugeEntry)->Arg(megabyteOfDigits)->Arg(10 * megabyteOfDigits)->Iterations(2)->Unit(benchmark::kMillisecond);
BENCHMARK(nextAfterHugeEntry)->Arg(megabyteOfDigits)->Arg(10 * megabyteOfDigits)->Iterations(2)->Unit(benchmark::kMillisecond);
BENCHMARK(keypadOnHugeEntry)->Arg(megabyteOfDigits)->Arg(10 * megabyteOfDigits)->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(typingOnHugeEntry)->Arg(megabyteOfDigits)->Arg(10 * megabyteOfDigits)->Iterations(20)->Unit(benchmark::kMillisecond);
// An empty entry gives the idle program's own cost, for comparison.
BENCHMARK(idleWithHugeEntryFocused)->Arg(0)->Arg(megabyteOfDigits)->Arg(10 * megabyteOfDigits)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(idleWithHugeAnswerFocused)->Arg(0)->Arg(megabyteOfDigits)->Arg(10 * megabyteOfDigits)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char* argv[])
{
    // Offscreen unless a platform is chosen, so that the benchmark runs without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
