#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/tween/tween.h"

namespace pw {

enum class TweenClock { Game, Real, Physics };

/// What a Tween is a handle to: the delay, rounds and callbacks that all kinds of tween share.
class Timeline {
public:
    struct Options {
        Ease ease = Ease::OutQuad;
        double delay = 0;
        int rounds = 1;
        Loop loop = Loop::Restart;
        TweenClock clock = TweenClock::Game;
        std::string id;
        bool paused = false, kept = false;
        bool nested = false;  // driven by a sequence
        Action onStart, onStep, onComplete;
    };

    explicit Timeline(TweenOwner owner) : owner_(owner) {}
    virtual ~Timeline() = default;

    Options options;

    bool Alive() const { return !killed_ && owner_; }
    bool Playing() const { return Alive() && !options.paused && !complete_; }
    bool OwnedBy(Ref<Object> object) const { return object && owner_.object == object; }
    bool Endless() const { return options.rounds < 0; }

    /// Delay and all rounds; an endless tween counts one.
    double Length() const;

    void Advance(double seconds) { Seek(elapsed_ + seconds); }

    /// Shows the state `elapsed` seconds in and runs the callbacks that lie on the way there.
    void Seek(double elapsed);

    /// Puts the start values back, without callbacks.
    void Rewind();

    void Complete();
    virtual void Kill() { killed_ = true; }

protected:
    virtual double RoundLength() const = 0;
    virtual void ReadStart() {}

    /// `progress` is eased: 0 at the start of a round and 1 at its end.
    virtual void Show(float progress) = 0;
    virtual void ShowStart() { Show(0); }

    /// Called for each round that ends while more are to come.
    virtual void EndRound(bool /*backwards*/) {}

    /// Changes whenever a callback rewinds or completes this tween, which voids the seek under way.
    unsigned Jumps() const { return jumps_; }

private:
    void ShowRounds(double seconds, bool atEnd);
    bool Backwards(int64_t round) const { return options.loop == Loop::YoYo && round % 2 == 1; }

    TweenOwner owner_;
    double elapsed_ = 0;
    int64_t round_ = 0;
    unsigned jumps_ = 0;
    bool started_ = false, startRead_ = false, complete_ = false, killed_ = false;
};

/// Changes one thing.
class Change final : public Timeline {
public:
    Change(TweenOwner owner, float seconds, std::function<void(float)> show, std::function<void()> readStart)
        : Timeline(owner),
          seconds_(seconds > 0 ? seconds : 0),
          show_(std::move(show)),
          readStart_(std::move(readStart)) {}

private:
    double RoundLength() const override { return seconds_; }
    void ReadStart() override;
    void Show(float progress) override;

    double seconds_;
    std::function<void(float)> show_;
    std::function<void()> readStart_;
};

/// Drives other timelines, each from its own starting time.
class Arrangement final : public Timeline {
public:
    explicit Arrangement(TweenOwner owner) : Timeline(owner) { options.ease = Ease::Linear; }

    void Append(std::shared_ptr<Timeline> part) { Insert(lastAppended_ = length_, std::move(part)); }
    void Join(std::shared_ptr<Timeline> part) { Insert(lastAppended_, std::move(part)); }
    void Insert(double start, std::shared_ptr<Timeline> part);
    void Kill() override;

private:
    struct Step {
        double start;
        std::shared_ptr<Timeline> timeline;
    };

    double RoundLength() const override { return length_; }
    void Show(float progress) override;
    void ShowStart() override;
    void EndRound(bool backwards) override;

    std::vector<Step> steps_;  // by starting time, delays included
    double length_ = 0, lastAppended_ = 0, shown_ = 0;
};

}  // namespace pw
