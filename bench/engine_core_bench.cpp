// Engine core: one frame with 2,000 active components and 500 running routines, and the
// load of a scene file with 500 objects.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Engine.hpp"
#include "engine/core/FieldTraits.hpp"
#include "engine/core/Log.hpp"
#include "engine/scene_io/SceneFile.hpp"

namespace {

// Spinner is the load for both benchmarks: the frame benchmark creates 2,000 directly and steps
// one engine, while the load benchmark has them built from a scene file written to the temporary
// folder. Its work per frame is one or two additions to angle, so the measured time is mostly the
// engine's own.
class Spinner : public eng::Component {
 public:
  float angle = 0;
  float speed = 1;
  // These names must match the component keys WriteScene puts in the file.
  static void Describe(eng::TypeBuilder<Spinner>& t) {
    t.Field("angle", &Spinner::angle);
    t.Field("speed", &Spinner::speed);
  }
  // Never finishes, so the number of running routines stays constant while frames are timed.
  eng::Routine Tick() {
    for (;;) {
      angle += 0.5f;
      co_await eng::NextFrame{};
    }
  }

 protected:
  void Update() override { angle += speed * engine().time().deltaTime; }
};

void BM_FrameWith2000ComponentsAnd500Routines(benchmark::State& state) {
  eng::Log::SetConsole(false);
  eng::Engine engine;
  std::vector<Spinner*> spinners;
  for (int i = 0; i < 200; ++i) {
    eng::GameObject* parent = engine.CreateObject("Group" + std::to_string(i));
    for (int k = 0; k < 10; ++k)
      spinners.push_back(engine.CreateObject("S", parent)->AddComponent<Spinner>());
  }
  engine.Step(1.0f / 60);
  // Every fourth spinner gets a routine: the last index is 499 * 4 = 1996, within the 2,000.
  for (int i = 0; i < 500; ++i) spinners[i * 4]->StartCoroutine(spinners[i * 4]->Tick());
  for (auto _ : state) engine.Step(1.0f / 60);
  state.counters["components"] = static_cast<double>(engine.componentCount());
  state.counters["routines"] = engine.scheduler().RunningCount();
}
BENCHMARK(BM_FrameWith2000ComponentsAnd500Routines)->Unit(benchmark::kMicrosecond);

// The root counts as one of the objects, so 500 gives Root and 499 items. Returns the folder,
// which the caller removes.
std::filesystem::path WriteScene(int objects) {
  eng::Json children = eng::Json::array();
  for (int i = 0; i < objects - 1; ++i) {
    children.push_back({{"name", "Item" + std::to_string(i)},
                        {"rect", {{"anchors", {0, 0, 1, 1}}, {"sizeDelta", {0, 0}}}},
                        {"components", {{{"type", "Spinner"}, {"angle", i}, {"speed", 2.5}}}}});
  }
  eng::Json doc = {{"objects", {{{"name", "Root"}, {"children", children}}}}};
  auto dir = std::filesystem::temp_directory_path() / "wt-bench-scene";
  std::filesystem::create_directories(dir);
  // The temporary stream closes at the end of this statement, so the file is complete before
  // anyone reads it.
  std::ofstream(dir / "scene.json") << doc.dump(1);
  return dir;
}

void BM_Load500ObjectSceneFile(benchmark::State& state) {
  eng::Log::SetConsole(false);
  // Must come before Build, which meets the type name Spinner in the file.
  eng::RegisterTypes<Spinner>();
  auto dir = WriteScene(500);
  for (auto _ : state) {
    // A new engine each pass keeps scenes from piling up; its construction and destruction are
    // timed too.
    eng::Engine engine;
    std::string error;
    auto roots = eng::SceneFile::Build(engine, dir, "scene.json", error);
    if (!error.empty() || roots.empty()) state.SkipWithError(error.c_str());
    for (auto& r : roots) engine.AdoptRoot(r);
    benchmark::DoNotOptimize(roots);
  }
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_Load500ObjectSceneFile)->Unit(benchmark::kMillisecond);

}  // namespace
