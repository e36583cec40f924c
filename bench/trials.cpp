#include "bench/trials.h"

#include <fmt/format.h>

#include <map>

#include "bench/allocations.h"
#include "bench/player.h"
#include "bench/quiet_frames.h"
#include "bench/stopwatch.h"
#include "engine/audio/audio.h"
#include "engine/content/content.h"
#include "engine/graphics/graphics.h"
#include "engine/net/http.h"
#include "engine/platform/application.h"
#include "engine/platform/display/screen.h"
#include "engine/platform/display/window.h"
#include "engine/platform/memory.h"
#include "engine/storage/preferences.h"
#include "engine/ui/canvas/screen_space.h"
#include "state/player/player_data.h"
#include "ui/forms/form_manager.h"
#include "ui/forms/form_paths.h"
#include "ui/hit_testers/raycasters.h"

namespace pw::bench {
namespace {

constexpr int kFramesASecond = 60;
constexpr int kLongestLevel = 15, kItsMountains = 16;
constexpr int kCampaign = 20;  // levels
constexpr double kPopInSeconds = 0.6;

/// A player whose frames can be shown in a real window.
struct WindowedPlayer {
    WindowedPlayer() { Application::Settings().verticalSync = false; }

    /// Runs a frame and shows it. Tells how long that took.
    double ShowFrame() {
        const Stopwatch watch(Stopwatch::Of::Process);
        player.robot.RunFrames(1);
        window.Draw();
        return watch.Milliseconds();
    }

    double MedianFrame(int count) {
        std::vector<double> frames;
        while (std::ssize(frames) < count) frames.push_back(ShowFrame());
        return Median(frames);
    }

    Window window{"Plankway", Screen::kDefaultSize};
    Player player;
};

/// The slowest of some frames, and what it showed.
struct Slowest {
    void Note(double milliseconds, const std::function<std::string()>& describe) {
        if (milliseconds > ms) *this = {milliseconds, describe()};
    }

    double ms = 0;
    std::string what;
};

// The view changes along the level, so the frames are taken at every mountain.
Json LevelFrame() {
    constexpr int kFramesAtAMountain = 15;
    WindowedPlayer run;
    run.player.StartAt(kLongestLevel);
    if (PlayerData::Intance().LevelSpwanMountainNumber != kItsMountains)
        throw RobotError("the level has another number of mountains");

    double sum = 0;
    int drawCalls = 0;
    for (int mountain = 1; mountain < kItsMountains; ++mountain) {
        run.player.robot.CrossTo(mountain);
        run.player.robot.ReachTurn();
        sum += run.MedianFrame(kFramesAtAMountain);
        drawCalls = std::max(drawCalls, Graphics::DrawCalls());
    }
    return Json::Object({{"ms", sum / (kItsMountains - 1)}, {"draw_calls", drawCalls}});
}

// One run from a fresh install: some levels with a frame drawn every second, and then every screen.
Json Screens() {
    constexpr int kLevels = 6;
    WindowedPlayer run;
    GameRobot& robot = run.player.robot;
    robot.Boot();
    Audio::OpenDevice();
    robot.afterFrame = [&, frame = 0]() mutable {
        if (frame++ % kFramesASecond == 0) run.window.Draw();
    };
    run.player.PlayTo(kLevels);
    robot.afterFrame = {};

    int screens = 0;
    Slowest first;
    run.player.VisitEveryScreen([] {},
                                [&](const std::string& path) {
                                    const double opening = run.ShowFrame();
                                    robot.Wait(kPopInSeconds);
                                    first.Note(std::max(opening, run.ShowFrame()), [&] { return path; });
                                    ++screens;
                                });
    return Json::Object({{"screens", screens}, {"ms", first.ms}, {"what", first.what}});
}

// The robot's own work and the stand-in server's count against the game.
Json Play() {
    Player player;
    int frames = 0, allocating = 0;
    int64_t before = 0;
    player.robot.beforeFrame = [&] { before = AllocationCount(); };
    player.robot.afterFrame = [&] { ++frames, allocating += AllocationCount() != before; };
    const Stopwatch watch(Stopwatch::Of::Process);
    player.PlayTo(kCampaign + 1);
    const double played = 1000.0 * frames / kFramesASecond;
    return Json::Object(
        {{"times", played / watch.Milliseconds()}, {"allocating", double(allocating) / frames}});
}

Json Quiet() {
    Player player;
    GameRobot& robot = player.robot;
    player.StartAt(kLongestLevel);
    robot.Cross();
    robot.ReachTurn();
    robot.Wait(2);
    Stretch all;
    for (const Stretch stretch : {Waiting(robot), Holding(robot), Driving(robot)}) {
        all.frames += stretch.frames;
        all.allocations += stretch.allocations;
    }
    return Json::Object({{"frames", all.frames}, {"allocations", all.allocations}});
}

// Every frame of a campaign counts, and then the first opening of each screen with its first frame.
Json SlowestFrame() {
    Player player;
    GameRobot& robot = player.robot;
    robot.Boot();
    // A player's frame does not wait for the server, so here the robot waits between frames.
    Http::SetLockstep(false);

    Slowest slowest;
    Stopwatch watch;
    const auto restart = [&] { watch = Stopwatch(); };
    robot.beforeFrame = restart;
    robot.afterFrame = [&] {
        slowest.Note(watch.Milliseconds(), [&] {
            return fmt::format("level {}, {}", PlayerData::Intance().GameLevel(), robot.Screens().back());
        });
        Http::Settle();
    };
    player.PlayTo(kCampaign + 1);

    robot.beforeFrame = robot.afterFrame = {};
    player.VisitEveryScreen(restart, [&](const std::string& path) {
        robot.RunFrames(1);
        slowest.Note(watch.Milliseconds(), [&] { return path; });
        Http::Settle();
    });
    return Json::Object({{"ms", slowest.ms}, {"what", slowest.what}});
}

Json Home() {
    constexpr int kRounds = 5, kFrames = 20;
    constexpr int kFramesToOpen = 15;  // the map finishes its work a fifth of a second after it opens
    WindowedPlayer run;
    GameRobot& robot = run.player.robot;
    robot.SaveAtLevel(10);
    robot.TapOnward([&] { return !robot.Find(UIFormName::LoadingForm); });

    double opening = 0;
    std::map<int, std::vector<double>> frames;
    for (int round = 0; round < kRounds; ++round) {
        for (const int level : {10, 1000}) {
            CloseForm(UIFormName::MainForm);
            robot.RunFrames(2);
            robot.SaveAtLevel(level);
            const Stopwatch watch;
            robot.Open(UIFormName::MainForm);
            robot.RunFrames(kFramesToOpen);
            opening = std::max(opening, watch.Milliseconds());
            frames[level].push_back(run.MedianFrame(kFrames));
        }
    }
    return Json::Object(
        {{"opening", opening}, {"early", Median(frames[10])}, {"late", Median(frames[1000])}});
}

// Undrawn: the graphics driver's share would only thin out any growth.
Json LongRun() {
    constexpr double kMegabyte = 1 << 20;
    Player player;
    Json answer = Json::Object();
    for (const int levels : {20, 200}) {
        player.PlayTo(levels + 1);
        answer.Set(fmt::format("after_{}", levels), double(Memory::Allocated()) / kMegabyte);
        answer.Set(fmt::format("heap_{}", levels), double(Memory::HeapUsed()) / kMegabyte);
    }
    return answer;
}

// A tap on a row of a list of 100,000, through the listed tester and through the engine's own on the same
// canvas, each many times over.
Json Hit() {
    constexpr int kRows = 100'000, kHits = 20'000;
    constexpr std::string_view kForm = "Bench/HitList";
    Player player;
    GameRobot& robot = player.robot;
    robot.Boot();
    Content::Add(fmt::format("templates/{}.xml", kForm), fmt::format(R"(<Node use="UI/Kit/Form">
        <KarstGraphicRaycaster/>
        <Node name="List" use="UI/Kit/ScrollView" anchor="stretch">
          <CUIList template="Viewport/Content/Row" spacing="0 10" virtualised="true" count="{}"/>
          <Edit path="Viewport/Content">
            <Node name="Row" anchor="stretch-x top" size="-24 90" active="false">
              <Image sprite="UI/Kit/cell"/>
              <CUIListElement autoAddUIEventScript="true"/>
              <Node name="Text" anchor="stretch"><Label size="38"/></Node>
            </Node>
          </Edit>
        </Node></Node>)",
                                                                     kRows));
    robot.Open(kForm);
    robot.RunFrames(2);

