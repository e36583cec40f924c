#include "devtools/demos/orc_demo.h"

#include "engine/animation/animator.h"
#include "engine/base/time.h"
#include "engine/platform/input.h"
#include "engine/scene/node.h"

namespace pw {
namespace {

constexpr float kAttackSeconds = 1;

/// A state that tells the animator its number.
template <int Number>
class OrcState : public FsmBase {
public:
    explicit OrcState(Ref<Animator> target) : animator(target) {}
    void OnEnter() override { animator->SetNumber("StateIndex", Number); }

private:
    Ref<Animator> animator;
};

using OrcIdle = OrcState<1>;
using OrcJum = OrcState<2>;
using OrcWalk = OrcState<3>;
using OrcRun = OrcState<4>;

/// Goes back to idle by itself.
class OrcAttack final : public OrcState<5> {
public:
    OrcAttack(Ref<Animator> target, std::function<void(int)> changeState)
        : OrcState(target), CallBacke(std::move(changeState)) {}

    void Update() override {
        TimeCount += Time::Delta();
        if (TimeCount <= kAttackSeconds) return;
        TimeCount = 0;
        CallBacke(OrcCtrl::kIdle);
    }

private:
    std::function<void(int)> CallBacke;
    float TimeCount = 0;
};

}  // namespace

PW_COMPONENT(OrcCtrl);

void OrcCtrl::OnStart() {
    const Ref<Animator> animator = Child<Animator>(".");
    if (!animator) return SetEnabled(false);
    fsmManager.AddState(std::make_unique<OrcIdle>(animator));
    fsmManager.AddState(std::make_unique<OrcJum>(animator));
    fsmManager.AddState(std::make_unique<OrcRun>(animator));
    fsmManager.AddState(std::make_unique<OrcWalk>(animator));
    fsmManager.AddState(std::make_unique<OrcAttack>(animator, [this](int state) { ChangeState(state); }));
}

void OrcCtrl::OnFrame() {
    if (Input::KeyWentDown(Key{'a'})) ChangeState(kRun);
    fsmManager.Update();
}

}  // namespace pw
