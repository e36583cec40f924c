#include "engine/audio/sound_device.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fmt/format.h>

#include <cmath>
#include <utility>

#include "engine/base/faults.h"
#include "engine/base/log.h"

namespace pw {
namespace {

constexpr int kSampleRate = 44100, kStereo = 2, kBufferFrames = 512;

// A wave that is cut off clicks.
constexpr int kStopFadeMillis = 40;

// The stream of music has calls of its own.
constexpr int kStream = SoundDevice::kStream;

void SetVolume(const Voice& voice) {
    const int volume = static_cast<int>(std::lround(voice.volume * MIX_MAX_VOLUME));
    voice.channel == kStream ? Mix_VolumeMusic(volume) : Mix_Volume(voice.channel, volume);
}

bool Playing(int channel) { return channel == kStream ? Mix_PlayingMusic() : Mix_Playing(channel); }
bool Paused(int channel) { return channel == kStream ? Mix_PausedMusic() : Mix_Paused(channel); }

void Pause(int channel) { channel == kStream ? Mix_PauseMusic() : Mix_Pause(channel); }
void Resume(int channel) { channel == kStream ? Mix_ResumeMusic() : Mix_Resume(channel); }

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

/// Without a sound card ALSA prints a page about its configuration. The library stays loaded, or it would
/// forget the handler.
void HushAlsa() {
    static void* const alsa = SDL_LoadObject("libasound.so.2");
    if (void* setHandler = alsa ? SDL_LoadFunction(alsa, "snd_lib_error_set_handler") : nullptr)
        reinterpret_cast<int (*)(decltype(&IgnoreAlsaError))>(setHandler)(IgnoreAlsaError);
}

}  // namespace

std::unique_ptr<SoundDevice> SoundDevice::Open() {
    HushAlsa();
    const bool driver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (driver && Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, kStereo, kBufferFrames) == 0) {
        Mix_AllocateChannels(kChannels);
        std::unique_ptr<SoundDevice> device(new SoundDevice());
        int rate = 0, channels = 0;
        Uint16 format = 0;
        if (Mix_QuerySpec(&rate, &format, &channels) && format == AUDIO_S16SYS)
            device->format_ = {rate, channels, SDL_AUDIO_BITSIZE(format)};
        return device;
    }
    EngineLog::Info(fmt::format("Playing without sound: {}", SDL_GetError()));
    if (driver) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
}

void SoundDevice::FreeMusic::operator()(_Mix_Music* music) const { Mix_FreeMusic(music); }

// A clip may outlive the device, and free its chunk later: after closing, that only gives back memory.
SoundDevice::~SoundDevice() {
    Mix_HaltMusic();
    stream_.reset();
    fading_.reset();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SoundDevice::Follow(Voice& voice) {
    if (fading_ && !Mix_PlayingMusic()) fading_.reset();
    if (voice.Over()) return Release(voice);
    if (!voice.begun || (voice.loop && (voice.channel < 0 || !Playing(voice.channel)))) Start(voice);
    if (voice.channel < 0) return;
    SetVolume(voice);
    if (voice.state == Voice::State::Paused)
        Pause(voice.channel);
    else if (Paused(voice.channel))
        Resume(voice.channel);
}

void SoundDevice::Start(Voice& voice) {
    if (Stream(voice)) return;
    Mix_Chunk* chunk = ChunkOf(voice.clip);
    for (int channel = 0; channel < kChannels && voice.channel < 0; ++channel)
        if (!taken_[channel] && !Mix_Playing(channel)) voice.channel = channel;
    if (voice.channel < 0) return;
    taken_[voice.channel] = true;
    voice.channelLoops = voice.loop;
    SetVolume(voice);
    if (chunk) Mix_PlayChannel(voice.channel, chunk, voice.loop ? -1 : 0);
}

// Freeing music that fades waits for the fade, so it is freed once it has ended.
bool SoundDevice::Stream(Voice& voice) {
    const std::string& file = voice.clip.StreamedFrom();
    if (file.empty() || (stream_ && voice.channel != kStream)) return false;
    if (!stream_) {
        if (fading_) Mix_HaltMusic();
        fading_.reset();
        stream_.reset(Mix_LoadMUS(file.c_str()));
        if (!stream_) {
            Faults::Report("asset", fmt::format("sound {}: {}", voice.clip.Name(), Mix_GetError()));
            return false;
        }
    }
    voice.channel = kStream;
    voice.channelLoops = voice.loop;
    SetVolume(voice);
    Mix_PlayMusic(stream_.get(), voice.loop ? -1 : 0);
    return true;
}

void SoundDevice::Release(Voice& voice) {
    const int channel = std::exchange(voice.channel, -1);
    if (channel == kStream) {
        if (voice.state != Voice::State::Finished || voice.channelLoops) {
            if (Mix_PausedMusic() || !Mix_FadeOutMusic(kStopFadeMillis)) Mix_HaltMusic();
        }
        fading_ = std::move(stream_);
        return;
    }
    if (channel < 0) return;
    taken_[channel] = false;

    // The device runs a little behind the engine, so a clip that finished is left to ring out.
    if (voice.state == Voice::State::Finished && !voice.channelLoops) return;
    if (Mix_Paused(channel) || !Mix_FadeOutChannel(channel, kStopFadeMillis)) Mix_HaltChannel(channel);
}

// Samples that the device can play as they are are played from the clip's own file, which is the
// usual case; others are converted once.
Mix_Chunk* SoundDevice::ChunkOf(const AudioClip& clip) {
    std::shared_ptr<void>& played = clip.data_->played;
    if (played.use_count() == 0) {
        Mix_Chunk* chunk = nullptr;
        if (clip.SampleFormat() == format_) {
            const std::string_view samples = clip.Samples();
            // The mixer only reads them.
            chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(const_cast<char*>(samples.data())),
                                      static_cast<Uint32>(samples.size()));
        } else {
            const std::string_view file = clip.File();
            chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), true);
        }
        if (!chunk) Faults::Report("asset", fmt::format("sound {}: {}", clip.Name(), Mix_GetError()));
        played = std::shared_ptr<void>(chunk, [](void* chunk) {
            if (chunk) Mix_FreeChunk(static_cast<Mix_Chunk*>(chunk));
        });
    }
    return static_cast<Mix_Chunk*>(played.get());
}

}  // namespace pw
