#pragma once

#include <string_view>

#include "assets/loading/work_context.h"

namespace pw {

/// The assets of the user interface. Every load of the game goes through its work context.
class AbUISystem {
public:
    /// Loaded at once; empty where there is none.
    Ref<Node> GetGameObject(std::string_view tag, std::string_view path);
    Sprite GetUITexture(std::string_view tag, std::string_view path);

    void UnloadPass() { bundle.UnloadPass(); }

    AbWork bundle{"ui/"};
};

}  // namespace pw
