// GameManager: the wardrobe screen of the game scene. When its scene starts it builds the items
// and tabs from the game model's catalogue and the stored unlock flags, runs the category tabs,
// the item list and the stages, shows the doll's outfit on the worn layers and counts the coin
// label. The player's state (coins, unlocks, what is worn, the girl, undo and redo) is the game
// model's (GameModel): this component keeps the names and operations the scene binds to,
// forwards them to the model and shows what the model's events say.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/FieldTraits.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/SceneSingleton.hpp"
#include "game/wardrobe/CategoryItem.hpp"
#include "game/wardrobe/ClothingItem.hpp"

namespace eng {
class Image;
class Text;
class Scrollbar;
class ParticleSystem;
}  // namespace eng

namespace game {

class CategoryButton;
class ClothButton;
class ClothImage;
class GirMover;
class UnlockOffer;

class GameManager : public eng::Component, public eng::SceneSingleton<GameManager> {
 public:
  // --- configured with the scene -------------------------------------------------------
  std::vector<std::string> clotingNames;  // catalogue order
  std::vector<std::string> presentsNames;
  std::vector<std::shared_ptr<eng::Sprite>> presnents;
  // A sprite's name is the girl's name; when the scene lists none, the catalogue's girls are used.
  std::vector<std::shared_ptr<eng::Sprite>> girls;
  eng::Ref<eng::Image> girl;
  eng::Ref<CategoryButton> categoryButtonTemplate;
  eng::Ref<ClothButton> clothButtonTemplate;
  eng::Ref<eng::Scrollbar> clothScrollbar;
  std::vector<eng::Ref<ClothImage>> clothImages;
  eng::Ref<ClothImage> clothImageTemplate;
  std::vector<eng::Ref<eng::ParticleSystem>> confeti;
  eng::Ref<GirMover> girlMovier;
  eng::Ref<eng::Text> moneyCount;
  eng::Ref<eng::GameObject> shopPanel;
  eng::Ref<eng::ParticleSystem> moneyPs;
  eng::Ref<UnlockOffer> adsUnclock;  // the unlock offer panel
  int dressUpSeed = 0;               // the seed of the next "dress me up"; 0: a new one each time

  // --- state ----------------------------------------------------------------------------
  int girlIndex = 0;
  int stage = 0;
  int currentMoney = 0;
  std::vector<ItemPtr> clothes;
  std::vector<CategoryPtr> categories;
  std::vector<eng::Ref<CategoryButton>> categoryButtons;
  std::vector<eng::Ref<ClothButton>> clothButtons;
  std::vector<std::vector<std::string>> categoryScrolls;

  // --- catalogue ------------------------------------------------------------------------
  void InitCatOrderList();
  void InitStuffByNames();
  void CreateTestCategories();
  void remove116();        // development command "remove 116"
  void grabpresntnames();  // development command "grab presents names"

  // --- screen ---------------------------------------------------------------------------
  void OnShowCategory(CategoryButton* c);
  void UpdateCategoryButtons();
  int NextStage();
  int PrevStage();
  void SetStageWithNum(int newStage);
  void LoadMenu();
  void PlayCameraSound();

  // --- dressing -------------------------------------------------------------------------
  void TakeOn(const ItemPtr& item, bool canUndo);
  void TakeOn(ClothButton* clothButton, bool canUndo);
  void OnChooseItem(ClothButton* btn);
  void OnChooseItem(const ItemPtr& item);
  void OnTakeOffAll();
  void OnUndo();
  // Redo as the redo button and a shortcut call it: true if something changed.
  bool Redo();
  bool CanUndo() const;
  bool CanRedo() const;
  // "Dress me up": a random outfit of unlocked items, held categories left as they are, as one
  // undo step. The seed is dressUpSeed, or a new one; it is logged, so the outfit can be had again.
  void DressMeUp();
  void DressMeUpWithSeed(int seed);
  int lastDressUpSeed() const { return lastDressUpSeed_; }
  // The padlock of a category's tab: hold the category as it is, or let it go.
  void ToggleHold(const std::string& category);
  void TakeOnDefHair();
  void PlayParticlesOnClick();
  void ForceSwitchToPriv(const ItemPtr& priv, ClothImage* clothImage);

  // --- wallet ---------------------------------------------------------------------------
  void InitPlayerPrefMoney();
  void AddMoney(int amount);
  bool BuyWithMoney(int price, ClothButton* item);
  void UnlockCloth(const ItemPtr& clothToUnlock);
  eng::Routine MoneyTick(int newAmount, int currAmount);
  void DelPrefs();  // development command "del prefs"
  static void DelPrefsNow();

  // The layer an item is worn on: the first in clothImages named after its category.
  ClothImage* LayerOf(const std::string& categoryName) const;
  std::string CurrentCategory() const;
  const std::vector<std::string>& CategoriesOrder() const;
  const std::vector<std::string>& ClothingImagesOrder() const;
  const std::vector<std::string>& DefaultHair() const;

  static void Describe(eng::TypeBuilder<GameManager>& t);

 protected:
  void Awake() override;
  void Start() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void CreateClothImages();
  void HideClothites();
  void ShowCategory(const std::string& c);
  bool ClothingIsShowing() const;
  void StartStage();
  void SetStage();
  ItemPtr BuildItem(const std::string& name);
  void ChooseGirl();
  void ListenToModel();
  void OnBalanceChanged(int oldBalance, int newBalance);
  void OnItemUnlocked(const std::string& id);
  void OnOutfitChanged(const std::string& layer, const std::string& after);
  ItemPtr ItemById(const std::string& id) const;

  std::vector<std::string> categoriesToScale_;  // categories whose opening zooms the doll in: none
  int walletListener_ = 0, unlockListener_ = 0, outfitListener_ = 0;
  int lastDressUpSeed_ = 0;
};

}  // namespace game
