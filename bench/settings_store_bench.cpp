// Settings store: cost of a durable write (the call returns once the value is on disk), of a read
// (served from memory), and of opening a store the size of a played-through game.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/core/Log.hpp"
#include "engine/storage/SettingsStore.hpp"

namespace {

namespace fs = std::filesystem;

// A store in a fresh folder on the normal temp filesystem, removed afterwards.
class BenchStore {
 public:
  BenchStore() : dir_(fs::temp_directory_path() / ("wt-settings-bench-" + std::to_string(getpid()))) {
    eng::Log::SetConsole(false);
    fs::remove_all(dir_);
    store_ = eng::SettingsStore::Open(dir_ / "settings.sqlite3");
  }
  ~BenchStore() {
    store_.reset();
    fs::remove_all(dir_);
  }
  eng::SettingsStore& operator*() { return *store_; }
  eng::SettingsStore* operator->() { return store_.get(); }
  void Reopen() {
    store_.reset();
    store_ = eng::SettingsStore::Open(dir_ / "settings.sqlite3");
  }

 private:
  fs::path dir_;
  std::unique_ptr<eng::SettingsStore> store_;
};

// About what a device holds after a long game: every item's unlock flag plus the counters.
void FillLikeAGame(eng::SettingsStore& store) {
  for (int i = 0; i < 400; ++i) store.SetInt("hair_" + std::to_string(i), i % 2);
  store.SetInt("money", 100);
  store.SetInt("iter", 12);
}

void BM_SetIntDurable(benchmark::State& state) {
  BenchStore store;
  FillLikeAGame(*store);
  int value = 0;
  for (auto _ : state) store->SetInt("money", ++value);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SetIntDurable)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_SetIntDurableNewKey(benchmark::State& state) {
  BenchStore store;
  int n = 0;
  for (auto _ : state) store->SetInt("item_" + std::to_string(++n), 1);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SetIntDurableNewKey)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_GetInt(benchmark::State& state) {
  BenchStore store;
  FillLikeAGame(*store);
  const std::string key = "hair_217";
  for (auto _ : state) benchmark::DoNotOptimize(store->GetInt(key));
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_GetInt);

void BM_GetIntMissing(benchmark::State& state) {
  BenchStore store;
  FillLikeAGame(*store);
  const std::string key = "dress_9999";
  for (auto _ : state) benchmark::DoNotOptimize(store->GetInt(key, 7));
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_GetIntMissing);

// Opening checks the file's integrity and loads every value.
void BM_OpenFilledStore(benchmark::State& state) {
  BenchStore store;
  FillLikeAGame(*store);
  for (auto _ : state) store.Reopen();
}
BENCHMARK(BM_OpenFilledStore)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
