// What a learner waits for in the window itself, offscreen: the window built
// and its first frame flushed, "次" clicked until the next picture is flushed,
// and a keypad click until its digit is flushed. Each click is a real mouse
// press and release on the button. Besides Google Benchmark's mean, every
// benchmark reports the median of its single samples as median_us.

#include "runtime/clock.h"
#include "runtime/random.h"
#include "ui/application.h"
#include "ui/form1.h"
#include "window_driver.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// The window as main() makes it, shown and with its first frame flushed.
struct ShownWindow
{
    runtime::SeededRandom random{37};
    runtime::SystemClock clock;
    ui::Form1 form{random, clock};
    bench::PaintCounter frames{form};

    ShownWindow()
    {
        form.show();
        frames.waitForPaint();
    }
};

// Single samples of one benchmark, reported as their median in microseconds.
class Samples
{
public:
    void add(Clock::duration taken) { durations.push_back(taken); }

    void report(benchmark::State& state)
    {
        if (durations.empty())
            return;
        const auto middle = durations.begin() + static_cast<std::ptrdiff_t>(durations.size() / 2);
        std::nth_element(durations.begin(), middle, durations.end());
        state.counters["median_us"] = std::chrono::duration<double, std::micro>(*middle).count();
    }

private:
    std::vector<Clock::duration> durations;
};

void clickButton(QWidget& window, const char* name)
{
    QTest::mouseClick(&bench::button(window, name), Qt::LeftButton);
}

void windowToFirstFrame(benchmark::State& state)
{
    Samples samples;
    for (auto _ : state) {
        const auto start = Clock::now();
        auto window = std::make_unique<ShownWindow>();
        samples.add(Clock::now() - start);
        state.PauseTiming();
        window.reset();
        QApplication::processEvents();
        state.ResumeTiming();
    }
    samples.report(state);
}
BENCHMARK(windowToFirstFrame)->Unit(benchmark::kMillisecond);

void nextQuestionToFrame(benchmark::State& state)
{
    Samples samples;
    auto window = std::make_unique<ShownWindow>();
    for (auto _ : state) {
        state.PauseTiming();
        // "次" on the tenth question ends the drill: start a new one before it.
        if (window->form.currentQuestionNumber() == 10) {
            window.reset();
            window = std::make_unique<ShownWindow>();
        }
        bench::answerWithSeven(window->form);
        state.ResumeTiming();

        const auto start = Clock::now();
        clickButton(window->form, "Command5");
        window->frames.waitForPaint();
        samples.add(Clock::now() - start);
    }
    samples.report(state);
}
BENCHMARK(nextQuestionToFrame)->Unit(benchmark::kMicrosecond);

void keypadPressToFrame(benchmark::State& state)
{
    Samples samples;
    ShownWindow window;
    auto* entry = window.form.findChild<QLineEdit*>(QStringLiteral("Text7"));
    bench::PaintCounter entryFrames(*entry);
    for (auto _ : state) {
        if (entry->text().size() >= 8) {
            state.PauseTiming();
            clickButton(window.form, "Command2_11");
            entryFrames.waitForPaint();
            state.ResumeTiming();
        }
        const auto start = Clock::now();
        clickButton(window.form, "Command2_7");
        entryFrames.waitForPaint();
        samples.add(Clock::now() - start);
    }
    samples.report(state);
}
BENCHMARK(keypadPressToFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ui::prepareApplication(app);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
