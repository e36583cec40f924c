#pragma once

#include <string>

#include "engine/scene/components/component.h"

namespace pw {
namespace CashOutLanguageMgr {

/// The cash-out text in the player's language, or else in English. An unknown id is a fault and gives "".
std::string GetCashOutLocalizationStringById(int id);

}  // namespace CashOutLanguageMgr

/// Puts a cash-out text into the label on its node.
class CashOutLocalizationTextById final : public Component {
public:
    void Describe(Fields& fields) override;

    int ID = 0;

private:
    void OnStart() override;
};

}  // namespace pw
