// LandscapeLayout: another place for a menu object on a screen wider than tall. The scene gives
// the object its portrait rectangle; while the screen is landscape this puts the landscape values
// in (anchors, pivot, anchored position, size, scale), and puts the scene's own values back once
// it is portrait again. It follows the screen in every frame's layout phase (and when its object
// wakes or is shown): a window resized, or a screen that asked for the whole window
// (FillWindowWhileShown) opened or closed, moves the object before that frame is drawn.
// With maxShare set, the landscape scale is made smaller where the object would otherwise take
// more than that share of its parent's width or height (0: no limit on that side), less
// `reserved` units of the parent on that side (the rows above and below it), so that on screens
// of several aspects two pictures side by side keep apart on the narrowest and clear of the rows
// under them on the widest.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/FieldTraits.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/LayoutController.hpp"

namespace game {

class LandscapeLayout : public eng::Component, public eng::LayoutController {
 public:
  glm::vec4 anchors{0.5f, 0.5f, 0.5f, 0.5f};  // min x, min y, max x, max y
  glm::vec2 pivot{0.5f, 0.5f};
  glm::vec2 anchoredPosition{0.0f};
  glm::vec2 sizeDelta{100.0f, 100.0f};
  glm::vec3 scale{1.0f};
  glm::vec2 maxShare{0.0f};  // of the parent's width and height; 0: the scale as given
  glm::vec2 reserved{0.0f};  // units of the parent's width and height left out of the share

  static void Describe(eng::TypeBuilder<LandscapeLayout>& t);

  // Whether the landscape values are in.
  bool landscape() const { return landscape_; }

  int layoutPass() const override { return 0; }
  void ApplyLayout() override { Follow(); }

 protected:
  void Awake() override;
  void OnEnable() override { Follow(); }

 private:
  struct Place {
    glm::vec2 anchorMin{0.5f}, anchorMax{0.5f}, pivot{0.5f}, anchoredPosition{0.0f}, sizeDelta{0.0f};
    glm::vec3 scale{1.0f};
  };
  void Follow();
  void Put(const Place& p);
  // The landscape scale, within maxShare of the parent's size.
  glm::vec3 LandscapeScale() const;

  Place portrait_;  // the scene's values, read when the object woke
  bool landscape_ = false;
};

}  // namespace game
