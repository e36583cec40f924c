/*
 * Loads one scene at a time and tracks its progress for polling. `Load` resets the earlier state
 * and starts `AwaitBundle`, which waits for the bundle and then continues into `LoadScene`.
 * `Reset` stops that routine and clears the fields both coroutines read.
 */
#include "assets/scenes/scene_loader.h"

#include <fmt/format.h>

#include "assets/bundles/bundle.h"
#include "assets/loading/asset_system.h"
#include "core/files/file_manager.h"
#include "core/game_framework.h"
#include "engine/content/templates.h"

namespace pw {
namespace {

constexpr int kHalf = 50, kWhole = 100;

// Turns a progress of 0 to 1 into 0 to 50, rounding down: 0.5 gives 50 / 2 = 25.
int HalfPercent(float progress) { return static_cast<int>(progress * kWhole) / 2; }

}  // namespace

std::string SceneLoader::TemplateOf(std::string_view sceneName) {
    const std::string bundled = fmt::format("{}Scenes/{}", AssetBundle::kRoot, sceneName);
    return Templates::Exists(bundled) ? bundled : fmt::format("Scenes/{}", sceneName);
}

void SceneLoader::Load(std::string_view, const std::string& strScenePath, CBundle* abLoadData) {
    if (strScenePath == m_curScenePath) return;
    Reset();
    levelName = CFileManager::EraseExtension(CFileManager::GetFullName(strScenePath));
    m_curScenePath = strScenePath;
    mAbLoadData = abLoadData;
    // Starts out true without a bundle, so `AwaitBundle` passes straight on to the scene.
    mIsLoadAbFinish = std::make_shared<bool>(abLoadData == nullptr);
    if (abLoadData) abLoadData->AddCall([finished = mIsLoadAbFinish](CBundle*) { *finished = true; });

    host_ = GameFramework::Instance();
    // Started last, because the routine reads the fields set above.
    mWaitRoutine = host_->StartRoutine(AwaitBundle());
}

void SceneLoader::Reset() {
    // The routine is stopped before the fields are cleared, since it dereferences
    // `mIsLoadAbFinish`.
    if (host_) std::exchange(host_, nullptr)->StopRoutine(mWaitRoutine);
    nCurProgress = 0;
    mIsLoadAbFinish.reset();
    levelName.clear();
    m_curScenePath.clear();
    mAbLoadData.Release();
    mAsync.reset();
}

CBundle* SceneLoader::sceneLoadData() const { return mAbLoadData.handle(); }

Routine SceneLoader::AwaitBundle() {
    while (mAbLoadData && !sceneLoadData()->IsDone()) {
        nCurProgress = HalfPercent(sceneLoadData()->Progress());
        co_await NextFrame();
    }
    // A finished bundle is not enough: the scene also waits until the bundle's callback has set
    // the flag.
    nCurProgress = kHalf;
    while (!*mIsLoadAbFinish) co_await NextFrame();
    co_await LoadScene();
}

Routine SceneLoader::LoadScene() {
    // With bundles switched off `mAsync` stays null, and progress goes straight to 100.
    if (ABMgr::Instance().isUseAssetBundle) mAsync = SceneLoading::LoadInBackground(TemplateOf(levelName));
    while (mAsync && !mAsync->Done()) {
        nCurProgress = kHalf + HalfPercent(mAsync->Progress());
        co_await NextFrame();
    }
    nCurProgress = kWhole;
}

}  // namespace pw
