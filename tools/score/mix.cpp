/*
 * Turns a score into finished stereo sound. Notes are played and panned into one buffer, a reverb
 * is added, a loop gets its tail folded onto its start, and the whole is then scaled to the wanted
 * loudness. Sounds that do not loop are trimmed and faded at the end.
 */
#include "mix.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "loudness.h"

namespace pw::score {
namespace {

constexpr double kEchoSeconds = 1.5;
constexpr double kFadeOutSeconds = 0.03;

// Half of full scale, so that two sounds at once cannot clip.
constexpr double kHighestPeak = 0.5;
constexpr double kInaudible = 0.001;

/// A ring of samples that gives back what it was fed a fixed time ago.
class DelayLine {
public:
    explicit DelayLine(double seconds) : samples_(FramesIn(seconds)) {}

    // To be read before Push, which overwrites this very slot.
    double Oldest() const { return samples_[at_]; }
    void Push(double sample) {
        samples_[at_] = sample;
        at_ = (at_ + 1) % samples_.size();
    }

private:
    std::vector<double> samples_;
    size_t at_ = 0;
};

/// One channel of a small soft room: damped echoes side by side, smeared by all-pass filters.
class Room {
public:
    explicit Room(double size) {
        for (const double seconds : {0.0253, 0.0297, 0.0331, 0.0371, 0.0411, 0.0437})
            echoes_.push_back({DelayLine(seconds * size)});
        for (const double seconds : {0.0113, 0.0051, 0.0017}) smears_.emplace_back(seconds * size);
    }

    double Next(double input) {
        constexpr double kFeedback = 0.78, kBrightness = 0.6, kSmear = 0.55;
        double sum = 0;
        for (auto& [line, dulled] : echoes_) {
            sum += line.Oldest() / echoes_.size();
            // Moves 60% of the way to each new sample, which takes off some treble on each trip
            // round the line.
            dulled += (line.Oldest() - dulled) * kBrightness;
            // A feedback below 1 makes the echoes die away.
            line.Push(input + dulled * kFeedback);
        }
        for (DelayLine& line : smears_) {
            // Feeding back and subtracting the same share evens out the strength of all pitches,
            // so this filter only spreads the sound in time.
            const double fed = sum + line.Oldest() * kSmear;
            sum = line.Oldest() - fed * kSmear;
            line.Push(fed);
        }
        return sum;
    }

private:
    struct Echo {
        DelayLine line;
        double dulled = 0;
    };

    std::vector<Echo> echoes_;
    std::vector<DelayLine> smears_;
};

Sound PlayNotes(const Score& score) {
    Sound sound;
    unsigned seed = 0;
    for (const Note& note : score.notes) {
        // The running seed gives each note noise of its own, yet the same on each rendering.
        const auto samples = note.instrument->Play(note.fromHertz, note.toHertz, note.seconds, seed++);
        const size_t start = FramesIn(note.start);
        // A pan of -1 gives angle 0 and the left side alone, 1 the right alone, and 0 about 0.707
        // on both, so the power stays equal across the field.
        const double angle = (note.pan + 1) * std::numbers::pi / 4;
        const Frame gain = {note.level * std::cos(angle), note.level * std::sin(angle)};
        // Only ever grows, so notes may overlap and come in any order.
        sound.resize(std::max(sound.size(), start + samples.size()));
        for (size_t i = 0; i < samples.size(); ++i)
            for (const int side : {0, 1}) sound[start + i][side] += samples[i] * gain[side];
    }
    return sound;
}

void AddRoom(Sound& sound, double amount) {
    // Slightly different delays make the two sides echo differently, though both are fed the same
    // middle signal.
    Room rooms[] = {Room(1), Room(1.07)};
    sound.resize(sound.size() + FramesIn(kEchoSeconds));
    for (Frame& frame : sound) {
        const double middle = (frame[0] + frame[1]) / 2;
        for (const int side : {0, 1}) frame[side] += amount * rooms[side].Next(middle);
    }
}

Sound Wrapped(const Sound& sound, size_t length) {
    Sound loop(length);
    // With a length of 100, frame 130 is added onto frame 30, so a tail rings on across the seam.
    for (size_t i = 0; i < sound.size(); ++i)
        for (const int side : {0, 1}) loop[i % length][side] += sound[i][side];
    return loop;
}

double Peak(const Frame& frame) { return std::max(std::abs(frame[0]), std::abs(frame[1])); }

void SetLoudness(Sound& sound, double loudness) {
    // Decibels of amplitude: going from -22 to -16 takes a gain of 10^(6/20), about 2.
    const double gain = std::pow(10, (loudness - LoudestMoment(sound)) / 20);
    for (Frame& frame : sound) {
        for (double& sample : frame) sample *= gain;
        // Negated so that NaN throws too: a silent score has an infinite gain, and 0 times that is
        // NaN.
        if (!(Peak(frame) <= kHighestPeak)) throw std::runtime_error("peaks above -6 dB: lower its loudness");
    }
}

void TrimEnd(Sound& sound) {
    while (!sound.empty() && Peak(sound.back()) < kInaudible) sound.pop_back();
    const size_t fade = std::min(sound.size(), FramesIn(kFadeOutSeconds));
    // Counts back from the end: the last frame is multiplied by 0, the one before it by 1/1323 in
    // a full fade.
    for (size_t i = 0; i < fade; ++i)
        for (double& sample : sound[sound.size() - 1 - i]) sample *= static_cast<double>(i) / fade;
}

}  // namespace

// The order matters. Folding adds frames together, so it comes before the loudness is measured;
// trimming compares with a fixed level, so it comes after scaling. A loop is not trimmed, which
// would change its length.
Sound Mix(const Score& score) {
    const bool loops = score.loopSeconds > 0;
    Sound sound = PlayNotes(score);
    AddRoom(sound, score.room);
    if (loops) sound = Wrapped(sound, FramesIn(score.loopSeconds));
    SetLoudness(sound, score.loudness);
    if (!loops) TrimEnd(sound);
    return sound;
}

}  // namespace pw::score
