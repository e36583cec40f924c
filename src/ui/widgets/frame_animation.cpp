#include "ui/widgets/frame_animation.h"

#include "engine/base/time.h"
#include "engine/scene/components/fields.h"
#include "engine/ui/pictures/image.h"

namespace pw {

PW_COMPONENT(UIGif);

Ref<Image> UIGif::tweenImg() {
    if (!uiImg) uiImg = Child<Image>(".");
    return uiImg;
}

void UIGif::OnFrame() {
    if (m_nextTweenTime >= Time::Now()) return;
    m_nextTweenTime = Time::Now() + tweenInterval;
    PlayTween();
}

void UIGif::PlayTween() {
    if (m_weenIdx < frames.size()) {
        if (const Ref<Image> image = tweenImg()) image->SetSprite(frames[m_weenIdx]);
        ++m_weenIdx;
    } else if (isLoop) {
        m_nextTweenTime = Time::Now() + tweenCD;
        m_weenIdx = 0;
    }
}

void UIGif::Describe(Fields& fields) {
    fields("image", uiImg);
    fields("frames", frames);
    fields("interval", tweenInterval);
    fields("pause", tweenCD);
    fields("loop", isLoop);
}

}  // namespace pw
