// What the templates under Samples/ need in order to show their component at work.

#include "engine/base/per_run.h"
#include "engine/graphics/camera.h"
#include "engine/platform/input.h"
#include "engine/scene/fields.h"
#include "gameplay/scenery/camera_follow.h"
#include "gameplay/scenery/ripple.h"

namespace pw {

/// Closes the sample that was open before its own: they all use the same layer.
class SampleStage final : public Component {
    struct Open {
        Ref<Node> node;
    };

    void OnCreate() override {
        const Ref<Node> earlier = std::exchange(PerRun<Open>().node, GetNode());
        if (!earlier) return;
        earlier->SetActive(false);
        earlier->Destroy();
    }
};

/// Plays the ripple of its node every few seconds, and wherever the pointer is pressed.
class RippleSample final : public Component {
    static constexpr float kSpeed = 0.3f, kInterval = 3.5f;

    void OnStart() override { Play(); }

    void OnFrame() override {
        if (!Input::PointerWentDown()) return;
        const Rect view = GetNode().Get<Camera>()->PixelRect();
        GetNode().Get<WaveEffect>()->startPos = Vec4((Input::PointerPosition() - view.Min()) / view.Size(), 0, 0);
        Play();
    }

    void Play() {
        GetNode().Get<WaveEffect>()->Play(kSpeed);
        CancelCalls();
        CallLater(&RippleSample::Play, kInterval);
    }
};

/// Has the camera follow its own node.
class CameraFollowSample final : public BaseCameraFollow {
    void OnStart() override {
        SetTarget(GetNode());
        SetActiveCamera(true);
    }

    void OnLateFrame() override { cameraFollow(); }
};

PW_COMPONENT(SampleStage);
PW_COMPONENT(RippleSample);
PW_COMPONENT(CameraFollowSample);

}  // namespace pw
