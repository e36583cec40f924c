#include "assets/resource_manager.h"

#include <fmt/format.h>

#include "assets/loading/asset_system.h"
#include "engine/content/templates.h"

namespace pw {

AudioClip ResourceManager::GetAudioTones(std::string_view name) {
    return AudioClip::Load(fmt::format("{}{}", AudioTonesPath, name));
}

Ref<Node> ResourceManager::Load(std::string_view path, Ref<Node> parent, bool instantiate) {
    return instantiate ? Templates::Instantiate(path, parent) : Templates::Load(path);
}

Ref<Node> ResourceManager::LoadResourcesUI(std::string_view path, enResType) {
    return Templates::Instantiate(path);
}

Ref<Node> ResourceManager::LoadAssetBundleUI(std::string_view path, enResType) {
    const Ref<Node> prototype = ABSystem::ui().GetGameObject(AbTag::Global, path);
    return prototype ? prototype->Clone() : nullptr;
}

Sprite ResourceManager::GetUITexture(std::string_view name) {
    return ABSystem::ui().GetUITexture(AbTag::Global, fmt::format("{}{}.png", UITexturePath, name));
}

}  // namespace pw
