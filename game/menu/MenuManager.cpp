/*
 * Runs the menu's panels, sound switch and links. Panel changes go through ShowPanel, which looks
 * the name up in the list, lets Show stack and animate the panel, and replaces the back key's
 * action to match. The chosen girl, background and mute state are written to the model's session,
 * from which Start reads the mute state back. Store pages named by a bundle identifier pass
 * through OpenStorePage.
 */
#include "game/menu/MenuManager.hpp"

#include <algorithm>

#include "engine/core/Log.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/SceneTable.hpp"
#include "game/audio/Audio.hpp"
#include "game/kit/BackButtonManager.hpp"
#include "game/kit/UIEffects.hpp"
#include "game/menu/BooleanCrutch.hpp"
#include "game/model/GameModel.hpp"
#include "platform/address/AddressOpener.hpp"
#include "platform/address/StoreLinks.hpp"

namespace game {

void MenuPanel::Describe(eng::RecordBuilder<MenuPanel>& r) {
  r.Field("panel", &MenuPanel::panel);
  r.Field("back", &MenuPanel::back);
  r.Field("overMain", &MenuPanel::overMain);
}

void MenuManager::Describe(eng::TypeBuilder<MenuManager>& t) {
  t.Field("scoreText", &MenuManager::scoreText);
  t.Field("mainPanel", &MenuManager::mainPanel);
  t.Field("panels", &MenuManager::panels);
  t.Field("openOn", &MenuManager::openOn);
  t.Field("hasLevels", &MenuManager::hasLevels);
  t.Field("soundOn", &MenuManager::soundOn);
  t.Field("soundOff", &MenuManager::soundOff);
  t.Field("loadingText", &MenuManager::loadingText);
  t.Operation("ShowPanel", &MenuManager::ShowPanel);
  t.Operation("ShowStart", &MenuManager::ShowStart);
  t.Operation("ShowLevels", &MenuManager::ShowLevels);
  t.Operation("ShowPromo", &MenuManager::ShowPromo);
  t.Operation("ShowSettings", &MenuManager::ShowSettings);
  t.Operation("ShowGallery", &MenuManager::ShowGallery);
  t.Operation("OnPlay", &MenuManager::OnPlay);
  t.Operation("LoadGameplay", &MenuManager::LoadGameplay);
  t.Operation("ChooseGirl", &MenuManager::ChooseGirl);
  t.Operation("ChooseBack", &MenuManager::ChooseBack);
  t.Operation("PlayClickSound", &MenuManager::PlayClickSound);
  t.Operation("Mute", &MenuManager::Mute);
  t.Operation("OpenUrlByBundle", &MenuManager::OpenUrlByBundle);
  t.Operation("OnRateUs", &MenuManager::OnRateUs);
  t.Operation("OpenPrivacyPolicy", &MenuManager::OpenPrivacyPolicy);
}

void MenuManager::Start() {
  // The sounds keep their volumes across scenes, so a newly loaded menu shows the switch as
  // the player left it, not as the scene file draws it.
  ShowSoundSwitch(Model(*this).session.soundMuted);
  BooleanCrutch* flag = BooleanCrutch::Keeper(engine());
  if (flag && flag->fromFinalScreen) {
    // Clearing the flag lets the next menu load open on openOn again; returning here keeps that
    // panel from covering the gallery.
    flag->fromFinalScreen = false;  // the gallery is showing already
    return;
  }
  ShowPanel(openOn);
}

void MenuManager::Show(eng::CanvasGroup* panel, eng::GameObject* onTop) {
  if (!panel) return;
  panel->gameObject().SetActive(true);
  // Raised before the panel itself. For siblings A, Main, B, showing A over Main gives A, B, Main
  // here, and the branch without effects then gives B, Main, A.
  if (onTop) onTop->SetAsLastSibling();
  if (UIEffects* effects = UIEffects::Of(engine())) {
    effects->ShowPanelFromRightWithFadeIn(panel);
  } else {
    panel->gameObject().SetAsLastSibling();
    panel->alpha = 1;
  }
}

void MenuManager::ShowPanel(std::string name) {
  // Entries whose panel reference is empty are skipped; with duplicate names, the first in the
  // list wins.
  auto it = std::find_if(panels.begin(), panels.end(),
                         [&](const MenuPanel& p) { return p.panel && p.panel->gameObject().name() == name; });
  if (it == panels.end()) {
    eng::Log::Warning("Menu: no panel named '" + name + "'");
    return;
  }
  eng::CanvasGroup* panel = it->panel.get();
  eng::GameObject* main = mainPanel ? &mainPanel->gameObject() : nullptr;
  // Without a main panel, onTop is null for an overMain entry and Show skips the raising step.
  Show(panel, it->overMain ? main : &panel->gameObject());
  if (it->back.empty()) {
    eng::Engine* e = &engine();
    // Captures the engine alone, so the action does not depend on this menu being alive.
    SetBackAction(engine(), [e] { e->Quit(); });
  } else {
    // The dispatcher outlives the menu: the action reaches it only while it lives.
    SetBackAction(engine(), [menu = eng::Ref<MenuManager>(this), back = it->back] {
      // Going back is another ShowPanel call, so it also installs the back action of the panel it
      // reaches. If `back` names no panel, the current action stays in place.
      if (MenuManager* m = menu.get()) m->ShowPanel(back);
    });
  }
}

void MenuManager::OnPlay() {
  // With levels, the game is loaded later, when a card of the chooser is tapped
  // (GirlChooser::Choose).
  if (hasLevels)
    ShowLevels();
  else
    LoadGameplay();
}

void MenuManager::LoadGameplay() {
  if (loadingText) loadingText->gameObject().SetActive(true);
  LoadScene(engine(), "game");
}

void MenuManager::ChooseGirl(std::string girlName) {
  Model(*this).session.girlName = std::move(girlName);
}

void MenuManager::ChooseBack(std::string backName) {
  Model(*this).session.backName = std::move(backName);
}

void MenuManager::PlayClickSound() {
  PlaySound(engine(), "click");
}

// Sets each source to either 0 or 1; no earlier volume is remembered. The session flag and the
// switch are updated even when there is no Audio object, so a newly loaded menu still shows the
// player's choice.
void MenuManager::Mute(bool mute) {
  if (Audio* audio = Audio::Of(engine())) {
    for (Sound& s : audio->sounds) {
      if (mute) eng::Log::Info(s.name);
      if (s.source) s.source->volume = mute ? 0.0f : 1.0f;
    }
  }
  Model(*this).session.soundMuted = mute;
  ShowSoundSwitch(mute);
}

void MenuManager::ShowSoundSwitch(bool muted) {
  if (soundOn) soundOn->gameObject().SetActive(muted);
  if (soundOff) soundOff->gameObject().SetActive(!muted);
}

void MenuManager::OpenUrlByBundle(eng::Image* img) {
  if (!img || !img->sprite) {
    eng::Log::Warning("OpenUrlByBundle: the button shows no sprite");
    return;
  }
  // The texture's name comes first; the sprite's own name serves when it has no texture.
  const std::string& name = img->sprite->texture() ? img->sprite->texture()->name : img->sprite->name;
  // "1_com.example.app" gives "com.example.app". The size check matters because substr(2) throws
  // on a name shorter than two characters.
  const std::string bundle = name.size() > 2 ? name.substr(2) : std::string();
  eng::Log::Info(bundle);
  OpenStorePage(bundle);
}

void MenuManager::OnRateUs() {
  platform::OpenAddress(platform::OwnStoreLink());
}

void MenuManager::OpenPrivacyPolicy() {
  platform::OpenAddress(platform::PrivacyPage());
}

// Shared by OpenUrlByBundle and AppPromoButton, which both take the identifier from a picture's
// name; a name that fails the check never becomes a link.
void OpenStorePage(const std::string& bundleId) {
  if (!platform::IsBundleId(bundleId)) {
    eng::Log::Warning("Store page not opened, not a bundle identifier: '" + bundleId + "'");
    return;
  }
  platform::OpenAddress(platform::StoreLink(bundleId));
}

}  // namespace game
