/*
 * Flies an icon between two widgets, either as a throwaway copy or as a given node that is shown
 * and hidden again. The callback, which may be empty, runs after the icon is gone from view.
 */
#include "gameplay/hud/effects/fly_move.h"

#include "engine/tween/ui_tweens.h"

namespace pw {
namespace {

constexpr float kFlightSeconds = 1;

}  // namespace

void FlyMove::Fly(Ref<Node> perent, Ref<Node> startGo, Ref<Node> endGo, Action callbacke) {
    const Ref<Node> copy = startGo->Clone(perent);
    copy->SetPosition(startGo->Position());
    copy->SetLocalScale(1);
    // The target is read once, at the start, so a widget that moves during the flight is not
    // followed.
    Tweens::Move(copy, endGo->Position(), kFlightSeconds).Then([copy, callbacke] {
        copy->Destroy();
        if (callbacke) callbacke();
    });
}

void FlyMove::Fly(Ref<Node>, Ref<Node> startGo, Ref<Node> endGo, Ref<Node> flyObject, Action callbacke) {
    const Ref<Graphic> image = flyObject->Get<Image>();
    flyObject->SetPosition(startGo->Position());
    flyObject->SetLocalScale(0);
    flyObject->SetActive(true);
    // The pop ends at 0.3 seconds and the flight at 1.3; the fade then outlasts the last swell and
    // ends at 1.42.
    Sequence(flyObject)
        .Append(Tweens::Scale(flyObject, 1.3f, 0.3f).Eased(Ease::OutBack))
        .Join(Tweens::Fade(image, 1, 0.1f))
        .Append(Tweens::Move(flyObject, endGo->Position(), kFlightSeconds).Eased(Ease::InSine))
        .Append(Tweens::Scale(flyObject, 1.6f, 0.08f))
        .Join(Tweens::Fade(image, 0, 0.12f))
        .Unscaled()
        .Then([flyObject, callbacke] {
            flyObject->SetActive(false);
            if (callbacke) callbacke();
        });
}

}  // namespace pw
