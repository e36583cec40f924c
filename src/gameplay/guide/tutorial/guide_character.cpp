/*
 * Animates the tutorial's guide: his bubble pops up on creation, MoveToCenter swaps it for a wave,
 * and a delayed ShowQiPao then speaks through the tutorial form.
 */
#include "gameplay/guide/tutorial/guide_character.h"

#include "engine/animation/animator.h"
#include "engine/scene/node.h"
#include "engine/tween/tweens.h"
#include "gameplay/guide/tutorial/tutorial_form.h"

namespace pw {
namespace {

constexpr Vec3 kTowardsPlayer{0, 135, 0};
constexpr float kWaveBeforeSpeaking = 1.5f;

}  // namespace

PW_COMPONENT(NPCCtrl);

void NPCCtrl::OnCreate() {
    anim = Child<Animator>("role");
    Tweens::Turn(GetNode(), kTowardsPlayer, 0.1f);

    bubble_ = Child("ItemPos/qiPao");
    bubble_->SetActive(true);
    // Starts from nothing, so that the bubble grows between 0.5 and 0.8 seconds after creation.
    bubble_->SetLocalScale(0);
    Tweens::Scale(bubble_, 1, 0.3f).After(0.5f);
}

void NPCCtrl::OnPhysicsStep() {
    if (isWalke) anim->SetFlag("walke", true);
}

void NPCCtrl::MoveToCenter() {
    bubble_->SetActive(false);
    anim->SetFlag("zhaoShou", true);
    CallLater(&NPCCtrl::ShowQiPao, kWaveBeforeSpeaking);
}

void NPCCtrl::ShowQiPao() {
    CancelCalls(&NPCCtrl::ShowQiPao);
    NewGuideFormCtrl::Say(kWelcomeText);
}

}  // namespace pw
