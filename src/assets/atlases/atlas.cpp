/*
 * Looks up a sheet's sprites by short name, puts them on images and sprite renderers, and
 * describes a sprite's size, pivot and UV corners as a UVDetail. Lookups go through a map that is
 * filled from spriteSheet while it is still empty, so sprites listed after that are not found. An
 * unknown name yields an empty sprite, which both SetSprite overloads pass on.
 */
#include "assets/atlases/atlas.h"

#include "engine/scene/components/fields.h"
#include "engine/ui/pictures/image.h"
#include "engine/world/renderers/sprite_renderer.h"

namespace pw {
namespace {

// The cast drops what is left of a thousandth: 0.0129 gives 12.
int Thousandths(float value) { return static_cast<int>(value * 1000); }

}  // namespace

PW_COMPONENT(AbAtlas);

// A sprite covers the whole of its texture, and turns about its middle.
UVDetail UVDetail::Create(const Sprite& sprite) {
    if (!sprite) return {};
    return Create(std::string(sprite.ShortName()), sprite.Size(), sprite.Size() / 2.f, {{0, 0}, {1, 1}});
}

UVDetail UVDetail::Create(std::string name, Vec2 size, Vec2 pivot, const std::vector<Vec2>& uvs) {
    // Starting from the first corner rather than from zero keeps the true minimum: (0.5, 0.25) and
    // (0.75, 0.5) give uvBL (0.5, 0.25), not the origin.
    Vec2 least = uvs.empty() ? Vec2(0) : uvs.front(), most = least;
    for (const Vec2& uv : uvs) {
        least = glm::min(least, uv);
        most = glm::max(most, uv);
    }
    return {.Name = std::move(name),
            .uvTL = {least.x, most.y},
            .uvTR = most,
            .uvBL = least,
            .uvBR = {most.x, least.y},
            .x = Thousandths(pivot.x),
            .y = Thousandths(pivot.y),
            .width = Thousandths(size.x),
            .height = Thousandths(size.y)};
}

Sprite AbAtlas::GetSprite(std::string_view name) {
    constexpr std::string_view kEnding = ".png";
    // Since emplace does not overwrite, the first of two sprites with one name stays.
    if (mSheetDict.empty())
        for (const Sprite& sprite : spriteSheet)
            if (sprite) mSheetDict.emplace(sprite.ShortName(), sprite);
    if (name.ends_with(kEnding)) name.remove_suffix(kEnding.size());
    const auto found = mSheetDict.find(name);
    return found == mSheetDict.end() ? Sprite() : found->second;
}

void AbAtlas::SetSprite(Image& image, std::string_view name, bool, bool nativeSize) {
    image.SetSprite(Item(name));
    if (nativeSize) image.SetNativeSize();
}

void AbAtlas::SetSprite(SpriteRenderer& renderer, std::string_view name, bool) {
    renderer.sprite = Item(name);
}

void AbAtlas::Describe(Fields& fields) { fields("spriteSheet", spriteSheet); }

}  // namespace pw
