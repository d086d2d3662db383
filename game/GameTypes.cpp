/*
 * Hands the game's component classes to the engine's type registration, then adds the wardrobe's
 * development commands. RegisterGameTypes is the one entry point and works through its lists from
 * top to bottom. The fuzz harness calls it after eng::RegisterEngineTypes and before it creates
 * its engine. The long include list serves the template arguments below: a component needs both
 * its header here and its name in one of the lists.
 */
#include "game/GameTypes.hpp"

#include "engine/core/TypeInfo.hpp"
#include "game/ads/AdTriggers.hpp"
#include "game/ads/Ads.hpp"
#include "game/audio/Audio.hpp"
#include "game/audio/ClickSound.hpp"
#include "game/audio/OnEnablePlay.hpp"
#include "game/audio/SoundManager.hpp"
#include "game/economy/AdsUnlock.hpp"
#include "game/economy/NoVideoNotice.hpp"
#include "game/economy/PresentManager.hpp"
#include "game/economy/SetPrice.hpp"
#include "game/finddiff/CheckMarkObj.hpp"
#include "game/finddiff/DiffCircleClick.hpp"
#include "game/finddiff/DifferenceObject.hpp"
#include "game/finddiff/FindDiffCopyImage.hpp"
#include "game/finddiff/FindDiffFlow.hpp"
#include "game/finddiff/FindDiffManager.hpp"
#include "game/finddiff/FindDiffMoneyPanel.hpp"
#include "game/finddiff/FindDiffOnImageClick.hpp"
#include "game/finddiff/FindDiffPictureArt.hpp"
#include "game/finddiff/FindDiffPictureBook.hpp"
#include "game/finddiff/FindDiffPopOnDisable.hpp"
#include "game/finddiff/FindDiffWinScreen.hpp"
#include "game/finddiff/Health.hpp"
#include "game/finddiff/HintButton.hpp"
#include "game/finddiff/ImageOnClick.hpp"
#include "game/finddiff/MissMark.hpp"
#include "game/finddiff/MissedDifferences.hpp"
#include "game/finddiff/PositionalParticleManager.hpp"
#include "game/finddiff/SpotMarks.hpp"
#include "game/finddiff/Timer.hpp"
#include "game/keyboard/KeyboardShortcuts.hpp"
#include "game/kit/AspectRatioFit.hpp"
#include "game/kit/BackButtonManager.hpp"
#include "game/kit/ExpandContentToFitAllChildren.hpp"
#include "game/kit/PanelCloser.hpp"
#include "game/kit/PopUp.hpp"
#include "game/kit/ResTest.hpp"
#include "game/kit/SyncImageScroll.hpp"
#include "game/kit/TimeCounter.hpp"
#include "game/kit/UIEffects.hpp"
#include "game/kit/UIZoomImage.hpp"
#include "game/looks/KeepLook.hpp"
#include "game/looks/LooksPanel.hpp"
#include "game/map/Building.hpp"
#include "game/map/EnterBuilding.hpp"
#include "game/map/GirlWobble.hpp"
#include "game/map/LastUnlockedBuildingRefresh.hpp"
#include "game/map/MapBGResize.hpp"
#include "game/map/MapScreen.hpp"
#include "game/map/PlaneClick.hpp"
#include "game/map/PlayerMovement.hpp"
#include "game/map/SetPlayerModel.hpp"
#include "game/map/TextWobble.hpp"
#include "game/map/UnlockNextBuilding.hpp"
#include "game/menu/AppPromoButton.hpp"
#include "game/menu/BooleanCrutch.hpp"
#include "game/menu/GirlChooser.hpp"
#include "game/menu/LandscapeLayout.hpp"
#include "game/menu/MenuManager.hpp"
#include "game/menu/RateUs.hpp"
#include "game/menu/StartScreen.hpp"
#include "game/photo/BackButtonFinalFrame.hpp"
#include "game/photo/DollGallery.hpp"
#include "game/photo/ImageTrimmer.hpp"
#include "game/photo/PhotoNotice.hpp"
#include "game/photo/ShareManager.hpp"
#include "game/wardrobe/CategoryButton.hpp"
#include "game/wardrobe/ClothButton.hpp"
#include "game/wardrobe/ClothImage.hpp"
#include "game/wardrobe/CoinLabelFit.hpp"
#include "game/wardrobe/GameManager.hpp"
#include "game/wardrobe/GirMover.hpp"
#include "game/wardrobe/OpenListMarker.hpp"
#include "game/wardrobe/StageArrows.hpp"
#include "game/wardrobe/UndoDimmer.hpp"

