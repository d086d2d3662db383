/*
 * Installs the UI services and runs the layout once per late phase. Layout goes from the outside
 * in: screen roots are prepared first, then each object tree is laid out from parent to child, and
 * scroll views are updated last. Each step reads sizes that the one before it has set.
 */
#include "engine/ui/UiSystem.hpp"

#include <functional>

#include "engine/core/Engine.hpp"
#include "engine/render/DrawSystem.hpp"
#include "engine/ui/AspectRatioFitter.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/CanvasScaler.hpp"
#include "engine/ui/ContentSizeFitter.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/FillWindowWhileShown.hpp"
#include "engine/ui/FocusNavigator.hpp"
#include "engine/ui/GridLayoutGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectMask.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "engine/ui/Scrollbar.hpp"
#include "engine/ui/Text.hpp"

namespace eng {

namespace {

// An inactive object ends the walk for its whole subtree.
void LayoutTree(GameObject& g) {
  if (!g.activeInHierarchy() || g.IsDestroyPending()) return;
  // Pass 0 finishes before pass 1, so a layout group places children in a rectangle the fitters
  // have already sized. A controller that returns any other pass number is not run.
  for (int pass = 0; pass < 2; ++pass) {
    for (auto& c : g.components()) {
      auto* lc = dynamic_cast<LayoutController*>(c.get());
      if (lc && lc->layoutPass() == pass && c->enabled() && !c->IsDestroyPending()) lc->ApplyLayout();
    }
  }
  auto children = g.children();
  for (auto& ch : children) LayoutTree(*ch);
}

}  // namespace

UiSystem::UiSystem(Engine& engine) : engine_(engine) {
  systemId_ = engine_.AddSystem(FramePhase::Late, [this] { Layout(); });
}

UiSystem::~UiSystem() {
  engine_.RemoveSystem(systemId_);
}

// Types are registered before any service is requested.
void UiSystem::Install(Engine& engine) {
  RegisterTypes();
  engine.Service<DrawSystem>();
  engine.Service<EventSystem>();
  engine.Service<UiSystem>();
  engine.Service<FocusNavigator>();  // keyboard play; does nothing until a key is used
}

void UiSystem::RegisterTypes() {
  RegisterRenderTypes();
  // The eng:: is needed because the member function of the same name hides the template.
  eng::RegisterTypes<AspectRatioFitter, Button, Canvas, CanvasGroup, CanvasScaler, ContentSizeFitter,
                     FillWindowWhileShown, GridLayoutGroup, Image, RectMask, ScrollRect, Scrollbar, Text>();
}

void UiSystem::Layout() {
  for (const ScreenRoot& sr : CollectScreenRoots(engine_)) sr.root->PrepareScreenSpace();
  for (GameObject* root : engine_.Roots()) LayoutTree(*root);
  // Unscaled time keeps scroll views gliding while game time is slowed or paused.
  const float dt = engine_.time().unscaledDeltaTime;
  // Runs after the trees, so that content is clamped by this frame's sizes and not the last one's.
  for (ScrollRect* s : engine_.FindObjectsOfType<ScrollRect>())
    if (s->enabled()) s->LateUpdateScroll(dt);
}

}  // namespace eng
