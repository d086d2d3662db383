// NoVideoNotice: on a control that asks for a rewarded video (the wardrobe's coin video, the
// puzzle's hint bulb). While the ad facade cannot have a video of its placement (ads unsupported,
// or the network had none to load) the control is dimmed, and a tap on it then says so for a
// moment on `notice` instead of leaving a child tapping a button that does nothing. The tap still
// reaches the control's own handler (the facade logs the request as before).
#pragma once

#include <string>
#include <vector>

#include "engine/core/FieldTraits.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/PointerHandlers.hpp"

namespace eng {
class Graphic;
}

namespace game {

class PhotoNotice;

class NoVideoNotice : public eng::Component, public eng::PointerClickHandler {
 public:
  static constexpr const char* kText = "No video right now. Try again later!";
  static constexpr float kDimmedAlpha = 0.45f;

  std::string placement;         // the facade's placement this control shows
  eng::Ref<PhotoNotice> notice;  // where the line is shown

  // True while the control would show a video.
  bool VideoAvailable() const;
  void OnPointerClick(eng::PointerEventData& e) override;

  static void Describe(eng::TypeBuilder<NoVideoNotice>& t);

 protected:
  void Start() override;
  void Update() override;

 private:
  struct Part {
    eng::Ref<eng::Graphic> graphic;
    float alpha;  // its own, when the video can be had
  };
  std::vector<Part> parts_;
};

}  // namespace game
