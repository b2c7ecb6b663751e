// A ticket against a draw history: kelvora-calc --draws over 3,500 SSQ draws (about every draw
// since 2003) for the largest compound bet, the built program from start to end beside its
// own start as a yardstick (target: the whole command within 20 ms); and 10,000 numbered
// tickets against the same file, in process and through --batch (target: at least 2 million
// ticket-draw checks a second).

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <numeric>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "bench/ratio_reporter.h"
#include "cli/calculator.h"
#include "draws/draw_file.h"
#include "draws/ticket_check.h"
#include "engine/bet_forms.h"

extern char** environ;

namespace {

constexpr int kDraws = 3500;
constexpr int kTickets = 10000;

// Only a common prefix for the file names; no directory is made. The process id keeps two runs at
// the same time from sharing files.
const std::string& Folder() {
    static const std::string folder = "/tmp/kv_bench_draws_" + std::to_string(getpid());
    return folder;
}
std::string DrawsPath() {
    return Folder() + ".csv";
}
std::string TicketsPath() {
    return Folder() + ".tickets";
}

// Draws count distinct numbers from 1 to pool by shuffling them all and keeping the first ones,
// then sorts them. count must not exceed pool, or resize would fill up with zeros.
std::vector<int> Pick(std::mt19937& random, int count, int pool) {
    std::vector<int> all(static_cast<std::size_t>(pool));
    std::iota(all.begin(), all.end(), 1);
    std::shuffle(all.begin(), all.end(), random);
    all.resize(static_cast<std::size_t>(count));
    std::sort(all.begin(), all.end());
    return all;
}

std::string Joined(const std::vector<int>& numbers) {
    std::string text;
    for (const int n : numbers) {
        text += (text.empty() ? "" : " ") + std::to_string(n);
    }
    return text;
}

// A seeded history of SSQ draws in the download form, and a batch of numbered tickets.
void WriteFiles() {
    // The seed is fixed, so every run with the same standard library gets the same draws and
    // tickets.
    std::mt19937 random(2003);
    std::ofstream draws(DrawsPath(), std::ios::binary);
    draws << "期号,开奖日期,红球1,红球2,红球3,红球4,红球5,红球6,蓝球\n";
    for (int i = 0; i < kDraws; ++i) {
        // 154 draws make a year, so the issues rise without a repeat: draw 0 is 2003001, draw 154
        // is 2004001 and the last, 3499, is 2025112. The draws of one year share one date.
        const int year = 2003 + i / 154;
        draws << year * 1000 + i % 154 + 1 << ',' << year << "-01-01";
        for (const int red : Pick(random, 6, 33)) {
            draws << ',' << red;
        }
        draws << ',' << Pick(random, 1, 16)[0] << '\n';
    }
    std::ofstream tickets(TicketsPath(), std::ios::binary);
    for (int i = 0; i < kTickets; ++i) {
        // The quotes keep the six reds together as one argument. Each line names the draw file
        // itself, as every batch line is a whole command.
        tickets << "ssq-fushi --red-numbers \"" << Joined(Pick(random, 6, 33))
                << "\" --blue-numbers " << Pick(random, 1, 16)[0] << " --draws " << DrawsPath()
                << '\n';
    }
}

bool RunToFile(std::vector<const char*> argv, const char* inPath, const std::string& outPath) {
    argv.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 0, inPath, O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    pid_t pid = 0;
    int status = -1;
    // Unlike posix_spawnp this does not search PATH, so argv[0] must be a path to the program.
    if (posix_spawn(&pid, argv[0], &files, nullptr, const_cast<char* const*>(argv.data()),
                    environ) == 0) {
        waitpid(pid, &status, 0);
    }
    posix_spawn_file_actions_destroy(&files);
    return status == 0;
}

// Times whole runs of the program, from start to exit. The strings behind argv belong to the
// caller and must live until this returns; each run gets its own copy of the pointers.
void Program(benchmark::State& state, std::vector<const char*> argv, const char* inPath) {
    const std::string outPath = Folder() + ".out";
    for (auto _ : state) {
        if (!RunToFile(argv, inPath, outPath)) {
            state.SkipWithError("the program failed");
            break;
        }
    }
    std::remove(outPath.c_str());
}

// Twenty reds and all sixteen blues make C(20,6) × 16 = 38,760 × 16 = 620,160 single bets.
const std::string kAllReds = "1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20";
const std::string kAllBlues = "1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16";

// Does next to nothing but start and exit, so its time is the part of the other program runs that
// is not spent on draws. Standard input is /dev/null, which ends at once.
void ProgramStart(benchmark::State& state) {
    Program(state, {KELVORA_CALC_PATH, "--version"}, "/dev/null");
}

void LargestBetAgainstDraws(benchmark::State& state) {
    const std::string path = DrawsPath();
    Program(state,
            {KELVORA_CALC_PATH, "ssq-fushi", "--red-numbers", kAllReds.c_str(), "--blue-numbers",
             kAllBlues.c_str(), "--draws", path.c_str()},
            "/dev/null");
}

void LargestBetAgainstDrawsJson(benchmark::State& state) {
    const std::string path = DrawsPath();
    Program(state,
            {KELVORA_CALC_PATH, "ssq-fushi", "--red-numbers", kAllReds.c_str(), "--blue-numbers",
             kAllBlues.c_str(), "--draws", path.c_str(), "--json", "--all"},
            "/dev/null");
}

// The check alone: each ticket's hits and prizes in every draw, and its summary.
void TicketsAgainstDrawsInProcess(benchmark::State& state) {
    // Reading the file and making the tickets happen before the loop, so only the checks and their
    // summaries are timed.
    const kv::draws::DrawFile file = kv::draws::ReadDrawFile(DrawsPath());
    std::mt19937 random(7);
    std::vector<kv::engine::TicketNumbers> tickets;
    for (int i = 0; i < kTickets; ++i) {
        std::vector<std::int32_t> reds, blue;
        for (const int n : Pick(random, 6, 33))
            reds.push_back(n);
        blue.push_back(Pick(random, 1, 16)[0]);
        // The groups go in the form's order, reds first and the blue second.
        tickets.push_back(kv::engine::TicketNumbersOf(std::vector{reds, blue}));
    }
    const kv::engine::BetForm& form = *kv::engine::FindBetForm("ssq-fushi");
    for (auto _ : state) {
        for (const auto& ticket : tickets) {
            const auto checks = kv::draws::CheckTicket(form, ticket, file.draws, {});
            // Keeps the compiler from dropping a summary that nothing else uses.
            benchmark::DoNotOptimize(kv::draws::Summarise(checks));
        }
    }
    // One pass is 10,000 × 3,500 = 35 million checks, which at 2 million a second would take 17.5
    // seconds. This benchmark is registered without UseRealTime, so its rate is per second of CPU
    // time.
    state.counters["checks/s"] = benchmark::Counter(static_cast<double>(kTickets) * kDraws,
                                                    benchmark::Counter::kIsIterationInvariantRate);
}

// The same through the program: one batch line per ticket, its answer written to a file.
void TicketsAgainstDrawsBatch(benchmark::State& state) {
    const std::string tickets = TicketsPath();
    Program(state, {KELVORA_CALC_PATH, "--batch"}, tickets.c_str());
    // The same 35 million checks, but here per second of wall-clock time, since the work is done
    // in a child process; it also covers the program's start, the reading of its input and the
    // writing of its answers.
    state.counters["checks/s"] = benchmark::Counter(static_cast<double>(kTickets) * kDraws,
                                                    benchmark::Counter::kIsIterationInvariantRate);
}

}  // namespace

