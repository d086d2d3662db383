/*
 * Runs the wardrobe screen from scene start to scene end: it builds the lists, subscribes to the
 * model, and moves between stages, category tabs and item buttons. A stage picks which tabs are
 * visible and opens its first category; opening a category rebuilds the item buttons from the
 * clothes list. Which category is open is not stored but read from the buttons that are visible,
 * so hiding them is what closes it. The Back action follows the same state: it closes an open
 * list, and otherwise loads the menu.
 */
#include "game/wardrobe/GameManager.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/FieldTraits.hpp"

#include <algorithm>

#include "engine/assets/Resources.hpp"
#include "engine/core/Log.hpp"
#include "engine/particles/ParticleSystem.hpp"
#include "engine/render/SpriteField.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Scrollbar.hpp"
#include "engine/ui/Text.hpp"
#include "game/SceneTable.hpp"
#include "game/audio/Audio.hpp"
#include "game/kit/BackButtonManager.hpp"
#include "game/model/GameModel.hpp"
#include "game/wardrobe/CategoryButton.hpp"
#include "game/wardrobe/ClothButton.hpp"
#include "game/wardrobe/ClothImage.hpp"
#include "game/wardrobe/GirMover.hpp"
#include "game/wardrobe/UnlockOffer.hpp"

namespace game {

void GameManager::Describe(eng::TypeBuilder<GameManager>& t) {
  t.Field("clotingNames", &GameManager::clotingNames);
  t.Field("presentsNames", &GameManager::presentsNames);
  t.Field("presnents", &GameManager::presnents);
  t.Field("girls", &GameManager::girls);
  t.Field("girl", &GameManager::girl);
  t.Field("girlIndex", &GameManager::girlIndex);
  t.Field("categoryButtonTemplate", &GameManager::categoryButtonTemplate);
  t.Field("clothButtonTemplate", &GameManager::clothButtonTemplate);
  t.Field("clothScrollbar", &GameManager::clothScrollbar);
  t.Field("clothImages", &GameManager::clothImages);
  t.Field("clothImageTemplate", &GameManager::clothImageTemplate);
  t.Field("confeti", &GameManager::confeti);
  t.Field("girlMovier", &GameManager::girlMovier);
  t.Field("moneyCount", &GameManager::moneyCount);
  t.Field("shopPanel", &GameManager::shopPanel);
  t.Field("moneyPs", &GameManager::moneyPs);
  t.Field("adsUnclock", &GameManager::adsUnclock);
  t.Field("dressUpSeed", &GameManager::dressUpSeed);
  t.Operation("OnShowCategory", &GameManager::OnShowCategory);
  // OnChooseItem has two overloads, so the cast picks the one that takes a button.
  t.Operation("OnChooseItem", static_cast<void (GameManager::*)(ClothButton*)>(&GameManager::OnChooseItem));
  t.Operation("OnTakeOffAll", &GameManager::OnTakeOffAll);
  t.Operation("OnUndo", &GameManager::OnUndo);
  t.Operation("Redo", &GameManager::Redo);
  t.Operation("DressMeUp", &GameManager::DressMeUp);
  t.Operation("DressMeUpWithSeed", &GameManager::DressMeUpWithSeed);
  t.Operation("NextStage", &GameManager::NextStage);
  t.Operation("PrevStage", &GameManager::PrevStage);
  t.Operation("SetStageWithNum", &GameManager::SetStageWithNum);
  t.Operation("LoadMenu", &GameManager::LoadMenu);
  t.Operation("PlayCameraSound", &GameManager::PlayCameraSound);
  t.Operation("AddMoney", &GameManager::AddMoney);
}

void GameManager::Awake() {
  TakeOver();
}

// The listeners are removed before the outfit is forgotten, so changes reported while it is
// cleared no longer reach this screen.
void GameManager::OnDestroy() {
  GameModel& model = Model(*this);
  model.wallet.changed.Remove(walletListener_);
  model.unlocks.unlocked.Remove(unlockListener_);
  model.session.outfit.changed.Remove(outfitListener_);
  // What is worn, the undo steps and the held categories belong to one visit of the wardrobe.
  model.session.outfit.Forget();
}

const std::vector<std::string>& GameManager::CategoriesOrder() const {
  return Model(*this).catalogue.categoriesOrder;
}
const std::vector<std::string>& GameManager::ClothingImagesOrder() const {
  return Model(*this).catalogue.layerOrder;
}
const std::vector<std::string>& GameManager::DefaultHair() const {
  return Model(*this).catalogue.defaultHair;
}

// Each callback holds a Ref and checks it when called, so an event arriving after this component
// is gone does nothing. The returned ids are kept because OnDestroy needs them to unsubscribe.
void GameManager::ListenToModel() {
  eng::Ref<GameManager> self(this);
  GameModel& model = Model(*this);
  walletListener_ = model.wallet.changed.Add([self](int oldBalance, int newBalance) {
    if (GameManager* gm = self.get()) gm->OnBalanceChanged(oldBalance, newBalance);
  });
  unlockListener_ = model.unlocks.unlocked.Add([self](const std::string& id) {
    if (GameManager* gm = self.get()) gm->OnItemUnlocked(id);
  });
  outfitListener_ = model.session.outfit.changed.Add(
      [self](const std::string& layer, const std::string&, const std::string& after) {
        if (GameManager* gm = self.get()) gm->OnOutfitChanged(layer, after);
      });
}

// Sets girlIndex as well as the picture. TakeOnDefHair uses the same index to pick the hair, so
// the girls list and the default hair list must be in the same order.
void GameManager::ChooseGirl() {
  const Catalogue& catalogue = Model(*this).catalogue;
  if (girls.empty())
    for (const std::string& name : catalogue.girls)
      girls.push_back(eng::Resources::LoadSprite("girls/" + name));
  // The girl named in the menu; an unknown name keeps the first girl.
  const std::string& girlName = Model(*this).session.girlName;
  girlIndex = 0;
  for (size_t i = 0; i < girls.size(); ++i) {
    if (girls[i] && girls[i]->name == girlName) {
      girlIndex = static_cast<int>(i);
      break;
    }
  }
  if (girl && !girls.empty()) girl->sprite = girls[girlIndex];
}

// The order matters. Listening comes first so that the default hair put on at the end is shown.
// The items must exist before they are grouped into categories and linked to layers, and the tabs
// and stage groups before StartStage picks among them. ChooseGirl has to precede TakeOnDefHair,
// which reads girlIndex.
void GameManager::Start() {
  ListenToModel();
  InitCatOrderList();
  InitPlayerPrefMoney();
  InitStuffByNames();
  CreateTestCategories();
  HideClothites();
  CreateClothImages();
  StartStage();

  ChooseGirl();
  TakeOnDefHair();

  // Put the tabs in table order, after the template.
  const auto& order = CategoriesOrder();
  for (size_t i = 0; i < order.size(); ++i) {
    for (auto& tab : categoryButtons) {
      if (tab && tab->category && tab->category->name == order[i]) {
        // The added one leaves index 0 to the template: the first name in the table goes to index
        // 1, the second to 2.
        tab->gameObject().SetSiblingIndex(static_cast<int>(i) + 1);
        break;
      }
    }
  }
  // StartStage may have opened a category, which points Back at HideClothites. This points it at
  // the menu again, so the first Back after loading leaves the screen.
  SetBackAction(engine(), Bound(this, &GameManager::LoadMenu));
}

void GameManager::UpdateCategoryButtons() {
  for (auto& tab : categoryButtons)
    if (tab) tab->UpdateLook();
}

void GameManager::OnShowCategory(CategoryButton* c) {
  if (!c || !c->category) return;
  // Must be read before HideClothites, because CurrentCategory looks at visible buttons and
  // returns an empty name once they are hidden. Choosing the open category again therefore just
  // closes it.
  bool wasOpen = CurrentCategory() == c->category->name;
  HideClothites();
  if (wasOpen) return;
  ShowCategory(c->category->name);
  eng::Log::Info("click");
  PlaySound(engine(), "click");
}

// Buttons are switched off but stay in clothButtons until ShowCategory next replaces them.
void GameManager::HideClothites() {
  for (auto& b : clothButtons) {
    if (!b) continue;
    b->gameObject().SetActive(false);
    b->Hide();
  }
  SetBackAction(engine(), Bound(this, &GameManager::LoadMenu));
}

// Discards the old buttons and makes new ones for the items of category c, in the order of the
// clothes list. An unknown category gives an empty list.
void GameManager::ShowCategory(const std::string& c) {
  for (auto& b : clothButtons)
    if (b) eng::Destroy(&b->gameObject());
  clothButtons.clear();
  if (clothButtonTemplate) {
    eng::GameObject* parent = clothButtonTemplate->gameObject().parent();
    for (auto& item : clothes) {
      if (item->categoryName != c) continue;
      eng::GameObject* copy = engine().Instantiate(clothButtonTemplate->gameObject(), parent);
      copy->SetName(item->id);  // a findable path for scripts and tests
      auto* button = copy->GetComponent<ClothButton>();
      button->Init(item);
      copy->SetActive(true);
      button->Show();
      clothButtons.emplace_back(button);
      // A locked present has a button too, but a hidden one. CurrentCategory skips hidden buttons,
      // so a category with nothing else in it counts as closed.
      if (item->present && !item->unlocked()) copy->SetActive(false);
    }
  }
  if (clothScrollbar) clothScrollbar->SetValue(0.0f);
  // The first Back closes the list; HideClothites then sets Back to the menu for the next one.
  SetBackAction(engine(), Bound(this, &GameManager::HideClothites));
  if (girlMovier) {
    if (std::find(categoriesToScale_.begin(), categoriesToScale_.end(), c) != categoriesToScale_.end()) {
      girlMovier->ScaleUp();
    } else {
      girlMovier->ScaleDown();
    }
  }
}

bool GameManager::ClothingIsShowing() const {
  return std::any_of(clothButtons.begin(), clothButtons.end(),
                     [](const eng::Ref<ClothButton>& b) { return b && b->gameObject().activeInHierarchy(); });
}

// Takes the category from the first visible button that has an item; an empty string means that no
// list is open.
std::string GameManager::CurrentCategory() const {
  for (auto& b : clothButtons)
    if (b && b->gameObject().activeInHierarchy() && b->cloth) return b->cloth->categoryName;
  return "";
}

void GameManager::StartStage() {
  stage = 0;
  SetStage();
}

// Callers hide the item list first. OnShowCategory works as a toggle, so if the stage's first
// category were still open, this would close it instead of opening it.
void GameManager::SetStage() {
  eng::Log::Info("STAGESET" + std::to_string(stage));
  if (stage < 0 || stage >= static_cast<int>(categoryScrolls.size())) {
    eng::Log::Warning("Stage " + std::to_string(stage) + " does not exist; the tabs stay as they are");
    return;
  }
  const auto& group = categoryScrolls[stage];
  for (auto& tab : categoryButtons) {
    if (!tab || !tab->category) continue;
    bool inGroup = std::find(group.begin(), group.end(), tab->category->name) != group.end();
    tab->gameObject().SetActive(inGroup);
  }
  for (auto& tab : categoryButtons) {
    // activeSelf is tested before group.front() is read. With an empty group the loop above has
    // switched off the tabs that have a category, so front() is not reached on an empty list.
    if (tab && tab->category && tab->gameObject().activeSelf() && tab->category->name == group.front()) {
      eng::Log::Info(tab->category->name);
      OnShowCategory(tab.get());
      break;
    }
  }
}

int GameManager::NextStage() {
  eng::Log::Info("STAGESET" + std::to_string(stage));
  // With three groups last is 2, so at stage 2 the call returns 2 and changes nothing. With no
  // groups last is -1 and stage 0 stays put as well.
  const int last = static_cast<int>(categoryScrolls.size()) - 1;
  if (stage >= last) return stage;
  stage++;
  HideClothites();
  SetStage();
  return stage;
}

int GameManager::PrevStage() {
  eng::Log::Info("STAGESET" + std::to_string(stage));
  if (stage == 0) return 0;
  stage--;
  HideClothites();
  SetStage();
  return stage;
}

// A number outside the groups closes the item list but leaves the tabs as they are, since SetStage
// stops at its range check.
void GameManager::SetStageWithNum(int newStage) {
  stage = newStage;
  HideClothites();
  SetStage();
}

void GameManager::LoadMenu() {
  LoadScene(engine(), "menu");
  PlaySound(engine(), "click");
}

void GameManager::PlayCameraSound() {
  PlaySound(engine(), "camera");
}

}  // namespace game
