#include "game/GameTypes.hpp"

#include "engine/core/TypeInfo.hpp"
#include "game/ads/Ads.hpp"
#include "game/audio/Audio.hpp"
#include "game/audio/OnEnablePlay.hpp"
#include "game/audio/SoundManager.hpp"
#include "game/kit/AspectRatioFit.hpp"
#include "game/kit/BackButtonManager.hpp"
#include "game/kit/ExpandContentToFitAllChildren.hpp"
#include "game/kit/PanelCloser.hpp"
#include "game/kit/PopUp.hpp"
#include "game/kit/ResTest.hpp"
#include "game/kit/SyncImageScroll.hpp"
#include "game/kit/UIEffects.hpp"
#include "game/kit/UIZoomImage.hpp"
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
#include "game/photo/ShareManager.hpp"
#include "game/wardrobe/CategoryButton.hpp"
#include "game/wardrobe/ClothButton.hpp"
#include "game/wardrobe/ClothImage.hpp"
#include "game/wardrobe/GameManager.hpp"
#include "game/wardrobe/GirMover.hpp"

namespace game {

void RegisterGameTypes() {
  eng::RegisterTypes<Audio, SoundManager, OnEnablePlay, PlayParticlesOnEnable, BackButtonManager, PanelCloser,
                     PopUp, PopUp2, GameManager, CategoryButton, ClothButton, ScrollBack, ScrollForth,
                     ClothImage, GirMover, MoveFrom, StartScreen, Ads>();
  eng::RegisterTypes<UIEffects, AspectRatioFit, ExpandContentToFitAllChildren, ResTest, SyncImageScroll,
                     UIZoomImage>();
  eng::RegisterTypes<MenuManager, BooleanCrutch, AppPromoButton, RateUs, GirlChooser, LandscapeLayout>();
  eng::RegisterTypes<ShareManager, BackButtonFinalFrame, ImageTrimmer, GetDollGalleryImages,
                     DollGalleryTemplateReferences, DollGalleryEnhanceImage, EnhancedImage,
                     DollGalleryShare>();
  RegisterWardrobeDevCommands();
}

}  // namespace game
