/*
 * Implements the two ways a handle gets its object: straight from the built-in resources, or out
 * of its bundle. CAsset::AskLoader calls Load repeatedly for a background load until it returns
 * true, so a false result means "not yet" and must leave the loader ready for another call.
 */
#include "assets/loading/asset_loader.h"

#include "assets/bundles/bundle.h"
#include "assets/loading/asset.h"
#include "engine/base/lifetime/per_run.h"
#include "engine/base/time.h"

namespace pw {

bool AssetLoader_Resources::Load(enResType kind, std::string_view assetName, bool isAsync,
                                 AssetObject& object) {
    if (isAsync) {
        // One count is shared by all loaders of this kind in the run. With no place free, no
        // request is made and the next call tries again.
        int& running = PerRun<AbTask::Running>().cur_asset_async_num;
        if (!requestFrame_ && running < AbTask::MAX_ASSET_ASYNC_NUM) {
            requestFrame_ = Time::FrameCount();
            ++running;
        }
        if (!RequestIsDone()) return false;
        // The place is given back in the call that delivers. A request made in frame 100 is
        // refused for the rest of that frame and served from frame 101.
        --running;
    }
    object = Resources::Load(kind, assetName);
    return true;
}

bool AssetLoader_Resources::RequestIsDone() const {
    return requestFrame_ && Time::FrameCount() > *requestFrame_;
}

bool AssetLoader_AB::Load(enResType kind, std::string_view assetName, bool isAsync, AssetObject& object) {
    const CBundle* bundle = asset.bundle();
    if (bundle && !bundle->IsDone()) {
        // An immediate load cannot wait for the bundle, so it fails with an error, while a
        // background load just asks again later.
        if (!isAsync) asset.strError = "ab异步加载中，不支持即时加载asset";
        return false;
    }
    if (bundle && bundle->assetbundle()) object = bundle->assetbundle()->LoadAsset(kind, assetName);
    // Covers both a bundle that finished without content and a name it does not hold. The load
    // still counts as delivered, so the handle leaves the queue.
    if (!object.has_value()) asset.strError = "加载bundle失败";
    return true;
}

}  // namespace pw
