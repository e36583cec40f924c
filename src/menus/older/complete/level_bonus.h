#pragma once

#include <optional>

#include "engine/scene/lifetime/ref.h"
#include "ui/forms/base_form.h"

namespace pw {

class FloatBalanceBar;
class Image;
class Label;

/// Pays for a passed level and gives the cash paid. Without `inCash`, or with no tier left, the pay is one
/// energy and the result none.
std::optional<float> GrantLevelBonus(bool inCash = true);

/// Base of the level-complete forms on "Older/RisingBonusForm", whose bonus rises into view and counts up.
class RisingBonusForm : public BaseUIForm {
public:
    void OnOpen() override;

protected:
    /// Grants the bonus and shows it; in cash mode, its amount after `cashPrefix`.
    void GrantAndShow(const std::string& cashPrefix);

    Ref<FloatBalanceBar> balance_;
    float needAddMoney = 0;  // the cash paid
    bool rewardStr = false;  // the bonus was energy

private:
    void ShowSprite(std::string_view path);
    void RaiseCash(std::string_view sprite, const std::string& prefix, float seconds);

    Ref<Image> Sprite;
    Ref<Label> AddMoneyText;
};

}  // namespace pw
