#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/graphics/pictures/sprite.h"
#include "engine/scene/components/component.h"

namespace pw {

class Image;
class SpriteRenderer;

/// A sprite's size and pivot, in thousandths of a unit, and its corners on its texture, with +V up.
struct UVDetail {
    static UVDetail Create(const Sprite& sprite);
    static UVDetail Create(std::string name, Vec2 size, Vec2 pivot, const std::vector<Vec2>& uvs);

    std::string Name;
    Vec2 uvTL{0}, uvTR{0}, uvBL{0}, uvBR{0};
    bool rotate = false;
    int x = 0, y = 0, width = 0, height = 0;
};

namespace GameCore {
using UVDetail = pw::UVDetail;
}

/// The sprites that a sheet template lists, found by the last step of their paths.
class AbAtlas final : public Component {
public:
    /// Of two with one name, the first; empty where there is none. The name may end in ".png".
    Sprite GetSprite(std::string_view name);
    Sprite Item(std::string_view name) { return GetSprite(name); }
    UVDetail GetUV(std::string_view name) { return UVDetail::Create(Item(name)); }

    void SetSprite(Image& image, std::string_view name, bool applyMaterial = false, bool nativeSize = false);
    void SetSprite(SpriteRenderer& renderer, std::string_view name, bool applyMaterial = false);
    /// The sprites belong to the run, so there is nothing to let go of.
    void Release() {}

    void Describe(Fields& fields) override;

    std::vector<Sprite> spriteSheet;

private:
    std::map<std::string, Sprite, std::less<>> mSheetDict;  // filled by the first lookup
};

}  // namespace pw
