/*
 * Turns a tap in screen pixels into a place for an effect holder. GetRatio measures canvas units
 * per pixel at scene start and twice more from a coroutine; MoveToTap scales the tap by those
 * ratios, sets the dummy there and copies the dummy's world position to the holder.
 */
#include "game/finddiff/PositionalParticleManager.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/FieldTraits.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/MathUtil.hpp"
#include "engine/particles/ParticleSystem.hpp"

namespace game {

void PositionalParticleManager::Describe(eng::TypeBuilder<PositionalParticleManager>& t) {
  t.Field("cursorDummy", &PositionalParticleManager::cursorDummy);
  t.Field("cv", &PositionalParticleManager::cv);
  t.Field("toMoveWin", &PositionalParticleManager::toMoveWin);
  t.Field("toMoveLoose", &PositionalParticleManager::toMoveLoose);
  t.Field("winPs", &PositionalParticleManager::winPs);
  t.Field("loosePs", &PositionalParticleManager::loosePs);
}

void PositionalParticleManager::Awake() {
  TakeOver();
}

void PositionalParticleManager::Start() {
  GetRatio();
  StartCoroutine(RecountRatio());
}

eng::Routine PositionalParticleManager::RecountRatio() {
  co_await eng::EndOfFrame{};
  GetRatio();
  co_await eng::EndOfFrame{};
  GetRatio();
}

// A canvas 1920 units wide on a screen 960 pixels wide gives an xRatio of 2. A screen side of 0
// keeps the earlier ratio instead of dividing by zero; without a canvas the ratios become 0 and
// taps land on the dummy's anchor.
void PositionalParticleManager::GetRatio() {
  const glm::vec2 canvas = cv ? cv->transform().rectSize() : glm::vec2(0.0f);
  const glm::vec2 screen(static_cast<float>(engine().screen().width),
                         static_cast<float>(engine().screen().height));
  eng::Log::Info(eng::ToString(screen));
  if (screen.x > 0) xRatio = canvas.x / screen.x;
  if (screen.y > 0) yRatio = canvas.y / screen.y;
  eng::Log::Info(eng::ToString(xRatio) + " X RATIO");
  eng::Log::Info(eng::ToString(yRatio) + " Y RATIO");
}

void PositionalParticleManager::MoveToTap(eng::GameObject* holder, glm::vec2 tap, Depth depth) {
  eng::GameObject* dummy = cursorDummy.get();
  if (!dummy) return;
  dummy->transform().SetAnchoredPosition({tap.x * GetXRatio(), tap.y * GetYRatio()});
  if (!holder) return;
  // Read only after the dummy has moved, since its transform does the conversion from canvas to
  // world; with a ratio of 2 on both axes, a tap at (100, 50) puts it at (200, 100).
  const glm::vec3 at = dummy->transform().position();
  holder->transform().SetPosition({at.x, at.y, depth == Depth::Zero ? 0.0f : at.z - 5.0f});
}

}  // namespace game
