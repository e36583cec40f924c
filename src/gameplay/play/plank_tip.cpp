#include "engine/physics/trigger_box.h"
#include "engine/scene/node.h"
#include "engine/tween/tweens.h"
#include "gameplay/level/mountain.h"
#include "gameplay/play/player_ctrl.h"
#include "state/player/player_data.h"

namespace pw {
namespace {

constexpr std::string_view kCenterMarkerTag = "zhongxing";
constexpr float kCenterWindow = 0.05f;  // a marker met this long after the mountain still counts

constexpr float kDipHeight = -0.05f;
constexpr float kDipSeconds = 1;
constexpr float kRecoveryDelay = 0.5f;
constexpr float kRecoverySeconds = 0.5f;

}  // namespace

/// The trigger cube on a plank's tip: it notices the landing. All its timing is on physics steps, so a
/// plank scores the same at any frame rate.
class RoadColliderCtrl final : public Component, public ContactListener {
public:
    void OnTriggerEnter(TriggerBox& other) override;

private:
    void zhongxinInvoke() { PlayerCtrl::intance()->Success(go, isCenter); }
    void saveScale();
    void OnDisable() override { hadCollide = isCenter = false; }

    Ref<Node> go;  // the mountain that was hit
    bool hadCollide = false;
    bool isCenter = false;
};

PW_COMPONENT(RoadColliderCtrl);

void RoadColliderCtrl::OnTriggerEnter(TriggerBox& other) {
    Node& hit = other.GetNode();
    if (hit.Tag() == kCenterMarkerTag) {
        isCenter = true;
        return;
    }
    const Ref<MountainCtrl> mountain = hit.Get<MountainCtrl>();
    if (hadCollide || !mountain || mountain->ID <= PlayerData::Intance().NowCarStopMTId) return;

    go = hit;
    hadCollide = true;
    Tweens::MoveLocal(go, Axis::Y, kDipHeight, kDipSeconds).Eased(Ease::OutElastic).OnPhysicsSteps();
    Tweens::Wait(this, kCenterWindow).OnPhysicsSteps().Then({this, &RoadColliderCtrl::zhongxinInvoke});
    Tweens::Wait(this, kRecoveryDelay).OnPhysicsSteps().Then({this, &RoadColliderCtrl::saveScale});
}

void RoadColliderCtrl::saveScale() {
    Tweens::KillOn(go);
    Tweens::MoveLocal(go, Axis::Y, 0, kRecoverySeconds)
        .Linear()
        .OnPhysicsSteps()
        .Then({this, [this] {
                   if (Exists()) GetNode().SetActive(false);
               }});
}

}  // namespace pw
