// kelvora-calc --batch --json over every bet the four pages offer, run in process.

#include <benchmark/benchmark.h>

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/calculator.h"

namespace {

std::string EveryPageChoice() {
    std::string lines;
    auto add = [&](std::string_view form, std::vector<std::pair<const char*, int>> flags) {
        lines += form;
        for (const auto& [flag, value] : flags) {
            lines += ' ';
            lines += flag;
            lines += ' ';
            lines += std::to_string(value);
        }
        lines += '\n';
    };
    for (int r = 6; r <= 20; ++r)
        for (int h = 0; h <= 6; ++h)
            for (int b = 1; b <= 16; ++b)
                for (int hb = 0; hb <= 1; ++hb)
                    add("ssq-fushi",
                        {{"--red", r}, {"--red-hit", h}, {"--blue", b}, {"--blue-hit", hb}});
    for (int B = 1; B <= 5; ++B)
        for (int hB = 0; hB <= 5; ++hB)
            for (int D = 1; D <= 19; ++D)
                for (int hD = 0; hD <= 5; ++hD)
                    for (int b = 1; b <= 16; ++b)
                        for (int hb = 0; hb <= 1; ++hb)
                            add("ssq-dantuo", {{"--banker", B},
                                               {"--banker-hit", hB},
                                               {"--drag", D},
                                               {"--drag-hit", hD},
                                               {"--blue", b},
                                               {"--blue-hit", hb}});
    for (int n = 7; n <= 20; ++n)
        for (int h = 0; h <= 7; ++h)
            for (int s = 0; s <= 1; ++s)
                add("qlc-fushi", {{"--bought", n}, {"--basic-hit", h}, {"--special-hit", s}});
    for (int B = 1; B <= 6; ++B)
        for (int hB = 0; hB <= 6; ++hB)
            for (int D = 1; D <= 19; ++D)
                for (int hD = 0; hD <= 7; ++hD)
                    for (int s = 0; s <= 1; ++s)
                        add("qlc-dantuo", {{"--banker", B},
                                           {"--banker-hit", hB},
                                           {"--drag", D},
                                           {"--drag-hit", hD},
                                           {"--special-hit", s}});
    return lines;
}

void BatchEveryPageChoice(benchmark::State& state) {
    const std::string input = EveryPageChoice();
    const std::vector<std::string_view> args{"--batch", "--json"};
    for (auto _ : state) {
        std::istringstream in(input);
        std::ostringstream out, err;
        benchmark::DoNotOptimize(kv::calc::RunCalculator(args, in, out, err));
    }
    state.counters["bets"] = 125792;
}

}  // namespace

BENCHMARK(BatchEveryPageChoice)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
