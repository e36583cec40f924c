// What the monkey does, and how often.
#include <fmt/format.h>

#include "engine/net/http.h"
#include "engine/platform/display/screen.h"
#include "engine/robot/aim.h"
#include "engine/robot/node_path.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas/screen_space.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/events/hit_tester.h"
#include "gameplay/level/mountain.h"
#include "monkey/monkey.h"

namespace pw {
namespace {

constexpr double kPauses[] = {0, 0, 0.05, 0.1, 0.3, 0.3, 0.6, 1.2};
constexpr double kMinute = 60, kHour = 3600, kDay = 24 * kHour;
constexpr double kClockJumps[] = {kMinute,  6 * kMinute, kHour,  15 * kHour, kDay,      kDay,
                                  9 * kDay, 400 * kDay,  -kHour, -kDay,      -40 * kDay};
constexpr const char* kTexts[] = {"a@example.com", "shared@example.com", "000000", "03001234567", "Ann Lee",
                                  "Иван",          "<b>{0}</b> %s",      " "};
constexpr const char* kOperations[] = {"",        "",       "",           "userData",     "calRewards",
                                       "bracket", "pay/v2", "calRewards", "unbindDevice", "confirmReward"};
constexpr AdMode kAdModes[] = {AdMode::Reward, AdMode::Skip, AdMode::Show};

/// Waiting for a request that is known to be held would only waste real time.
constexpr std::chrono::milliseconds kPatienceWithSilence{20};

constexpr int kLuck = 1000;  // the grain of the draw among buttons

/// In window pixels, if a tap there reaches the node. The robot's search of a half-covered one is too slow.
std::optional<Vec2> MiddleOf(Node& node) {
    if (!node.ActiveInHierarchy()) return std::nullopt;
    const Vec2 middle = ScreenSpace::BoundsOf(node).Center();
    if (!Rect::Between(Vec2(0), Screen::Size()).Contains(middle)) return std::nullopt;
    const Ref<Node> hit = EventSystem::HitTop(middle).node;
    if (!hit || !hit->IsWithin(node)) return std::nullopt;
    // The bounds count y from the bottom and a press counts it from the top: in a window 1334
    // high, 1000 becomes 334.
    return Vec2(middle.x, Screen::Height() - middle.y);
}

/// The entries of a list, such as the map's nodes, count as one button.
std::string KindOf(const Node& button) {
    // The name of the node with the hit tester above is added, so that buttons of the same name on
    // different screens wear separately. Dropping the digits makes "node12" and "node7" one kind.
    std::string kind = button.Name() + button.GetInParents<HitTester>()->GetNode().Name();
    std::erase_if(kind, [](char letter) { return letter >= '0' && letter <= '9'; });
    return kind;
}

}  // namespace

void Monkey::Act() {
    // The weights add up to 1000, so each is a share in thousandths: 42 % of the actions tap a
    // button, and 3 in 1000 relaunch. The server is calmed about twice as often as it is upset, so
    // troubles do not last.
    static constexpr struct {
        void (Monkey::*act)();
        int weight;
    } kActions[] = {{&Monkey::TapButton, 420}, {&Monkey::TapButtonTwice, 60}, {&Monkey::TapAnywhere, 70},
                    {&Monkey::Hold, 40},       {&Monkey::AimPlank, 100},      {&Monkey::Drag, 50},
                    {&Monkey::Back, 30},       {&Monkey::PressOrRelease, 30}, {&Monkey::Type, 40},
                    {&Monkey::ChangeAds, 25},  {&Monkey::ChangeFocus, 25},    {&Monkey::JumpClock, 15},
                    {&Monkey::Wait, 60},       {&Monkey::UpsetServer, 10},    {&Monkey::CalmServer, 22},
                    {&Monkey::Relaunch, 3}};
    int total = 0;
    for (const auto& action : kActions) total += action.weight;

    // Comes before the action, since the actions look at the current scene and at the screen.
    robot_.Boot();
    const auto* action = kActions;
    // Walks the table until the roll falls within a weight. A roll of 500 leaves 80 after the
    // first entry and 20 after the second, which is below 70, so it taps anywhere. As the roll is
    // below the total, the walk cannot pass the end.
    for (int roll = dice_.Below(total); roll >= action->weight; ++action) roll -= action->weight;
    (this->*action->act)();

    const double pause = dice_.Pick(kPauses);
    // Adds to the action's last note, so every action must call Note at least once; without a
    // note, back() could meet an empty list.
    lastActions_.back() += fmt::format(", then {} s", pause);
    robot_.Wait(pause);
}

Vec2 Monkey::AnyPoint() { return Vec2{dice_.Below(Screen::Size().x), dice_.Below(Screen::Size().y)}; }

// Some clicks are so quick that one frame gets both halves.
void Monkey::Click(Vec2 point) {
    robot_.Press(point);
    if (!dice_.OneIn(4)) robot_.RunFrames(1);
    robot_.Release();
    robot_.RunFrames(1);
}

// Mostly the least worn, which leads deeper than an even choice does. Aiming is dear, so it stops at the
// first button that a tap reaches.
std::optional<Robot::Target> Monkey::PickButton() {
    std::multimap<int, Ref<Node>> buttons;
    Scene::Current().Stage().ForEachInTree([&](Node& node) {
        // The lowest rank is tried first. A kind never tapped draws from 0 to 999, one tapped nine
        // times from 0 to 9999, so the worn one gets below 1000 only once in ten. The multimap
        // keeps buttons with equal ranks.
        if (Aim::IsTarget(node)) buttons.emplace(dice_.Below(kLuck * (taps_[KindOf(node)] + 1)), node);
    });
    for (const auto& [rank, button] : buttons)
        if (const auto point = MiddleOf(*button)) {
            // Counted only once a reachable point is found, so a covered button does not wear
            // while it cannot be tapped.
            ++taps_[KindOf(*button)];
            return Robot::Target{NodePath::Of(*button), *point};
        }
    return std::nullopt;
}

void Monkey::TapButton() {
    const auto button = PickButton();
    if (!button) return Wait();
    Note("tap " + button->path);
    Click(button->point);
}

// Both taps reach one frame, before the first can have changed the screen.
void Monkey::TapButtonTwice() {
    // No frame runs between the two picks, so if the first finds a reachable button the second
    // does too. That is why only the first is checked.
    const auto first = PickButton(), second = dice_.OneIn(2) ? first : PickButton();
    if (!first) return Wait();
    Note(fmt::format("tap {} and at once {}", first->path, second->path));
    robot_.Press(first->point);
    robot_.Release();
    Click(second->point);
}

void Monkey::TapAnywhere() {
    const Vec2 point = AnyPoint();
    Note(fmt::format("tap at {} {}", point.x, point.y));
    Click(point);
}

void Monkey::Hold() {
    const Vec2 point = AnyPoint();
    // One hold in five may last up to 4.5 s, the others up to 1.2 s. A drag from a point to itself
    // keeps the press still.
    const float seconds = dice_.Between(0, dice_.OneIn(5) ? 4.5f : 1.2f);
    Note(fmt::format("hold at {} {} for {:.2f} s", point.x, point.y, seconds));
    robot_.Drag(point, point, seconds);
}

// Chance alone would hardly ever see the end of a level.
void Monkey::AimPlank() {
    if (!robot_.IsReadyToPlay()) return TapButton();
    // Misses the right length by up to 0.3 either way, so some planks fit and some do not. The
    // floor keeps the length positive: a gap of 0.2 less 0.3 would give -0.1, and becomes 0.04.
    const float length = std::max(MountainCtrl::Stop()->LengthToNext() + dice_.Between(-0.3f, 0.3f), 0.04f);
    Note(fmt::format("drop a plank of {:.2f}", length));
    robot_.DropPlank(length);
}

void Monkey::Drag() {
    const Vec2 from = AnyPoint(), to = AnyPoint();
    Note(fmt::format("drag from {} {} to {} {}", from.x, from.y, to.x, to.y));
    robot_.Drag(from, to, dice_.Between(0, 0.5f));
}

void Monkey::PressOrRelease() {
    const bool press = dice_.OneIn(2);
    Note(press ? "press" : "release");
    // Presses and releases need not alternate. A press may stay down through the actions that
    // follow, until one of them or ReturnToPlay releases it.
    press ? robot_.Press(AnyPoint()) : robot_.Release();
}

void Monkey::Back() {
    Note("back");
    robot_.Back();
}

// Into a field, if there is one, or else into the void.
void Monkey::Type() {
    const std::string text = dice_.Pick(kTexts);
    Note("type " + text);
    std::vector<Vec2> fields;
    Scene::Current().Stage().ForEachInTree([&](Node& node) {
        // Fields that a tap cannot reach are left out, just as buttons are.
        if (const auto point = node.Query<InputField>() ? MiddleOf(node) : std::nullopt)
            fields.push_back(*point);
    });
    if (!fields.empty()) Click(dice_.Pick(fields));
    robot_.Type(text);
}

void Monkey::ChangeFocus() {
    // Off one time in three, and it stays so during later actions until this draws again or
    // ReturnToPlay gives the focus back.
    const bool focused = !dice_.OneIn(3);
    Note(focused ? "focus on" : "focus off");
    robot_.Focus(focused);
}

void Monkey::ChangeAds() {
    const AdMode mode = dice_.Pick(kAdModes);
    Note("advertisements: " + EnumName(mode));
    // Holds for all later advertisements, until the next change or until ReturnToPlay sets Reward.
    robot_.Sdk().SetAdMode(mode);
}

void Monkey::JumpClock() {
    const double seconds = dice_.Pick(kClockJumps);
    Note(fmt::format("clock {:+} s", seconds));
    robot_.ShiftClock(seconds);
}

void Monkey::UpsetServer() {
    static constexpr struct {
        const char* name;
        void (StandinServer::*start)(std::string_view);
        bool silent;
    } kTroubles[] = {{"refuses", &StandinServer::Refuse, false},
                     {"fails", &StandinServer::Fail, false},
                     {"garbles", &StandinServer::AnswerGarbage, false},
                     {"stalls", &StandinServer::Stall, true},
                     {"holds", &StandinServer::Hold, true}};
    // Ends the former trouble first and restores the patience that it may have shortened. Its note
    // comes before the new trouble's in the story.
    CalmServer();
    const auto trouble = dice_.Pick(kTroubles);
    const std::string operation = dice_.Pick(kOperations);
    Note(fmt::format("the server {} \"{}\"", trouble.name, operation));
    (server_.*trouble.start)(operation);
    // Not cleared when the server is calmed, since a payout made during the hold may have gone
    // unheard for good. From then on CheckInPlay lets the game show more coins than the server.
    replyMayBeLost_ |= trouble.start == &StandinServer::Hold;
    // Troubles that still bring an answer keep the normal patience, as nobody has to wait for them
    // to time out.
    if (trouble.silent && operation.empty()) Http::SetPatience(kPatienceWithSilence);
}

void Monkey::CalmServer() {
    Note("the server serves");
    Http::SetPatience(Http::kPatience);
    server_.Serve();
}

void Monkey::Wait() {
    // One wait in ten may last up to 12 s, the others up to 2 s.
    const float seconds = dice_.Between(0, dice_.OneIn(10) ? 12 : 2);
    Note(fmt::format("wait {:.2f} s", seconds));
    robot_.Wait(seconds);
}

void Monkey::Relaunch() {
    Note("relaunch");
    // The save folder belongs to the monkey, not to the run, so the new launch goes on from what
    // this quit stored.
    robot_.Quit();
    robot_.Boot();
}

}  // namespace pw
