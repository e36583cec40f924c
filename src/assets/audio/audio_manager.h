#pragma once

#include <map>
#include <string_view>

#include "core/singleton.h"
#include "engine/audio/audio_clip.h"
#include "engine/base/named_enum.h"
#include "engine/scene/lifetime/ref.h"

namespace pw {

class Node;
class SoundSource;

/// The sound effects. Each one's clip has its name.
PW_ENUM(AudioTones, fail, FinalTarget, start, success, foward, Heartbeat, add_cash, chest_opened,
        key_collected, unlock);

/// Plays each effect on a source of its own, and the music on two that take turns.
class AudioManager final : public Singleton<AudioManager> {
public:
    void Init() override;
    void UnInit() override;

    /// Starts the effect from its beginning, silently while effects are switched off.
    void PlayTones(AudioTones tone, float volume = 1, bool isLoop = false);
    void StopTones(AudioTones tone);

    /// Plays a clip that is none of the tones over whatever else plays, unless effects are switched off.
    void PlayEffect(const AudioClip& clip);

    /// Sets the volume of every effect until it is next played. Silencing also stops what PlayEffect plays.
    void StopAllSound(float volume);

    /// Fades the music out, and then the clip in. The stored switch alone decides how loud.
    void PlayBGM(AudioClip clip, float volume = 1);

    /// Fades the music to that volume in a second.
    void ChangVolumeBGM(float volume);

    void CleanClip();

private:
    Ref<SoundSource> AddMusicSource();
    Ref<SoundSource> SourceOf(AudioTones tone) const;
    void CancelVolumeChange();

    Ref<Node> m_audioTonesSource;
    std::map<AudioTones, Ref<SoundSource>> m_audioTonesDic;
    Ref<SoundSource> effects_;
    Ref<SoundSource> source_1, source_2;
    bool pointToFist = true;  // source_1 has the music, so the next clip goes to source_2
    float m_fBGMVolume = 1;
    AudioClip mLastClip;
};

}  // namespace pw
