#pragma once

#include <optional>

#include "engine/net/http.h"
#include "state/cashout/records.h"
#include "ui/forms/bindings.h"

namespace pw {

class Image;
class Label;

/// One recommended app: its icon, name and description, and the button that opens its link.
class AppRecommendItemCtrl final : public Widget {
public:
    void Init(const AppRecommendItemDTO& app);
    void Describe(Fields& fields) override;

private:
    void OnDestroy() override;
    Routine DownloadIcon();
    void Play();

    Ref<Node> redDot;
    Ref<Image> appIconImg;
    Ref<Label> appNameText, appDescText;
    Ref<Node> playBtn;
    AppRecommendItemDTO appRecommendItem;
    std::optional<HttpCall> download_;
};

}  // namespace pw
