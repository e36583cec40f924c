/*
 * Checks frame by frame how the audio manager starts, fades and silences tones and music. Each
 * test asks for sounds, lets time pass and then reads the volumes of the playing sources or the
 * plays that Audio recorded. In both preferences used here the value 1 means silence, although
 * their names end in On.
 */
#include "assets/audio/audio_manager.h"

#include "engine/audio/audio.h"
#include "engine/audio/sound_source.h"
#include "engine/scene/scene.h"
#include "engine/storage/preferences.h"
#include "support/engine_test.h"

namespace pw {
namespace {

using testing::ElementsAre;

class Sounds : public EngineTest {
protected:
    /// The volumes of all sources that play.
    static std::vector<float> Playing() {
        std::vector<float> volumes;
        for (const Ref<SoundSource>& source :
             Scene::Current().Find("AudioTonesSource")->GetAll<SoundSource>())
            if (source->IsPlaying()) volumes.push_back(source->Volume());
        return volumes;
    }

    AudioManager& audio = AudioManager::Instance();
    const AudioClip music = AudioClip::Load("music/background");
};

TEST_F(Sounds, AnEffectRestartsAtTheVolumeThatTheSwitchAllows) {
    audio.StopAllSound(0);
    audio.PlayTones(AudioTones::unlock, 0.5f, true);
    RunFrames(1);
    // With 1 stored, the second play is still recorded, but at volume 0 instead of 0.5.
    Preferences::SetInt("soundOn", 1);
    audio.PlayTones(AudioTones::unlock);
    RunFrames(1);
    EXPECT_THAT(Audio::TakePlayed(), ElementsAre(Audio::Played{"music/unlock", 0.5f, true},
                                                 Audio::Played{"music/unlock", 0, false}));
    audio.StopTones(AudioTones::unlock);
    EXPECT_THAT(Playing(), ElementsAre());
}

TEST_F(Sounds, NewMusicStartsOnlyWhenTheOldHasFadedOut) {
    audio.PlayBGM(music);
    RunSeconds(0.5);
    EXPECT_THAT(Playing(), ElementsAre(1));

    audio.PlayBGM(music);
    RunSeconds(0.1);
    // A tenth of a second in, the old music is still fading and is the only source that plays.
    EXPECT_THAT(Playing(), ElementsAre(testing::FloatNear(0.25f, 0.1f)));
    RunSeconds(0.4);
    EXPECT_THAT(Playing(), ElementsAre(1));
    EXPECT_EQ(Audio::TakePlayed().size(), 2);
}

TEST_F(Sounds, AChangeOfMusicStaysSilentWhileMusicIsOff) {
    Preferences::SetInt("musicOn", 1);
    for (int frame = 0; frame < 60; ++frame) {
        if (frame % 30 == 0) audio.PlayBGM(music);
        RunFrames(1);
        EXPECT_THAT(Playing(), testing::Each(0)) << frame;
    }

    // A volume set directly brings the music back, although the preference still holds 1.
    audio.ChangVolumeBGM(0.5f);
    RunSeconds(0.5);
    audio.ChangVolumeBGM(1);
    RunSeconds(1.1);
    EXPECT_THAT(Playing(), ElementsAre(1));
}

}  // namespace
}  // namespace pw
