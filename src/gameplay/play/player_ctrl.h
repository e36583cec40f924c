#pragma once

#include <cstdint>

#include "engine/scene/components/component.h"
#include "engine/ui/events/pointer_event.h"
#include "gameplay/play/plank_rules.h"

namespace pw {

class Graphic;
class MountainCtrl;

/// A home screen that lets presses through to the level, and takes one for its play button.
class StartsOnPress {
public:
    virtual void PlayButtonOnclicke() = 0;

protected:
    ~StartsOnPress() = default;
};

/// The touch surface, and the turn that a press on it starts: the plank grows and drops, and the car
/// crosses or falls. It also answers the events "GameReset" (revive) and "GameInit" (restart the level).
class PlayerCtrl final : public Component, public PointerDownHandler, public PointerUpHandler {
public:
    static Ref<PlayerCtrl> intance();

    /// The plank grows on every physics step. The finger guide also switches it.
    bool elongation = false;

    /// Switches the touch surface on, after a time or at once. It starts switched off.
    void TouchEnable(float time);
    void SelImageTrueInvoke();

    /// Switches it off again.
    void TouchDisable();

    /// Accepts the next press after a time.
    void UpDownChangeInvoke(float time);

    void OnPointerDown(const PointerEvent& eventData) override { Press(&eventData); }
    void OnPointerUp(const PointerEvent&) override { Release(); }

    /// The same for a guide that presses in the player's place, without a pointer.
    void Press(const PointerEvent* eventData = nullptr);
    void Release();

    /// The finger guide's release, which does not correct the length.
    void GuideFirstUp();

    /// Whether a press that reached the surface now would start a plank.
    bool IsReady() const;

    /// The plank's tip has landed on this mountain.
    void Success(Ref<Node> nextGo, bool isCenter);

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnPhysicsStep() override;

    // The plank.
    void StartPlank();
    void Grow();
    void ShapePlank();
    void SettleGrowth();
    void LetGo(bool correctLength);
    void RoadFix();
    void roadTransformRota();
    void UpDownChange();

    // The crossing.
    void Successinvoke();
    bool MoveCarPoint();
    void Arrive();
    void SuccessToDo();

    // The fall, and the way back.
    void Failure();
    void Fall();
    void TipOver();
    void FailFormInvoke();
    static void MountainAnimLogic();
    void GameReset();
    void GameInit();
    void CarFlashing();

    Ref<Graphic> PlayerSelfImage;
    Ref<MountainCtrl> useMountainCtrl;  // whose plank is in play
    Ref<Node> needMoveGo;               // the mountain that it landed on
    Ref<Node> carTou;                   // the car's nose
    Ref<Node> CarMoveTge;               // where the car is driving

    PlankGrowth growth_;
    double pressTime_ = 0;
    int64_t pressStep_ = 0;

    bool isCanDown = false;    // this turn has had its press
    bool isCanUp = false;      // and its release
    bool bridgeStart = false;  // a plank is falling or down
    bool IsSuccess = false;
    bool needMoveCar = false;     // driving across
    bool failureMoveCar = false;  // driving to the tip of a plank that missed
    bool needReset = false;       // from a miss until the car has stopped flashing
    bool notPlayAudio = false;    // the next reset is silent
    int FlashingNumber = 0;
};

}  // namespace pw
