/*
 * Wraps the small drawing steps shared by the withdrawal screens: toasts, money strings, sprites,
 * heights and copies of pattern nodes.
 */
#include "cashout/common/screen_moves.h"

#include <fmt/format.h>

#include "engine/ui/pictures/image.h"
#include "ui/common/toasts.h"

namespace pw {

void ShowToast(CashOutText text) { ToastManager::Instance().ShowToast(TextOf(text)); }

// The currency comes first with one space, so "$" and "5.00" give "$ 5.00".
std::string MoneyText(std::string_view currency, std::string_view amount) {
    return fmt::format("{0} {1}", currency, amount);
}

void ShowBadge(Image& image, PayType method) {
    image.SetSprite(Sprite::Load("Sprite/PayType/" + EnumName(method)));
    image.SetNativeSize();
}

void ShowWithdrawSprite(Image& image, std::string_view name) {
    image.SetSprite(Sprite::Load(fmt::format("Atlas/Withdraw/{}", name)));
}

void SetHeight(Node& node, float height) { node.Rect().SetSize({node.Rect().Size().x, height}); }

Ref<Node> AddCopy(const Node& pattern, Ref<Node> parent) {
    const Ref<Node> copy = pattern.Clone(parent);
    // The pattern is kept hidden, so its copy needs switching on.
    copy->SetActive(true);
    return copy;
}

}  // namespace pw
