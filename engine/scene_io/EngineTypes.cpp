#include "engine/scene_io/EngineTypes.hpp"

#include "engine/audio/AudioSource.hpp"
#include "engine/core/TypeInfo.hpp"
#include "engine/particles/ParticleSystem.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/ui/AspectRatioFitter.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/CanvasScaler.hpp"
#include "engine/ui/ContentSizeFitter.hpp"
#include "engine/ui/GridLayoutGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectMask.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "engine/ui/Scrollbar.hpp"
#include "engine/ui/Text.hpp"

namespace eng {

// Naming each type here also makes the linker keep its code, which a scene file only names
// by string.
void RegisterEngineTypes() {
  for (const TypeInfo* t :
       {&TypeOf<Canvas>(), &TypeOf<CanvasScaler>(), &TypeOf<CanvasGroup>(), &TypeOf<Image>(), &TypeOf<Text>(),
        &TypeOf<Button>(), &TypeOf<ScrollRect>(), &TypeOf<Scrollbar>(), &TypeOf<RectMask>(),
        &TypeOf<GridLayoutGroup>(), &TypeOf<ContentSizeFitter>(), &TypeOf<AspectRatioFitter>(),
        &TypeOf<Camera>(), &TypeOf<SpriteRenderer>(), &TypeOf<AudioSource>(), &TypeOf<ParticleSystem>()})
    TypeRegistry::Register(t);
}

}  // namespace eng
