// OnEnablePlay / PlayParticlesOnEnable: start particle effects each time their object is
// shown.
#pragma once

#include <vector>

#include "engine/core/FieldTraits.hpp"
#include "engine/core/GameObject.hpp"

namespace eng {
class ParticleSystem;
}

namespace game {

class OnEnablePlay : public eng::Component {
 public:
  eng::Ref<eng::ParticleSystem> ps;
  static void Describe(eng::TypeBuilder<OnEnablePlay>& t);

 protected:
  void OnEnable() override;
};

class PlayParticlesOnEnable : public eng::Component {
 public:
  std::vector<eng::Ref<eng::ParticleSystem>> particles;
  static void Describe(eng::TypeBuilder<PlayParticlesOnEnable>& t);

 protected:
  void OnEnable() override;
};

}  // namespace game
