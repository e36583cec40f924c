#include "assets/loading/asset_loader.h"

#include "assets/loading/load_task.h"
#include "engine/base/per_run.h"
#include "engine/base/time.h"

namespace pw {

bool AssetLoader_Resources::Load(enResType kind, std::string_view assetName, bool isAsync,
                                 AssetObject& object) {
    if (isAsync) {
        int& running = PerRun<AbTask::Running>().cur_asset_async_num;
        if (!requestFrame_ && running < AbTask::MAX_ASSET_ASYNC_NUM) {
            requestFrame_ = Time::FrameCount();
            ++running;
        }
        if (!RequestIsDone()) return false;
        --running;
    }
    object = Resources::Load(kind, assetName);
    return true;
}

bool AssetLoader_Resources::RequestIsDone() const {
    return requestFrame_ && Time::FrameCount() > *requestFrame_;
}

}  // namespace pw
