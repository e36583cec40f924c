#include "state/player/encrypted_store.h"

#include <fmt/format.h>

#include "engine/base/lifetime/per_run.h"
#include "engine/base/strings.h"
#include "engine/crypto/cipher.h"
#include "engine/crypto/encoding.h"
#include "engine/storage/preferences.h"
#include "engine/text/locale/unicode.h"
#include "state/service_settings.h"

namespace pw {
namespace {

constexpr size_t kKeyBytes = 32;
constexpr size_t kBlockBytes = 16;

std::string DigestOf(std::string_view key) { return ToHex(Md5(key)); }

}  // namespace

PlayerPrefsMgr& PlayerPrefsMgr::Instance() { return PerRun<PlayerPrefsMgr>(); }

void PlayerPrefsMgr::InitCrypto() {
    m_Bytes = kStoreKey.Get();
    m_RgbIV = FromBase64(kStoreIv.Get()).value_or("");
    if (m_Bytes.size() != kKeyBytes) throw SettingError("the store key must be 32 letters and digits");
    if (m_RgbIV.size() != kBlockBytes) throw SettingError("the store's vector must be 16 bytes in Base64");
}

void PlayerPrefsMgr::SetString(std::string_view key, std::string_view value) {
    prefDict[std::string(key)] = value;
    Preferences::SetString(DigestOf(key),
                           ToBase64(AesEncrypt(value, m_Bytes, m_RgbIV, CipherPadding::Zeros)));
}

std::string PlayerPrefsMgr::GetString(std::string_view key, std::string_view fallback) {
    if (const auto cached = prefDict.find(key); cached != prefDict.end()) return cached->second;
    return prefDict[std::string(key)] = Read(key).value_or(std::string(fallback));
}

std::optional<std::string> PlayerPrefsMgr::Read(std::string_view key) const {
    const auto entry = Preferences::Get(DigestOf(key));
    const auto* text = entry ? std::get_if<std::string>(&*entry) : nullptr;
    const auto cipher = text ? FromBase64(*text) : std::nullopt;
    if (!cipher || cipher->size() % kBlockBytes != 0) return std::nullopt;

    std::string plain = AesDecrypt(*cipher, m_Bytes, m_RgbIV, CipherPadding::Zeros);
    plain.erase(plain.find_last_not_of('\0') + 1);
    // Zero padding cannot be wrong, so bytes that are no text are the one sign of another key.
    if (!Unicode::IsValidUtf8(plain)) return std::nullopt;
    return plain;
}

template <class Number>
Number PlayerPrefsMgr::GetNumber(std::string_view key, Number fallback) {
    return ParseNumber<Number>(Trimmed(GetString(key, fmt::to_string(fallback)))).value_or(0);
}

void PlayerPrefsMgr::SetInt(std::string_view key, int value) { SetString(key, fmt::to_string(value)); }
void PlayerPrefsMgr::SetLong(std::string_view key, int64_t value) { SetString(key, fmt::to_string(value)); }
void PlayerPrefsMgr::SetFloat(std::string_view key, float value) { SetString(key, fmt::to_string(value)); }
int PlayerPrefsMgr::GetInt(std::string_view key, int fallback) { return GetNumber(key, fallback); }
int64_t PlayerPrefsMgr::GetLong(std::string_view key, int64_t fallback) { return GetNumber(key, fallback); }
float PlayerPrefsMgr::GetFloat(std::string_view key, float fallback) { return GetNumber(key, fallback); }

bool PlayerPrefsMgr::HasKey(std::string_view key) const { return Read(key).has_value(); }
void PlayerPrefsMgr::CleanRecord() { Preferences::DeleteAll(); }
void PlayerPrefsMgr::SaveRecord() { Preferences::Commit(); }

}  // namespace pw
