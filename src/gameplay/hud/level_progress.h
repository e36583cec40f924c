#pragma once

#include <span>

#include "engine/scene/components/component.h"

namespace pw {

/// How full the progress bar is on mountain `stop` of `mountains`, both counted from 1. The bar is
/// stretched so that the mountains with supply boxes fall on its fixed markers.
float LevelFill(int stop, int mountains, std::span<const int> boxes);

/// Shows the level being played on the kit's `LevelProgress` template.
class LevelProgress final : public Component {
public:
    /// All three of those below.
    void Show();

    void ShowLevelNumbers();
    void ShowMarkers();
    void ShowFill();

    void SetFill(float fill);
};

}  // namespace pw
