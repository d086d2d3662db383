// ParticleSystem: bursts and streams of small sprites (confetti, sparkles, coins).
//
// Play() starts emitting: burstCount particles at once, then rateOverTime per second until
// `duration` seconds have passed (again and again when looping). Each particle starts at the
// emitter (within shapeRadius), flies off in a cone of coneAngle degrees around `direction`
// (degrees, 90 = up) at a speed from startSpeed, falls with `gravity` (units per second
// squared), spins at a rate from angularVelocity (degrees per second), lives a time from
// startLifetime, and fades out over the last part of its life (from fadeOutStart, a share of
// the lifetime) while its size goes to endSizeMultiplier times its start size. Start size and
// start rotation are drawn from their ranges, the colour between startColor and startColor2.
// Ranges are [min, max]. Units are those of the emitter's space: canvas units under a UI
// canvas (drawn with the canvas, in hierarchy order), world units in the world (drawn through
// the main camera). With simulationSpace World the particles stay where they were emitted
// when the emitter moves.
// Stop() ends emitting and lets the particles live out; Clear() removes them. isPlaying() is
// true while emitting or while particles are alive. playOnAwake plays each time the object is
// shown; hiding it stops and clears. Each system has its own random numbers (seeded by
// randomSeed, or by its instance when 0), so effects never change the game's random sequence.
#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <random>
#include <vector>

#include "engine/assets/Sprite.hpp"
#include "engine/core/Color.hpp"
#include "engine/core/Component.hpp"
#include "engine/render/Renderable.hpp"

namespace eng {

class ParticleSystem : public Component, public Renderable {
 public:
  enum class SimulationSpace { Local, World };

  // Emission.
  float duration = 1.0f;
  bool looping = false;
  bool playOnAwake = true;
  int burstCount = 30;
  float rateOverTime = 0.0f;
  int maxParticles = 1000;
  // Start values ([min, max]).
  glm::vec2 startLifetime{1.0f, 1.5f};
  glm::vec2 startSpeed{300.0f, 600.0f};
  glm::vec2 startSize{16.0f, 32.0f};
  glm::vec2 startRotation{0.0f, 360.0f};
  glm::vec2 angularVelocity{-360.0f, 360.0f};
  Color startColor = Color::White();
  Color startColor2 = Color::White();
  // Shape and motion.
  float direction = 90.0f;
  float coneAngle = 60.0f;
  float shapeRadius = 0.0f;
  glm::vec2 gravity{0.0f, -900.0f};
  SimulationSpace simulationSpace = SimulationSpace::Local;
  // Over the lifetime.
  float fadeOutStart = 0.6f;
  float endSizeMultiplier = 1.0f;
  // Look.
  std::shared_ptr<Sprite> sprite;  // none: plain squares of the particle colour
  int order = 0;                   // scene field "sortingOrder" (world only)
  int randomSeed = 0;

  void Play();
  void Stop();
  void Clear();
  bool isPlaying() const { return emitting_ || !particles_.empty(); }
  bool isEmitting() const { return emitting_; }
  int particleCount() const { return static_cast<int>(particles_.size()); }
  // Emits `count` particles now.
  void Emit(int count);
  // Advances the simulation by `dt` seconds (the frame's Update does this with game time).
  void Simulate(float dt);

  void Render(const RenderContext& ctx) override;
  int sortingOrder() const override { return order; }

  static void Describe(TypeBuilder<ParticleSystem>& t);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  struct Particle {
    glm::vec2 position, velocity;
    float rotation, spin, size, age, lifetime;
    Color color;
  };
  float RandomIn(glm::vec2 range);
  std::mt19937& Rng();

  std::vector<Particle> particles_;
  bool emitting_ = false;
  float time_ = 0.0f;
  float rateCarry_ = 0.0f;
  bool seeded_ = false;
  std::mt19937 rng_;
};

}  // namespace eng