namespace game {

// Each class stands in exactly one list, and the lists follow the folders under game/ only
// loosely. A component left out still compiles; the gap shows only when a scene file names it and
// it cannot be created.
void RegisterGameTypes() {
  // This list mixes audio, kit, wardrobe, the start screen and the ad facade.
  // PlayParticlesOnEnable, PopUp2, ScrollBack, ScrollForth and MoveFrom have no header of their
  // own name; they come in through the headers of related classes.
  eng::RegisterTypes<Audio, ClickSound, SoundManager, OnEnablePlay, PlayParticlesOnEnable, BackButtonManager,
                     PanelCloser, PopUp, PopUp2, GameManager, CategoryButton, ClothButton, ScrollBack,
                     ScrollForth, ClothImage, GirMover, MoveFrom, StageArrows, OpenListMarker, UndoDimmer,
                     CoinLabelFit, StartScreen, Ads>();
  eng::RegisterTypes<Building, UnlockNextBuilding, LastUnlockedBuildingRefresh, EnterBuilding, SetPlayerModel,
                     MapBGResize, PlaneClick, PlayerMovement, GirlWobble, TextWobble, MapScreen>();
  eng::RegisterTypes<SyncImageScroll, UIZoomImage, TimeCounter>();
  // HintButton is also reached by name at run time: after a completed hint video, Ads calls the
  // operation "RevealHint" through the component's type. The compiler does not check that string,
  // so a rename has to be made in both places.
  eng::RegisterTypes<FindDiffManager, CheckMarkObj, FindDiffMoneyPanel, FindDiffPopOnDisable,
                     DifferenceObject, DiffCircleClick, FindDiffOnImageClick, FindDiffCopyImage, HintButton,
                     Health, Timer, PositionalParticleManager, ImageOnClick, FindDiffPictureBook,
                     FindDiffPictureArt, FindDiffFlow, FindDiffWinScreen>();
  eng::RegisterTypes<AdsUnlock, SetPrice, PresentManager, NoVideoNotice>();
  // These five share the header AdTriggers.hpp. They look the facade up through Ads::Of when they
  // run, not when they are registered, so Ads being in another list does not matter to them.
  eng::RegisterTypes<ShowAdsOnClick, ShowAdReward, ShowBannerOnEnable, DisableBannerOnObjEnable,
                     HideBannerUpd>();
  eng::RegisterTypes<UIEffects, AspectRatioFit, ExpandContentToFitAllChildren, ResTest>();
  eng::RegisterTypes<MenuManager, BooleanCrutch, AppPromoButton, RateUs, GirlChooser, LandscapeLayout>();
  // The gallery classes without a header of their own name arrive through the photo headers above.
  eng::RegisterTypes<ShareManager, PhotoNotice, BackButtonFinalFrame, ImageTrimmer, GetDollGalleryImages,
                     DollGalleryTemplateReferences, DollGalleryEnhanceImage, EnhancedImage,
                     DollGalleryShare>();
  eng::RegisterTypes<KeepLook, LooksPanel>();
  eng::RegisterTypes<SpotMarks, MissMark, MissedDifferences, LossReveal, KeyboardShortcuts>();
  // Commands, not component types, but they are added by the same call. Because RegisterGameTypes
  // may run more than once, this must stand being repeated too.
  RegisterWardrobeDevCommands();
}

}  // namespace game
