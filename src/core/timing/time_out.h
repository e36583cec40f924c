#pragma once

#include "engine/base/lifetime/callback.h"
#include "engine/scene/components/component.h"

namespace pw {
namespace Timer {

using Task = Action;

/// Runs the task after `delay` seconds of game time, unless the component's node is hidden or
/// destroyed before that. It cannot be cancelled.
void Schedule(Component& behaviour, float delay, Task task);

}  // namespace Timer

/// A time-out in whole seconds. Nothing cancels it, and it may outlive this object.
class TimeOutDealwith {
public:
    /// `timeOutNamber` is in milliseconds, and rounded down.
    void TimeDealWith(Component& behaviour, Action callBack, int timeOutNamber);
    void TimeFinish() const;

private:
    Action CallBack;
};

}  // namespace pw
