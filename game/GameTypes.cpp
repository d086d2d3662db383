#include "game/GameTypes.hpp"

#include "engine/core/TypeInfo.hpp"
#include "game/audio/Audio.hpp"
#include "game/audio/OnEnablePlay.hpp"
#include "game/audio/SoundManager.hpp"
#include "game/kit/BackButtonManager.hpp"
#include "game/kit/PanelCloser.hpp"
#include "game/kit/PopUp.hpp"
#include "game/menu/StartScreen.hpp"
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

// Naming each type here also makes the linker keep its code, which a scene file only names
// by string.
void RegisterGameTypes() {
  using eng::TypeOf;
  using eng::TypeRegistry;
  for (const eng::TypeInfo* t : {&TypeOf<Audio>(),
                                 &TypeOf<SoundManager>(),
                                 &TypeOf<OnEnablePlay>(),
                                 &TypeOf<PlayParticlesOnEnable>(),
                                 &TypeOf<BackButtonManager>(),
                                 &TypeOf<PanelCloser>(),
                                 &TypeOf<PopUp>(),
                                 &TypeOf<PopUp2>(),
                                 &TypeOf<GameManager>(),
                                 &TypeOf<CategoryButton>(),
                                 &TypeOf<ClothButton>(),
                                 &TypeOf<ScrollBack>(),
                                 &TypeOf<ScrollForth>(),
                                 &TypeOf<ClothImage>(),
                                 &TypeOf<GirMover>(),
                                 &TypeOf<MoveFrom>(),
                                 &TypeOf<StageArrows>(),
                                 &TypeOf<OpenListMarker>(),
                                 &TypeOf<UndoDimmer>(),
                                 &TypeOf<CoinLabelFit>(),
                                 &TypeOf<StartScreen>()})
    TypeRegistry::Register(t);
  RegisterWardrobeDevCommands();
}

}  // namespace game
