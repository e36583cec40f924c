/*
 * Plays clips with and without an audio device and checks what the source reports, what the mixer
 * lists as played and what arrives in a recording. The fixture builds one source that the tests
 * share in form, and clears the SDL variables that choose the driver. Samples and Peak turn raw
 * bytes into numbers, for the recording as for the clip files.
 */
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "engine/audio/audio.h"
#include "engine/audio/sound_source.h"
#include "engine/base/lifetime/loaded_objects.h"
#include "engine/base/time.h"
#include "engine/content/content.h"
#include "support/engine_test.h"

namespace pw {
namespace {

using Audio::Played;
using testing::ElementsAre;

constexpr size_t kWavHeader = 44;

std::vector<int16_t> Samples(std::string_view bytes) {
    std::vector<int16_t> samples(bytes.size() / 2);
    // Copied, since the bytes need not be aligned for 16-bit access. An odd last byte is dropped:
    // 5 bytes give 2 samples.
    if (!samples.empty()) std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
    return samples;
}

int Peak(const std::vector<int16_t>& samples) {
    int peak = 0;
    // Held as int, so that the absolute value of -32768 fits.
    for (const int sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

class Sound : public EngineTest {
protected:
    ~Sound() override {
        // The environment belongs to the whole process, so a driver left set would reach the tests
        // that follow.
        unsetenv("SDL_AUDIODRIVER");
        unsetenv("SDL_DISKAUDIOFILE");
    }

    // Four beats at 300 a minute: 0.8 s.
    Ref<SoundSource> source = Build(R"(<Node><SoundSource clip="MUSIC/Unlock"/></Node>)")->Get<SoundSource>();
};

TEST_F(Sound, PlaysOnRealTimeWithoutADevice) {
    setenv("SDL_AUDIODRIVER", "none-such", true);
    EXPECT_FALSE(Audio::OpenDevice());
    Time::SetScale(0);
    source->Play();
    RunSeconds(0.5);
    source->Pause();
    RunSeconds(1);
    source->Resume();
    // The paused second does not count: 0.5 + 0.25 = 0.75 s is short of the clip's 0.8 s, and the
    // next 0.1 s passes it.
    RunSeconds(0.25);
    EXPECT_TRUE(source->IsPlaying());
    RunSeconds(0.1);
    EXPECT_FALSE(source->IsPlaying());

    source->Play();
    source->SetLoop(true);
    source->SetVolume(0.5f);
    // A single shot is scaled by its source's volume, 0.5 * 0.5 = 0.25 in the list below.
    source->PlayOnce(AudioClip::Load("Musice/card"), 0.5f);
    RunSeconds(5);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_THAT(Audio::TakePlayed(),
                ElementsAre(Played{"music/unlock", 1, false}, Played{"music/unlock", 0.5f, true},
                            Played{"Musice/card", 0.25f, false}));
    source->GetNode().SetActive(false);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(Sound, AMissingOrDamagedClipIsAFaultAndSilent) {
    // The header survives whole, but just 56 bytes of samples follow it.
    Content::Add("sounds/torn.wav", std::string(source->Clip().File().substr(0, 100)));
    for (const char* path : {"absent", "torn"}) {
        source->SetClip(AudioClip::Load(path));
        source->Play();
        EXPECT_FALSE(source->IsPlaying());
        ExpectFault(path);
    }
}

// A click is held in memory; the music is played from its file as it goes, and is not.
TEST_F(Sound, ReachesTheDeviceAtItsVolume) {
    const auto recording = folder.Path() / "recording.raw";
    // SDL's disk driver writes the mixed sound to a file. Both variables must be set before the
    // device opens.
    setenv("SDL_AUDIODRIVER", "disk", true);
    setenv("SDL_DISKAUDIOFILE", recording.c_str(), true);
    ASSERT_TRUE(Audio::OpenDevice());
    const auto heldBytes = [](std::string_view name) {
        int64_t bytes = -1;
        for (const LoadedObject& object : LoadedObjects::List())
            if (object.kind == LoadedKind::Sound && object.name == name) bytes = object.bytes;
        return bytes;
    };

    for (const std::string_view name : {"Musice/dian", "music/background"}) {
        SCOPED_TRACE(name);
        std::this_thread::sleep_for(std::chrono::milliseconds(300));  // for what played before to fade out
        // Emptied only after the fade, so that the peak of the previous clip is not taken for this
        // one's.
        std::filesystem::resize_file(recording, 0);
        const AudioClip clip = AudioClip::Load(name);
        source->SetClip(clip);
        source->SetVolume(0.5f);
        source->Play();
        RunSeconds(0.5);
        const bool streamed = name.starts_with("music");
        EXPECT_EQ(heldBytes(clip.Name()) == 0, streamed);

        // The first half second of the clip, which the device has at least begun.
        const std::string_view samples = clip.File().substr(kWavHeader, 44100 * 2 * 2 / 2);
        // The slice is 44100 frames * 2 channels * 2 bytes / 2 = 88200 bytes. Half volume halves
        // its peak, and the checks leave 1 for rounding.
        const int wanted = Peak(Samples(samples)) / 2;
        int heard = 0;
        // The device writes at its own pace, so this polls for up to 200 * 25 ms = 5 s.
        for (int tries = 0; tries < 200 && heard < wanted - 1; ++tries) {
            std::this_thread::sleep_for(std::chrono::milliseconds(25));
            heard = Peak(Samples((std::ostringstream() << std::ifstream(recording).rdbuf()).str()));
        }
        EXPECT_GE(heard, wanted - 1);
        // The recording may have run past the first half second, so the upper bound comes from the
        // whole clip.
        EXPECT_LE(heard, Peak(Samples(clip.File().substr(kWavHeader))) / 2 + 1);
        source->Stop();
        RunSeconds(0.2);
    }
}

TEST_F(Sound, TheMusicIsLongAndHasNoSeam) {
    const AudioClip music = AudioClip::Load("music/background");
    EXPECT_GE(music.Seconds(), 30);

    // A click shows as a sharper bend in the left channel than any in the quiet moments just before.
    const std::vector<int16_t> samples = Samples(music.File().substr(kWavHeader));
    // Frames count from the loop point: at(-1) is the last left sample and at(0) the first. Adding
    // the size before the remainder makes negative frames wrap; the unsigned sum comes out right.
    const auto at = [&](int frame) { return samples[(samples.size() + 2 * frame) % samples.size()]; };
    // A straight run such as 10, 20, 30 gives 0, while 10, 20, 0 gives 30.
    const auto bend = [&](int frame) { return std::abs(at(frame - 1) - 2 * at(frame) + at(frame + 1)); };
    int usual = 0;
    // Stops at -2, the last frame whose two neighbours both lie before the seam. Frames -1 and 0
    // are the two that straddle it.
    for (int frame = -2000; frame < -1; ++frame) usual = std::max(usual, bend(frame));
    EXPECT_LE(std::max(bend(-1), bend(0)), usual);
}

}  // namespace
}  // namespace pw
