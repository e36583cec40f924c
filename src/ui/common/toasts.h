#pragma once

#include <string_view>

#include "ui/forms/base_form.h"

namespace pw {

class CanvasGroup;
class Label;

/// Shows a short text over everything. A new toast cuts the running one short.
class ToastManager final : public Component {
public:
    /// Throws while there is none; the first scene has one.
    static ToastManager& Instance();

    void ShowToast(std::string_view text);
    void ShowToast(int stringId);

    /// Shows the toast object as it is for two seconds.
    Routine ControlActive();

private:
    void OnCreate() override;

    Ref<Node> Toast;
};

/// A toast of the phone prize page: it is shown once and then destroys itself.
class PhoneToast final : public Component {
public:
    void ShowPhoneToast(std::string_view Str);
};

/// A toast as a form that stays open; it ignores a text while it shows another.
class ToastForm final : public BaseUIForm {
public:
    void OnOpen() override;
    void ShowTost(std::string_view Conte);

private:
    Ref<pw::CanvasGroup> CanvasGroup;
    Ref<Label> Content;
    bool IsCanShow = false;  // a toast is running
};

}  // namespace pw
