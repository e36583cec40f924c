#include "assets/sprite_sheet.h"

namespace pw {

/// A demo that looks a sprite up on its sheet when it starts, and shows nothing of it.
class AtlasTest final : public Component {
    void OnStart() override { LoadSpriteHelper::LoadSprite("DAtu", "01.png"); }
};

PW_COMPONENT(AtlasTest);

}  // namespace pw
