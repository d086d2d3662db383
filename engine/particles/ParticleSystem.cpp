/*
 * Keeps a pool of particles that emission fills, simulation moves and ages, and rendering turns
 * into one quad each. Update passes the frame's time to Simulate, which emits what the rate and
 * the loop call for before it moves anything, so fresh particles already age by that step. In
 * local space particles hold emitter coordinates and the emitter's matrix is applied when drawing;
 * in world space Emit applies it once, at birth. Emit draws its random numbers in a fixed order,
 * so reordering those lines changes what a given randomSeed produces.
 */
#include "engine/particles/ParticleSystem.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.hpp"
#include "engine/core/FieldTraits.hpp"
#include "engine/render/SpriteField.hpp"

namespace eng {

void ParticleSystem::Describe(TypeBuilder<ParticleSystem>& t) {
  t.Field("duration", &ParticleSystem::duration);
  t.Field("looping", &ParticleSystem::looping);
  t.Field("playOnAwake", &ParticleSystem::playOnAwake);
  t.Field("burstCount", &ParticleSystem::burstCount);
  t.Field("rateOverTime", &ParticleSystem::rateOverTime);
  t.Field("maxParticles", &ParticleSystem::maxParticles);
  t.Field("startLifetime", &ParticleSystem::startLifetime);
  t.Field("startSpeed", &ParticleSystem::startSpeed);
  t.Field("startSize", &ParticleSystem::startSize);
  t.Field("startRotation", &ParticleSystem::startRotation);
  t.Field("angularVelocity", &ParticleSystem::angularVelocity);
  t.Field("startColor", &ParticleSystem::startColor);
  t.Field("startColor2", &ParticleSystem::startColor2);
  t.Field("direction", &ParticleSystem::direction);
  t.Field("coneAngle", &ParticleSystem::coneAngle);
  t.Field("shapeRadius", &ParticleSystem::shapeRadius);
  t.Field("gravity", &ParticleSystem::gravity);
  t.Field("simulationSpace", &ParticleSystem::simulationSpace);
  t.Field("fadeOutStart", &ParticleSystem::fadeOutStart);
  t.Field("endSizeMultiplier", &ParticleSystem::endSizeMultiplier);
  t.Field("sprite", &ParticleSystem::sprite);
  t.Field("sortingOrder", &ParticleSystem::order);
  t.Field("randomSeed", &ParticleSystem::randomSeed);
  t.Operation("Play", &ParticleSystem::Play);
  t.Operation("Stop", &ParticleSystem::Stop);
  t.Operation("Clear", &ParticleSystem::Clear);
}

// Seeds on first use, so a randomSeed changed after the first draw has no effect. Clear and Play
// do not reseed; a replay continues the sequence.
std::mt19937& ParticleSystem::Rng() {
  if (!seeded_) {
    rng_.seed(randomSeed != 0 ? static_cast<unsigned>(randomSeed)
                              : static_cast<unsigned>(instanceId() * 2654435761u));
    seeded_ = true;
  }
  return rng_;
}

float ParticleSystem::RandomIn(glm::vec2 r) {
  // Catches equal, reversed and NaN ranges, for which the distribution is not meant, and uses up
  // no random number for them.
  if (!(r.y > r.x)) return r.x;
  return std::uniform_real_distribution<float>(r.x, r.y)(Rng());
}

// Does nothing while already emitting, so a second call neither restarts the clock nor adds a
// burst. Particles left from an earlier run stay alive.
void ParticleSystem::Play() {
  if (emitting_) return;
  emitting_ = true;
  time_ = 0.0f;
  rateCarry_ = 0.0f;
  Emit(burstCount);
}

void ParticleSystem::Stop() {
  emitting_ = false;
}

void ParticleSystem::Clear() {
  particles_.clear();
}

void ParticleSystem::OnEnable() {
  if (playOnAwake) Play();
}

// Both steps are needed: with emitting_ left true, the Play in the next OnEnable would return
// early and give no burst.
void ParticleSystem::OnDisable() {
  Stop();
  Clear();
}

void ParticleSystem::Update() {
  Simulate(engine().time().deltaTime);
}

void ParticleSystem::Emit(int count) {
  const glm::mat4 toWorld = transform().localToWorldMatrix();
  // World-space particles are drawn without the emitter's matrix, so its scale, taken from the
  // length of its x axis, has to go into their size here.
  const float scale = simulationSpace == SimulationSpace::World ? glm::length(glm::vec3(toWorld[0])) : 1.0f;
  // At the cap the rest of the request is dropped, not kept for later; a negative maxParticles
  // counts as 0.
  for (int i = 0; i < count && static_cast<int>(particles_.size()) < std::max(0, maxParticles); ++i) {
    Particle p;
    const float dirDeg = direction + RandomIn({-coneAngle * 0.5f, coneAngle * 0.5f});
    const float dir = glm::radians(dirDeg);
    const float spawnAngle = RandomIn({0.0f, 6.2831853f});
    // The square root spreads particles evenly over the disc's area: a draw of 0.25 gives half the
    // radius, so a quarter of them land in the inner half, which is a quarter of the area.
    const float spawnRadius = shapeRadius * std::sqrt(RandomIn({0.0f, 1.0f}));
    glm::vec2 local = glm::vec2(std::cos(spawnAngle), std::sin(spawnAngle)) * spawnRadius;
    glm::vec2 velocity = glm::vec2(std::cos(dir), std::sin(dir)) * RandomIn(startSpeed);
    if (simulationSpace == SimulationSpace::World) {
      local = glm::vec2(toWorld * glm::vec4(local, 0.0f, 1.0f));
      // The fourth component 0 leaves out the emitter's translation, as a velocity has only
      // direction and length.
      velocity = glm::vec2(toWorld * glm::vec4(velocity, 0.0f, 0.0f));
    }
    p.position = local;
    p.velocity = velocity;
    p.rotation = RandomIn(startRotation);
    p.spin = RandomIn(angularVelocity);
    p.size = RandomIn(startSize) * scale;
    p.age = 0.0f;
    // The lower bound keeps Render's division by lifetime away from zero.
    p.lifetime = std::max(0.001f, RandomIn(startLifetime));
    // One share for all four channels keeps the colour on the straight line between the two start
    // colours.
    const float t = RandomIn({0.0f, 1.0f});
    p.color = {
        startColor.r + (startColor2.r - startColor.r) * t, startColor.g + (startColor2.g - startColor.g) * t,
        startColor.b + (startColor2.b - startColor.b) * t, startColor.a + (startColor2.a - startColor.a) * t};
    particles_.push_back(p);
  }
}

void ParticleSystem::Simulate(float dt) {
  if (dt <= 0.0f) return;
  if (emitting_) {
    time_ += dt;
    if (rateOverTime > 0.0f) {
      // The fraction carries over between frames: at 50 per second and steps of 0.016 s the carry
      // reaches 0.8 and emits none, then 1.6 and emits one, keeping 0.6.
      rateCarry_ += rateOverTime * dt;
      const int n = static_cast<int>(rateCarry_);
      rateCarry_ -= float(n);
      Emit(n);
    }
    if (time_ >= duration) {
      if (looping) {
        // Keeps the time past the end, so loops do not drift: 1.02 with a duration of 1 goes on
        // from 0.02. A long step still gives a single burst.
        time_ = std::fmod(time_, std::max(duration, 1e-3f));
        Emit(burstCount);
      } else {
        emitting_ = false;
      }
    }
  }
  glm::vec2 g = gravity;
  if (simulationSpace == SimulationSpace::World)
    g = glm::vec2(transform().localToWorldMatrix() * glm::vec4(gravity, 0.0f, 0.0f));
  for (Particle& p : particles_) {
    p.age += dt;
    // Velocity changes before position, so the new speed already counts in this step.
    p.velocity += g * dt;
    p.position += p.velocity * dt;
    p.rotation += p.spin * dt;
  }
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
}

void ParticleSystem::Render(const RenderContext& ctx) {
  if (!ctx.device || particles_.empty()) return;
  const glm::mat3 space = simulationSpace == SimulationSpace::World
                              ? ctx.worldToScreen
                              : ctx.worldToScreen * To2D(transform().localToWorldMatrix());
  const Texture* tex = sprite && sprite->texture() ? sprite->texture().get() : nullptr;
  const Rect src = tex ? sprite->rect() : Rect{0, 0, 1, 1};
  const float fadeFrom = std::clamp(fadeOutStart, 0.0f, 1.0f);
  for (const Particle& p : particles_) {
    const float life = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
    float alpha = p.color.a * ctx.alpha;
    // With a fade from 0.6, a life of 0.8 gives 1 - 0.2 / 0.4, half the alpha. A fade start of 1
    // means no fade and would divide by zero.
    if (life > fadeFrom && fadeFrom < 1.0f) alpha *= 1.0f - (life - fadeFrom) / (1.0f - fadeFrom);
    if (alpha <= 0.0f) continue;
    const float size = p.size * (1.0f + (endSizeMultiplier - 1.0f) * life);
    if (size <= 0.0f) continue;
    // Square of `size` centred on the particle, turned by its rotation.
    const float r = glm::radians(p.rotation);
    const float c = std::cos(r), s = std::sin(r);
    // Scales source pixels to the particle's size on each axis separately: a 64 x 32 sprite at
    // size 16 gets 0.25 and 0.5, and so fills a square.
    const float kx = size / src.width, ky = size / src.height;
    const glm::vec2 halfTurned = glm::vec2(c - s, s + c) * (size * 0.5f);  // rotation of (size/2, size/2)
    const glm::mat3 quad(glm::vec3(c * kx, s * kx, 0), glm::vec3(-s * ky, c * ky, 0),
                         glm::vec3(p.position - halfTurned, 1));
    ctx.device->DrawQuad({tex, src, space * quad, {p.color.r, p.color.g, p.color.b, alpha}, ctx.clip});
  }
}

}  // namespace eng
