/*
 * Plays a tween by seeking to a time: a seek waits out the delay, ends the rounds gone by, shows
 * the eased progress and runs the callbacks. A callback may rewind, complete or kill the tween, so
 * a count of jumps tells the seek under way to stop. An arrangement is such a timeline too, and
 * turns its own progress into seeks on its parts.
 */
#include "engine/tween/timeline.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/base/faults.h"

namespace pw {
namespace {

// Lengths come as floats, so a sum of frames may fall a hair short of the length that it equals.
constexpr double kRounding = 1e-5;

/// The callback leaves its slot while it runs, so it may put another there.
void Run(Action& slot) {
    if (!slot) return;
    Action running = std::exchange(slot, {});
    Guarded("a tween's callback", running);
    if (!slot) slot = std::move(running);
}

}  // namespace

double Timeline::Length() const { return options.delay + RoundLength() * (Endless() ? 1 : options.rounds); }

void Timeline::Seek(double elapsed) {
    if (!Alive()) return;
    if (elapsed < options.delay - kRounding) {
        if (started_) Rewind();
        // Set after the rewind, which zeroes it. Parts of an arrangement get negative times here
        // until their turn comes.
        elapsed_ = elapsed;
        return;
    }
    elapsed_ = elapsed;
    const bool atEnd = !Endless() && elapsed >= Length() - kRounding;
    if (atEnd && complete_) return;
    complete_ = false;

    const auto undisturbed = [this, jumps = jumps_] { return Alive() && jumps == jumps_; };
    if (!std::exchange(started_, true)) Run(options.onStart);
    if (!undisturbed()) return;
    if (!Guarded("a tween", [&] { ShowRounds(std::max(elapsed - options.delay, 0.0), atEnd); }))
        return Kill();
    if (undisturbed()) Run(options.onStep);
    if (!undisturbed() || !atEnd) return;

    complete_ = true;
    Run(options.onComplete);
    // A killed tween cannot come back, so a nested one must live on for the arrangement to replay
    // it.
    if (undisturbed() && !options.kept && !options.nested) Kill();
}

void Timeline::ShowRounds(double seconds, bool atEnd) {
    // Read once, after the delay; a rewind goes back to these same values.
    if (!std::exchange(startRead_, true)) ReadStart();
    const double length = RoundLength();
    if (length <= 0) return Show(1);

    // At the end of three rounds of 2 seconds, 6 / 2 would name round 3, but the last is 2.
    const int64_t round = atEnd ? options.rounds - 1 : static_cast<int64_t>(seconds / length);
    const unsigned jumps = jumps_;
    while (round_ < round && jumps == jumps_) EndRound(Backwards(round_++));
    if (jumps != jumps_) return;
    round_ = round;

    const double fraction = atEnd ? 1 : seconds / length - round;
    // Mirrored before easing, so the way back retraces the same curve.
    Show(ApplyEase(options.ease, static_cast<float>(Backwards(round) ? 1 - fraction : fraction)));
}

void Timeline::Rewind() {
    ++jumps_;
    elapsed_ = 0;
    round_ = 0;
    complete_ = false;
    if (std::exchange(started_, false) && startRead_ && Alive() &&
        !Guarded("a tween", [this] { ShowStart(); }))
        Kill();
}

void Timeline::Complete() {
    if (Endless()) return Kill();
    if (complete_) return;
    ++jumps_;
    Seek(Length());
}

void Change::ReadStart() {
    if (readStart_) readStart_();
}

void Change::Show(float progress) {
    if (show_) show_(progress);
}

void Arrangement::Insert(double start, std::shared_ptr<Timeline> part) {
    if (!part) return;
    part->options.nested = true;
    // Must come before the delay is taken out: a part of 3 seconds with a delay of 1, inserted at
    // 2, ends at 6 and is stored as starting at 3.
    length_ = std::max(length_, start + part->Length());
    start += std::exchange(part->options.delay, 0);
    const auto later = std::find_if(steps_.begin(), steps_.end(),
                                    [start](const Step& step) { return step.start > start + kRounding; });
    steps_.insert(later, {start, std::move(part)});
}

void Arrangement::Kill() {
    Timeline::Kill();
    for (const Step& step : steps_) step.timeline->Kill();
}

void Arrangement::Show(float progress) {
    const double time = progress * length_;
    // Going backwards, parts are visited last to first, so the earliest has the final say over a
    // value they share.
    const bool backwards = time < std::exchange(shown_, time);
    const unsigned jumps = Jumps();
    for (size_t i = 0; i < steps_.size() && Alive() && jumps == Jumps(); ++i) {
        // A copy, as a callback may insert a step and shift the list.
        const Step step = steps_[backwards ? steps_.size() - 1 - i : i];
        step.timeline->Seek(time - step.start);
    }
}

void Arrangement::ShowStart() {
    shown_ = 0;
    for (size_t i = steps_.size(); i-- > 0;) steps_[i].timeline->Rewind();
}

void Arrangement::EndRound(bool backwards) {
    // Brings the parts to their ends, callbacks included, before a restart rewinds them.
    if (!backwards) Show(1);
    if (backwards || options.loop == Loop::Restart) ShowStart();
}

}  // namespace pw
