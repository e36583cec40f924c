#pragma once

#include <deque>

#include "core/mono_singleton.h"
#include "devtools/console/log_collector.h"
#include "ui/forms/bindings.h"

namespace pw {

class ScrollView;

/// The in-game console: collects the log from its creation on, and shows it in a window over everything.
class DeviceConsole final : public WithBindings<CMonoSingleton<DeviceConsole>> {
public:
    bool IsVisible() const { return window_ && window_->Active(); }
    void PopUp();
    void Hide();

    void Describe(Fields& fields) override;

private:
    void Init() override;
    void OnFrame() override;
    void AddRow(const LogCollector::Line& line);
    void Clear();

    Ref<Node> window_;
    Ref<ScrollView> view_;
    Ref<Node> row_;  // the model of the rows
    std::deque<Ref<Node>> rows_;
    int64_t lastShown_ = 0;
};

}  // namespace pw
