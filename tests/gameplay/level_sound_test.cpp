/*
 * Listens to a running level and checks which effects start when, that the mix stays within full
 * scale, and that the two switches work apart and survive a restart. A Microphone in the scene
 * notes clip starts frame by frame. Heard reads on from where it stopped last time, while Peak
 * goes back over the whole record. A restart needs a new microphone, so Launch adds one each time.
 */
#include <gmock/gmock.h>

#include <cstring>

#include "engine/audio/audio.h"
#include "engine/audio/sound_source.h"
#include "engine/base/time.h"
#include "engine/scene/scene.h"
#include "gameplay/level/mountain.h"
#include "support/game/game_test.h"
#include "ui/forms/form_paths.h"

namespace pw {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr std::string_view kMusic = "music/background";

/// Notes when each clip starts.
class Microphone final : public Component {
public:
    struct Start {
        double time;
        Audio::Played played;
    };

    std::vector<Start> starts;

private:
    void OnLateFrame() override {
        // Taking the list empties it, so a start is noted once, with the real time of its frame.
        for (const Audio::Played& played : Audio::TakePlayed()) starts.push_back({Time::RealNow(), played});
    }
};

class LevelSound : public GameTest {
protected:
    void SetUp() override {
        SaveAtLevel(4);
        Launch();
    }

    void Launch() {
        AwaitFirstScreen();
        robot.Wait(0.5);
        microphone_ = Node::Create("Microphone")->Add<Microphone>();
        robot.RunFrames(2);
        // Drops the starts noted so far, so that tests begin from an empty list.
        Heard();
    }

    /// The effects that could be heard since last asked.
    std::vector<std::string> Heard() {
        std::vector<std::string> clips;
        // Starts at volume 0 are passed over as unheard. The folder before the slash is cut off; a
        // name without one stays whole, as npos + 1 is 0.
        for (; asked_ < microphone_->starts.size(); ++asked_)
            if (const Audio::Played& played = microphone_->starts[asked_].played; played.volume > 0)
                clips.push_back(played.clip.substr(played.clip.find('/') + 1));
        return clips;
    }

    static float MusicVolume() {
        float volume = 0;
        // A sum over the playing sources, so 1 also means that the music is not running twice.
        for (const Ref<SoundSource>& source : Scene::Current().Stage().GetAllInTree<SoundSource>())
            if (source->IsPlaying() && source->Clip().Name() == kMusic) volume += source->Volume();
        return volume;
    }

    /// Of all effects summed as the device would, none cut short, plus the music's own peak. 1 is full scale.
    float Peak() const {
        constexpr double kSamplesASecond = 2 * 44100;
        std::vector<float> mix;
        for (const auto& [time, played] : microphone_->starts) {
            if (played.clip == kMusic) continue;
            const std::vector<float> samples = Samples(played.clip);
            // Counts in whole stereo frames, so left stays with left: a start at 0.5 s is frame
            // 22050 and index 44100.
            const size_t at = 2 * static_cast<size_t>(time * kSamplesASecond / 2);
            mix.resize(std::max(mix.size(), at + samples.size()));
            for (size_t i = 0; i < samples.size(); ++i) mix[at + i] += samples[i] * played.volume;
        }
        // The two peaks are added as if they fell together, which is the worst case.
        return PeakOf(mix) + PeakOf(Samples(kMusic));
    }

    void Switch(std::string_view button) {
        robot.Open(UIFormName::SettingForm);
        robot.Wait(0.5);
        robot.Tap(UIFormName::SettingForm, button);
        robot.Tap(UIFormName::SettingForm, "Mask/Bg/Close");
        robot.Wait(1.1);
    }

    void Restart() {
        Relaunch();
        // The new microphone has an empty record, so the old index would skip its first sounds.
        asked_ = 0;
        Launch();
    }

    void CrossAndFall() {
        // A fresh launch leaves the game on the main form; otherwise the level is already open.
        if (robot.Sees(UIFormName::MainForm)) robot.Tap(UIFormName::MainForm, "BG/PlayBtn");
        robot.Cross();
        robot.Miss();
        robot.ReachTurn();
    }

private:
    static std::vector<float> Samples(std::string_view clip) {
        constexpr size_t kWavHeader = 44;
        const std::string_view bytes = AudioClip::Load(clip).File().substr(kWavHeader);
        std::vector<float> samples(bytes.size() / 2);
        for (size_t i = 0; i < samples.size(); ++i) {
            int16_t sample;
            // Copied as bytes, since the view promises no alignment for int16_t. Dividing by 32768
            // maps the range to -1 up to just below 1.
            std::memcpy(&sample, bytes.data() + 2 * i, 2);
            samples[i] = sample / 32768.f;
        }
        return samples;
    }

    static float PeakOf(const std::vector<float>& samples) {
        float peak = 0;
        for (const float sample : samples) peak = std::max(peak, std::abs(sample));
        return peak;
    }

    Ref<Microphone> microphone_;
    size_t asked_ = 0;
};

TEST_F(LevelSound, EachEffectComesAtItsMomentAndTheirSumNeverClips) {
    EXPECT_EQ(MusicVolume(), 1);
    robot.Tap(UIFormName::MainForm, "BG/PlayBtn");
    robot.AwaitTurn();
    EXPECT_THAT(Heard(), ElementsAre("start"));

    robot.DropPlank(MountainCtrl::Stop()->LengthToNext());
    robot.Wait(0.15);
    EXPECT_THAT(Heard(), IsEmpty()) << "the plank is still in the air";
    robot.Wait(0.35);
    EXPECT_THAT(Heard(), ElementsAre("success"));
    robot.AwaitCar();

    robot.Miss();
    robot.ReachTurn();
    EXPECT_THAT(Heard(), ElementsAre("fail", "start"));

    robot.FinishLevel();
    EXPECT_THAT(Heard(), Contains("FinalTarget").Times(1));
    robot.Wait(1.5);
    EXPECT_THAT(Heard(), IsEmpty()) << "the chest is still shut";
    robot.Tap(UIFormName::NewSupplyBoxForm, "Mask/OpenBtn");
    robot.Wait(1);
    EXPECT_THAT(Heard(), ElementsAre("chest_opened"));
    robot.Wait(2.2);
    EXPECT_THAT(Heard(), Contains("add_cash"));

    // A lower bound too, or a silent mix would pass.
    EXPECT_GT(Peak(), 0.2f);
    EXPECT_LT(Peak(), 1);
}

TEST_F(LevelSound, EachSwitchSilencesItsOwnAndIsRemembered) {
    Switch("Mask/Bg/SoundText/SoundButtn");
    CrossAndFall();
    EXPECT_THAT(Heard(), IsEmpty());
    EXPECT_EQ(MusicVolume(), 1);

    Switch("Mask/Bg/MusicText/musicButtn");
    EXPECT_EQ(MusicVolume(), 0);
    // The restart shows that both switches are stored, not just held in memory.
    Restart();
    CrossAndFall();
    EXPECT_THAT(Heard(), IsEmpty());
    EXPECT_EQ(MusicVolume(), 0);

    Switch("Mask/Bg/SoundText/SoundButtn");
    robot.Cross();
    EXPECT_THAT(Heard(), Contains("success"));
    EXPECT_EQ(MusicVolume(), 0);
    Switch("Mask/Bg/MusicText/musicButtn");
    EXPECT_EQ(MusicVolume(), 1);
}

}  // namespace
}  // namespace pw
