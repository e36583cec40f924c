/*
 * Resizes a backdrop image from its sprite's size and the screen's shape.
 */
#include "ui/widgets/backdrop_adapter.h"

#include "engine/platform/display/screen.h"
#include "engine/ui/pictures/image.h"

namespace pw {

PW_COMPONENT(SceneBGAdapter);

void SceneBGAdapter::ChangeBGSize(Ref<Image> bg) {
    if (!bg || !bg->GetSprite() || Screen::Width() <= 0) return;
    // The design's height at this screen's width: 1080 by 2400 gives about 1921, hence a scale
    // near 1.25.
    const float designHeight = Screen::Width() / width * height;
    RectTransform& rect = bg->GetNode().Rect();
    // With anchors that coincide, the size delta is the whole size.
    rect.SetAnchors(rect.AnchorMin(), rect.AnchorMin());
    rect.SetSizeDelta(bg->GetSprite().Size() * (Screen::Height() / designHeight));
}

}  // namespace pw
