#include "engine/scene_io/EngineTypes.hpp"

#include "engine/audio/AudioSource.hpp"
#include "engine/core/TypeInfo.hpp"
#include "engine/particles/ParticleSystem.hpp"
#include "engine/ui/UiSystem.hpp"

namespace eng {

void RegisterEngineTypes() {
  UiSystem::RegisterTypes();  // the UI's and the renderer's types
  RegisterTypes<AudioSource, ParticleSystem>();
}

}  // namespace eng
