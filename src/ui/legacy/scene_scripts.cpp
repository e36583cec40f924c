#include "ui/legacy/scene_scripts.h"

#include <fmt/format.h>

#include "assets/resource_manager.h"
#include "core/utility/scene_objects.h"
#include "engine/base/log.h"
#include "engine/scene/fields.h"

namespace pw {

PW_COMPONENT(GlobalForm);
PW_COMPONENT(findChild);
PW_COMPONENT(RoleCtrl);

void GlobalForm::EnableTouchEffect() { Utility::SetActiveEx(touchEffect, true); }
void GlobalForm::DisableTouchEffect() { Utility::SetActiveEx(touchEffect, false); }
void GlobalForm::Describe(Fields& fields) { fields("touchEffect", touchEffect); }

void findChild::OnStart() {
    for (const Ref<Node>& child : GetNode().Children())
        EngineLog::Info(fmt::format("{}--enable:{}", child->Name(), child->Active() ? "True" : "False"));
}

void RoleCtrl::LoadRole(const Notification& notification) {
    EngineLog::Info(fmt::format("接到派发，参数是：{}", notification.As<int>()));
    const Ref<Node> role = ResourceManager::Instance().LoadAssetBundleUI(role_);
    if (!role) return;
    role->SetParent(GetNode());
    Utils::ResetTransform(role);
}

void RoleCtrl::Describe(Fields& fields) { fields("role", role_); }

}  // namespace pw
