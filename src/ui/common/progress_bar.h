#pragma once

#include "engine/scene/components/component.h"

namespace pw {

class Image;

/// Shows a value from 0 to 1 by an image's fill or by its width.
class ProgressBar final : public Component {
public:
    float Value() const { return m_fValue; }
    void SetValue(float value);

    void Describe(Fields& fields) override;

private:
    Ref<Image> ProgressBarImage;
    float m_fValue = 0;
    float HorizontalPadding = 1;
    float VerticalPadding = 1;
    bool FillFlag = false;
};

}  // namespace pw
