/*
 * Drives the game by posting input and then running frames of a fixed simulated length, whatever
 * the real time spent. Prepare comes before work that needs the run, and Settle brings canvases
 * and layouts up to date before anything is measured or aimed at. Window points have y going down
 * and screen points have it going up, so they are flipped on the way in and out.
 */
#include "engine/robot/robot.h"

#include <fmt/format.h>

#include <chrono>
#include <cmath>
#include <fstream>

#include "engine/graphics/graphics.h"
#include "engine/platform/display/screen.h"
#include "engine/platform/input.h"
#include "engine/robot/aim.h"
#include "engine/robot/node_path.h"
#include "engine/robot/node_report.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/canvas_walk.h"
#include "engine/ui/canvas/screen_space.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/label.h"
#include "engine/ui/layout/layout.h"

namespace pw {
namespace {

/// Between window pixels and screen points, either way.
Vec2 Flipped(Vec2 point) { return {point.x, Screen::Height() - point.y}; }

/// The window's top row must not fall just outside the screen.
Vec2 ToScreen(Vec2 point) {
    // Row 0 would flip to exactly the screen's height. On a screen 720 high it becomes 719.75
    // instead.
    constexpr float kJustInside = 0.25f;
    return Flipped({point.x, point.y == 0 ? kJustInside : point.y});
}

}  // namespace

Robot::Robot(FrameRunner runFrame, int framesASecond)
    : runFrame_(std::move(runFrame)), framesASecond_(framesASecond) {}

std::string Robot::Join(std::string_view form, std::string_view child) {
    return fmt::format("{}:{}", form, child);
}

int64_t Robot::FramesIn(double seconds) const {
    constexpr double kLongest = 1e7;
    // Written as a negation so that NaN, which fails every comparison, is refused too.
    if (!(seconds >= 0 && seconds <= kLongest))
        throw RobotError(fmt::format("cannot wait {} seconds", seconds));
    // At 60 frames a second, 0.5 s is 30 frames, and 0.001 s rounds to 0 but is raised to 1.
    return seconds == 0 ? 0 : std::max<int64_t>(std::llround(seconds * framesASecond_), 1);
}

void Robot::RunFrames(int64_t frames) {
    Prepare();
    // The draw action is empty, so these frames draw nothing.
    for (int64_t i = 0; i < frames; ++i) RunFrame({});
}

void Robot::RunFrame(const Action& draw) {
    if (beforeFrame) beforeFrame();
    runFrame_(1.0 / framesASecond_, draw);
    if (afterFrame) afterFrame();
}

void Robot::Wait(double seconds) { RunFrames(FramesIn(seconds)); }

bool Robot::RunUntil(const std::function<bool()>& condition, double seconds) {
    Prepare();
    // The condition is tested before the first frame and again after the last. With 0 seconds it
    // is tested once and no frame runs.
    for (int64_t left = FramesIn(seconds); !condition(); --left) {
        if (left == 0) return false;
        RunFrames(1);
    }
    return true;
}

Ref<Node> Robot::Until(std::string_view path, double seconds) {
    Ref<Node> node;
    // The node from the latest try is kept, so the message can tell a node that is missing from
    // one that is inactive.
    if (RunUntil([&] { return (node = Find(path)) && node->ActiveInHierarchy(); }, seconds)) return node;
    throw RobotError(fmt::format("{} is not {} after {} s; on screen: {}", path, node ? "active" : "there",
                                 seconds, fmt::join(Screens(), ", ")));
}

void Robot::Tap(Node& target) {
    // Held by Ref because the frame run after scrolling may destroy the node, which is checked
    // before it is used again.
    const Ref<Node> node = target;
    Settle();
    std::optional<Vec2> point = Aim::At(*node);
    if (!point && node->ActiveInHierarchy() && Aim::ScrollIntoView(*node)) {
        RunFrames(1);
        if (!node) throw RobotError("the node went away as it was scrolled into view");
        point = Aim::At(*node);
    }
    // FailTap does not return, so the point below has a value.
    if (!point) FailTap(*node);
    Input::PostPress(*point);
    // The press gets a frame of its own, so the game sees the pointer held before it is released.
    RunFrames(1);
    Input::PostRelease();
    RunFrames(1);
}

// Looks for the reason in the order in which Aim::At gives up, and every path through it throws.
void Robot::FailTap(Node& node) {
    const std::string path = NodePath::Of(node);
    if (!node.ActiveInHierarchy()) throw RobotError(path + " is not active");
    if (!node.HasRect()) throw RobotError(path + " has no rectangle");
    if (!EventSystem::Current())
        throw RobotError(fmt::format("a tap on {} hits nothing: input is off", path));
    const Vec2 middle = ScreenSpace::BoundsOf(node).Center();
    const Ref<Node> hit = EventSystem::HitTop(middle).node;
    throw RobotError(fmt::format("a tap on {} at {:.0f} {:.0f} hits {}", path, middle.x, Flipped(middle).y,
                                 hit ? NodePath::Of(*hit) : "nothing"));
}

void Robot::Press(Vec2 point) {
    Prepare();
    Input::PostPress(ToScreen(point));
}

void Robot::Move(Vec2 point) {
    Prepare();
    Input::PostMove(ToScreen(point));
}

void Robot::Release() {
    Prepare();
    Input::PostRelease();
}

void Robot::Type(std::string_view text) {
    Prepare();
    Input::PostText(std::string(text));
}

void Robot::Back() {
    Prepare();
    Input::PostKeyStroke(Key::Back);
}

void Robot::Focus(bool focused) {
    Prepare();
    Input::PostFocus(focused);
}

void Robot::Drag(Vec2 from, Vec2 to, double seconds) {
    Press(from);
    RunFrames(1);
    // At 60 frames a second a drag of 0.1 s makes 6 moves, the last exactly on `to`, and takes 8
    // frames with the press and the release. Even a drag of 0 s makes one move.
    const int64_t frames = std::max<int64_t>(FramesIn(seconds), 1);
    for (int64_t frame = 1; frame <= frames; ++frame) {
        Move(glm::mix(from, to, static_cast<float>(frame) / frames));
        RunFrames(1);
    }
    Release();
    RunFrames(1);
}

Ref<Node> Robot::Find(std::string_view path) {
    Prepare();
    return NodePath::Find(path);
}

Node& Robot::Require(std::string_view path) {
    Settle();
    const Ref<Node> node = Find(path);
    if (!node)
        throw RobotError(fmt::format("there is no {}; on screen: {}", path, fmt::join(Screens(), ", ")));
    return *node;
}

bool Robot::Sees(std::string_view path) {
    const Ref<Node> node = Find(path);
    // A node outside any canvas needs only to be active.
    return node && node->ActiveInHierarchy() && (!node->GetInParents<Canvas>() || CanvasWalk::StateOf(*node));
}

std::string Robot::Text(std::string_view path) {
    const auto text = TextOn(Require(path));
    if (!text) throw RobotError(fmt::format("{} has no text", path));
    return *text;
}

Rect Robot::WindowRect(Node& node) {
    Settle();
    const Rect bounds = ScreenSpace::BoundsOf(node);
    // The box's top edge is its largest y on the screen. With y 100 and height 50 on a screen 720
    // high, the window's y is 570.
    return {bounds.x, Flipped(bounds.Max()).y, bounds.width, bounds.height};
}

std::vector<std::string> Robot::Screens() {
    Prepare();
    std::vector<std::string> screens;
    // A root canvas with no template path of its own is listed under its parent's, and one with
    // neither is left out.
    for (const Ref<Canvas>& canvas : Canvas::Drawn()) {
        Node& node = canvas->GetNode();
        if (!node.TemplatePath().empty())
            screens.push_back(node.TemplatePath());
        else if (canvas->IsRoot() && node.Parent() && !node.Parent()->TemplatePath().empty())
            screens.push_back(node.Parent()->TemplatePath());
    }
    return screens;
}

std::vector<Robot::Target> Robot::Targets() {
    Settle();
    std::vector<Target> targets;
    Scene::Current().Stage().ForEachInTree([&](Node& node) {
        // IsTarget is asked first, which spares other nodes the hit tests. A button that is wholly
        // covered passes it but gets no point, so it is not listed.
        if (const auto point = Aim::IsTarget(node) ? Aim::At(node) : std::nullopt)
            targets.push_back({NodePath::Of(node), Flipped(*point)});
    });
    return targets;
}

void Robot::Shot(const std::filesystem::path& file) {
    Settle();
    const std::string picture = Graphics::Capture()->EncodePng();
    std::ofstream stream(file, std::ios::binary);
    // Flushing brings out a write error here rather than in the destructor, where it would be
    // lost. A file that could not be opened fails the same test.
    if (!(stream << picture).flush()) throw RobotError(fmt::format("cannot write {}", file.string()));
}

Robot::DrawCost Robot::Draw(int frames) {
    if (frames < 1) throw RobotError("there must be a frame to draw");
    Prepare();
    const auto start = std::chrono::steady_clock::now();
    // The time covers whole frames, with the game's work and both hooks, and not drawing alone.
    for (int i = 0; i < frames; ++i) RunFrame(&Graphics::DrawFrame);
    const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
    return {spent.count() / frames, Graphics::DrawCalls()};
}

std::vector<Fault> Robot::TakeFaults() {
    Settle();
    // Checked before the faults are taken, so that what the labels report is among them.
    Label::CheckAll();
    return Faults::Take();
}

void Robot::Settle() {
    Prepare();
    // Canvases are fitted before layouts are rebuilt, so that the layouts work from the canvases'
    // current sizes.
    Canvas::FitAll();
    Layout::RebuildRequested();
}

}  // namespace pw
