/*
 * Counts the bursts in flight, so that each adds its refill once: a landing after `LandNow` finds
 * zero and does nothing.
 */
#include "menus/older/flying_refill.h"

#include "menus/dialogs/energy.h"
#include "menus/dialogs/icon_burst.h"

namespace pw {

void FlyingRefill::Fly(int icons, Ref<Node> from, Ref<Node> icon) {
    ++inTheAir_;
    AddStrengthAnim::ShowAnim(icons, from, icon, [this] { Land(); });
}

void FlyingRefill::Land() {
    if (inTheAir_ == 0) return;
    --inTheAir_;
    AddRefill();
}

void FlyingRefill::LandNow() {
    while (inTheAir_ > 0) Land();
}

}  // namespace pw
