#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

// Block ciphers and digests over bytes. Safe on any thread.
namespace pw {

/// A key of the wrong length, data that is no whole number of blocks, or bad padding.
struct CipherError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Zero padding adds nothing to a whole number of blocks, and deciphering leaves it in place.
enum class CipherPadding { Pkcs7, Zeros };

/// DES in ECB mode, with a key of 8 bytes.
std::string DesEncrypt(std::string_view plain, std::string_view key, CipherPadding = CipherPadding::Pkcs7);
std::string DesDecrypt(std::string_view cipher, std::string_view key, CipherPadding = CipherPadding::Pkcs7);

/// AES in CBC mode, with a key of 16, 24 or 32 bytes and an initialisation vector of 16.
std::string AesEncrypt(std::string_view plain, std::string_view key, std::string_view iv, CipherPadding);
std::string AesDecrypt(std::string_view cipher, std::string_view key, std::string_view iv, CipherPadding);

/// The 16 bytes of the digest.
std::string Md5(std::string_view bytes);

/// Bytes from the system's generator, whatever the run's seed.
std::string SecureRandomBytes(size_t count);

}  // namespace pw
