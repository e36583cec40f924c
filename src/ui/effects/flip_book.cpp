#include "ui/effects/flip_book.h"

#include "engine/base/time.h"
#include "engine/scene/components/fields.h"
#include "engine/ui/pictures/image.h"

namespace pw {

PW_COMPONENT(UIBookTween);

void UIBookTween::Play() {
    if (!std::exchange(isPlaying, true)) m_weenIdx = 0;
}

void UIBookTween::OnCreate() {
    if (!uiImg) uiImg = Child<Image>(".");
    if (playOnAwake) Play();
}

void UIBookTween::OnFrame() {
    if (!isPlaying || m_nextTweenTime >= Time::Now()) return;
    m_nextTweenTime = Time::Now() + tweenInterval;
    if (uiImg && m_weenIdx < frames.size()) uiImg->SetSprite(frames[m_weenIdx]);
    if (++m_weenIdx < frames.size()) return;
    m_weenIdx = 0;
    isPlaying = isLoop;
    if (isLoop) m_nextTweenTime = Time::Now() + tweenCD;
}

void UIBookTween::Describe(Fields& fields) {
    fields("uiImg", uiImg);
    fields("frames", frames);
    fields("tweenInterval", tweenInterval);
    fields("tweenCD", tweenCD);
    fields("isLoop", isLoop);
    fields("playOnAwake", playOnAwake);
}

}  // namespace pw
