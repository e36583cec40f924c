#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/graphics/pictures/sprite.h"
#include "engine/scene/components/component.h"

namespace pw {

/// The sprites of a sheet template: those that it lists, and then those of its `folder` of art.
class SpriteData final : public Component {
public:
    /// By its file name, such as "spin.png"; of two with one name, the first. Empty where there is none.
    Sprite GetSprite(std::string_view name);
    void SetSP(std::vector<Sprite> newSprites);

    void Describe(Fields& fields) override;

private:
    std::vector<Sprite> sprites;
    std::string folder_;
    std::map<std::string, Sprite, std::less<>> Index;  // filled on first use
};

namespace LoadSpriteHelper {

/// A sprite of the template "Phone/UI/atl_<sheet>". A missing sheet or sprite is a fault, and gives none.
Sprite LoadSprite(std::string_view sheetName, std::string_view spriteName);

}  // namespace LoadSpriteHelper
}  // namespace pw
