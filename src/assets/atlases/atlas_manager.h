#pragma once

#include <map>
#include <string>

#include "assets/atlases/atlas.h"
#include "core/singleton.h"
#include "engine/base/named_enum.h"
#include "engine/graphics/material.h"

namespace pw {

class CAsset;

PW_ENUM(enAtlas, Share, Item, Singin, Main, Setting, Shop, Map, GameLoading, Game, Game2, Count);

/// Keeps sprite sheets by key and by texture, and greys whole trees. A sheet that cannot be had is none.
class AbAtlasMgr final : public CSingleton<AbAtlasMgr> {
public:
    using OnLoaded = Callback<void(Ref<AbAtlas>)>;

    void Add(TexturePtr texture, Ref<AbAtlas> atlas) { atlasDict[std::move(texture)] = atlas; }
    void Remove(const TexturePtr& texture) { atlasDict.erase(texture); }
    Ref<AbAtlas> Get(const TexturePtr& texture) const;

    /// Loads it at once if it must.
    Ref<AbAtlas> Get(enAtlas key);
    /// The bundled sheet of that name.
    Ref<AbAtlas> GetUIAtlas(std::string_view name);
    void LoadAtlas(enAtlas key, std::string_view path, OnLoaded callback);
    /// At once, or when the key's sheet has been loaded.
    void SetSprite(Ref<Image> image, enAtlas key, std::string name, bool applyMaterial = false,
                   bool nativeSize = false);

    /// Every graphic under the node, active or not.
    void SetGrey(Node& root, bool isGrey);
    MaterialPtr defaultGreyMat();

    std::map<enAtlas, std::string> m_atlasNameMap;  // the template of each key

private:
    Ref<AbAtlas> Loaded(enAtlas key) const;
    Ref<AbAtlas> Enter(enAtlas key, const CAsset* asset);

    MaterialPtr _defaultGreyMat;
    std::map<TexturePtr, Ref<AbAtlas>> atlasDict;
    std::map<enAtlas, Ref<AbAtlas>> m_atlasLoadedMap;
};

}  // namespace pw
