/*
 * Drives the asset system from the engine's hooks: frames work off the queue of background loads,
 * and physics steps run a timed unload pass. ABMgr holds the queue, the tag map and the run's
 * single instance, while ABSystem passes load requests on to the work context in AbUISystem.
 * OnCreate must have run before anything calls Instance.
 */
#include "assets/loading/asset_system.h"

#include <chrono>
#include <stdexcept>

#include "assets/bundles/bundle.h"
#include "core/device/game_utility.h"
#include "core/pools/class_pool.h"
#include "engine/base/lifetime/per_run.h"
#include "engine/base/time.h"
#include "engine/engine.h"

namespace pw {
namespace {

constexpr std::chrono::milliseconds kDrainBudget{1000};
constexpr int kFramesPerRest = 6;  // the drain skips one in so many
constexpr double kSecondsBetweenUnloads = 5;

RunValue<Ref<ABMgr>> instance;

}  // namespace

PW_COMPONENT(ABSystem);

ABMgr& ABMgr::Instance() { return **instance; }

void ABMgr::EditorAssertLoadAb(std::string_view name) {
    if (name.find('\\') != std::string_view::npos)
        throw std::invalid_argument("asset name路径分隔符必须为[/]");
}

void ABMgr::AddAssetTag(std::string_view tag, CAsset& asset) {
    // The tag is the referrer, and it retains only when the insert is new, so adding an asset
    // twice still needs just one removal.
    if (!tag.empty() && assetTagMap_[std::string(tag)].insert(&asset).second) asset.Retain(tag);
}

void ABMgr::RemoveAssetTag(std::string_view tag, CAsset& asset) {
    const auto tagged = assetTagMap_.find(tag);
    // Releases only if the asset really was under the tag, which keeps retains and releases
    // paired.
    if (tagged != assetTagMap_.end() && tagged->second.erase(&asset) > 0) asset.Release(tag);
}

void ABMgr::ClearAssetTag(std::string_view tag) {
    // The entry leaves the map before any release, so the tag is already gone from it while the
    // assets let go. Its handles live on in `tagged` until the end.
    const auto tagged = assetTagMap_.extract(std::string(tag));
    if (!tagged) return;
    for (const PoolItemHandle<CAsset>& asset : tagged.mapped())
        if (asset) asset.handle()->Release(tag);
}

void ABMgr::OnCreate() {
    ClassPool<CBundle>::Retain("ABManager");
    ClassPool<CAsset>::Retain("ABManager");
    *instance = this;
    GetNode().KeepAcrossScenes();
    isUseAssetBundle = !GameUtility::isEditorMode;
    // Comes last, so that Init finds the pools retained, the instance set and the bundle mode
    // chosen.
    Init();
}

void ABMgr::DrainLoadList() {
    using Clock = std::chrono::steady_clock;
    Clock::duration spent{};
    // The budget is checked before each task, so a task started at 990 ms may still run past it.
    // The size is read again each time because callbacks can queue more.
    for (size_t i = 0; i < abAsyncLoadList.size() && spent <= kDrainBudget;) {
        // A copy of the pointer, which keeps the task alive after it is erased from the list.
        const std::shared_ptr<AbTask> task = abAsyncLoadList[i];
        const Clock::time_point start = Clock::now();
        const bool stays = task->Advance();
        spent += Clock::now() - start;
        if (stays) {
            ++i;
        } else {
            // Erased by value, not by index, since Advance may have changed the list. `i` stays
            // put, because the next task moves into this place. The erase comes before the
            // callbacks, so they see a queue without the finished task.
            std::erase(abAsyncLoadList, task);
            task->DoneInvoke();
        }
    }
}

AbUISystem& ABSystem::ui() { return PerRun<AbUISystem>(); }

CAsset* ABSystem::LoadAsync(std::string_view refTag, enResType resType, std::string_view path,
                            CAsset::DoneCallback finishFunc, bool isAbRes) {
    return ui().bundle.LoadAsync(refTag, resType, path, std::move(finishFunc), isAbRes);
}

CAsset* ABSystem::LoadImme(std::string_view refTag, enResType resType, std::string_view path, bool isAbRes) {
    return ui().bundle.LoadImme(refTag, resType, path, isAbRes);
}

void ABSystem::OnFrame() {
    // Frames 1 to 5 drain, frame 6 rests, and so on.
    if (Time::FrameCount() % kFramesPerRest != 0) DrainLoadList();
}

// The handles first, so that what only they held is unused by the time the engine looks.
void ABSystem::FreeUnreferenced() {
    ui().UnloadPass();
    ReleaseUnusedNow();
}

void ABSystem::OnPhysicsStep() {
    if (Time::RealNow() - lastProcessTime < kSecondsBetweenUnloads) return;
    ui().UnloadPass();
    // Read again after the pass, so the five seconds count from its end and a slow pass does not
    // eat into the pause.
    lastProcessTime = Time::RealNow();
}

}  // namespace pw