    Node& form = robot.Require(kForm);
    const Ref<KarstGraphicRaycaster> listed = form.Get<KarstGraphicRaycaster>();
    listed->RefreshGameObject(form);  // the rows came after it started
    HitTester* engines = nullptr;
    for (int i = 0; i < form.ComponentCount(); ++i)
        if (auto* tester = dynamic_cast<HitTester*>(&form.ComponentAt(i));
            tester && typeid(*tester) == typeid(HitTester))
            engines = tester;
    const Vec2 point =
        ScreenSpace::BoundsOf(robot.Require(Robot::Join(kForm, "List/Viewport/Content/Row_3"))).Center();

    std::vector<HitRecord> hits;
    const auto microseconds = [&](HitTester& tester) {
        const Stopwatch watch;
        for (int hit = 0; hit < kHits; ++hit) {
            hits.clear();
            tester.Raycast({.position = point}, hits);
        }
        if (hits.empty()) throw RobotError("the tap hit no row");
        return 1000 * watch.Milliseconds() / kHits;
    };
    return Json::Object({{"listed", microseconds(*listed)}, {"engine", microseconds(*engines)}});
}

// The home screen left alone for a minute at full energy, and then for one below, which begins a period.
Json Writes() {
    constexpr double kIdleSeconds = 60, kSettleSeconds = 2;
    Player player;
    GameRobot& robot = player.robot;
    robot.SaveAtLevel(10);
    robot.TapOnward([&] { return !robot.Find(UIFormName::LoadingForm); });

    Json answer = Json::Object();
    for (const auto& [name, energy] : {std::pair{"full", PlayerData::MaxStrength}, {"below", 3}}) {
        PlayerData::Intance().SetStrength(energy);
        robot.Wait(kSettleSeconds);
        const int before = Preferences::Writes();
        robot.Wait(kIdleSeconds);
        answer.Set(name, Preferences::Writes() - before);
    }
    return answer;
}

}  // namespace

Json RunTrial(std::string_view name) {
    const std::map<std::string_view, Json (*)()> trials{
        {"frame", LevelFrame},     {"screens", Screens}, {"play", Play},        {"quiet", Quiet},
        {"slowest", SlowestFrame}, {"home", Home},       {"long-run", LongRun}, {"hit", Hit},
        {"writes", Writes}};
    const auto trial = trials.find(name);
    if (trial == trials.end()) throw SettingError(fmt::format("there is no trial {}", name));
    return trial->second();
}

}  // namespace pw::bench
