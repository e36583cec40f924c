// The whole game, on an awkward save or with an awkward server. What parses must also be safe to play with.

#include "app/driver/game_robot.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/base/temporary_folder.h"
#include "engine/data/date_time.h"
#include "engine/storage/save_file.h"
#include "fuzz/conversation.h"
#include "fuzz/target.h"
#include "standin/server/standin_server.h"
#include "state/service_settings.h"
#include "ui/forms/form_paths.h"

namespace pw::fuzz {
namespace {

constexpr int kFramesASecond = 10;

// A tour is a list of the endings of buttons' paths, and of forms to open. What an input has taken off the
// screen is passed over.
constexpr std::string_view kHomeTour =
    "CarDepotBtn CloseBtn RedeemBtn Top/CloseBtn wheelBtn OkBtn CloseBtn OkBtn PhonotButton Bg/Btn Bg/Btn "
    "MakBtn";
constexpr std::string_view kCashTour =
    "SurveyEntrance/Bg ConfirmAllBtn CloseBtn Form/Canvas_AppRecommendForm CloseBtn RedeemBtn RecordBtn "
    "CloseBtn "
    "RowParent/Item :CashOutBtn ApplyBtn UnbindBtn ConfirmBtn OkBtn";

/// A player at level 20, on the home screen.
class Visit {
public:
    Visit() {
        robot.options.engine = {.seed = 1, .clock = ParseIsoDate("2026-03-01T09:00:00Z")};
        robot.options.beforeFirstScene = [] { EngineLog::SetEcho(false); };
        robot.Configure(Settings::kSaveDir, folder.Path());
        robot.Configure(Settings::kLanguage, "en");
        robot.Configure(kServerUrl, server.Url());
        robot.SaveAtLevel(20);
    }

    /// Takes the tour, and must then be able to play. Absurd values need not fit their labels.
    void Take(std::string_view tour) {
        Require(robot.RunUntil([this] { return !robot.Find(UIFormName::LoadingForm); }), "the launch ends");
        robot.Wait(1);
        for (const std::string_view step : Words(tour)) {
            step.starts_with("Form/") ? void(robot.Open(step)) : Tap(step);
            robot.Wait(0.8);
        }
        robot.ReachTurn();
        robot.Cross();
        robot.Quit();
        AllowFaults("overflow glyph");
    }

    TemporaryFolder folder;
    StandinServer server{folder.Path(), kServerKey.Get()};
    GameRobot robot{kFramesASecond};

private:
    void Tap(std::string_view ending) {
        for (const Robot::Target& target : robot.Targets()) {
            if (!target.path.ends_with(ending)) continue;
            robot.Press(target.point);
            robot.RunFrames(1);
            return robot.Release();
        }
    }
};

std::optional<Json> ObjectIn(std::string_view input) {
    try {
        if (Json json = Json::Parse(input); json.IsObject()) return json;
    } catch (const JsonError&) {
    }
    return std::nullopt;
}

/// What a tour leaves in the save, and the keys that only longer play writes.
Seeds Saves() {
    Json save = Json::Parse(R"({"RaffleCardNumber":2,"GoldNumber":500,"HadMony":1.5,"MyScore":9,"bestScore":9,
        "UseCar":1,"nowLockingCar":2,"carUnlockPross_2":1,"wheelGetNum":1,"thankNum":1,"HadSignDay":1,
        "LotteryNumber":1,"Had_lottery_All":1,"Had_WathTV_All":1,"AllphoneFragment":5,"AllgiftFragment":5,
        "ShowChestFormTimes":1,"TodayShowChestADTimes":1,"AddUpBonus":"1.5","PassLevel":19})");
    Visit visit;
    visit.Take(kHomeTour);
    for (const auto& [key, value] : SaveFile(visit.folder.Path() / "save.db").Load())
        if (const Json json = std::visit([](const auto& v) { return Json(v); }, value);
            json.Dump().size() < 100)
            save.Set(key, json);
    return {save.Dump()};
}

void PlayOnSave(std::string_view input) {
    const auto save = ObjectIn(input);
    if (!save) return;
    Visit visit;
    for (const std::string& key : save->Names()) {
        const Json& value = save->At(key);
        if (value.IsText()) Preferences::SetString(key, value.AsText());
        if (!value.IsNumber()) continue;
        if (const auto whole = ParseNumber<int>(value.AsText()))
            Preferences::SetInt(key, *whole);
        else if (const auto number = ParseNumber<float>(value.AsText()))
            Preferences::SetFloat(key, *number);
    }
    visit.Take(kHomeTour);
}

/// One content for each operation; the second has the withdrawal ask for unbinding.
Seeds Answers() {
    const Engine engine;
    const Json requests = SampleRequests();
    Json answers = Converse(requests);
    Seeds seeds = {answers.Dump()};
    const Json refusal = Converse(Json::Array({requests.Items().begin(), requests.Items().begin() + 5}));
    seeds.push_back(answers.Set("/withdrawal/pay/v2", refusal.At("/withdrawal/pay/v2")).Dump());
    return seeds;
}

void PlayWithServer(std::string_view input) {
    const auto answers = ObjectIn(input);
    if (!answers) return;
    Visit visit;
    visit.robot.Store("PAYPALAccount", "own@example.com");
    visit.robot.Store("PassLevel", 19);
    visit.robot.Store("NeedShowCashOutDevicesTips", 1);
    for (const std::string& path : answers->Names()) visit.server.AnswerWith(path, answers->At(path));
    visit.Take(kCashTour);
}

const Target kSave({.name = "game-save", .run = PlayOnSave, .seeds = Saves, .sharesEngine = false});
const Target kServer({.name = "game-server", .run = PlayWithServer, .seeds = Answers, .sharesEngine = false});

}  // namespace
}  // namespace pw::fuzz
