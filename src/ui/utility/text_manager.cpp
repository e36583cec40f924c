/*
 * Finds a text by its key's Java-style hash; a missing or empty text yields the key itself.
 */
#include "ui/utility/text_manager.h"

#include "core/utility/values/text_helpers.h"

namespace pw {

std::string CTextManager::GetText(std::string_view key) const {
    std::string text;
    if (m_textMap && !key.empty()) m_textMap->TryGetValue(StringExtension::JavaHashCode(key), text);
    return text.empty() ? std::string(key) : text;
}

}  // namespace pw
