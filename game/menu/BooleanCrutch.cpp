#include "game/menu/BooleanCrutch.hpp"

#include "game/menu/MenuManager.hpp"

namespace game {

void BooleanCrutch::Describe(eng::TypeBuilder<BooleanCrutch>& t) {
  t.Field("fromFinalScreen", &BooleanCrutch::fromFinalScreen);
  t.Operation("SetFromFinalScreen", &BooleanCrutch::SetFromFinalScreen);
}

BooleanCrutch* BooleanCrutch::Keeper(eng::Engine& engine) {
  for (BooleanCrutch* b : engine.FindObjectsOfType<BooleanCrutch>(true))
    if (b->keeper_) return b;
  return nullptr;
}

void BooleanCrutch::Awake() {
  // A later scene's holder, or one inside other objects (keeping it would keep its whole root
  // alive), forwards to the run-long one.
  if (Keeper(engine()) || gameObject().parent()) return;
  keeper_ = true;
  engine().DontDestroyOnLoad(&gameObject());
}

void BooleanCrutch::Start() {
  if (keeper_ && !listener_) listener_ = engine().sceneLoaded.Add([this](int) { AfterSceneLoad(); });
}

void BooleanCrutch::OnDestroy() {
  if (listener_) engine().sceneLoaded.Remove(listener_);
}

void BooleanCrutch::SetFromFinalScreen(bool value) {
  BooleanCrutch* keeper = keeper_ ? this : Keeper(engine());
  if (!keeper) {  // the game was started without the menu: the run-long holder is made now
    keeper = engine().CreateObject("FlagHolder")->AddComponent<BooleanCrutch>();
    keeper->Start();
  }
  keeper->fromFinalScreen = value;
}

void BooleanCrutch::AfterSceneLoad() {
  if (!fromFinalScreen) return;
  if (MenuManager* menu = engine().FindObjectOfType<MenuManager>()) menu->ShowGallery();
}

}  // namespace game
