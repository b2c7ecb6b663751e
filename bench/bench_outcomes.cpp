// kelvora-calc --outcomes for the largest bet of each form: the odds of every outcome in the
// engine, and the whole command with its JSON, against paying one draw of the same bet (the
// yardstick's hits are the best the bet can have, so that every level is counted).

#include <benchmark/benchmark.h>

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "bench/ratio_reporter.h"
#include "cli/calculator.h"
#include "engine/bet_answer.h"
#include "engine/bet_odds.h"

namespace {

using namespace kv::engine;

// The same bet twice, as the engine's value and as command-line arguments. Nothing ties the two
// together, so a change to one needs the same change in the other, or the ratios compare different
// bets.
struct Form {
    const char* label;
    AnyBet bet;
    std::vector<std::string_view> command;
};

const PrizeRules kRules{99, false, {{1, 5000000}}};

// The list is made on the first call and lives until the program ends. The registered benchmarks
// keep pointers to its elements, so it must stay in place and unchanged while they run.
const std::vector<Form>& Forms() {
    static const std::vector<Form> forms{
        {"SSQ compound 20+16",
         SsqFuShiBet{20, 6, 16, 1},
         {"ssq-fushi", "--red", "20", "--blue", "16", "--outcomes", "--fuyun", "--after-tax",
          "--multiple", "99", "--json"}},
        {"SSQ banker-drag 1+19+16",
         SsqDanTuoBet{1, 1, 19, 5, 16, 1},
         {"ssq-dantuo", "--banker", "1", "--drag", "19", "--blue", "16", "--outcomes", "--fuyun",
          "--after-tax", "--multiple", "99", "--json"}},
        {"QLC compound 20",
         QlcFuShiBet{20, 7, 1},
         {"qlc-fushi", "--bought", "20", "--outcomes", "--after-tax", "--multiple", "99",
          "--json"}},
        {"QLC banker-drag 6+19",
         QlcDanTuoBet{6, 6, 19, 1, 1},
         {"qlc-dantuo", "--banker", "6", "--drag", "19", "--outcomes", "--after-tax", "--multiple",
          "99", "--json"}},
    };
    return forms;
}

void CountOneDraw(benchmark::State& state, const Form* form) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(AnswerBet(form->bet, {kRules}));
    }
}

void Odds(benchmark::State& state, const Form* form) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(OddsOf(form->bet, kRules, true));
    }
}

void Command(benchmark::State& state, const Form* form) {
    for (auto _ : state) {
        // Fresh streams for each run: the output of earlier iterations would otherwise pile up in
        // the buffers. Making them is part of the measured time.
        std::istringstream in;
        std::ostringstream out, err;
        benchmark::DoNotOptimize(kv::cli::RunCalculator(form->command, in, out, err));
    }
}

}  // namespace

int main(int argc, char** argv) {
    kv::bench::RatioReporter reporter;
    // The loop variable has to be a reference: its address is handed to the benchmarks, which run
    // only after this loop is over. The address of a copy would dangle by then.
    for (const Form& form : Forms()) {
        const std::string count = std::string("PayOneDraw/") + form.label;
        const std::string odds = std::string("Outcomes/") + form.label;
        const std::string command = std::string("Command/") + form.label;
        benchmark::RegisterBenchmark(count.c_str(), CountOneDraw, &form);
        benchmark::RegisterBenchmark(odds.c_str(), Odds, &form)->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(command.c_str(), Command, &form)
            ->Unit(benchmark::kMicrosecond);
        // Both pairs share one yardstick, measured once: with 2 us for the draw, 50 us for the
        // odds and 80 us for the command, they print 25 and 40.
        reporter.Pair(std::string("outcomes ") + form.label, count, odds);
        reporter.Pair(std::string("command ") + form.label, count, command);
    }
    return kv::bench::RunAndPrintRatios(argc, argv, reporter);
}