int main(int argc, char** argv) {
    // The files must be there before any benchmark runs, as the benchmarks only read them. The
    // streams close when this returns, so the children find complete files.
    WriteFiles();
    kv::bench::RatioReporter reporter;
    benchmark::RegisterBenchmark("ProgramStart", ProgramStart)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark("LargestBetAgainstDraws", LargestBetAgainstDraws)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark("LargestBetAgainstDrawsJson", LargestBetAgainstDrawsJson)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    // A single iteration is asked for, as one pass already covers every ticket against every draw.
    benchmark::RegisterBenchmark("TicketsAgainstDrawsInProcess", TicketsAgainstDrawsInProcess)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
    benchmark::RegisterBenchmark("TicketsAgainstDrawsBatch", TicketsAgainstDrawsBatch)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Iterations(1);
    // The names must match those the library reports: UseRealTime adds "/real_time" to the
    // registered name. The yardstick comes first and the run compared with it second.
    reporter.Pair("--draws, largest bet", "ProgramStart/real_time",
                  "LargestBetAgainstDraws/real_time");
    reporter.Pair("--draws --json --all", "ProgramStart/real_time",
                  "LargestBetAgainstDrawsJson/real_time");
    // The status is held back so that the draw and ticket files are removed after the last
    // benchmark and before the exit.
    const int status = kv::bench::RunAndPrintRatios(argc, argv, reporter);
    std::remove(DrawsPath().c_str());
    std::remove(TicketsPath().c_str());
    return status;
}
