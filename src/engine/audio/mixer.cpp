/*
 * Moves the run's voices along by real time and passes their state to the device, if one is open.
 * RunFrame advances the voices before Follow, so one that has just finished reaches the device a
 * last time and gives up its channel before it is dropped.
 */
#include "engine/audio/mixer.h"

#include <cmath>
#include <utility>

#include "engine/base/lifetime/per_run.h"
#include "engine/base/time.h"

namespace pw {
namespace {

constexpr size_t kMostRemembered = 256;

void Advance(Voice& voice, double seconds) {
    if (!voice.begun || voice.state != Voice::State::Playing) return;
    voice.seconds += seconds;
    // Two seconds long, at 1.9 and moved by 0.3, it goes on from 0.2. The length is above 0, as no
    // clip is made without one.
    if (voice.loop)
        voice.seconds = std::fmod(voice.seconds, voice.clip.Seconds());
    else if (voice.seconds >= voice.clip.Seconds())
        voice.state = Voice::State::Finished;
}

}  // namespace

bool Mixer::OpenDevice() {
    if (!device_) device_ = SoundDevice::Open();
    return device_ != nullptr;
}

std::shared_ptr<Voice> Mixer::Start(const AudioClip& clip, float volume, bool loop) {
    return voices_.emplace_back(std::make_shared<Voice>(Voice{clip, volume, loop}));
}

void Mixer::RunFrame() {
    for (const auto& voice : voices_) Advance(*voice, Time::RealDelta());
    Follow();
}

std::vector<Audio::Played> Mixer::TakePlayed() {
    Follow();
    return std::exchange(played_, {});
}

void Mixer::Follow() {
    for (const auto& voice : voices_) {
        // Must come before `begun` is set, because the device starts a voice that has not begun.
        // One stopped before this point is never listed as played.
        if (device_) device_->Follow(*voice);
        if (std::exchange(voice->begun, true) || voice->Over()) continue;
        if (played_.size() == kMostRemembered) played_.erase(played_.begin());
        played_.push_back({std::string(voice->clip.Name()), voice->volume, voice->loop});
    }
    std::erase_if(voices_, [](const auto& voice) { return voice->Over(); });
}

bool Audio::OpenDevice() { return PerRun<Mixer>().OpenDevice(); }
std::vector<Audio::Played> Audio::TakePlayed() { return PerRun<Mixer>().TakePlayed(); }

}  // namespace pw
