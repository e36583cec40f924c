#pragma once

#include <string>
#include <string_view>

#include "assets/scenes/scene_loader.h"
#include "core/singleton.h"

namespace pw {

/// Changes the scene, at once or in the background. Each callback runs once, for the next scene that
/// arrives, whichever load brought it.
class PortalSceneMgr final : public CSingleton<PortalSceneMgr> {
public:
    /// Is given the scene's template path.
    using LoadedCallback = Callback<void(const std::string&, LoadSceneMode)>;

    void Init() override { SceneLoading::Loaded().Add({this, &PortalSceneMgr::OnSceneLoaded}); }
    void UnInit() override { SceneLoading::Loaded().Remove({this, &PortalSceneMgr::OnSceneLoaded}); }

    void LoadSceneImme(std::string_view sceneName, LoadedCallback finishDelegate = {});

    /// In the background, whatever the names say; `loader()` has the progress.
    void LoadSceneSync(const std::string& sceneName, LoadedCallback finishDelegate = {});
    void LoadBundleSceneSync(std::string_view tag, const std::string& sceneName,
                             LoadedCallback finishDelegate = {});

    /// Does nothing: a bundle's scene loads only in the background.
    void LoadBundleSceneImme(std::string_view /*tag*/, std::string_view /*sceneName*/, LoadedCallback = {}) {}

    SceneLoader& loader() { return mLoader; }

private:
    void OnSceneLoaded(const std::string& scene, LoadSceneMode mode);

    Signal<const std::string&, LoadSceneMode> sceneLoaded;
    SceneLoader mLoader;
};

}  // namespace pw
