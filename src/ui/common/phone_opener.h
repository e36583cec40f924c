#pragma once

#include <string_view>

#include "engine/scene/node.h"

namespace pw {

/// Opens the phone prize page and its pop-ups outside the form manager: each lies above those opened
/// before it on its layer.
class UIBase {
public:
    static UIBase& Instance();

    /// None for a template that is missing or has no canvas. A close callback stays until the next one.
    Ref<Node> OpenUIFrome(std::string_view Path, Action closeCall = {}, int SetlayOut = 0);
    void CloseUIFrome(Ref<Node> go);
    void ShowToast(std::string_view conten);

private:
    Action CloseFromCall;
    int layOut = 0;  // how many were opened
};

}  // namespace pw
