// Each counting function against listing every ticket of the same bet: how much the
// closed-form count saves over the obvious way.

#include <benchmark/benchmark.h>

#include <string>

#include "bench/ratio_reporter.h"
#include "engine/qlc_dantuo.h"
#include "engine/qlc_fushi.h"
#include "engine/ssq_dantuo.h"
#include "engine/ssq_fushi.h"
#include "tests/support/ticket_enumerator.h"

namespace {

using namespace kv::engine;
using namespace kv::tests;

// The largest bet of each page, where listing tickets costs the most.
const SsqFuShiBet kSsqFuShi{20, 6, 16, 1};
// One banker and five of the 19 drags make up a ticket's six reds, with any of 16 blues: C(19,5) x
// 16 = 11628 x 16 = 186,048 tickets, against C(20,6) x 16 = 620,160 for the compound bet above.
const SsqDanTuoBet kSsqDanTuo{1, 1, 19, 5, 16, 1};
const QlcFuShiBet kQlcFuShi{20, 7, 1};
// The banker and six of the 19 drags fill a ticket's seven numbers: C(19,6) = 27,132 tickets,
// against C(20,7) = 77,520 for the compound bet.
const QlcDanTuoBet kQlcDanTuo{1, 1, 19, 6, 1};

void CountSsqFuShiBench(benchmark::State& state) {
    for (auto _ : state) {
        // DoNotOptimize keeps the compiler from dropping a call whose result goes unused. One
        // iteration is the time of both calls together.
        benchmark::DoNotOptimize(CountSsqFuShi(kSsqFuShi));
        benchmark::DoNotOptimize(TicketsSsqFuShi(kSsqFuShi.redBought, kSsqFuShi.blueBought));
    }
}

void EnumerateSsqFuShiBench(benchmark::State& state) {
    // Made before the loop, so that only the tally is timed. The two zeros stand where the
    // banker-drag benchmark passes its bankers: a compound bet is one without any. The result is
    // dereferenced at once, so the constants must describe a bet that can be made.
    const auto example = *MakeSsqExample(0, 0, kSsqFuShi.redBought, kSsqFuShi.redHit,
                                         kSsqFuShi.blueBought, kSsqFuShi.blueHit);
    for (auto _ : state) {
        benchmark::DoNotOptimize(TallySsqTickets(example.bet, example.draw));
    }
}

void CountSsqDanTuoBench(benchmark::State& state) {
    const auto& b = kSsqDanTuo;
    for (auto _ : state) {
        benchmark::DoNotOptimize(CountSsqDanTuo(b));
        benchmark::DoNotOptimize(TicketsSsqDanTuo(b.bankerBought, b.dragBought, b.blueBought));
    }
}

void EnumerateSsqDanTuoBench(benchmark::State& state) {
    const auto& b = kSsqDanTuo;
    const auto example = *MakeSsqExample(b.bankerBought, b.bankerHit, b.dragBought, b.dragHit,
                                         b.blueBought, b.blueHit);
    for (auto _ : state) {
        benchmark::DoNotOptimize(TallySsqTickets(example.bet, example.draw));
    }
}

void CountQlcFuShiBench(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(CountQlcFuShi(kQlcFuShi));
        benchmark::DoNotOptimize(TicketsQlcFuShi(kQlcFuShi.bought));
    }
}

void EnumerateQlcFuShiBench(benchmark::State& state) {
    const auto example =
        *MakeQlcExample(0, 0, kQlcFuShi.bought, kQlcFuShi.basicHit, kQlcFuShi.specialHit);
    for (auto _ : state) {
        benchmark::DoNotOptimize(TallyQlcTickets(example.bet, example.draw));
    }
}

void CountQlcDanTuoBench(benchmark::State& state) {
    const auto& b = kQlcDanTuo;
    for (auto _ : state) {
        benchmark::DoNotOptimize(CountQlcDanTuo(b));
        benchmark::DoNotOptimize(TicketsQlcDanTuo(b.bankerBought, b.dragBought));
    }
}

void EnumerateQlcDanTuoBench(benchmark::State& state) {
    const auto& b = kQlcDanTuo;
    const auto example =
        *MakeQlcExample(b.bankerBought, b.bankerHit, b.dragBought, b.dragHit, b.specialHit);
    for (auto _ : state) {
        benchmark::DoNotOptimize(TallyQlcTickets(example.bet, example.draw));
    }
}

}  // namespace

int main(int argc, char** argv) {
    kv::bench::RatioReporter reporter;
    struct Form {
        const char* label;
        void (*count)(benchmark::State&);
        void (*enumerate)(benchmark::State&);
    };
    const Form forms[] = {
        {"SSQ compound 20+16", CountSsqFuShiBench, EnumerateSsqFuShiBench},
        {"SSQ banker-drag 1+19+16", CountSsqDanTuoBench, EnumerateSsqDanTuoBench},
        {"QLC compound 20", CountQlcFuShiBench, EnumerateQlcFuShiBench},
        {"QLC banker-drag 1+19", CountQlcDanTuoBench, EnumerateQlcDanTuoBench},
    };
    for (const auto& form : forms) {
        // The reporter finds its times by these exact names. Options that the library adds to a
        // benchmark's name, such as a minimum time, would make the lookup miss, and the pair would
        // be left out of the ratios without a message.
        const std::string count = std::string("Count/") + form.label;
        const std::string enumerate = std::string("Enumerate/") + form.label;
        benchmark::RegisterBenchmark(count.c_str(), form.count);
        // The unit changes only the console table: ratios are taken from seconds per iteration, so
        // 20 ms against 500 ns still prints as 40000.
        benchmark::RegisterBenchmark(enumerate.c_str(), form.enumerate)
            ->Unit(benchmark::kMillisecond);
        reporter.Pair(form.label, count, enumerate);
    }
    return kv::bench::RunAndPrintRatios(argc, argv, reporter);
}
