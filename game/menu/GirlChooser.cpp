/*
 * Builds the level chooser's cards from the catalogue and wires each card's button to the game
 * start. Awake clones the template under content once per girl, fills in the pictures and records
 * the card; a later tap runs Choose, which hands the girl to the menu and loads the game.
 */
#include "game/menu/GirlChooser.hpp"

#include "engine/assets/Resources.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Log.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "game/menu/MenuManager.hpp"
#include "game/model/GameModel.hpp"

namespace game {

void GirlChooser::Describe(eng::TypeBuilder<GirlChooser>& t) {
  t.Field("cardTemplate", &GirlChooser::cardTemplate);
  t.Field("content", &GirlChooser::content);
  t.Field("menu", &GirlChooser::menu);
}

void GirlChooser::Awake() {
  if (!cardTemplate || !content) {
    eng::Log::Warning("GirlChooser: no card template or content");
    return;
  }
  const Catalogue& catalogue = Model(*this).catalogue;
  for (size_t i = 0; i < catalogue.girls.size(); ++i) {
    const std::string& girl = catalogue.girls[i];
    eng::GameObject* card = engine().Instantiate(*cardTemplate, content.get());
    card->SetName(girl);
    if (eng::GameObject* g = card->Find("Girl"))
      if (auto* image = g->GetComponent<eng::Image>())
        image->sprite = eng::Resources::LoadSprite("girls/" + girl);
    if (eng::GameObject* h = card->Find("Hair")) {
      auto* image = h->GetComponent<eng::Image>();
      // A girl beyond the end of the defaultHair list keeps the hair picture of the template.
      if (image && i < catalogue.defaultHair.size())
        image->sprite = eng::Resources::LoadSprite("stickers/hair/" + catalogue.defaultHair[i]);
    }
    if (auto* button = card->GetComponent<eng::Button>())
      button->onClick.AddListener([self = eng::Ref<GirlChooser>(this), girl] {
        // The listener holds a Ref, not a bare pointer, so a tap after the chooser is gone does
        // nothing.
        if (GirlChooser* c = self.get()) c->Choose(girl);
      });
    card->SetActive(true);
    cards_.emplace_back(card);
  }
}

void GirlChooser::Choose(const std::string& girl) {
  MenuManager* m = menu.get();
  if (!m) return;
  // The girl is stored before the load is requested, so the game scene can find her in the
  // session.
  m->ChooseGirl(girl);
  m->PlayClickSound();
  m->LoadGameplay();
}

}  // namespace game
