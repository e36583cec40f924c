#include "assets/instances/instance_pool.h"

#include <algorithm>

#include "assets/loading/asset.h"
#include "assets/loading/asset_system.h"
#include "core/utility/values/text_helpers.h"
#include "engine/base/faults.h"
#include "engine/base/time.h"
#include "engine/scene/scene.h"

namespace pw {
namespace {

int64_t GameMilliseconds() { return static_cast<int64_t>(Time::Now() * 1000); }

}  // namespace

void CInstancePool::Init() { m_poolRoot = Node::Create("Pool", Scene::Current().Find("SceneRoot")); }

void CInstancePool::Update() {
    ++s_frameCounter;
    RecycleDue();
    if (m_clearPooledObjectsExecuteFrame && *m_clearPooledObjectsExecuteFrame <= s_frameCounter) Clear();
}

CInstancePool::InstancePtr CInstancePool::GetPooledInstance(std::string_view templateFullPath,
                                                            const InstanceRequest& request, bool* isInit) {
    InstancePtr instance;
    if (!templateFullPath.empty()) {
        instance = TakeIdle(templateFullPath, request);
        if (!instance && UseLODObjects && !request.reservePath.empty())
            instance = TakeIdle(request.reservePath, request);
        if (!instance) instance = Create(templateFullPath, request);
    }
    if (isInit) *isInit = instance && instance->m_isInit;
    if (instance) instance->OnGet();
    return instance;
}

void CInstancePool::RecycleInstanceDelay(InstancePtr pooledInstance, int delayMillSeconds,
                                         OnDelayRecycleDelegate callback, std::vector<float> objSize,
                                         std::vector<Vec3> objScale) {
    if (!pooledInstance) return;
    const int64_t due = GameMilliseconds() + delayMillSeconds;
    m_delayRecycle.insert(
        std::ranges::lower_bound(m_delayRecycle, due, {}, &stDelayRecycle::recycleTime),
        {std::move(pooledInstance), due, std::move(objSize), std::move(objScale), std::move(callback)});
}

void CInstancePool::ClearDelayRecycleObjectsSync() {
    for (const stDelayRecycle& entry : std::exchange(m_delayRecycle, {})) RecycleInstance(entry.recycleObj);
}

void CInstancePool::PrepareInstance(std::string_view templateFullPath, enResType resourceType, int amount,
                                    bool /*assertNull*/) {
    Queue& queue = QueueOf(templateFullPath);
    for (auto idle = std::ssize(queue); idle < amount; ++idle) {
        const InstancePtr instance = Create(templateFullPath, {.resourceType = resourceType});
        if (!instance) return;
        queue.push_back(instance);
        instance->sceneObject->SetParent(m_poolRoot);
        instance->OnPrepare();
    }
}

CInstancePool::InstancePtr CInstancePool::GetPooledGameScript(int instanceId, bool /*check*/) const {
    const auto found = m_objectScriptMap.find(instanceId);
    return found == m_objectScriptMap.end() ? nullptr : found->second;
}

CInstancePool::Queue& CInstancePool::QueueOf(std::string_view path) {
    return m_pooledInstanceMap[StringExtension::JavaHashCodeIgnoreCase(path)];
}

CInstancePool::InstancePtr CInstancePool::TakeIdle(std::string_view path, const InstanceRequest& request) {
    for (Queue& queue = QueueOf(path); !queue.empty();) {
        const InstancePtr instance = std::move(queue.front());
        queue.pop_front();
        if (const Ref<Node> object = instance->sceneObject) {
            object->SetParent(nullptr);
            object->SetPosition(request.position);
            object->SetRotation(request.rotation.value_or(FromEuler(Vec3(0))));
            object->SetLocalScale(instance->m_defaultScale);
            return instance;
        }
        instance->UnInitialize();
    }
    return nullptr;
}

CInstancePool::InstancePtr CInstancePool::Create(std::string_view path, const InstanceRequest& request) {
    CAsset* asset = ABSystem::ui().bundle.LoadImme(AbTag::Null, request.resourceType, path);
    if (!asset || !asset->resPrefab()) return nullptr;
    const Ref<Node> object =
        asset->Instantiate(request.position, request.rotation.value_or(asset->resPrefab()->LocalRotation()));
    const auto instance = std::make_shared<CPooledInstance>();
    instance->Initialize(std::string(path), *object, asset);
    instance->OnCreate();
    return m_objectScriptMap[object->InstanceId()] = instance;
}

void CInstancePool::_RecycleInstance(InstancePtr instance, bool isInit) {
    if (!instance || !instance->m_inUse) return;
    const auto queue =
        m_pooledInstanceMap.find(StringExtension::JavaHashCodeIgnoreCase(instance->m_templateKey));
    if (queue == m_pooledInstanceMap.end()) return;
    instance->OnRecycle();
    if (instance->sceneObject) instance->sceneObject->SetParent(m_poolRoot);
    instance->m_isInit = isInit;
    queue->second.push_back(std::move(instance));
}

void CInstancePool::RecycleDue() {
    // Taken out first: a callback may add to the list.
    std::list<stDelayRecycle> due;
    while (!m_delayRecycle.empty() && m_delayRecycle.front().recycleTime <= GameMilliseconds())
        due.splice(due.end(), m_delayRecycle, m_delayRecycle.begin());
    for (const stDelayRecycle& entry : due) {
        if (entry.callback)
            Guarded("delayed recycling",
                    [&] { entry.callback(*entry.recycleObj, entry.objSize, entry.objScale); });
        RecycleInstance(entry.recycleObj);
    }
}

void CInstancePool::Clear() {
    m_clearPooledObjectsExecuteFrame.reset();
    ClearDelayRecycleObjectsSync();
    m_componentMap.clear();
    m_objectScriptMap.clear();
    for (const auto& [hash, queue] : std::exchange(m_pooledInstanceMap, {}))
        for (const InstancePtr& instance : queue) instance->UnInitialize();
}

}  // namespace pw
