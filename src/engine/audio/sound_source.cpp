/*
 * Turns calls on a component into voices that it shares with the run's Mixer: the source writes
 * state, volume and loop, and the mixer acts on them in its next Follow. The voice of Play is also
 * kept apart, so later settings reach it but not those of PlayOnce.
 */
#include "engine/audio/sound_source.h"

#include <algorithm>

#include "engine/audio/mixer.h"
#include "engine/base/lifetime/per_run.h"
#include "engine/scene/components/fields.h"

namespace pw {
namespace {

// Written so that NaN gives 0 as well.
float Limited(float volume) { return volume > 0 ? std::min(volume, 1.f) : 0; }

}  // namespace

PW_COMPONENT(SoundSource);

void SoundSource::Describe(Fields& fields) {
    fields("clip", clip_);
    fields("volume", volume_);
    fields("loop", loop_);
    fields("playOnEnable", playOnEnable_);
}

void SoundSource::OnEnable() {
    if (playOnEnable_) Play();
}

void SoundSource::SetClip(AudioClip clip) {
    // Handles are equal when they share their data, so setting the same clip again lets it play
    // on.
    if (clip != clip_) StopClip();
    clip_ = std::move(clip);
}

void SoundSource::SetVolume(float volume) {
    volume_ = Limited(volume);
    if (clipVoice_) clipVoice_->volume = volume_;
}

void SoundSource::SetLoop(bool loop) {
    loop_ = loop;
    // When cleared midway, the voice finishes at the end of its present pass.
    if (clipVoice_) clipVoice_->loop = loop;
}

void SoundSource::Play() {
    StopClip();
    clipVoice_ = Start(clip_, volume_, loop_);
}

void SoundSource::PlayOnce(const AudioClip& clip, float volume) { Start(clip, volume * volume_, false); }

void SoundSource::Stop() {
    for (const auto& voice : voices_) voice->state = Voice::State::Stopped;
}

void SoundSource::Pause() {
    for (const auto& voice : voices_)
        if (!voice->Over()) voice->state = Voice::State::Paused;
}

void SoundSource::Resume() {
    for (const auto& voice : voices_)
        if (!voice->Over()) voice->state = Voice::State::Playing;
}

bool SoundSource::IsPlaying() const {
    return std::any_of(voices_.begin(), voices_.end(),
                       [](const auto& voice) { return voice->state == Voice::State::Playing; });
}

std::shared_ptr<Voice> SoundSource::Start(const AudioClip& clip, float volume, bool loop) {
    if (!clip || !IsRunning()) return nullptr;
    std::erase_if(voices_, [](const auto& voice) { return voice->Over(); });
    return voices_.emplace_back(PerRun<Mixer>().Start(clip, Limited(volume), loop));
}

void SoundSource::StopClip() {
    if (clipVoice_) clipVoice_->state = Voice::State::Stopped;
}

}  // namespace pw
