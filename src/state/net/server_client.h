#pragma once

#include <string>
#include <string_view>

#include "state/net/http_helper.h"

namespace pw {

/// The base addresses that the settings give this run.
std::string CashOutServerUrl();
std::string RewardServerUrl();

/// Sends one operation to either server, with the enciphered device record in its query. A request that
/// was not answered is logged under `errorLabel`; the handler, if there is one, gets the raw reply or the
/// outcome either way.
void PostToServer(const std::string& url, std::string body, std::string_view errorLabel,
                  ReplyHandler handler);
void PostToServer(const std::string& url, std::string body, std::string_view errorLabel,
                  OutcomeHandler handler);

}  // namespace pw
