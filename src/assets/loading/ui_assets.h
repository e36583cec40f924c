#pragma once

#include <string_view>

#include "assets/loading/work_context.h"

namespace pw {

class AbAtlas;
class Image;

/// The assets of the user interface. Every load of the game goes through its work context.
class AbUISystem {
public:
    /// Loaded at once; empty where there is none.
    Ref<Node> GetGameObject(std::string_view tag, std::string_view path);
    Sprite GetUITexture(std::string_view tag, std::string_view path);

    /// By "sheet/sprite"; loads the template "UI/Atlas/<sheet>" if it must. Empty where there is none.
    Sprite GetAtlasSprite(std::string_view name);
    /// Only from a sheet that is loaded already.
    Sprite GetAtlasSprite(std::string_view sheet, std::string_view sprite) const;
    void SetAtlasSprite(Image& image, std::string_view sheet, std::string_view sprite);

    void UnloadPass() { bundle.UnloadPass(); }

    AbWork bundle{"ui/"};

private:
    Ref<AbAtlas> KnownAtlas(std::string_view sheet) const;
    Ref<AbAtlas> LoadAtlas(std::string_view sheet);

    std::map<std::string, Ref<AbAtlas>, std::less<>> m_atlasDict;
};

}  // namespace pw
