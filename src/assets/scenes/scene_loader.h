#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/pools/pool_item.h"
#include "engine/scene/components/component.h"
#include "engine/scene/scene_loading.h"

namespace pw {

class CBundle;

/// Waits for a scene's bundle, if it has one, and then loads the scene in the background. Its routines
/// run on the framework's component.
class SceneLoader {
public:
    /// A scene is the template "Scenes/<name>": a loaded bundle's if there is one, else the game's.
    static std::string TemplateOf(std::string_view sceneName);

    SceneLoader() = default;
    SceneLoader(const SceneLoader&) = delete;
    ~SceneLoader() { Reset(); }

    /// The scene is named by the path's file name. The path of the last call is ignored until `Reset`.
    void Load(std::string_view tag, const std::string& strScenePath, CBundle* abLoadData);

    /// Stops watching; a scene that has begun to load still arrives.
    void Reset();

    /// Up to 50 for the bundle, and from there to 100 for the scene.
    int nProgress() const { return nCurProgress; }
    CBundle* sceneLoadData() const;

private:
    Routine AwaitBundle();
    Routine LoadScene();

    std::shared_ptr<bool> mIsLoadAbFinish;  // one for each load, since a bundle's callback may outlast it
    std::shared_ptr<const SceneLoad> mAsync;
    int nCurProgress = 0;
    std::string levelName, m_curScenePath;
    PoolItemHandle<CBundle> mAbLoadData;
    Ref<Component> host_;
    RoutineId mWaitRoutine = RoutineId::None;
};

}  // namespace pw
