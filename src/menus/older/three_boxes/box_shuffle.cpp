/*
 * Runs the boxes of the three-box game as a chain of callbacks. ItemMove packs the prizes, and
 * once all three boxes have reported, the form shows its buttons. OrderOutBox then lets StartPass
 * and BoxArrived alternate until the last pass, after which a finger points at the places and a
 * pick is accepted. The picked box opens on the form's RewardType, the others on what was missed,
 * and the form is told to grant the prize.
 */
#include "menus/older/three_boxes/box_shuffle.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "assets/audio/audio_manager.h"
#include "core/log.h"
#include "engine/scene/components/fields.h"
#include "engine/tween/tweens.h"
#include "menus/older/three_boxes/three_box_game.h"
#include "state/rewards/draws.h"

namespace pw {
namespace {

constexpr int loopNumber = 7;  // the last pass, counted from 0
constexpr float kSpeedUp = 0.15f, kFastestMove = 0.2f;
constexpr float kButtonsDelay = 0.2f, kGrantDelay = 0.8f;
constexpr float kFingerRest = 0.5f, kFingerSeconds = 1;

/// The place that each box goes to. Every other pass gathers them in the middle, so that none can be
/// followed.
std::vector<int> PlacesOfPass(int pass) {
    // Pass 0 is kept out because 0 % 2 is also 0. Passes 2, 4 and 6 gather the boxes; pass 7, the
    // last, is odd, so they do not end up in one heap.
    if (pass > 0 && pass % 2 == 0) return {1, 1, 1};
    return Item<int>({0, 1, 2}).GetDisruptedItems();
}

}  // namespace

PW_COMPONENT(BoxListCtrl);

void BoxListCtrl::Describe(Fields& fields) {
    fields("centH", centH);
    fields("centX", centX);
}

void BoxListCtrl::Init(Ref<SupplyBoxFormCtrl> form) { supplyBoxFormCtrl = form; }

void BoxListCtrl::OnStart() {
    for (int i = 0; i < kBoxes; ++i) {
        boxItemList[i] = Child<BoxItemCtrl>(fmt::format("box{}", i + 1));
        boxItemList[i]->Init(this);
        movePosList[i] = boxItemList[i]->GetNode().Rect().AnchoredPosition();
    }
    fingerR = Child("fingerMove");
    fingerR->SetActive(false);
}

void BoxListCtrl::CloseBoxes() {
    for (const auto& box : boxItemList) box->ChangeImage(BoxItemCtrl::kClosedSprite);
}

void BoxListCtrl::ItemMove() {
    ItemMoveNumber = 0;
    for (const auto& box : boxItemList) box->ItemAnimator({this, &BoxListCtrl::PrizePacked});
}

void BoxListCtrl::PrizePacked() {
    if (++ItemMoveNumber < kBoxes) return;
    ItemMoveNumber = 0;
    Log::Info("The prizes are in their boxes");
    CloseBoxes();
    CallLater(&BoxListCtrl::MoveBoxInvoke, kButtonsDelay);
}

void BoxListCtrl::MoveBoxInvoke() { supplyBoxFormCtrl->BtnFT(); }

void BoxListCtrl::OrderOutBox() {
    CloseBoxes();
    hadLoop = 0;
    StartPass();
}

void BoxListCtrl::StartPass() {
    // Reset before the loop, since a box already in its column calls BoxArrived from within
    // MovePos. If the third box does so, the next pass starts before this call returns.
    number = 0;
    AudioManager::Instance().PlayEffect(AudioClip::Load("Musice/dian"));
    const std::vector<int> places = PlacesOfPass(hadLoop);
    for (int i = 0; i < kBoxes; ++i) {
        const Vec2 to = movePosList[places[i]];
        boxItemList[i]->MovePos(to.x, to.y, moveTime, {this, &BoxListCtrl::BoxArrived}, centH, centX);
    }
}

void BoxListCtrl::BoxArrived() {
    if (++number < kBoxes) return;
    if (hadLoop < loopNumber) {
        // The first two passes take 0.3 seconds, as hadLoop is still 0 after the first. After the
        // second, 0.3 - 0.15 falls below the floor, so the rest take 0.2.
        moveTime = std::max(kFastestMove, moveTime - kSpeedUp * static_cast<float>(hadLoop));
        ++hadLoop;
        return StartPass();
    }
    Log::Info("The boxes are shuffled");
    isCanClicke = true;
    ShowFinger();
}

void BoxListCtrl::ShowFinger() {
    fingerR->Rect().SetAnchoredPosition(movePosList.front());
    fingerR->SetActive(true);
    RestFinger();
}

void BoxListCtrl::RestFinger() { CallLater(&BoxListCtrl::FingerMoveAni, kFingerRest); }

void BoxListCtrl::FingerMoveAni() {
    fingerMoveNumber += fingerNishi ? -1 : 1;
    // Turning round at either end keeps the index in range: from 0 the finger visits 1, 2, 1, 0
    // and 1 again.
    if (fingerMoveNumber == 0 || fingerMoveNumber == kBoxes - 1) fingerNishi = !fingerNishi;
    Tweens::Slide(fingerR, movePosList[fingerMoveNumber], kFingerSeconds)
        .Then({this, &BoxListCtrl::RestFinger});
}

void BoxListCtrl::Pick(Ref<BoxItemCtrl> box) {
    // Reading and clearing the flag in one step lets a single tap through for each shuffle.
    if (!std::exchange(isCanClicke, false)) return;
    const Ref<Node> burst = Child("Burst");
    burst->Rect().SetAnchoredPosition(box->GetNode().Rect().AnchoredPosition());
    burst->SetActive(true);
    AudioManager::Instance().PlayTones(AudioTones::chest_opened);
    box->OtherBoxOpen(supplyBoxFormCtrl->RewardType).Then({this, [this, box] { BoxHadOpen(box); }});
}

void BoxListCtrl::BoxHadOpen(Ref<BoxItemCtrl> box) {
    fingerR->SetActive(false);
    std::vector missed{BoxPrize::PhonePiece, BoxPrize::EarphonePiece, BoxPrize::Energy};
    // Two prizes remain for the two other boxes, so at() stays in range. When energy is won, they
    // show the phone piece and the earphone piece, in box order.
    std::erase(missed, supplyBoxFormCtrl->RewardType);
    size_t next = 0;
    for (const auto& other : boxItemList)
        if (other != box) other->OtherBoxOpen(missed.at(next++));
    CallLater(&BoxListCtrl::getRewardSuccss, kGrantDelay);
}

void BoxListCtrl::getRewardSuccss() { supplyBoxFormCtrl->GetRewarSuccess(); }

}  // namespace pw
