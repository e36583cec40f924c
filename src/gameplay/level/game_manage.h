#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/components/component.h"

namespace pw {

/// The level builder. Everything of a level lies under its node.
class GameManage final : public Component {
public:
    static Ref<GameManage> intance();

    AudioClip bgClip;

    /// Clears the level and builds the player's current one.
    void SpwanLeve();

    /// Builds the current level onward from the last mountain of the one before, and keeps the two
    /// mountains that lead to it.
    void SpwanNextLevel();

    // The two kept mountains.
    void DestroyTwoAndThree();
    void FalstCenterTwoAndThree();

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void ReadNextKind();
    void CameraMove();
    void fowardPlay();

    Ref<Node> MainCamera;
    Ref<Node> twoGo, three;
    int kindsRead_ = 0;  // of mountain, before the first level is built
};

}  // namespace pw
