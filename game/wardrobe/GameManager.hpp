// GameManager: the wardrobe controller of the game scene. It builds the catalogue when its
// scene starts, runs the category tabs, the item list and the stages, dresses the doll
// through the worn layers (with undo), and keeps the coin wallet.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.hpp"
#include "engine/core/FieldTraits.hpp"
#include "game/wardrobe/CategoryItem.hpp"
#include "game/wardrobe/СlothingItem.hpp"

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

class GameManager : public eng::Component {
 public:
  // --- configured with the scene -------------------------------------------------------
  std::vector<std::string> clotingNames;  // catalogue order
  std::vector<std::string> presentsNames;
  std::vector<std::shared_ptr<eng::Sprite>> presnents;
  std::vector<std::shared_ptr<eng::Sprite>> girls;  // a sprite's name is the girl's name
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

  // --- state ----------------------------------------------------------------------------
  int girlIndex = 0;
  int stage = 0;
  int currentMoney = 0;
  std::vector<ItemPtr> clothes;
  std::vector<CategoryPtr> categories;
  std::vector<eng::Ref<CategoryButton>> categoryButtons;
  std::vector<eng::Ref<ClothButton>> clothButtons;
  std::vector<std::vector<std::string>> categoryScrolls;

  static inline std::string girlName = "girl_1";
  static inline std::string backName = "bg";
  static inline eng::Ref<GameManager> inst;

  GameManager();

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
  const std::vector<std::string>& CategoriesOrder() const { return categoriesOrder_; }
  const std::vector<std::string>& ClothingImagesOrder() const { return clothingImagesOrder_; }
  const std::vector<std::string>& DefaultHair() const { return defaultHair_; }

  static void Describe(eng::TypeBuilder<GameManager>& t);

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void CreateClothImages();
  void HideClothites();
  void ShowCategory(const std::string& c);
  bool ClothingIsShowing() const;
  void StartStage();
  void SetStage();
  ItemPtr BuildItem(const std::string& name);

  std::vector<std::string> categoriesOrder_, categoriesBody_, categoriesHead_, categoriesMisc_,
      categoriesOther_, clothingImagesOrder_, defaultHair_, categoriesToScale_;
};

}  // namespace game
