#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/scene/components/component.h"

namespace pw {

struct Voice;

/// Plays a clip on real time. It is silent while it is not running, and hiding its node stops it.
class SoundSource final : public Component {
public:
    const AudioClip& Clip() const { return clip_; }

    /// Another clip stops the one that plays.
    void SetClip(AudioClip clip);

    /// From 0 to 1.
    float Volume() const { return volume_; }
    void SetVolume(float volume);

    bool Loops() const { return loop_; }
    void SetLoop(bool loop);

    /// From the beginning; nothing without a clip.
    void Play();

    /// Plays a clip over whatever else plays, at `volume` times the source's present volume.
    void PlayOnce(const AudioClip& clip, float volume = 1);

    /// These three also act on the clips of PlayOnce.
    void Stop();
    void Pause();
    void Resume();

    bool IsPlaying() const;

    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override { Stop(); }

    std::shared_ptr<Voice> Start(const AudioClip& clip, float volume, bool loop);
    void StopClip();

    AudioClip clip_;
    float volume_ = 1;
    bool loop_ = false;
    bool playOnEnable_ = false;
    std::shared_ptr<Voice> clipVoice_;
    std::vector<std::shared_ptr<Voice>> voices_;
};

}  // namespace pw
