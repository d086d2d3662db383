// Timer: the 60-second countdown of a find-the-difference puzzle, shown one whole second at a
// time on the label of its object (or a child). It counts while enabled and shown, resets to 60
// at scene start, at every show or enable and on request, and at zero shows the lose screen
// and disables itself. The minutes:seconds forms (ApplyTimeToText, ResetTime) are kept for
// scenes that want them; the frame loop drives the plain seconds count only.
#pragma once

#include <string>

#include "engine/core/GameObject.hpp"

namespace eng {
class Text;
}

namespace game {

class Timer : public eng::Component {
 public:
  static constexpr int kStartSeconds = 60;

  eng::Ref<eng::Text> time;  // the countdown label
  std::string unrefText;     // the last minutes:seconds text read back
  float currtime = 0;        // seconds remaining
  eng::Ref<eng::GameObject> looseScreen;

  void ResetSimpleTimer();               // label "60", 60 s remaining
  void ResetTime();                      // label "01:15", 75 s remaining
  void SimpleApply(int tmp);             // label shows tmp
  std::string ApplyTimeToText(int tmp);  // label shows tmp as minutes:seconds

  static void Describe(eng::TypeBuilder<Timer>& t);

 protected:
  void Start() override;     // finds the label, resets
  void OnEnable() override;  // resets once the label is known
  void Update() override;    // one tick of the countdown

 private:
  void RefText();
  void SimpleTimerTick();
  void TimerTick();
  template <class Apply>
  void Tick(Apply apply);
  eng::Text* Label();
};

}  // namespace game
