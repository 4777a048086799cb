// The work behind one press of "次" (a new problem, its line list and its
// raster), behind one press of "入　　力" on a huge pasted entry, and behind
// the review's rows at the end.

#include "drill/generator.h"
#include "runtime/canvas.h"
#include "runtime/numbers.h"
#include "runtime/random.h"
#include "runtime/raster.h"
#include "scene/picture.h"
#include "session/drill.h"
#include "session/review.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

void makeProblem(benchmark::State& state)
{
    runtime::SeededRandom random(37);
    for (auto _ : state)
        benchmark::DoNotOptimize(drill::makeProblem(random));
}
BENCHMARK(makeProblem);

void drawPicture(benchmark::State& state)
{
    runtime::SeededRandom random(37);
    const drill::Problem problem = drill::makeProblem(random);
    runtime::Canvas canvas;
    for (auto _ : state) {
        scene::drawPicture(canvas, problem);
        benchmark::DoNotOptimize(canvas.operations().data());
    }
}
BENCHMARK(drawPicture);

void rasterisePicture(benchmark::State& state)
{
    runtime::SeededRandom random(37);
    runtime::Canvas canvas;
    scene::drawPicture(canvas, drill::makeProblem(random));
    for (auto _ : state)
        benchmark::DoNotOptimize(runtime::rasterise(canvas.operations(), 792, 573));
}
BENCHMARK(rasterisePicture)->Unit(benchmark::kMicrosecond);

// What the window does for each new picture: only the box of the lines, into
// the buffer of the picture before, for one problem after another.
void rasteriseLinesIntoReusedBuffer(benchmark::State& state)
{
    runtime::SeededRandom random(37);
    std::vector<runtime::Canvas> pictures(10);
    for (runtime::Canvas& canvas : pictures)
        scene::drawPicture(canvas, drill::makeProblem(random));
    runtime::Raster raster;
    std::size_t next = 0;
    for (auto _ : state) {
        runtime::rasteriseLines(pictures[next].operations(), 792, 573, raster);
        benchmark::DoNotOptimize(raster.pixels.data());
        next = (next + 1) % pictures.size();
    }
}
BENCHMARK(rasteriseLinesIntoReusedBuffer)->Unit(benchmark::kMicrosecond);

// An entry of n characters as the keypad would build it: " 0 0 ... 0 7".
void readKeyedEntry(benchmark::State& state)
{
    std::u16string entry;
    for (int64_t i = 0; i + 2 < state.range(0); i += 2)
        entry += u" 0";
    entry += u" 7";
    for (auto _ : state)
        benchmark::DoNotOptimize(runtime::NumberValue(entry));
    state.SetBytesProcessed(state.iterations() * entry.size() * 2);
}
BENCHMARK(readKeyedEntry)->RangeMultiplier(32)->Range(32, 1 << 20)->Unit(benchmark::kMicrosecond);

// A pasted megabyte of digits: larger than any double.
void readPastedDigits(benchmark::State& state)
{
    const std::u16string pasted(1 << 20, u'9');
    for (auto _ : state)
        benchmark::DoNotOptimize(runtime::NumberValue(pasted));
}
BENCHMARK(readPastedDigits)->Unit(benchmark::kMillisecond);

// The ten rows of the review after ten answers of n characters each: each
// answer is counted once and only its start is copied.
void reviewRows(benchmark::State& state)
{
    runtime::SeededRandom random(37);
    session::Drill drill(random);
    drill.newProblem();
    const std::u16string answer(static_cast<std::size_t>(state.range(0)), u'9');
    for (int n = 1; n <= session::Drill::questionCount; ++n) {
        drill.typeEntry(answer);
        drill.submit();
        drill.next();
    }
    for (auto _ : state) {
        for (int n = 1; n <= session::Drill::questionCount; ++n)
            benchmark::DoNotOptimize(session::review::row(drill, n));
    }
}
BENCHMARK(reviewRows)->Arg(3)->Arg(1'000'000)->Unit(benchmark::kMicrosecond);

}  // namespace
