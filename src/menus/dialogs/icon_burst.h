#pragma once

#include <string_view>

#include "engine/scene/node.h"

namespace pw {

/// A burst of icons that pop up round a point and fly, one after the other, into a bar.
class AddStrengthAnim {
public:
    static constexpr std::string_view kRootPath = "Resident/AddStrenthAnimRoot";

    /// `spwangoAndendGo` is both the icon that is copied and the place that the copies fly to. They start
    /// under the template `path`, created at `rootSpwanPoin`. `callbacke` runs when the last one lands.
    static void ShowAnim(int AddNumber, Ref<Node> rootSpwanPoin, Ref<Node> spwangoAndendGo,
                         const Action& callbacke, std::string_view path = kRootPath);
};

}  // namespace pw
