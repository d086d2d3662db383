// MenuManager: the main menu (scene 0). Shows its panels one over the other with the slide-and-
// fade (no panel is hidden: they pile up, the newest on top), sets the back key's action for each
// panel, passes the chosen girl and background to the game, mutes and unmutes the sounds, and
// opens store pages and the privacy page through the platform's address opener.
//
// The panels and where the back key leads from each are the scene's `panels` list
// (content/scenes/menu.json): a button shows a panel with ShowPanel("<panel object name>"). As
// shipped: main panel -> quit; level chooser, promotion, gallery -> main panel; settings -> level
// chooser. The menu opens on `openOn` (the level chooser), or on the gallery when the flag
// holder says the player comes from a snapshot's final frame.
#pragma once

#include <string>
#include <vector>

#include "engine/core/FieldTraits.hpp"
#include "engine/core/GameObject.hpp"

namespace eng {
class Button;
class CanvasGroup;
class Image;
class Text;
}  // namespace eng

namespace game {

// One panel of the menu and where the back key leads from it.
struct MenuPanel {
  eng::Ref<eng::CanvasGroup> panel;
  std::string back;      // name of the panel the back key shows from this one; empty: quit
  bool overMain = true;  // the main panel is moved up right under this one, over the others

  static void Describe(eng::RecordBuilder<MenuPanel>& r);
};

class MenuManager : public eng::Component {
 public:
  eng::Ref<eng::Text> scoreText;  // not used
  eng::Ref<eng::CanvasGroup> mainPanel;
  std::vector<MenuPanel> panels;
  std::string openOn = "ChooseLevel";  // the panel shown when the menu starts
  bool hasLevels = true;               // Play goes through the level chooser
  eng::Ref<eng::Button> soundOn;       // shown while muted
  eng::Ref<eng::Button> soundOff;      // shown while sound plays
  eng::Ref<eng::Text> loadingText;

  // Shows the panel of `panels` whose object has that name and gives the back key its way back;
  // an unknown name is logged and changes nothing.
  void ShowPanel(std::string name);
  // The shipped panels by their older operation names (scene files and code call them).
  void ShowStart() { ShowPanel("MainPanel"); }
  void ShowLevels() { ShowPanel("ChooseLevel"); }
  void ShowPromo() { ShowPanel("PromoPanel"); }
  void ShowSettings() { ShowPanel("Settings"); }
  void ShowGallery() { ShowPanel("Gallery"); }
  void OnPlay();
  void LoadGameplay();
  void ChooseGirl(std::string girlName);
  void ChooseBack(std::string backName);
  void PlayClickSound();
  void Mute(bool mute);
  // Opens the store page of the app whose bundle identifier is the name of img's sprite without
  // its first two characters.
  void OpenUrlByBundle(eng::Image* img);
  void OnRateUs();
  void OpenPrivacyPolicy();

  static void Describe(eng::TypeBuilder<MenuManager>& t);

 protected:
  void Start() override;

 private:
  // Shows `panel`, puts `onTop` last among its siblings, slides and fades the panel in.
  void Show(eng::CanvasGroup* panel, eng::GameObject* onTop);
  // Shows the sound switch's button for turning sound on while muted, else the one for off.
  void ShowSoundSwitch(bool muted);
};

// Opens the store page of `bundleId` (logged and refused when it is not a bundle identifier).
void OpenStorePage(const std::string& bundleId);

}  // namespace game
