#pragma once

#include <string_view>

#include "ui/forms/base_form.h"

namespace pw {

/// Base of a form that only shows something, and has one button that closes it.
class TipForm : public BaseUIForm {
public:
    void OnOpen() override {
        BaseUIForm::OnOpen();
        BindClick(buttonPath_, &BaseUIForm::CloseSelf);
    }

protected:
    explicit TipForm(std::string_view buttonPath) : buttonPath_(buttonPath) {}

private:
    std::string_view buttonPath_;
};

}  // namespace pw
