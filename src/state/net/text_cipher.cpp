#include "state/net/text_cipher.h"

#include <algorithm>

#include "engine/crypto/cipher.h"
#include "engine/crypto/encoding.h"

namespace pw {

std::string EDS::EDS_Encryption(std::string_view SourceText, std::string_view key) {
    std::string text = ToBase64(DesEncrypt(SourceText, key));
    std::ranges::replace(text, '+', '-');
    std::ranges::replace(text, '/', '_');
    return text;
}

std::string EDS::EDS_Decrypt(std::string_view DecryptString, std::string_view sKey) {
    const auto cipher = FromBase64(DecryptString);
    if (!cipher) throw CipherError("the text is not Base64");
    return DesDecrypt(*cipher, sKey);
}

}  // namespace pw
