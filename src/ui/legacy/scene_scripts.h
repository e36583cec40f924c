#pragma once

#include <string>
#include <string_view>

#include "core/mono_singleton.h"
#include "ui/forms/bindings.h"

namespace pw {

/// Holds the scene's touch effect, which is off at first.
class GlobalForm final : public CMonoSingleton<GlobalForm> {
public:
    void EnableTouchEffect();
    void DisableTouchEffect();
    void Describe(Fields& fields) override;

    Ref<Node> touchEffect;

private:
    void Init() override { DisableTouchEffect(); }
};

/// Logs its node's children, and whether each is active, when it starts.
class findChild final : public Component {
    void OnStart() override;
};

/// Puts a character under its node whenever its event arrives.
class RoleCtrl final : public Widget {
public:
    static constexpr std::string_view kLoadEvent = "LoadRole";  // carries an int

private:
    void OnStart() override { Listen(kLoadEvent, &RoleCtrl::LoadRole); }
    void LoadRole(const Notification& notification);
};

}  // namespace pw
