#pragma once

#include "engine/base/named_enum.h"

namespace pw {

/// How a change spreads over its time. In starts gently, Out ends gently; Back and Elastic overshoot.
/// Flash is one even sweep from start to end.
PW_ENUM(Ease, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic,
        InQuart, OutQuart, InOutQuart, InBack, OutBack, InOutBack, OutElastic, OutBounce, Flash);

/// How much of the change is done at `fraction` of its time: exactly 0 at the start and 1 at the end.
float ApplyEase(Ease ease, float fraction);

}  // namespace pw
