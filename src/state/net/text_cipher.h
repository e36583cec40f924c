#pragma once

#include <string>
#include <string_view>

namespace pw {

/// The servers' text cipher: DES in ECB mode with PKCS#7 padding, as Base64.
struct EDS {
    /// Writes "-" and "_" for "+" and "/", because the result goes into a query.
    static std::string EDS_Encryption(std::string_view SourceText, std::string_view key);

    /// Reads the standard alphabet only, in which replies come. Throws CipherError.
    static std::string EDS_Decrypt(std::string_view DecryptString, std::string_view sKey);
};

}  // namespace pw
