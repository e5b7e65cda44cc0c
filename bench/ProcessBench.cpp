// The real executable, seen from outside: how soon it can be played, and how much memory it takes.
#include "engine/core/Error.h"

#include <benchmark/benchmark.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>

namespace {

/// The game that was built beside this program, running for as long as the object lives.
class GameProcess {
public:
    // The shell prints its own process number, and `exec` then turns that same process into the
    // game. The first line read is therefore the number of the game itself, which the destructor
    // and `PeakMegabytes` need.
    explicit GameProcess(std::string_view options) {
        const std::filesystem::path game =
            std::filesystem::read_symlink("/proc/self/exe").replace_filename("duskfield");
        // The path goes through the environment and is quoted in the command, so the shell does
        // not split or interpret it.
        setenv("DUSKFIELD", game.c_str(), 1);
        log_ = popen(fmt::format(R"(echo $$; exec "$DUSKFIELD" --signed-in --seed 1 {})", options).c_str(), "r");
        if (!log_)
            throw Engine::Error("cannot start {}", game.string());
        pid_ = std::stoi(ReadLine());
    }
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    ~GameProcess() {
        // The kill comes first because `pclose` waits for the process to end.
        kill(pid_, SIGKILL);
        pclose(log_);
    }

    // Blocks until a line contains the text, and throws if the output ends before that. Lines
    // passed over are gone, so several waits must follow the order of the log.
    void AwaitLog(std::string_view text) {
        while (ReadLine().find(text) == std::string::npos) {
        }
    }

    // Reads the peak resident size, which the kernel gives in units of 1024 bytes: 500000 there
    // becomes 512 MB. The process must still be running, or there is no status to read and the
    // result is 0.
    double PeakMegabytes() const {
        std::ifstream status(fmt::format("/proc/{}/status", pid_));
        for (std::string word; status >> word && word != "VmHWM:";) {
        }
        double kibibytes = 0;
        status >> kibibytes;
        return kibibytes * 1024 / 1e6;
    }

private:
    std::string ReadLine() {
        char line[512];
        if (!std::fgets(line, sizeof line, log_))
            throw Engine::Error("the game ended early");
        return line;
    }

    std::FILE* log_;
    pid_t pid_ = 0;
};

void StartToPlayable(benchmark::State& state) {
    for (auto _ : state) {
        GameProcess game("");
        game.AwaitLog("角色实体初始化完成");
    }
}

void PeakMemoryOfADayAndNight(benchmark::State& state) {
    for (auto _ : state) {
        GameProcess game("--frames 1000000"); // without waiting between frames
        game.AwaitLog("天黑了");
        game.AwaitLog("天亮了");
        state.counters["MB"] = game.PeakMegabytes();
    }
}

BENCHMARK(StartToPlayable)->Iterations(5)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(PeakMemoryOfADayAndNight)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

} // namespace
