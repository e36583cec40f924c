/*
 * Finds sprites by file name through an index that the first lookup builds and `SetSP` discards.
 * `LoadSprite` reaches it through the sheet's template.
 */
#include "assets/sprite_sheet.h"

#include <fmt/format.h>

#include "engine/base/faults.h"
#include "engine/content/templates.h"
#include "engine/scene/components/fields.h"

namespace pw {

PW_COMPONENT(SpriteData);

Sprite SpriteData::GetSprite(std::string_view name) {
    // Emptiness is the mark of an index not yet built, so a sheet without sprites is searched
    // again on each call.
    if (Index.empty()) {
        const std::vector<Sprite> inFolder = folder_.empty() ? std::vector<Sprite>() : Sprite::Sheet(folder_);
        // The listed sprites go first, and `try_emplace` keeps the earlier entry, so they win over
        // the folder's sprites of the same name.
        for (const auto& list : {sprites, inFolder})
            for (const Sprite& sprite : list)
                if (sprite) Index.try_emplace(fmt::format("{}.png", sprite.ShortName()), sprite);
    }
    const auto found = Index.find(name);
    return found == Index.end() ? Sprite() : found->second;
}

void SpriteData::SetSP(std::vector<Sprite> newSprites) {
    sprites = std::move(newSprites);
    // Without this, lookups would go on giving the old sprites.
    Index.clear();
}

void SpriteData::Describe(Fields& fields) {
    fields("sprites", sprites);
    fields("folder", folder_);
}

// The prototype, and so its index, is kept by the template library.
Sprite LoadSpriteHelper::LoadSprite(std::string_view sheetName, std::string_view spriteName) {
    // A sheet called "Main" is looked for as "Phone/UI/atl_main".
    const Ref<Node> sheet = Templates::Load("Phone/UI/atl_" + LowerCased(sheetName));
    if (!sheet) return {};
    const Ref<SpriteData> data = sheet->Get<SpriteData>();
    const Sprite sprite = data ? data->GetSprite(spriteName) : Sprite();
    if (!sprite) Faults::Report("asset", fmt::format("no sprite {} on the sheet {}", spriteName, sheetName));
    return sprite;
}

}  // namespace pw
