#pragma once

#include <memory>
#include <string_view>

#include "engine/base/lifetime/callback.h"
#include "engine/scene/lifetime/ref.h"
#include "engine/tween/curves/ease.h"

namespace pw {

class Timeline;

/// The node or component that a tween ends with. `nullptr` lets it last to the end of the run.
struct TweenOwner {
    TweenOwner(std::nullptr_t) : wholeRun(true) {}

    template <class T>
        requires std::is_convertible_v<T, Ref<Object>>
    TweenOwner(T&& owner) : object(std::forward<T>(owner)) {}

    explicit operator bool() const { return wholeRun || object; }

    Ref<Object> object;
    bool wholeRun = false;
};

/// What each further round of a looping tween does.
enum class Loop { Restart, YoYo };

/// A handle to a change over time, made by the functions of tweens.h. The change runs whether or not
/// the handle is kept, and ends with its owner. Once it has ended the handle is false and does nothing.
class Tween {
public:
    static constexpr int kForever = -1;

    Tween() = default;
    explicit Tween(std::weak_ptr<Timeline> timeline) : timeline_(std::move(timeline)) {}

    /// OutQuad unless given; Linear for a sequence.
    Tween Eased(Ease ease) const;
    Tween Linear() const { return Eased(Ease::Linear); }

    /// Waits before the first round. The start value is read after the wait.
    Tween After(float seconds) const;
    Tween Loops(int rounds = kForever, Loop loop = Loop::Restart) const;
    Tween YoYo(int rounds = kForever) const { return Loops(rounds, Loop::YoYo); }

    /// An id for Tweens::KillNamed and Tweens::CompleteNamed.
    Tween Named(std::string_view id) const;

    /// Runs on real time, whatever the time scale.
    Tween Unscaled() const;

    /// Runs inside the physics steps, so what it moves meets the same triggers at any frame rate.
    Tween OnPhysicsSteps() const;

    /// Stays after completing, to be restarted, until it is killed or its owner goes.
    Tween Kept() const;

    Tween OnStart(Action action) const;
    Tween OnStep(Action action) const;

    /// Runs when the tween completes; not when it is killed.
    Tween Then(Action action) const;

    void Pause() const;
    void Play() const;

    /// Plays again from the start value, delay included.
    void Restart() const;

    /// Stops where it is.
    void Kill() const;

    /// Jumps to the end and runs the callbacks on the way. An endless tween is killed.
    void Complete() const;

    explicit operator bool() const;
    bool IsPlaying() const;

private:
    friend class Sequence;

    template <class Work>
    Tween With(Work work) const;

    std::weak_ptr<Timeline> timeline_;
};

/// Tweens and callbacks on one time line. A tween that is added belongs to the sequence from then on
/// and follows its clock. Add the steps first, then the options that every tween has.
class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(TweenOwner owner);

    /// Starts when all that was added so far has ended.
    Sequence Append(const Tween& tween) const;

    /// Starts together with what was last appended.
    Sequence Join(const Tween& tween) const;

    /// Starts at a fixed time from the start of the sequence.
    Sequence Insert(float seconds, const Tween& tween) const;

    /// Appends an interval.
    Sequence Wait(float seconds) const;

    /// Appends a callback.
    Sequence Call(Action action) const;

private:
    template <class Work>
    Sequence With(Work work) const;
};

}  // namespace pw
