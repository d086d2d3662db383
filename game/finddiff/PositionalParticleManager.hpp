// PositionalParticleManager: plays the mini-game's win and lose effects at the point the player
// tapped. A tap comes in screen pixels while the effects live in the UI canvas, so the manager
// keeps the ratio of canvas units to screen pixels (taken at scene start and at the ends of the
// first two frames, after the canvas has been laid out) and a dummy point, anchored at the
// canvas's lower-left corner, that turns a tap into a canvas position. Lives as long as its
// scene (PositionalParticleManager::Of(engine)).
#pragma once

#include <glm/glm.hpp>

#include "engine/core/GameObject.hpp"
#include "engine/core/SceneSingleton.hpp"

namespace eng {
class ParticleSystem;
}

namespace game {

class PositionalParticleManager : public eng::Component,
                                  public eng::SceneSingleton<PositionalParticleManager> {
 public:
  eng::Ref<eng::GameObject> cursorDummy;  // an invisible point anchored at the canvas's lower left
  eng::Ref<eng::GameObject> cv;           // the canvas that holds the pictures
  eng::Ref<eng::GameObject> toMoveWin;    // holder of the win effect
  eng::Ref<eng::GameObject> toMoveLoose;  // holder of the lose effect
  eng::Ref<eng::ParticleSystem> winPs;
  eng::Ref<eng::ParticleSystem> loosePs;
  float xRatio = 1;  // canvas width in units / screen width in pixels
  float yRatio = 1;

  float GetXRatio() const { return xRatio; }
  float GetYRatio() const { return yRatio; }

  // How a holder is placed at the dummy: z = 0, or the dummy's z - 5.
  enum class Depth { Zero, BelowDummy };
  // Puts the dummy at the tap (screen pixels, converted to canvas units) and moves `holder` to
  // the dummy's world x and y.
  void MoveToTap(eng::GameObject* holder, glm::vec2 tapScreen, Depth depth);

  static void Describe(eng::TypeBuilder<PositionalParticleManager>& t);

 protected:
  void Awake() override;
  void Start() override;

 private:
  void GetRatio();
  eng::Routine RecountRatio();
};

}  // namespace game
