// What a server answers, down to the records.
#include "engine/crypto/cipher.h"
#include "engine/crypto/encoding.h"
#include "fuzz/conversation.h"
#include "fuzz/target.h"
#include "standin/server/envelope.h"
#include "state/cashout/display/number_format.h"
#include "state/cashout/records.h"
#include "state/net/masking.h"
#include "state/net/reply.h"
#include "state/net/text_cipher.h"
#include "state/rewards/reward_client.h"
#include "state/service_settings.h"

namespace pw::fuzz {
namespace {

// A raw string, so the escapes reach the dictionary as they are written, for the JSON parser to
// resolve.
constexpr std::string_view kJsonWords = R"(null true false [] {} "" \u0000 \ud800 \" e-18 .000)";

std::string Enveloped(std::string_view content) { return standin::Accepted(content, kServerKey.Get()).body; }

Seeds Contents() {
    Seeds seeds;
    const Json contents = Converse(SampleRequests());
    for (const Json& content : contents.Values()) seeds.push_back(content.Dump());
    return seeds;
}

// Besides whole envelopes, these are a refusal, a text that is no JSON, and a date in each of the
// two forms that ReadEnvelope parses.
Seeds Envelopes() {
    Seeds seeds = {standin::Rejected(standin::Code::Failure).body, "error", "Sun, 01 Mar 2026 09:00:00 GMT",
                   "2026-03-01T09:00:00.5+02:00"};
    for (const std::string& content : Contents()) seeds.push_back(Enveloped(content));
    return seeds;
}

void ReadEnvelope(std::string_view input) {
    // The results of these two calls are dropped: they must only cope with any bytes, without an
    // exception.
    ReadReply<Json>("fuzz", input);
    MaskedJson(input);
    // Here the input is the content of a proper envelope, whatever its bytes are. This check must
    // come before the next one, which dereferences the same result.
    Require(SuccessfulContent(Enveloped(input)).has_value(), "an envelope can be opened");
    Require(EDS::EDS_Decrypt(*SuccessfulContent(Enveloped(input)), kServerKey.Get()) == input,
            "deciphering undoes enciphering");
    try {
        // Now the input stands for the enciphered text itself, where a CipherError is a fair
        // answer.
        EDS::EDS_Decrypt(input, kServerKey.Get());
    } catch (const CipherError&) {
    }
    // Compares the bytes and not the texts, as several Base64 texts can stand for the same bytes.
    if (const auto bytes = FromBase64(input))
        Require(FromBase64(ToBase64(*bytes)) == bytes, "Base64 reads back the same");

    // The time of day comes from a header of a reply.
    for (const auto instant : {ParseHttpDate(input), ParseIsoDate(input)})
        if (instant)
            Require(DateTime::Utc(*instant).ToUnixMillis() == *instant, "a date stands for its instant");
    AllowFaults("");
}

// Tries the content as each of the record types in turn, starting from a default record. A type
// that does not fit ends only its own turn.
template <class... Records>
void ReadAs(const Json& content) {
    const auto read = [&]<class Record>(Record record) {
        // Only the first reading is inside the try block: a JsonError while the written record is
        // read back leaves this function and is a finding.
        try {
            ReadJson(content, record);
        } catch (const JsonError&) {
            return;
        }
        // The first writing is compared with the second, not with the content, which may hold
        // members that the record does not know.
        const std::string written = ToJsonText(record);
        Require(ToJsonText(FromJsonText<Record>(written)) == written, "a record reads back the same");
    };
    (read(Records()), ...);
}

void ShowAmounts(const Json& content) {
    using namespace CashOutNumberFormatUtil;
    if (!content.IsObject()) return;
    for (const Json& member : content.Values()) {
        // Parsed from the number's text, so no rounding to a binary fraction comes between. A
        // number that Decimal cannot parse is passed over.
        const auto amount = member.IsNumber() ? Decimal::Parse(member.AsText()) : std::nullopt;
        if (!amount) continue;
        Require(Decimal::Parse(amount->ToString()) == amount, "an amount reads back the same");
        for (const auto format : {FormatBalanceBar, FormatBonusRewardDialog, FormatCashoutBalance,
                                  FormatCashoutItem, FormatCashoutLocalMoney})
            format(*amount);
    }
}

// The input is enciphered here, as no mutation would get through the cipher.
void ReadRecords(std::string_view input) {
    const auto content = ReadReply<Json>("fuzz", Enveloped(input));
    if (!content) return;
    // Checked on the whole content before the records take their parts from it.
    Require(Json::Parse(content->Dump()) == *content, "JSON reads back the same");
    ReadAs<WithdrawUserDTO, WithdrawDetailDTO, WithdrawResultDTO, std::vector<WithdrawRecordDTO>,
           WithdrawRewardDTO, CommonResultDTO, AppRecommendDTO, PollfishListDTO, PollfishRewardDTO,
           PollfishStatusDTO, UserRewardRecordSuccessDTO>(*content);
    ShowAmounts(*content);
    AllowFaults("");
}

const Target kEnvelope({"envelope", ReadEnvelope, Envelopes, kJsonWords});
// The seeds are bare contents, since ReadRecords wraps its input itself; those of the target above
// are wrapped already.
const Target kRecords({"records", ReadRecords, Contents, kJsonWords});

}  // namespace
}  // namespace pw::fuzz
