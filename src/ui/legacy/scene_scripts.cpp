/*
 * Three small scene components: one switches a touch effect's node on and off, one logs its node's
 * children at the start, and one answers an event by loading a character and hanging it under its
 * own node.
 */
#include "ui/legacy/scene_scripts.h"

#include <fmt/format.h>

#include "assets/resource_manager.h"
#include "core/utility/scene_objects.h"
#include "engine/base/log.h"
#include "engine/scene/components/fields.h"

namespace pw {
namespace {

// The game ships no bundles: its own character stands in wherever none holds one.
constexpr std::string_view kBundledRole = "assets/bundle/prefabs/role/Role.prefab";
constexpr std::string_view kBuiltInRole = "Prefab/Orc";

}  // namespace

PW_COMPONENT(GlobalForm);
PW_COMPONENT(findChild);
PW_COMPONENT(RoleCtrl);

void GlobalForm::EnableTouchEffect() { Utility::SetActiveEx(touchEffect, true); }
void GlobalForm::DisableTouchEffect() { Utility::SetActiveEx(touchEffect, false); }
void GlobalForm::Describe(Fields& fields) { fields("touchEffect", touchEffect); }

void findChild::OnStart() {
    // An active child named `A` is logged as `A--enable:True`.
    for (const Ref<Node>& child : GetNode().Children())
        EngineLog::Info(fmt::format("{}--enable:{}", child->Name(), child->Active() ? "True" : "False"));
}

void RoleCtrl::LoadRole(const Notification& notification) {
    // The event's int goes into the log alone; it does not choose the character.
    EngineLog::Info(fmt::format("接到派发，参数是：{}", notification.As<int>()));
    Ref<Node> role = ResourceManager::Instance().LoadAssetBundleUI(kBundledRole);
    if (!role) role = ResourceManager::Instance().LoadAssetBundleUI(kBuiltInRole);
    if (!role) return;
    role->SetParent(GetNode());
    // Comes after the parenting, so that the reset acts on the transform as it stands under this
    // node.
    Utils::ResetTransform(role);
}

}  // namespace pw
