#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/bridge/java_value.h"
#include "engine/scene/node.h"

namespace pw::standin {

/// The Java side's place in the scene. What it puts in front of the game takes the focus away, and gives
/// it back after the game has heard the outcome, in the order of a phone.
class Foreground final : public Component {
public:
    using Outcome = std::function<void(bool completed)>;

    static Foreground& Get();

    /// Shows a template with a Page. While another is up, the outcome is false at once.
    void Show(std::string_view page, Outcome outcome, const std::vector<std::string>& texts = {});

    /// As a page that closes in the moment it opens.
    void PassThrough(const std::function<void()>& closed);

    /// Shows a template for a moment, without taking the focus.
    void Announce(std::string_view notice);

    void AddKeyListener(JavaValue::Proxy listener) { keyListeners_.push_back(std::move(listener)); }
    void AddPauseListener(JavaValue::Proxy listener) { pauseListeners_.push_back(std::move(listener)); }

private:
    void OnFrame() override;
    void OnPause(bool paused) override;

    void TakeFocus();
    Routine ReturnFocus();
    static Routine RemoveSoon(Ref<Node> notice);

    Ref<Node> page_, notice_;
    int holdingFocus_ = 0;
    std::vector<JavaValue::Proxy> keyListeners_, pauseListeners_;
};

}  // namespace pw::standin
