/*
 * Moves the doll between her scene size and a threefold close-up by handing tweens to the engine.
 * Start records the home position and size that ScaleDown returns to, and `scaled` turns a
 * repeated call in the same direction into a no-op.
 */
#include "game/wardrobe/GirMover.hpp"

#include "engine/core/FieldTraits.hpp"

#include "engine/tween/Tween.hpp"

namespace game {

void GirMover::Describe(eng::TypeBuilder<GirMover>& t) {
  t.Field("movetopoint", &GirMover::movetopoint);
  t.Operation("ScaleUp", &GirMover::ScaleUp);
  t.Operation("ScaleDown", &GirMover::ScaleDown);
}

void GirMover::Start() {
  startPos = transform().position();
  startScale = transform().localScale();
}

void GirMover::ScaleUp() {
  if (scaled) return;
  eng::GameObject* doll = &gameObject();
  eng::Tween::StopAll(doll);
  transform().SetLocalScale(glm::vec3(3.0f));
  glm::vec3 from = movetopoint ? movetopoint->transform().position() : transform().position();
  eng::Tween::MoveFrom(doll, from, 3.0f);
  scaled = true;
}

void GirMover::ScaleDown() {
  if (!scaled) return;
  eng::GameObject* doll = &gameObject();
  // Drops tweens still running from a zoom in, so that they do not pull against the ones started
  // below.
  eng::Tween::StopAll(doll);
  // She shrinks where she stands; the zero-length move home waits out those 3 seconds.
  eng::Tween::MoveTo(doll, startPos, 0.0f).SetDelay(3.0f);
  // Back to the size the scene gave the doll, which keeps her tallest hat clear of the top bar.
  eng::Tween::ScaleTo(doll, startScale, 3.0f);
  eng::Tween::ScaleTo(doll, startScale, 0.0f).SetDelay(3.0f);
  scaled = false;
}

void MoveFrom::Start() {
  glm::vec3 here = transform().position();
  eng::Tween::MoveFrom(&gameObject(), here - 1000.0f * transform().forward(), 2.5f);
}

}  // namespace game
