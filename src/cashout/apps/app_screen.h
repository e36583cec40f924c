/*
 * Drives a form that takes its apps from the cache or the server and makes a row of each.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "state/cashout/records.h"
#include "ui/forms/base_form.h"

namespace pw {

class ScrollView;

/// The list of the apps that the server recommends.
class AppRecommendFormCtrl final : public BaseUIForm {
public:
    void OnOpen() override;
    void Describe(Fields& fields) override;

private:
    using Apps = std::vector<AppRecommendItemDTO>;

    void Show();
    void OnList(const std::optional<Apps>& apps);
    void BuildRows(const Apps& apps);

    Ref<Node> closeBtn, helpBtn;
    Ref<ScrollView> scrollRect;
    // Set through Describe. The template must carry an AppRecommendItemCtrl, on which BuildRows
    // calls Init.
    std::string rowTemplate_;
};

}  // namespace pw
