#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/faults.h"
#include "engine/platform/main_loop.h"
#include "engine/robot/robot_error.h"
#include "engine/scene/node.h"

namespace pw {

/// Plays a run as a player would, through real input, on simulated time. Paths are those of NodePath, and
/// points are window pixels from the top left. What cannot be done throws RobotError.
class Robot {
public:
    static constexpr double kPatience = 30;  // seconds

    struct Target {
        std::string path;
        Vec2 point;
    };

    struct DrawCost {
        double milliseconds;  // a frame
        int drawCalls;        // of the last
    };

    explicit Robot(FrameRunner runFrame, int framesASecond = 60);
    virtual ~Robot() = default;

    /// "form:child", for the operations that take one path.
    static std::string Join(std::string_view form, std::string_view child);

    /// Called round every frame that the robot runs, for whoever measures frames.
    Action beforeFrame, afterFrame;

    // Time.

    void SetFrameRate(int framesASecond) { framesASecond_ = framesASecond; }
    void RunFrames(int64_t frames);

    /// To the nearest whole frame, and at least one unless it is 0.
    void Wait(double seconds);

    /// Runs until the node is active in the hierarchy.
    Ref<Node> Until(std::string_view path, double seconds = kPatience);

    /// Runs until the condition holds; false if it does not in time.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, double seconds = kPatience);

    // Input. Only Tap runs frames; the rest is delivered at the start of the next one.

    /// Scrolls the node into view, then presses on it for a frame and releases.
    void Tap(std::string_view path) { Tap(Require(path)); }
    void Tap(std::string_view form, std::string_view child) { Tap(Join(form, child)); }
    void Tap(Node& node);

    void Press(Vec2 point);
    void Move(Vec2 point);
    void Release();
    void Type(std::string_view text);
    void Back();
    void Focus(bool focused);

    /// Presses, moves in a straight line over that time, and releases, running the frames.
    void Drag(Vec2 from, Vec2 to, double seconds);

    // Looking.

    Ref<Node> Find(std::string_view path);
    Node& Require(std::string_view path);

    /// Whether the node is active and, where it is on a canvas, that canvas is drawn.
    bool Sees(std::string_view path);
    bool Sees(std::string_view form, std::string_view child) { return Sees(Join(form, child)); }

    /// Of the label or field on the node.
    std::string Text(std::string_view path);
    std::string Text(std::string_view form, std::string_view child) { return Text(Join(form, child)); }

    /// The box round the node's rectangle.
    Rect WindowRect(Node& node);

    /// The template paths of the canvases being drawn, from the bottom to the top.
    std::vector<std::string> Screens();

    /// Every button and field that a tap would reach now.
    std::vector<Target> Targets();

    /// Draws the current frame into a PNG file.
    void Shot(const std::filesystem::path& file);

    DrawCost Draw(int frames);

    /// The faults since last asked, with the labels now on screen laid out and checked.
    std::vector<Fault> TakeFaults();

protected:
    /// Called before anything that needs the run; a robot that boots it late does so here.
    virtual void Prepare() {}

private:
    void RunFrame(const Action& draw);

    /// Makes sizes and places what they would be if the frame were drawn now.
    void Settle();
    int64_t FramesIn(double seconds) const;
    [[noreturn]] void FailTap(Node& node);

    FrameRunner runFrame_;
    int framesASecond_;
};

}  // namespace pw
