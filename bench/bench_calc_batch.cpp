// kelvora-calc --batch over every bet the four pages offer: in process with --json, and the
// built program writing plain lines to a file, its input read from a file and fed through a
// pipe, beside cat copying the same input the same ways as a yardstick.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/calculator.h"

// POSIX leaves this declaration to the program; it hands the children this process's own
// environment.
extern char** environ;

namespace {

// Writes one batch line per combination, such as "ssq-fushi --red 6 --red-hit 0 --blue 1
// --blue-hit 0". The loops do not tie hits to the numbers bought, so one banker with five banker
// hits is among the lines too. Changing any range changes the line count, which is written out as
// a number further down.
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
        // The streams are made anew in each pass because a pass reads the input to its end;
        // copying the input into the stream is therefore part of the time.
        std::istringstream in(input);
        std::ostringstream out, err;
        benchmark::DoNotOptimize(kv::cli::RunCalculator(args, in, out, err));
    }
    state.counters["bets"] = 125792;
}

// The lines made by EveryPageChoice: 15×7×16×2 = 3,360 and 5×6×19×6×16×2 = 109,440 for SSQ, 14×8×2
// = 224 and 6×7×19×8×2 = 12,768 for QLC, 125,792 in all. The rates rest on it, so it must follow
// the loops.
constexpr int kEveryPageChoice = 125792;

// Runs program with argv, standard input from inPath and standard output to outPath.
bool RunToFile(std::vector<const char*> argv, const std::string& inPath,
               const std::string& outPath) {
    // argv is this call's own copy, so the ending null that spawn needs does not pile up from pass
    // to pass.
    argv.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 0, inPath.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    pid_t pid = 0;
    // Stays -1 when the program cannot be started, so that counts as a failure just as a non-zero
    // exit or a death by signal does.
    int status = -1;
    // The p variant looks the name up in PATH, which the plain "cat" needs.
    if (posix_spawnp(&pid, argv[0], &files, nullptr, const_cast<char* const*>(argv.data()),
                     environ) == 0) {
        waitpid(pid, &status, 0);
    }
    posix_spawn_file_actions_destroy(&files);
    return status == 0;
}

void ProgramToFile(benchmark::State& state, std::vector<const char*> argv) {
    const std::string base = "/tmp/kv_bench_calc_batch_" + std::to_string(getpid());
    const std::string inPath = base + ".in", outPath = base + ".out";
    // The temporary stream closes at the end of this statement, so the input is complete on disk
    // before the first child opens it.
    std::ofstream(inPath, std::ios::binary) << EveryPageChoice();
    for (auto _ : state) {
        // A fresh file each time: truncating the last run's output is no part of the figure.
        state.PauseTiming();
        std::remove(outPath.c_str());
        state.ResumeTiming();
        if (!RunToFile(argv, inPath, outPath)) {
            state.SkipWithError("the program failed");
            break;
        }
    }
    // An iteration-invariant rate multiplies the count by the iterations and divides by the time,
    // giving lines answered per second over all the passes.
    state.counters["lines/s"] =
        benchmark::Counter(kEveryPageChoice, benchmark::Counter::kIsIterationInvariantRate);
    std::remove(inPath.c_str());
    std::remove(outPath.c_str());
}

// The same input written into a pipe by this process, as a script feeding a co-process
// would: the batch must still answer in large blocks, not line by line.
bool RunFromPipe(std::vector<const char*> argv, const std::string& input,
                 const std::string& outPath) {
    argv.push_back(nullptr);
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) {
        return false;
    }
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    // The read end becomes the child's standard input, after which both original descriptors are
    // closed. Were the write end left open in the child, it would hold its own input open and
    // never see the end of it.
    posix_spawn_file_actions_adddup2(&files, pipeEnds[0], 0);
    posix_spawn_file_actions_addclose(&files, pipeEnds[0]);
    posix_spawn_file_actions_addclose(&files, pipeEnds[1]);
    posix_spawn_file_actions_addopen(&files, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    pid_t pid = 0;
    int status = -1;
    const bool started = posix_spawnp(&pid, argv[0], &files, nullptr,
                                      const_cast<char* const*>(argv.data()), environ) == 0;
    posix_spawn_file_actions_destroy(&files);
    close(pipeEnds[0]);
    // A write to a pipe may take only part of the data, so the loop goes on from what was taken.
    // The child's answers go to a file, not back through a pipe, so this process can write all the
    // input without reading anything in between.
    for (std::size_t at = 0; started && at < input.size();) {
        const ssize_t wrote = write(pipeEnds[1], input.data() + at, input.size() - at);
        if (wrote <= 0) {
            break;
        }
        at += static_cast<std::size_t>(wrote);
    }
    // Closing the last write end is what tells the child that its input is over; waiting for it
    // before this would leave both sides waiting for ever.
    close(pipeEnds[1]);
    if (started) {
        waitpid(pid, &status, 0);
    }
    return status == 0;
}

void ProgramFromPipe(benchmark::State& state, std::vector<const char*> argv) {
    const std::string outPath = "/tmp/kv_bench_calc_pipe_" + std::to_string(getpid()) + ".out";
    // Built once outside the loop, so that making the text is not timed.
    const std::string input = EveryPageChoice();
    for (auto _ : state) {
        if (!RunFromPipe(argv, input, outPath)) {
            state.SkipWithError("the program failed");
            break;
        }
    }
    state.counters["lines/s"] =
        benchmark::Counter(kEveryPageChoice, benchmark::Counter::kIsIterationInvariantRate);
    std::remove(outPath.c_str());
}

void BatchFromPipe(benchmark::State& state) {
    ProgramFromPipe(state, {KELVORA_CALC_PATH, "--batch"});
}

void CatFromPipe(benchmark::State& state) {
    ProgramFromPipe(state, {"cat"});
}

void BatchToFile(benchmark::State& state) {
    ProgramToFile(state, {KELVORA_CALC_PATH, "--batch"});
}

void CatToFile(benchmark::State& state) {
    ProgramToFile(state, {"cat"});
}

}  // namespace

BENCHMARK(BatchEveryPageChoice)->Unit(benchmark::kMillisecond);
// Wall-clock time is used for the runs that start a program: the child's work does not show in
// this process's CPU time, which is the default measure.
BENCHMARK(BatchToFile)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(CatToFile)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BatchFromPipe)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(CatFromPipe)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_MAIN();
