#pragma once

#include "engine/scene/components/component.h"

namespace pw {

class Animator;

/// The guide, who waits on the first level's last mountain.
class NPCCtrl final : public Component {
public:
    static constexpr int kWelcomeText = 170;

    /// Waves, and then says his welcome.
    void MoveToCenter();

    bool isWalke = false;  // he walks on the spot

private:
    void OnCreate() override;
    void OnPhysicsStep() override;
    void ShowQiPao();  // speaks

    Ref<Animator> anim;
    Ref<Node> bubble_;
};

}  // namespace pw
