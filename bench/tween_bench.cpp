// Tweens: the cost of one frame with many tweens running (the tween phase of the frame),
// and of starting and stopping them.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/Engine.hpp"
#include "engine/core/Log.hpp"
#include "engine/tween/Tween.hpp"

namespace {

using eng::LoopType;
using eng::Tween;

struct Scene {
  std::unique_ptr<eng::Engine> engine = std::make_unique<eng::Engine>();
  std::vector<eng::GameObject*> objects;
  explicit Scene(int count) {
    eng::Log::SetConsole(false);
    for (int i = 0; i < count; ++i) objects.push_back(engine->CreateObject("o" + std::to_string(i)));
  }
};

// Every object moves back and forth without end.
void BM_RunningMoves(benchmark::State& state) {
  Scene scene(int(state.range(0)));
  for (auto* o : scene.objects) Tween::MoveTo(o, {100, 50, 0}, 0.7f).SetLoop(LoopType::PingPong);
  for (auto _ : state) scene.engine->Step(1.0f / 60);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_RunningMoves)->Arg(2000);

// The kinds the game uses, mixed: moves, scales, rotations, shakes and value tweens.
void BM_RunningMixed(benchmark::State& state) {
  Scene scene(int(state.range(0)));
  float sink = 0;
  for (size_t i = 0; i < scene.objects.size(); ++i) {
    auto* o = scene.objects[i];
    switch (i % 5) {
      case 0:
        Tween::MoveTo(o, {100, 50, 0}, 0.7f).SetLoop(LoopType::PingPong);
        break;
      case 1:
        Tween::ScaleTo(o, glm::vec3(2), 0.9f).SetLoop(LoopType::Restart);
        break;
      case 2:
        Tween::RotateToEuler(o, {0, 0, 90}, 0.8f).SetLoop(LoopType::PingPong);
        break;
      case 3:
        Tween::ShakePosition(o, glm::vec3(0.05f), 0.5f).SetLoop(LoopType::Restart);
        break;
      default:
        Tween::Value(o, 0, 1, 1.1f, [&sink](float v) { sink += v; }).SetLoop(LoopType::Restart);
    }
  }
  for (auto _ : state) scene.engine->Step(1.0f / 60);
  benchmark::DoNotOptimize(sink);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_RunningMixed)->Arg(2000);

// Starting a tween on every object, then stopping them all (what a screen change does).
void BM_StartAndStopAll(benchmark::State& state) {
  Scene scene(int(state.range(0)));
  for (auto _ : state) {
    for (auto* o : scene.objects) Tween::MoveTo(o, {1, 2, 3}, 1);
    for (auto* o : scene.objects) Tween::StopAll(o);
    scene.engine->Step(1.0f / 60);  // sweeps the stopped tweens
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_StartAndStopAll)->Arg(2000);

}  // namespace
