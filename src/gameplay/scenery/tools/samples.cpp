// What the templates under Samples/ need in order to show their component at work.

#include "engine/base/lifetime/per_run.h"
#include "engine/graphics/camera.h"
#include "engine/platform/input.h"
#include "engine/scene/components/fields.h"
#include "engine/settings.h"
#include "gameplay/scenery/camera_follow.h"
#include "gameplay/scenery/ripple.h"
#include "gameplay/scenery/sky/clouds.h"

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

/// Without their panel the clouds of its node would hardly move: this gives them a breeze.
class CloudsSample final : public Component {
    void OnStart() override {
        constexpr float kCellsASecond = 0.7f;
        if (Settings::kDevelopment.IsOn()) return;
        Clouds& clouds = *GetNode().Get<Clouds>();
        clouds.show_gui = false;
        clouds.speed_k_value = kCellsASecond;
        clouds.CalcSpeed();
    }
};

/// Plays the ripple of its node every few seconds, and wherever the pointer is pressed.
class RippleSample final : public Component {
    static constexpr float kSpeed = 0.3f, kInterval = 3.5f;

    void OnStart() override { Play(); }

    void OnFrame() override {
        if (!Input::PointerWentDown()) return;
        const Rect view = GetNode().Get<Camera>()->PixelRect();
        GetNode().Get<WaveEffect>()->startPos =
            Vec4((Input::PointerPosition() - view.Min()) / view.Size(), 0, 0);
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
PW_COMPONENT(CloudsSample);
PW_COMPONENT(RippleSample);
PW_COMPONENT(CameraFollowSample);

}  // namespace pw
