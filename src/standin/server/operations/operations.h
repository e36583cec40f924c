#pragma once

#include <string>
#include <string_view>

#include "standin/server/ledger.h"
#include "standin/server/rules.h"

// The operations of docs/server-protocol.md, free of transport and cipher.
namespace pw::standin {

/// The envelope's codes.
enum class Code { Success = 20000, BadRequest = 40000, BadDevice = 40100, NotFound = 40400, Failure = 50000 };

/// Ends an operation with a code other than success; nothing that it changed is kept.
struct Rejection {
    Code code;
};

inline void Require(bool condition, Code otherwise = Code::BadRequest) {
    if (!condition) throw Rejection{otherwise};
}

/// One request by one player.
struct Visit {
    const ServerRules& rules;
    Ledger& ledger;
    Player& player;
    std::string device;
    std::string body;
    std::string serverUrl;
    int64_t now;

    /// The server's day is that of UTC.
    std::string ServerDate() const { return DateTime::Utc(now).Format("yyyy-MM-dd"); }
    std::string PlayerDate() const { return DateTime::InZone(now, player.timeZone).Format("yyyy-MM-dd"); }
};

/// Gives the content: a text is sent as it stands, anything else as JSON.
using Operation = Json (*)(Visit&);

/// Null for a path that names none.
Operation FindOperation(std::string_view path);

/// Moves on what time alone moves: withdrawals get paid, and surveys get through their review.
void CatchUp(Visit& visit);

/// A member of the request that must be a text of reasonable length.
std::string TextMember(const Json& request, std::string_view name, bool mayBeEmpty = false);

Json Message(std::string_view message);

/// Binds invented devices to the account, in place of any others, until it is full.
void CrowdAccount(const ServerRules& rules, Ledger& ledger, const std::string& account);

Json ListTiers(Visit& visit);
Json Withdraw(Visit& visit);
Json ListWithdrawals(Visit& visit);
Json UnbindDevice(Visit& visit);

Json ListSurveys(Visit& visit);
Json FinishSurvey(Visit& visit);
Json ClaimSurveys(Visit& visit);
Json SurveyStatus(Visit& visit);

Json RecordRewards(Visit& visit);

}  // namespace pw::standin
