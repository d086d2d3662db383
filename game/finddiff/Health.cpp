#include "game/finddiff/Health.hpp"

#include <charconv>
#include <string>

#include "engine/core/FieldTraits.hpp"
#include "engine/core/Log.hpp"
#include "engine/ui/Text.hpp"
#include "game/finddiff/Timer.hpp"

namespace game {

void Health::Describe(eng::TypeBuilder<Health>& t) {
  t.Field("health", &Health::health);
  t.Field("loosePanel", &Health::loosePanel);
  t.Field("timer", &Health::timer);
  t.Operation("CheckCondition", &Health::CheckCondition);
  t.Operation("ResetHp", &Health::ResetHp);
}

void Health::Start() {
  health = gameObject().GetComponent<eng::Text>();
}

eng::Text* Health::Label() {
  // A reset can come before the scene start (the first puzzle is prepared hidden).
  if (!health) health = gameObject().GetComponent<eng::Text>();
  return health.get();
}

void Health::CheckCondition() {
  eng::Text* label = Label();
  if (!label) return;
  int lives = 0;
  const std::string& s = label->text;
  if (std::from_chars(s.data(), s.data() + s.size(), lives).ec != std::errc{}) {
    // The label holds the count; a text that is no number counts as none left.
    eng::Log::Warning("Health: the lives label '" + s + "' is not a number; counting it as 0");
    lives = 0;
  }
  label->text = std::to_string(lives - 1);
  if (label->text == "0") {
    if (timer) timer->SetEnabled(false);
    if (loosePanel) loosePanel->SetActive(true);
  }
}

void Health::ResetHp() {
  if (eng::Text* label = Label()) label->text = std::to_string(kFullLives);
}

}  // namespace game
