/*
 * Opens a page and, once it closes, destroys its node and reports the outcome.
 */
#include "standin/sdk/pages/page.h"

#include "engine/platform/input.h"

namespace pw::standin {

void Page::Open(const std::vector<std::string>& texts, std::function<void(bool)> closed) {
    closed_ = std::move(closed);
    OnOpen(texts);
}

void Page::Close(bool completed) {
    GetNode().Destroy();
    // The callback is taken out before it is called, so a second Close reports nothing.
    if (const auto closed = std::exchange(closed_, nullptr)) closed(completed);
}

void Page::OnFrame() {
    if (Input::KeyWentDown(Key::Back)) OnBack();
}

}  // namespace pw::standin
