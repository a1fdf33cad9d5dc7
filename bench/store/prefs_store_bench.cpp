// PrefsStore costs: a frame of many writes with its commit, and single reads. Goals: 1,000 SetInt plus
// CommitFrame under 5 ms; one GetInt under 3 us.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/store/prefs_store.hpp"

namespace {
namespace fs = std::filesystem;

// A store in a fresh temporary directory, removed afterwards.
class BenchStore {
  public:
    explicit BenchStore(int keys) {
        std::string pattern = (fs::temp_directory_path() / "prefs-bench-XXXXXX").string();
        if (mkdtemp(pattern.data())) dir_ = pattern;
        store.Open(dir_);
        for (int i = 0; i < keys; ++i) {
            names.push_back("LP" + std::to_string(i % 21 + 1) + "_level-" + std::to_string(i) + "_stars");
            store.SetInt(names.back(), i);
        }
        store.Save();
    }
    ~BenchStore() {
        store.Close();
        std::error_code ec;
        if (!dir_.empty()) fs::remove_all(dir_, ec);
    }
    engine::PrefsStore store;
    std::vector<std::string> names;

  private:
    std::string dir_;
};

void BM_ThousandSetIntOneFrame(benchmark::State& state) {
    BenchStore bench(1000);
    int32_t round = 0;
    for (auto _ : state) {
        ++round;
        for (const std::string& name : bench.names) bench.store.SetInt(name, round);
        bench.store.CommitFrame();
    }
    state.SetItemsProcessed(state.iterations() * int64_t(bench.names.size()));
}
BENCHMARK(BM_ThousandSetIntOneFrame)->Unit(benchmark::kMillisecond);

// One read among as many keys as the game keeps (levels of every pack and then some).
void BM_GetInt(benchmark::State& state) {
    BenchStore bench(int(state.range(0)));
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(bench.store.GetInt(bench.names[i], -1));
        if (++i == bench.names.size()) i = 0;
    }
}
BENCHMARK(BM_GetInt)->Arg(100)->Arg(5000)->Unit(benchmark::kNanosecond);

// The same read with a string literal key, as game code writes it.
void BM_GetIntLiteralKey(benchmark::State& state) {
    BenchStore bench(5000);
    bench.store.SetInt("TotalCoins", 250);
    for (auto _ : state) benchmark::DoNotOptimize(bench.store.GetInt("TotalCoins", -1));
}
BENCHMARK(BM_GetIntLiteralKey)->Unit(benchmark::kNanosecond);

// Opening a store of 5,000 keys: checks, load and statement preparation.
void BM_OpenStore(benchmark::State& state) {
    BenchStore bench(5000);
    std::string dir = fs::path(bench.store.Path()).parent_path().string();
    bench.store.Close();
    for (auto _ : state) {
        engine::PrefsStore store;
        store.Open(dir);
        benchmark::DoNotOptimize(store.Count());
    }
}
BENCHMARK(BM_OpenStore)->Unit(benchmark::kMillisecond);

}  // namespace
