#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "assets/texts/text_format.h"
#include "core/singleton.h"
#include "core/utility/collections/dictionary_view.h"

namespace pw {

/// Texts by the hash of their key. The game loads none into it, so a key stands for itself; what the
/// player reads comes from ResManager.
class CTextManager final : public CSingleton<CTextManager> {
public:
    static constexpr std::string_view c_localTextPath = "Text/LocalText";

    bool IsTextLoaded() const { return m_textMap.has_value(); }

    std::string GetText(std::string_view key) const;

    template <class First, class... Rest>
    std::string GetText(std::string_view key, const First& first, const Rest&... rest) const {
        return FormatText(GetText(key), first, rest...);
    }

    template <class... Keys>
    std::string GetCombineText(const Keys&... keys) const {
        return (GetText(keys) + ...);
    }

    const std::string& LanguageType() const { return mLanguageType; }
    void SetLanguageType(std::string code) { mLanguageType = std::move(code); }
    void LoadTextDefault() { mLanguageType = "en_us"; }
    void SetLanguageCallBackHandler(std::string_view /*vStr*/) {}

    std::optional<DictionaryView<int, std::string>> m_textMap;

private:
    std::string mLanguageType;
};

}  // namespace pw
