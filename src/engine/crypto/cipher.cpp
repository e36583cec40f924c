/*
 * Enciphers, deciphers, digests and draws random bytes through OpenSSL's EVP and RAND functions.
 * The DES and AES functions choose a cipher and a key, then share Run, which checks lengths, pads
 * and does the work in one pass. Failures go through Require, which throws CipherError.
 */
#include "engine/crypto/cipher.h"

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>

namespace pw {
namespace {

// The values are passed straight to EVP_CipherInit_ex, where 0 deciphers and 1 enciphers, so their
// order matters.
enum Direction { kDecrypt, kEncrypt };

const unsigned char* In(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}
unsigned char* Out(std::string& bytes) { return reinterpret_cast<unsigned char*>(bytes.data()); }

void Require(bool condition, const char* otherwise) {
    if (condition) return;
    // OpenSSL queues errors per thread; one left behind could be taken for the failure of a later
    // call.
    ERR_clear_error();
    throw CipherError(otherwise);
}

std::string Run(const EVP_CIPHER* cipher, Direction direction, std::string input, std::string_view key,
                std::string_view iv, CipherPadding padding) {
    Require(std::ssize(key) == EVP_CIPHER_get_key_length(cipher), "the cipher key has the wrong length");
    Require(std::ssize(iv) == EVP_CIPHER_get_iv_length(cipher),
            "the initialisation vector has the wrong length");

    const size_t block = EVP_CIPHER_get_block_size(cipher);
    // Rounds up to whole blocks: with blocks of 16, 20 bytes become 32, while 16 stay 16 and none
    // stay none. The input is Run's own copy, so it can grow.
    if (direction == kEncrypt && padding == CipherPadding::Zeros)
        input.resize((input.size() + block - 1) / block * block);

    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    Require(context && EVP_CipherInit_ex(context.get(), cipher, nullptr, In(key), In(iv), direction),
            "the cipher is not available");
    // With padding off, the final step fails unless the data fills whole blocks.
    EVP_CIPHER_CTX_set_padding(context.get(), padding == CipherPadding::Pkcs7);

    // PKCS #7 adds up to a full block, so 16 bytes may become 32. The two lengths written cut the
    // output to its true size afterwards.
    std::string output(input.size() + block, '\0');
    int length = 0, last = 0;
    Require(
        EVP_CipherUpdate(context.get(), Out(output), &length, In(input), static_cast<int>(input.size())) &&
            EVP_CipherFinal_ex(context.get(), Out(output) + length, &last),
        "the cipher text is cut short or badly padded");
    output.resize(length + last);
    return output;
}

/// Two-key triple DES with both keys equal is single DES, and needs no legacy provider.
std::string Des(Direction direction, std::string_view input, std::string_view key, CipherPadding padding) {
    // The doubled key must have the 16 bytes that Run asks for, which holds just for a key of 8.
    // ECB takes no initialisation vector, so the empty one passes its check.
    return Run(EVP_des_ede_ecb(), direction, std::string(input), std::string(key).append(key), {}, padding);
}

const EVP_CIPHER* AesFor(std::string_view key) {
    // Any other length falls to AES-256, where Run refuses it unless it is 32.
    return key.size() == 16 ? EVP_aes_128_cbc() : key.size() == 24 ? EVP_aes_192_cbc() : EVP_aes_256_cbc();
}

}  // namespace

std::string DesEncrypt(std::string_view plain, std::string_view key, CipherPadding padding) {
    return Des(kEncrypt, plain, key, padding);
}

std::string DesDecrypt(std::string_view cipher, std::string_view key, CipherPadding padding) {
    return Des(kDecrypt, cipher, key, padding);
}

std::string AesEncrypt(std::string_view plain, std::string_view key, std::string_view iv,
                       CipherPadding padding) {
    return Run(AesFor(key), kEncrypt, std::string(plain), key, iv, padding);
}

std::string AesDecrypt(std::string_view cipher, std::string_view key, std::string_view iv,
                       CipherPadding padding) {
    return Run(AesFor(key), kDecrypt, std::string(cipher), key, iv, padding);
}

std::string Md5(std::string_view bytes) {
    std::string digest(16, '\0');
    Require(EVP_Digest(bytes.data(), bytes.size(), Out(digest), nullptr, EVP_md5(), nullptr),
            "MD5 is not available");
    return digest;
}

std::string SecureRandomBytes(size_t count) {
    std::string bytes(count, '\0');
    // RAND_bytes can also return -1, which would pass as true without the comparison.
    Require(RAND_bytes(Out(bytes), static_cast<int>(count)) == 1, "the system gives no random bytes");
    return bytes;
}

}  // namespace pw
