// GirMover: zooms the doll in towards the viewer and back out again.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/FieldTraits.hpp"
#include "engine/core/GameObject.hpp"

namespace game {

class GirMover : public eng::Component {
 public:
  eng::Ref<eng::GameObject> movetopoint;  // where the doll comes from when it zooms in
  bool scaled = false;
  glm::vec3 startPos{0.0f};    // home position, taken when the scene starts
  glm::vec3 startScale{1.0f};  // home size, taken when the scene starts

  void ScaleUp();    // also the development command "scale up"
  void ScaleDown();  // also the development command "scale down"

  static void Describe(eng::TypeBuilder<GirMover>& t);

 protected:
  void Start() override;
};

// MoveFrom: slides its object into place from 1000 units behind it when the scene starts.
class MoveFrom : public eng::Component {
 public:
  static void Describe(eng::TypeBuilder<MoveFrom>&) {}

 protected:
  void Start() override;
};

}  // namespace game
