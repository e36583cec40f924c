#pragma once

#include <map>
#include <string>
#include <string_view>

#include "assets/loading/kinds/resources.h"
#include "core/singleton.h"
#include "engine/audio/audio_clip.h"
#include "engine/graphics/pictures/sprite.h"
#include "engine/scene/lifetime/ref.h"

namespace pw {

class AbAtlas;
class Node;

/// Short ways to clips, templates and pictures. What does not exist comes back empty.
class ResourceManager final : public Singleton<ResourceManager> {
public:
    static constexpr std::string_view AudioTonesPath = "music/";
    static constexpr std::string_view UITexturePath = "assets/bundle/UI/UITexture/";

    AudioClip GetAudioTones(std::string_view name);

    /// The built-in template itself, or an instance of it under `parent`.
    Ref<Node> Load(std::string_view path, Ref<Node> parent, bool instantiate);

    /// An instance of a built-in template, and of one that the asset system loads and keeps.
    Ref<Node> LoadResourcesUI(std::string_view path, enResType kind = enResType::ePrefab);
    Ref<Node> LoadAssetBundleUI(std::string_view path, enResType kind = enResType::ePrefab);

    Sprite GetUITexture(std::string_view name);
    /// By "sheet/sprite".
    Sprite GetUISprite(std::string_view name);
    /// A sprite of the bundled picture sheet of that name.
    Sprite GetUIAtlas(std::string_view atlas, std::string_view sprite);

private:
    std::map<std::string, Ref<AbAtlas>> spriteDates;  // the picture sheets, by name
};

}  // namespace pw
