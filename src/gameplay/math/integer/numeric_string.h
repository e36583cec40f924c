#pragma once

#include <memory>
#include <string>

/// Decimal texts of numbers; those of small ones are made once and shared.
namespace pw::GameLogic::SimpleNumericString {

std::shared_ptr<const std::string> GetNumeric(int InValue);

}  // namespace pw::GameLogic::SimpleNumericString
