/*
 * Turns calls on a handle into changes of the timeline behind it. A handle holds a weak pointer,
 * so each call locks it, checks that the timeline is alive and then writes an option or calls the
 * timeline; on an empty or ended handle nothing happens. The settings return the handle, so that
 * calls chain. Sequences go the same way, with the timeline taken as the arrangement that their
 * constructor made.
 */
#include "engine/tween/tween.h"

#include <algorithm>

#include "engine/base/lifetime/per_run.h"
#include "engine/tween/tween_runner.h"

namespace pw {
namespace {

// `nullptr` as owner means the whole run, so no object's end can cut the interval short. It is not
// added to the runner: the arrangement gets it directly.
std::shared_ptr<Timeline> Interval(float seconds, Action then = {}) {
    auto interval = std::make_shared<Change>(nullptr, seconds, nullptr, nullptr);
    interval->options.onComplete = std::move(then);
    return interval;
}

}  // namespace

template <class Work>
Tween Tween::With(Work work) const {
    // The locked pointer keeps the timeline in memory until `work` returns, whatever `work` does
    // to the runner's list.
    if (const auto timeline = timeline_.lock(); timeline && timeline->Alive()) work(*timeline);
    return *this;
}

Tween Tween::Eased(Ease ease) const {
    return With([&](Timeline& timeline) { timeline.options.ease = ease; });
}

Tween Tween::After(float seconds) const {
    return With([&](Timeline& timeline) { timeline.options.delay = std::max(0.f, seconds); });
}

Tween Tween::Loops(int rounds, Loop loop) const {
    return With([&](Timeline& timeline) {
        // `Loops(0)` becomes one round; `kForever`, which is -1, passes through unchanged.
        timeline.options.rounds = rounds == 0 ? 1 : rounds;
        timeline.options.loop = loop;
    });
}

Tween Tween::Named(std::string_view id) const {
    return With([&](Timeline& timeline) { timeline.options.id = id; });
}

Tween Tween::Unscaled() const {
    return With([](Timeline& timeline) { timeline.options.clock = TweenClock::Real; });
}

Tween Tween::OnPhysicsSteps() const {
    return With([](Timeline& timeline) { timeline.options.clock = TweenClock::Physics; });
}

Tween Tween::Kept() const {
    return With([](Timeline& timeline) { timeline.options.kept = true; });
}

Tween Tween::OnStart(Action action) const {
    return With([&](Timeline& timeline) { timeline.options.onStart = std::move(action); });
}

Tween Tween::OnStep(Action action) const {
    return With([&](Timeline& timeline) { timeline.options.onStep = std::move(action); });
}

Tween Tween::Then(Action action) const {
    return With([&](Timeline& timeline) { timeline.options.onComplete = std::move(action); });
}

void Tween::Pause() const {
    With([](Timeline& timeline) { timeline.options.paused = true; });
}

void Tween::Play() const {
    With([](Timeline& timeline) { timeline.options.paused = false; });
}

void Tween::Restart() const {
    // Ends with `paused` false, so a tween that was paused runs again too.
    With([](Timeline& timeline) { timeline.Rewind(); }).Play();
}

void Tween::Kill() const {
    With([](Timeline& timeline) { timeline.Kill(); });
}

void Tween::Complete() const {
    With([](Timeline& timeline) { timeline.Complete(); });
}

Tween::operator bool() const {
    const auto timeline = timeline_.lock();
    return timeline && timeline->Alive();
}

bool Tween::IsPlaying() const {
    const auto timeline = timeline_.lock();
    return timeline && timeline->Playing();
}

Sequence::Sequence(TweenOwner owner)
    : Tween(PerRun<TweenRunner>().Add(std::make_shared<Arrangement>(owner))) {}

template <class Work>
Sequence Sequence::With(Work work) const {
    // The cast is unchecked. It holds because a Sequence gets its timeline only from the
    // constructor above, which makes an Arrangement.
    Tween::With([&](Timeline& timeline) { work(static_cast<Arrangement&>(timeline)); });
    return *this;
}

Sequence Sequence::Append(const Tween& tween) const {
    return With([&](Arrangement& steps) { steps.Append(tween.timeline_.lock()); });
}

Sequence Sequence::Join(const Tween& tween) const {
    return With([&](Arrangement& steps) { steps.Join(tween.timeline_.lock()); });
}

Sequence Sequence::Insert(float seconds, const Tween& tween) const {
    return With([&](Arrangement& steps) { steps.Insert(seconds, tween.timeline_.lock()); });
}

Sequence Sequence::Wait(float seconds) const {
    return With([&](Arrangement& steps) { steps.Append(Interval(seconds)); });
}

Sequence Sequence::Call(Action action) const {
    // A callback is an interval of no length that completes at once. After a step of 2 seconds,
    // the action runs at 2 and the next step appended also starts at 2.
    return With([&](Arrangement& steps) { steps.Append(Interval(0, std::move(action))); });
}

}  // namespace pw
