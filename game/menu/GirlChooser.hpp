// GirlChooser: fills the menu's level chooser with one card per girl of the catalogue (her
// picture with her default hair), made from a hidden card template when the chooser first wakes.
// Tapping a card chooses that girl (MenuManager.ChooseGirl), plays the click and starts the game.
// The girls come from the generated catalogue, so the scene never lists them.
#pragma once

#include <string>
#include <vector>

#include "engine/core/FieldTraits.hpp"
#include "engine/core/GameObject.hpp"

namespace game {

class MenuManager;

class GirlChooser : public eng::Component {
 public:
  eng::Ref<eng::GameObject> cardTemplate;  // with children "Girl" and "Hair" (image widgets) and a button
  eng::Ref<eng::GameObject> content;       // the cards become its children
  eng::Ref<MenuManager> menu;

  // The card made for each girl, in catalogue order.
  const std::vector<eng::Ref<eng::GameObject>>& cards() const { return cards_; }

  static void Describe(eng::TypeBuilder<GirlChooser>& t);

 protected:
  void Awake() override;

 private:
  void Choose(const std::string& girl);
  std::vector<eng::Ref<eng::GameObject>> cards_;
};

}  // namespace game
