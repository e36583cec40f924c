#pragma once

#include <string>

#include "ui/forms/bindings.h"

namespace pw {

/// Shares the game when tapped, and points at itself with its child "ShareFinger" until that was done once.
class ShareButton final : public Widget {
public:
    void ShowHint();
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void Share();

    Ref<Node> shareFinger;
    std::string remark_;  // tells the statistics which screen it is on
};

}  // namespace pw
