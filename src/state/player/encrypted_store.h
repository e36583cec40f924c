#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace pw {

/// Keeps texts in the preferences where they cannot be edited by hand: the key is replaced by its MD5
/// digest, the value by its AES-256-CBC cipher text in Base64. An entry that does not decrypt is absent.
class PlayerPrefsMgr {
public:
    /// Throws SettingError for a key or vector of the wrong length.
    PlayerPrefsMgr() { InitCrypto(); }
    static PlayerPrefsMgr& Instance();
    void Init() { InitCrypto(); }

    void SetString(std::string_view key, std::string_view value);

    /// The answer is cached, a fallback too: an absent key keeps the fallback of its first reader.
    std::string GetString(std::string_view key, std::string_view fallback = {});

    // Numbers are kept as text; a text that is no number reads as 0.
    void SetInt(std::string_view key, int value);
    void SetLong(std::string_view key, int64_t value);
    void SetFloat(std::string_view key, float value);
    int GetInt(std::string_view key, int fallback = 0);
    int64_t GetLong(std::string_view key, int64_t fallback = 0);
    float GetFloat(std::string_view key, float fallback = 0);

    /// Asks the preferences, not the cache.
    bool HasKey(std::string_view key) const;

    /// Deletes all preferences, the plain ones too. The cache stays.
    void CleanRecord();
    void SaveRecord();

private:
    void InitCrypto();
    std::optional<std::string> Read(std::string_view key) const;

    template <class Number>
    Number GetNumber(std::string_view key, Number fallback);

    std::string m_Bytes;  // the key
    std::string m_RgbIV;
    std::map<std::string, std::string, std::less<>> prefDict;
};

}  // namespace pw
