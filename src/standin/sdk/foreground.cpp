/*
 * Puts pages and notices in front of the game, and reports the back key and pauses to its
 * listeners. Show and PassThrough each pair a TakeFocus with a ReturnFocus, and holdingFocus_
 * counts those still open, so the game gets its focus back only when the last one ends.
 */
#include "standin/sdk/foreground.h"

#include "engine/base/lifetime/per_run.h"
#include "engine/bridge/java.h"
#include "engine/content/templates.h"
#include "engine/platform/input.h"
#include "standin/sdk/pages/page.h"

namespace pw::standin {
namespace {

constexpr int kBackKeyCode = 4;
constexpr float kNoticeSeconds = 2;

// Time for an outcome to cross the Java thread and the game's queue.
constexpr float kOutcomeSeconds = 0.05f;

}  // namespace

Foreground& Foreground::Get() {
    Ref<Foreground>& foreground = PerRun<Ref<Foreground>>();
    if (!foreground) {
        const Ref<Node> node = Node::Create("Standin");
        node->KeepAcrossScenes();
        foreground = node->Add<Foreground>();
    }
    return *foreground;
}

void Foreground::Show(std::string_view page, Outcome outcome, const std::vector<std::string>& texts) {
    const Ref<Node> node = page_ ? nullptr : Templates::Instantiate(page, &GetNode());
    // A page already up or a template that yields no node reports false, before any focus is
    // taken.
    if (!node) return outcome(false);

    page_ = node;
    TakeFocus();
    node->Get<Page>()->Open(texts, [this, outcome = std::move(outcome)](bool completed) {
        // Cleared first, so that the outcome can show another page at once. The count then goes
        // from 1 to 2 and back to 1, and the focus stays away.
        page_ = nullptr;
        outcome(completed);
        StartRoutine(ReturnFocus());
    });
}

void Foreground::PassThrough(const std::function<void()>& closed) {
    TakeFocus();
    closed();
    StartRoutine(ReturnFocus());
}

void Foreground::Announce(std::string_view notice) {
    if (notice_) notice_->Destroy();
    notice_ = Templates::Instantiate(notice, &GetNode());
    StartRoutine(RemoveSoon(notice_));
}

void Foreground::OnFrame() {
    if (!Input::KeyWentDown(Key::Back)) return;
    for (const auto& listener : keyListeners_) Java::CallBack(listener, "Invoke", {kBackKeyCode});
}

void Foreground::OnPause(bool paused) {
    for (const auto& listener : pauseListeners_) Java::CallBack(listener, "Invoke", {paused});
}

void Foreground::TakeFocus() {
    if (holdingFocus_++ == 0) Input::PostFocus(false);
}

Routine Foreground::ReturnFocus() {
    co_await NextFrame();
    co_await RealSeconds(kOutcomeSeconds);
    if (--holdingFocus_ == 0) Input::PostFocus(true);
}

Routine Foreground::RemoveSoon(Ref<Node> notice) {
    co_await RealSeconds(kNoticeSeconds);
    // Empty if a newer notice has already replaced this one.
    if (notice) notice->Destroy();
}

}  // namespace pw::standin
