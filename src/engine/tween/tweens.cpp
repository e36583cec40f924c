/*
 * Makes tweens that feed a setter, and finds running ones by owner or id to end them. The
 * factories here all lead to Progress, which gives a Change to the run's TweenRunner and returns a
 * weak handle to it. The kill and complete functions visit that same runner's list.
 */
#include "engine/tween/tweens.h"

#include <cmath>

#include "engine/base/lifetime/per_run.h"
#include "engine/tween/tween_runner.h"

namespace pw::Tweens {
namespace {

template <class T>
Tween FromTo(TweenOwner owner, T from, T to, float seconds, Callback<void(T)> set) {
    // Captures by value, since the function is called long after this one has returned. From 10 to
    // 20, a progress of 0.25 sets 12.5.
    return Progress(owner, seconds, [=](float progress) { set(Between(from, to, progress)); });
}

// Destructors stop their tweens too, and at shut-down the runner may have gone before them.
template <class Visit>
void ForEachTween(Visit visit) {
    if (TweenRunner* runner = PerRunIfMade<TweenRunner>()) runner->ForEach(visit);
}

}  // namespace

Tween Progress(TweenOwner owner, float seconds, std::function<void(float)> show,
               std::function<void()> readStart) {
    return PerRun<TweenRunner>().Add(
        std::make_shared<Change>(owner, seconds, std::move(show), std::move(readStart)));
}

Tween Value(TweenOwner owner, float from, float to, float seconds, Callback<void(float)> set) {
    return FromTo(owner, from, to, seconds, std::move(set));
}

Tween Value(TweenOwner owner, Vec2 from, Vec2 to, float seconds, Callback<void(Vec2)> set) {
    return FromTo(owner, from, to, seconds, std::move(set));
}

Tween Value(TweenOwner owner, Vec3 from, Vec3 to, float seconds, Callback<void(Vec3)> set) {
    return FromTo(owner, from, to, seconds, std::move(set));
}

Tween Value(TweenOwner owner, Color from, Color to, float seconds, Callback<void(Color)> set) {
    return FromTo(owner, from, to, seconds, std::move(set));
}

Tween Count(TweenOwner owner, int from, int to, float seconds, Callback<void(int)> set) {
    return Progress(owner, seconds, [=](float progress) {
        set(static_cast<int>(std::llround(Between<double>(from, to, progress))));
    });
}

Tween Wait(TweenOwner owner, float seconds) { return Progress(owner, seconds, nullptr); }

void KillOn(Ref<Object> owner) {
    ForEachTween([&](Timeline& timeline) {
        if (timeline.OwnedBy(owner)) timeline.Kill();
    });
}

void CompleteOn(Ref<Object> owner) {
    // Completing can run callbacks that make new tweens. ForEach fixes its count beforehand, so
    // those are not completed in the same call.
    ForEachTween([&](Timeline& timeline) {
        if (timeline.OwnedBy(owner)) timeline.Complete();
    });
}

void KillNamed(std::string_view id) {
    ForEachTween([&](Timeline& timeline) {
        // An empty id matches nothing, so it cannot end tweens by accident.
        if (!id.empty() && timeline.options.id == id) timeline.Kill();
    });
}

void CompleteNamed(std::string_view id) {
    ForEachTween([&](Timeline& timeline) {
        if (!id.empty() && timeline.options.id == id) timeline.Complete();
    });
}

}  // namespace pw::Tweens
