#pragma once

#include <cstdint>
#include <deque>
#include <list>
#include <map>
#include <memory>
#include <optional>

#include "assets/instances/pooled_instance.h"
#include "assets/loading/asset_loader.h"
#include "core/singleton.h"
#include "engine/base/lifetime/callback.h"

namespace pw {

/// Where and how an instance is wanted.
struct InstanceRequest {
    Vec3 position{0};
    std::optional<Quat> rotation;
    enResType resourceType = enResType::ePrefab;
    std::string_view reservePath;  // under UseLODObjects, an idle instance of this will do as well
};

/// Keeps instances of templates for reuse, one queue for each template path.
class CInstancePool final : public CSingleton<CInstancePool> {
public:
    using InstancePtr = std::shared_ptr<CPooledInstance>;
    using OnDelayRecycleDelegate = Callback<void(CPooledInstance&, const std::vector<float>& objSize,
                                                 const std::vector<Vec3>& objScale)>;

    bool UseLODObjects = false;

    void Init() override;
    void Update();

    /// An idle instance or a new one, active and at the top of the scene; null where there is no such
    /// template. `isInit` tells whether it is still as the template made it.
    InstancePtr GetPooledInstance(std::string_view templateFullPath, const InstanceRequest& request = {},
                                  bool* isInit = nullptr);

    // Giving back what is idle already does nothing.
    void RecycleInstance(InstancePtr pooledInstance) { _RecycleInstance(std::move(pooledInstance), false); }
    void RecyclePreparedInstance(InstancePtr pooledInstance) {
        _RecycleInstance(std::move(pooledInstance), true);
    }

    /// The delay is game time. The callback runs just before the instance goes back.
    void RecycleInstanceDelay(InstancePtr pooledInstance, int delayMillSeconds,
                              OnDelayRecycleDelegate callback = {}, std::vector<float> objSize = {},
                              std::vector<Vec3> objScale = {});

    /// Gives back now, without their callbacks, all that wait for their delay.
    void ClearDelayRecycleObjectsSync();

    /// Has every idle instance destroyed at the next update.
    void ClearPooledObjects() { m_clearPooledObjectsExecuteFrame = s_frameCounter + 1; }

    /// Makes instances until that many are idle.
    void PrepareInstance(std::string_view templateFullPath, enResType resourceType, int amount,
                         bool assertNull = true);

    /// By the instance id of its object.
    InstancePtr GetPooledGameScript(int instanceId, bool check = false) const;

    /// One component is remembered for each object, whatever its type.
    template <class T>
    Ref<T> GetCachedComponent(const CPooledInstance& script, bool autoAdd = false) {
        const Ref<Node> object = script.sceneObject;
        if (!object) return nullptr;
        const auto [entry, isNew] = m_componentMap.try_emplace(object->InstanceId());
        if (isNew || (autoAdd && !entry->second))
            entry->second = autoAdd ? object->GetOrAdd<T>() : object->Get<T>();
        return entry->second.template As<T>();
    }

    void UpdateParticleChecker(int /*maxNum*/) {}

private:
    using Queue = std::deque<InstancePtr>;

    struct stDelayRecycle {
        InstancePtr recycleObj;
        int64_t recycleTime;  // milliseconds of game time
        std::vector<float> objSize;
        std::vector<Vec3> objScale;
        OnDelayRecycleDelegate callback;
    };

    Queue& QueueOf(std::string_view path);
    InstancePtr TakeIdle(std::string_view path, const InstanceRequest& request);
    InstancePtr Create(std::string_view path, const InstanceRequest& request);
    void _RecycleInstance(InstancePtr instance, bool isInit);
    void RecycleDue();
    void Clear();

    std::map<int, Queue> m_pooledInstanceMap;  // the idle ones, by the hash of their path
    std::map<int, Ref<Component>> m_componentMap;
    std::map<int, InstancePtr> m_objectScriptMap;
    std::list<stDelayRecycle> m_delayRecycle;  // the earliest first
    Ref<Node> m_poolRoot;
    std::optional<int64_t> m_clearPooledObjectsExecuteFrame;
    int64_t s_frameCounter = 0;
};

}  // namespace pw
