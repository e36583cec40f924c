#include "devtools/console/console.h"

#include <fmt/format.h>

#include "engine/platform/application.h"
#include "engine/platform/version.h"
#include "engine/scene/components/fields.h"
#include "engine/ui/label.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/scrolling/scroll_view.h"

namespace pw {
namespace {

Color ColorOf(LogLevel level) {
    constexpr uint32_t kColors[] = {0xF1F4FC, 0xFFD23F, 0xFF8F93};
    return Color::FromHex(kColors[static_cast<int>(level)]);
}

/// A reader who has scrolled back is left there.
bool ShowsTheEnd(const ScrollView& view, Node& content) {
    constexpr float kSlack = 24;
    const float hidden = content.Rect().Size().y - content.Parent()->Rect().Size().y;
    return hidden <= 0 || view.NormalizedPosition().y * hidden < kSlack;
}

}  // namespace

PW_COMPONENT(DeviceConsole);

void DeviceConsole::Init() {
    GetNode().KeepAcrossScenes();
    LogCollector& log = LogCollector::Instance();
    log.Start();
    log.Add(LogLevel::Info,
            fmt::format("Plankway {} on {}", Application::kVersionName, Application::DeviceModel()));
    BindClick("Window/Close", &DeviceConsole::Hide);
    BindClick("Window/Clear", &DeviceConsole::Clear);
}

void DeviceConsole::PopUp() { window_->SetActive(true); }
void DeviceConsole::Hide() { window_->SetActive(false); }

void DeviceConsole::OnFrame() {
    if (!IsVisible()) return;
    const auto lines = LogCollector::Instance().After(lastShown_);
    if (lines.empty()) return;
    const bool follow = ShowsTheEnd(*view_, *row_->Parent());
    for (const LogCollector::Line& line : lines) AddRow(line);
    if (!follow) return;
    Layout::RebuildRequested();
    view_->SetNormalizedPosition(Vec2(0));
}

void DeviceConsole::AddRow(const LogCollector::Line& line) {
    Ref<Node> row;
    if (rows_.size() < LogCollector::kMostLines) {
        row = row_->Clone(row_->Parent());
    } else {
        row = rows_.front();
        rows_.pop_front();
        row->MoveToFront();
    }
    rows_.push_back(row);
    row->Get<Label>()->SetText(line.text);
    row->Get<Label>()->SetColor(ColorOf(line.level));
    row->SetActive(true);
    lastShown_ = line.number;
}

void DeviceConsole::Clear() {
    LogCollector::Instance().Clear();
    for (const Ref<Node>& row : std::exchange(rows_, {})) row->Destroy();
}

void DeviceConsole::Describe(Fields& fields) {
    fields("window", window_);
    fields("view", view_);
    fields("row", row_);
}

}  // namespace pw
