#include "cashout/common/screen_moves.h"

#include <algorithm>

#include "engine/text/unicode.h"
#include "engine/ui/image.h"
#include "ui/common/toasts.h"

namespace pw {

void ShowToast(CashOutText text) { ToastManager::Instance().ShowToast(TextOf(text)); }

std::string Shortened(std::string_view text, size_t characters) {
    std::u32string line = Unicode::ToUtf32(text);
    if (line.size() > characters) line.replace(characters - 1, line.npos, U"…");
    std::replace_if(line.begin(), line.end(), Unicode::IsControl, U' ');
    return Unicode::ToUtf8(line);
}

std::string MoneyText(std::string_view currency, std::string_view amount) {
    constexpr size_t kLongestCurrency = 5, kLongestAmount = 14;
    return Shortened(currency, kLongestCurrency) + " " + Shortened(amount, kLongestAmount);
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
    copy->SetActive(true);
    return copy;
}

}  // namespace pw
