#pragma once

#include <string_view>

#include "core/pools/pool_item.h"
#include "ui/forms/form_component.h"

namespace pw {

class Button;
class CAsset;

/// The test form: a button for each entry of its table of test actions.
class UITest final : public CUIComponent {
public:
    void Describe(Fields& fields) override;

private:
    /// A test action and the caption of its button.
    struct TestAttribute {
        std::string_view name;
        void (UITest::*method)();
    };
    static const TestAttribute kTests[];

    void OnCreate() override;
    void OnDestroy() override;
    void AddButton(const TestAttribute& test);
    void CloseOwnForm();

    void ShowWindowConsole();
    void AbResCheck();
    void GoogleSDK();
    void OnSdkFormLoaded(CAsset* asset);

    Ref<Button> btnClose;
    Ref<Button> model_;  // of the buttons
    PoolItemHandle<CAsset> sdkForm_;
};

}  // namespace pw
