/*
 * Plays each tone on its own sound source, other effects on one shared source, and music on two
 * looping sources that swap roles with each new clip. Init puts them all on one node that outlives
 * scene changes, and UnInit destroys that node. The stored switches are read when a sound or a
 * music fade starts. Fades differ by owner: those of PlayBGM belong to the node, those of
 * ChangVolumeBGM to the sources, and CancelVolumeChange ends the latter.
 */
#include "assets/audio/audio_manager.h"

#include "assets/audio/sound_switches.h"
#include "assets/resource_manager.h"
#include "engine/audio/sound_source.h"
#include "engine/scene/node.h"
#include "engine/storage/preferences.h"
#include "engine/tween/tweens.h"

namespace pw {
namespace {

constexpr float kClipFadeSeconds = 0.2f;
constexpr float kVolumeFadeSeconds = 1;

float UnlessSilenced(std::string_view storedSwitch, float volume) {
    return Preferences::GetInt(storedSwitch) == 0 ? volume : 0;
}

/// The owner decides what cancels the fade.
Tween Fade(Ref<Object> owner, SoundSource& source, float to, float seconds) {
    // Starting from the present volume avoids a jump, so callers that want another start set the
    // volume first.
    return Tweens::Value(owner, source.Volume(), to, seconds, {&source, &SoundSource::SetVolume});
}

void FadeMusicIn(SoundSource& source) {
    // Whatever ChangVolumeBGM left on the idle source is overwritten here, so the clip rises from
    // silence.
    source.SetVolume(0);
    source.Play();
    Fade(source.GetNode(), source, UnlessSilenced(SoundSwitch::music, 1), kClipFadeSeconds);
}

}  // namespace

void AudioManager::Init() {
    m_audioTonesSource = Node::Create("AudioTonesSource");
    m_audioTonesSource->KeepAcrossScenes();
    for (const AudioTones tone : EnumValues<AudioTones>()) {
        m_audioTonesDic[tone] = m_audioTonesSource->Add<SoundSource>();
        m_audioTonesDic[tone]->SetClip(ResourceManager::Instance().GetAudioTones(EnumName(tone)));
    }
    source_1 = AddMusicSource();
    source_2 = AddMusicSource();
    effects_ = m_audioTonesSource->Add<SoundSource>();
}

void AudioManager::UnInit() {
    if (m_audioTonesSource) m_audioTonesSource->Destroy();
}

void AudioManager::PlayTones(AudioTones tone, float volume, bool isLoop) {
    const Ref<SoundSource> source = SourceOf(tone);
    // Before Init the map is empty, and the request is dropped.
    if (!source) return;
    source->SetLoop(isLoop);
    source->SetVolume(UnlessSilenced(SoundSwitch::effects, volume));
    source->Play();
}

void AudioManager::StopTones(AudioTones tone) {
    if (const Ref<SoundSource> source = SourceOf(tone)) source->Stop();
}

void AudioManager::PlayEffect(const AudioClip& clip) {
    if (effects_) effects_->PlayOnce(clip, UnlessSilenced(SoundSwitch::effects, 1));
}

void AudioManager::StopAllSound(float volume) {
    // This sets the volume directly, past the stored switch; the next PlayTones consults the
    // switch again.
    for (const auto& [tone, source] : m_audioTonesDic) source->SetVolume(volume);
    // The voices of PlayEffect took their volume when they began; only stopping them silences them.
    if (volume <= 0 && effects_) effects_->Stop();
}

void AudioManager::PlayBGM(AudioClip clip, float) {
    // On the first call source_1 goes out although it has had no clip from here. The new clip
    // therefore starts on source_2 after the 0.2 second fade and takes another 0.2 seconds to
    // reach its volume.
    const Ref<SoundSource> outgoing = pointToFist ? source_1 : source_2;
    const Ref<SoundSource> incoming = pointToFist ? source_2 : source_1;
    pointToFist = !pointToFist;
    mLastClip = clip;
    incoming->SetClip(std::move(clip));

    // A running volume change would go on writing to the sources and fight the fade below, so it
    // ends first.
    CancelVolumeChange();
    outgoing->SetVolume(UnlessSilenced(SoundSwitch::music, m_fBGMVolume));
    // The incoming source starts when the fade is over, so the two clips do not overlap.
    Fade(m_audioTonesSource, *outgoing, 0, kClipFadeSeconds).Then([outgoing, incoming] {
        outgoing->Stop();
        FadeMusicIn(*incoming);
    });
}

void AudioManager::ChangVolumeBGM(float volume) {
    CancelVolumeChange();
    // Both sources are faded, so it does not matter which of them has the music.
    for (const Ref<SoundSource>& source : {source_1, source_2})
        Fade(source, *source, volume, kVolumeFadeSeconds).Eased(Ease::Flash);
}

void AudioManager::CleanClip() {
    source_1->SetClip({});
    source_2->SetClip({});
}

Ref<SoundSource> AudioManager::AddMusicSource() {
    const Ref<SoundSource> source = m_audioTonesSource->Add<SoundSource>();
    source->SetLoop(true);
    return source;
}

Ref<SoundSource> AudioManager::SourceOf(AudioTones tone) const {
    const auto found = m_audioTonesDic.find(tone);
    return found == m_audioTonesDic.end() ? nullptr : found->second;
}

void AudioManager::CancelVolumeChange() {
    Tweens::KillOn(source_1);
    Tweens::KillOn(source_2);
}

}  // namespace pw
