#pragma once

#include "ui/forms/bindings.h"

namespace pw {

/// The tile that opens the recommended apps. It appears once the player has made a withdrawal.
class AppRecommendEntranceCtrl final : public Widget {
public:
    void Show();

    /// Shows the dot if the list holds an app that the player has not seen. It never hides it.
    void CheckShowRedDot();

    void Describe(Fields& fields) override;

private:
    void OnStart() override;
    void OpenApps();

    Ref<Node> bg, moreGameText, redDot;
};

}  // namespace pw
