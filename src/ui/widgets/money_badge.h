#pragma once

#include "engine/scene/components/component.h"

namespace pw {

/// Fits the background of a money badge to the width of its child "Text".
class LocalMneyautoRect final : public Component {
public:
    /// Fits on every frame of the next half second, while the label's layout settles. A second call
    /// within that time does not lengthen it.
    void AutoRect();

private:
    void OnCreate() override;
    void OnFrame() override;
    void AutoRectt();
    void CleanRepeating() { autoRect = false; }

    static constexpr float juli = 24;  // the margin beside the text
    Ref<Node> myTextRect;
    bool autoRect = false;
};

}  // namespace pw
