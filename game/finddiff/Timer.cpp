/*
 * Counts currtime down in seconds and writes it to a text label, until it reaches zero, raises
 * looseScreen and disables itself. Update drives the plain-seconds form; TimerTick shares the same
 * Tick but writes minutes and seconds. The resets go the other way: they write the label first and
 * read currtime back from it, so without a label they change nothing.
 */
#include "game/finddiff/Timer.hpp"

#include <cmath>
#include <cstdlib>

#include "engine/core/Engine.hpp"
#include "engine/core/FieldTraits.hpp"
#include "engine/ui/Text.hpp"

namespace game {

void Timer::Describe(eng::TypeBuilder<Timer>& t) {
  t.Field("time", &Timer::time);
  t.Field("currtime", &Timer::currtime);
  t.Field("looseScreen", &Timer::looseScreen);
  t.Operation("ResetSimpleTimer", &Timer::ResetSimpleTimer);
  t.Operation("ResetTime", &Timer::ResetTime);
}

eng::Text* Timer::Label() {
  if (!time) time = gameObject().GetComponentInChildren<eng::Text>(true);
  return time.get();
}

void Timer::Start() {
  time = gameObject().GetComponentInChildren<eng::Text>(true);
  ResetSimpleTimer();
}

void Timer::OnEnable() {
  // With no label held yet, the reset is left to Start; later enabling restarts the full count.
  if (time) ResetSimpleTimer();
}

void Timer::Update() {
  SimpleTimerTick();
}

void Timer::ResetSimpleTimer() {
  eng::Text* label = Label();
  if (!label) return;
  label->text = std::to_string(kStartSeconds);
  currtime = static_cast<float>(std::atoi(label->text.c_str()));
}

// The time is rounded down, so 12.7 shows as 12 and the last second as 0. At zero or below apply
// is not called, and disabling the component keeps the screen from being raised again every frame.
template <class Apply>
void Timer::Tick(Apply apply) {
  currtime -= engine().time().deltaTime;
  if (currtime > 0) {
    apply(static_cast<int>(std::floor(currtime)));
  } else {
    if (looseScreen) looseScreen->SetActive(true);
    SetEnabled(false);
  }
}

void Timer::SimpleTimerTick() {
  Tick([this](int s) { SimpleApply(s); });
}

void Timer::TimerTick() {
  Tick([this](int s) { ApplyTimeToText(s); });
}

void Timer::SimpleApply(int tmp) {
  if (eng::Text* label = Label()) label->text = std::to_string(tmp);
}

std::string Timer::ApplyTimeToText(int tmp) {
  eng::Text* label = Label();
  if (!label) return {};
  const int minutes = tmp / 60, seconds = tmp % 60;
  const std::string separator = seconds > 9 ? ":" : ":0";
  const std::string body = std::to_string(minutes) + separator + std::to_string(seconds);
  // Below 600 seconds the minutes have one digit and get a leading zero: 75 gives 01:15, while 605
  // gives 10:05.
  label->text = currtime < 600 ? "0" + body : body;
  return label->text;
}

void Timer::RefText() {
  eng::Text* label = Label();
  if (!label) return;
  unrefText = label->text;
  // Exactly "MM:SS": minutes are the first two characters, seconds what follows the colon.
  std::string minutesText = label->text;
  // For 01:15 this leaves 01, and the seconds are 15, so currtime becomes 15 + 1 x 60 = 75. The
  // min keeps erase from throwing on a text shorter than two characters.
  minutesText.erase(std::min<size_t>(2, minutesText.size()), 3);
  const std::string secondsText = unrefText.size() > 3 ? unrefText.substr(3) : std::string();
  currtime = std::strtof(secondsText.c_str(), nullptr) + std::strtof(minutesText.c_str(), nullptr) * 60;
}

void Timer::ResetTime() {
  if (eng::Text* label = Label()) label->text = "01:15";
  RefText();
}

}  // namespace game
