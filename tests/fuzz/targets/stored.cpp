// The save's file, and the values and the reward configuration in it.
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "engine/base/lifetime/per_run.h"
#include "engine/base/temporary_folder.h"
#include "engine/content/content.h"
#include "engine/crypto/cipher.h"
#include "engine/crypto/encoding.h"
#include "engine/storage/save_file.h"
#include "fuzz/target.h"
#include "state/player/encrypted_store.h"
#include "state/player/stored.h"
#include "state/rewards/player_data_manager.h"
#include "state/rewards/reward_loader.h"
#include "state/rewards/scramble.h"
#include "state/service_settings.h"

namespace pw::fuzz {
namespace {

constexpr std::string_view kKey = "value";

Seeds SaveFiles() {
    const TemporaryFolder folder;
    const auto path = folder.Path() / "save.db";
    // One whole number, one fraction and one text, so that the seed holds each of these types.
    SaveFile(path).Store({{"GameLevel", 7}, {"HadMony", 0.5f}, {"Bonus", "12.5"}},
                         {"GameLevel", "HadMony", "Bonus"});
    std::ostringstream bytes;
    // The bytes are copied out before the return, as the folder lasts only as long as this
    // function.
    bytes << std::ifstream(path, std::ios::binary).rdbuf();
    return {bytes.str()};
}

void OpenSaveFile(std::string_view input) {
    const TemporaryFolder folder;
    const auto path = folder.Path() / "save.db";
    std::ofstream(path, std::ios::binary) << input;
    try {
        // Opens, reads and then writes the same file, since damage may be met only at a later
        // step. A runtime_error from any of the three ends the attempt, while other exceptions are
        // findings.
        SaveFile file(path);
        file.Load();
        file.Store({{"GameLevel", 8}}, {"GameLevel"});
    } catch (const std::runtime_error&) {  // the game says so, and ends or tries again
    }
    AllowFaults("save");
}

Seeds Values() {
    Seeds seeds = {"7", " 12.5 ", "1772355600000", "-1.2e3", "José"};
    // Goes over a copy, because the loop appends to the list and that can move its elements.
    for (const std::string& plain : Seeds(seeds)) {
        PlayerPrefsMgr().SetString(kKey, plain);
        // PlayerPrefsMgr keeps its values under the MD5 of the key in hexadecimal, so this reads
        // the stored form as it is. The seeds thus hold each value both plain and as stored.
        seeds.push_back(Preferences::GetString(ToHex(Md5(kKey))));
    }
    return seeds;
}

void ReadEncrypted() {
    PlayerPrefsMgr store;  // a new one has nothing cached
    store.GetInt(kKey);
    store.GetLong(kKey);
    store.GetFloat(kKey);
}

void ReadValue(std::string_view input) {
    try {
        Preferences::SetString(kKey, input);
    } catch (const std::invalid_argument&) {
        return;  // no save holds such a text: a file with one is damaged, and salvaged
    }
    // First the input is a plain value. The whole number is only read, while the amount, whatever
    // the text was read as, is written back and must come out equal.
    Stored<int64_t>(kKey).Get();
    const Decimal amount = Stored<Decimal>(kKey).Get();
    Stored<Decimal>(kKey).Set(amount);
    Require(Stored<Decimal>(kKey).Get() == amount, "an amount is stored exactly");

    // Written past PlayerPrefsMgr, so the input stands where an enciphered value is expected. The
    // call of SetString below then stores it properly, which brings the same text to the parsers
    // behind the cipher.
    Preferences::SetString(ToHex(Md5(kKey)), input);
    ReadEncrypted();
    PlayerPrefsMgr().SetString(kKey, input);
    ReadEncrypted();
    AllowFaults("");
}

void Launch() {
    *PlayerDataManger::PortalBuild = true;  // there is no SDK to tell the time
    LoadConigDataMrg::LoadUserRewardFromLocal();
}

/// The shipped configuration, cut into one for each of its scenes.
Seeds Configurations() {
    Launch();
    // A copy, from which each part is made anew, so that cutting one down leaves the next one
    // whole.
    const UserRewardConfigDTO whole = PlayerDataManger::Instance().userRewardConfigDTO.value();
    Seeds seeds;
    for (const RewardSceneDTO& scene : whole.sceneList) {
        UserRewardConfigDTO part = whole;
        part.sceneList = {scene};
        // Keeps only the tiers whose level the scene lists, so that a seed is small but still fits
        // together.
        std::erase_if(part.configList, [&](const RewardTier& tier) {
            return std::ranges::count(scene.rewardLevelList, tier->rewardLevel) == 0;
        });
        // The minimum keeps a short list as it is: 5 tiers become 3, but 2 stay 2, where a plain
        // resize to 3 would append an empty one.
        part.configList.resize(std::min<size_t>(part.configList.size(), 3));
        seeds.push_back(ToJsonText(part));
    }
    return seeds;
}

// Asks for a tier of every kind and grants each. The list is built whole before the loop starts,
// so all tiers are chosen before the first grant changes anything.
void Grant(const PlayerDataManger& rewards, const std::string& scene) {
    for (const RewardTier& tier :
         {rewards.GetLeveMonyRewardConfig(scene), rewards.GetLeveEndRewardConfig(scene),
          rewards.GetFruitRewardConfig(scene), rewards.GetRedPackeRewardConfig(scene),
          rewards.GetLotteryRewardConfig(scene), rewards.GetPhoneRewardConfig(scene, 0, true),
          rewards.GetPhoneRewardConfig(scene, 1, false), rewards.GetPhoneSignRewardConfig(scene, 1),
          rewards.GetStickRewardConfig(scene), rewards.GetRewardConfig(scene)})
        LoadConigDataMrg::GetRewardSucess(tier);
}

void LoadConfiguration(std::string_view input) {
    // Inputs share one engine, so what the last one left must go, from the preferences and from
    // the cache of the PlayerPrefsMgr instance alike. Otherwise a finding could depend on the
    // inputs before it.
    Preferences::DeleteAll();
    PlayerPrefsMgr::Instance() = {};
    // Scrambled here, so that mutations work on the plain configuration. It must be in place
    // before Launch, which loads it.
    Content::Add("Data/reward3.txt", Scrambled(input, kScrambleKey.Get()));
    Launch();

    const PlayerDataManger& rewards = PlayerDataManger::Instance();
    // Each scene that the configuration brought is played through, as a tier may load well and
    // still fail when it is granted.
    for (const auto& [scene, tiers] : rewards.RewardMap) Grant(rewards, scene);
    LoadConigDataMrg::RefreshData();
    AllowFaults("asset");
}

const Target kSaveFile({"save-file", OpenSaveFile, SaveFiles});
const Target kValues({"values", ReadValue, Values, "== e+ nan inf"});
const Target kRewards({"rewards", LoadConfiguration, Configurations, "null tomato"});

}  // namespace
}  // namespace pw::fuzz
