// The cost of the settings file at the two ends of a run: reading it at
// start-up and rewriting it at Exit. Works on a private copy of the given
// file (default: zorbly.ini in the current folder), so the original is never
// rewritten.
//
//   settings_bench [benchmark flags] [path/to/zorbly.ini]

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "app/game_registry.h"
#include "shell/settings.h"

namespace {

namespace fs = std::filesystem;

std::string gSource = "zorbly.ini";
fs::path gWorkDir;

// A fresh copy of the source in the private folder, read back once so that
// every benchmark starts from the same values.
bool prepare(const fs::path& copy, zorbly::Settings& settings, benchmark::State& state) {
    std::error_code error;
    fs::copy_file(gSource, copy, fs::copy_options::overwrite_existing, error);
    if (error) {
        state.SkipWithError(("cannot copy " + gSource + ": " + error.message()).c_str());
        return false;
    }
    const zorbly::SettingsResult read = zorbly::ReadSettings(zorbly::programSettings(), copy.string(), settings);
    if (!read.ok()) {
        state.SkipWithError(read.error.c_str());
        return false;
    }
    return true;
}

void BM_ReadSettings(benchmark::State& state) {
    const fs::path copy = gWorkDir / "zorbly.ini";
    zorbly::Settings settings;
    if (!prepare(copy, settings, state)) return;
    const std::string path = copy.string();
    for (auto _ : state) {
        zorbly::SettingsResult result = zorbly::ReadSettings(zorbly::programSettings(), path, settings);
        benchmark::DoNotOptimize(result);
        benchmark::DoNotOptimize(settings);
    }
}
BENCHMARK(BM_ReadSettings);

void BM_WriteSettings(benchmark::State& state) {
    const fs::path copy = gWorkDir / "zorbly.ini";
    zorbly::Settings settings;
    if (!prepare(copy, settings, state)) return;
    const std::string path = copy.string();
    for (auto _ : state) {
        zorbly::SettingsResult result = zorbly::WriteSettings(zorbly::programSettings(), path, settings);
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(BM_WriteSettings);

// One whole run's worth: read at start-up, write at Exit.
void BM_ReadThenWriteSettings(benchmark::State& state) {
    const fs::path copy = gWorkDir / "zorbly.ini";
    zorbly::Settings settings;
    if (!prepare(copy, settings, state)) return;
    const std::string path = copy.string();
    for (auto _ : state) {
        zorbly::SettingsResult read = zorbly::ReadSettings(zorbly::programSettings(), path, settings);
        zorbly::SettingsResult written = zorbly::WriteSettings(zorbly::programSettings(), path, settings);
        benchmark::DoNotOptimize(read);
        benchmark::DoNotOptimize(written);
    }
}
BENCHMARK(BM_ReadThenWriteSettings);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (argc > 2) {
        std::fprintf(stderr, "usage: %s [benchmark flags] [zorbly.ini]\n", argv[0]);
        return 2;
    }
    if (argc == 2) gSource = argv[1];

    std::error_code error;
    fs::path base = fs::temp_directory_path(error);
    if (error) base = ".";
    std::string buffer = (base / "zorbly-settings-bench-XXXXXX").string();
    if (mkdtemp(buffer.data()) == nullptr) {
        std::perror("mkdtemp");
        return 1;
    }
    gWorkDir = buffer;

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    fs::remove_all(gWorkDir, error);
    return 0;
}
