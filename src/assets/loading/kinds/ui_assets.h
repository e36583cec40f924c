#pragma once

#include <string_view>

#include "assets/bundles/bundle_contexts.h"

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

    /// Fetches and installs the bundle configuration, and tells whether that worked.
    void LoadBundleConfig(Callback<void(bool)> callback);

    // What is preloaded stays for the rest of the run. What cannot be found is logged.

    /// Starts a new list of preloads with the usual bundles and sheets.
    void PreLoad();
    CBundle* PreLoadBundle(std::string_view name);
    void PreLoadAtlas(const std::string& name);
    void PreLoadAtlasTextur(const std::string& name);
    void PreLoadAsset(enResType kind, std::string_view name, CAsset::DoneCallback finishFunc = {});

    /// Preloads what the book preview lists. Only then is the list complete, and can be done.
    void PreLoadBookBanner();

    /// From 0 to 1.
    float GetPreLoadProgress() const;
    bool IsPreLoadDone();

    void UnloadPass() { bundle.UnloadPass(); }

    AbResBundle bundle{"ui/"};
    PoolItemHandle<CBundle> confiDataBundle;

private:
    Ref<AbAtlas> KnownAtlas(std::string_view sheet) const;
    Ref<AbAtlas> LoadAtlas(std::string_view sheet);
    void PreLoadSheet(std::string_view folder, const std::string& name);
    void ListPreload(AbTask* task, std::string_view complaint);

    std::vector<PoolItemHandle<AbTask>> m_preLoadData;
    bool mCollectLoaded = false;
    std::map<std::string, Ref<AbAtlas>, std::less<>> m_atlasDict;
};

}  // namespace pw
