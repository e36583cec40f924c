#pragma once

#include <fmt/format.h>

#include <string>

#include "engine/data/decimal.h"
#include "state/sdk/base_sdk.h"
#include "state/sdk/sdk_names.h"

namespace pw {
namespace detail {

inline std::string RemarkText(const Decimal& amount) { return amount.ToString(); }

template <class T>
std::string RemarkText(const T& value) {
    return fmt::to_string(value);
}

}  // namespace detail

/// Sends an APIstatEvent or a CashOutStatEvent. Texts, numbers and amounts after it are its first
/// remark, its second remark and its location: `Report(APIstatEvent::pass_level, level)`.
template <NamedEnum Event, class... Remarks>
void Report(Event event, const Remarks&... remarks) {
    RizadUdevEza::DataAPI(EnumName(event), detail::RemarkText(remarks)...);
}

}  // namespace pw
