#include "gallery/visit.h"

#include "engine/base/strings.h"
#include "engine/data/date_time.h"
#include "engine/robot/node_path.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas/canvas_walk.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/label.h"
#include "state/cashout/cash_out_data.h"
#include "state/service_settings.h"
#include "ui/forms/form_manager.h"
#include "ui/forms/form_paths.h"

namespace pw::gallery {
namespace {

constexpr int kFramesInAStrip = 8;
constexpr double kMapWalkSeconds = 2.5;

void ReportEmptyLabels() {
    for (const Ref<Label>& label : Scene::Current().Stage().GetAllInTree<Label>()) {
        Node& node = label->GetNode();
        const auto state = CanvasWalk::StateOf(node, true);
        // A label may be empty if it is not running, has no canvas state, is tinted fully
        // transparent, or sits directly under an input field.
        if (!label->IsRunning() || !state || state->tint.a == 0 || node.Parent()->Get<InputField>()) continue;
        if (Trimmed(label->Text()).empty()) Faults::Report("text", NodePath::Of(node) + " is empty");
    }
}

}  // namespace

// Members are built in the order of their declaration, so the folder exists before the server is
// given its path, and is removed after server and robot are gone.
Visit::Visit(const VisitOptions& options, Viewer viewer)
    : viewer_(std::move(viewer)), server(folder_.Path(), kServerKey.Get()), robot(options.framesASecond) {
    // A fixed seed and clock keep chance and dates the same from run to run.
    robot.options.engine.seed = 1;
    robot.options.engine.clock = ParseIsoDate("2026-03-01T09:00:00Z");
    robot.Configure(Settings::kSaveDir, folder_.Path());
    robot.Configure(Settings::kLanguage, options.language);
    robot.Configure(Settings::kSize, options.size);
    robot.Configure(kServerUrl, server.Url());
}

Visit::~Visit() { robot.Quit(); }

void Visit::SaveRegular(int level) {
    robot.SaveAtLevel(level);
    // The passed level trails the current one: the default level 6 stores a PassLevel of 5.
    const std::pair<const char*, int> values[] = {
        {"PassLevel", level - 1}, {"GoldNumber", 350},   {"MyScore", 128},
        {"strengthInit", 1},      {"strengthNumber", 7}, {"fruit_lemon", 3},
        {"fruit_strawberry", 1},  {"fruit_pear", 2},     {"GudieMainForm", 1}};
    for (const auto& [key, value] : values) robot.Store(key, value);
}

void Visit::Launch() {
    EditPlayer([](standin::Player& player) {
        player.chests = 9;
        player.balance = 324.5_dec;
    });
    robot.AwaitFirstScreen();
    CashOutData::Instance().GetCashoutUserData();
    robot.Wait(kMapWalkSeconds);
}

void Visit::Play() {
    robot.Tap(UIFormName::MainForm, "BG/PlayBtn");
    robot.AwaitTurn();
}

void Visit::EditPlayer(const std::function<void(standin::Player&)>& edit) {
    server.EditPlayer(robot.Sdk().DeviceId(), edit);
}

void Visit::Look(std::string_view name, double after) {
    robot.Wait(after);
    ReportEmptyLabels();
    // The label check has to run before the faults are taken, or an empty label would be missing
    // from this view.
    viewer_(robot, {std::string(name), 0, robot.TakeFaults()});
}

void Visit::Film(std::string_view name, double seconds) {
    for (int frame = 1; frame <= kFramesInAStrip; ++frame) {
        // Waits before each frame, so a strip of 2 seconds shows the moments 0.25, 0.5 and so on
        // up to 2, and not its start.
        robot.Wait(seconds / kFramesInAStrip);
        viewer_(robot, {std::string(name), frame, robot.TakeFaults()});
    }
}

void Visit::Tap(std::string_view form, std::string_view child) {
    // Until waits for the node and hands it over, so a form that is still on its way can be
    // tapped.
    robot.Tap(*robot.Until(Robot::Join(form, child)));
    robot.Wait(kPopInSeconds);
}

void Visit::Close(std::string_view form) {
    CloseForm(form);
    robot.RunFrames(2);
}

void Visit::LookAt(std::string_view name, std::string_view form, double after) {
    robot.Open(form);
    Look(name, after);
    Close(form);
}

}  // namespace pw::gallery
