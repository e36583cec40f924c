/*
 * Stores each callback before it starts the load, so that even a scene that arrives during the
 * call finds it waiting.
 */
#include "assets/scenes/scene_manager.h"

namespace pw {

void PortalSceneMgr::LoadSceneImme(std::string_view sceneName, LoadedCallback finishDelegate) {
    if (finishDelegate) sceneLoaded.Add(std::move(finishDelegate));
    SceneLoading::LoadNow(SceneLoader::TemplateOf(sceneName));
}

void PortalSceneMgr::LoadSceneSync(const std::string& sceneName, LoadedCallback finishDelegate) {
    LoadBundleSceneSync("", sceneName, std::move(finishDelegate));
}

void PortalSceneMgr::LoadBundleSceneSync(std::string_view tag, const std::string& sceneName,
                                         LoadedCallback finishDelegate) {
    if (finishDelegate) sceneLoaded.Add(std::move(finishDelegate));
    mLoader.Load(tag, sceneName, nullptr);
}

void PortalSceneMgr::OnSceneLoaded(const std::string& scene, LoadSceneMode mode) {
    // Emptied before the calls, so a callback that starts another load waits for that scene and
    // not for this one.
    std::exchange(sceneLoaded, {})(scene, mode);
}

}  // namespace pw
