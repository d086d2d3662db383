// Health: the lives of a find-the-difference puzzle, kept as the text of the label on its own
// object (the text is the count). Each miss takes one; at exactly 0 the countdown stops and the
// lose panel comes up. A reset gives 10.
#pragma once

#include "engine/core/GameObject.hpp"

namespace eng {
class Text;
}

namespace game {

class Timer;

class Health : public eng::Component {
 public:
  static constexpr int kFullLives = 10;

  eng::Ref<eng::Text> health;  // the lives label, taken from this object at scene start
  eng::Ref<eng::GameObject> loosePanel;
  eng::Ref<Timer> timer;  // the countdown of the same puzzle

  // A miss: one life less; at 0 the countdown stops and the lose panel is shown.
  void CheckCondition();
  // Back to full lives.
  void ResetHp();

  static void Describe(eng::TypeBuilder<Health>& t);

 protected:
  void Start() override;  // takes the label of its own object

 private:
  eng::Text* Label();
};

}  // namespace game
