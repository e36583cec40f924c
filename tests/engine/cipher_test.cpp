/*
 * Holds the ciphers, the digest and the text encodings to published vectors and checks that
 * malformed input is refused. The ciphers report failure by throwing CipherError, while the
 * decoders return an empty result, so the two are tested in different ways. Keys and ciphertexts
 * are written in hex and turned into raw bytes first.
 */
#include "engine/crypto/cipher.h"

#include <gmock/gmock.h>

#include "engine/crypto/encoding.h"

namespace pw {
namespace {

// A vector that is not valid hex makes value() throw, which fails the test at once.
std::string Bytes(std::string_view hex) { return FromHex(hex).value(); }

TEST(Cipher, DesMatchesFips81) {
    const std::string key = Bytes("0123456789abcdef"), plain = "Now is the time for all ";
    const std::string cipher = Bytes("3fa40e8a984d48156a271787ab8883f9893d51ec4b563b53");
    EXPECT_EQ(DesEncrypt(plain, key, CipherPadding::Zeros), cipher);
    EXPECT_EQ(DesDecrypt(cipher, key, CipherPadding::Zeros), plain);

    // The text is 24 bytes, three whole blocks of 8, so the default padding adds a fourth block of
    // eight bytes worth 8. Decrypting with Zeros leaves them in place, where they can be compared.
    const std::string padded = DesEncrypt(plain, key);
    EXPECT_EQ(DesDecrypt(padded, key, CipherPadding::Zeros), plain + std::string(8, '\x08'));
    EXPECT_EQ(DesDecrypt(padded, key), plain);

    // This ciphertext carries no padding: its last byte decrypts to a space, 32, which cannot be a
    // padding length in blocks of 8.
    EXPECT_THROW(DesDecrypt(cipher, key), CipherError);
    EXPECT_THROW(DesDecrypt(padded.substr(1), key), CipherError);
    EXPECT_THROW(DesDecrypt("", key), CipherError);
    EXPECT_THROW(DesEncrypt(plain, "short"), CipherError);
}

TEST(Cipher, AesMatchesNist80038A) {
    const std::string key = Bytes("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
    const std::string iv = Bytes("000102030405060708090a0b0c0d0e0f");
    const std::string plain = Bytes("6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51");
    const std::string cipher = Bytes("f58c4c04d6e5f1ba779eabfb5f7bfbd69cfc4e967edb808d679f777bc6702c7d");
    constexpr auto kZeros = CipherPadding::Zeros;
    EXPECT_EQ(AesEncrypt(plain, key, iv, kZeros), cipher);
    EXPECT_EQ(AesDecrypt(cipher, key, iv, kZeros), plain);
    // Zeros fills 3 bytes up to a block of 16, and decryption does not take the 13 zeros off
    // again.
    EXPECT_EQ(AesDecrypt(AesEncrypt("abc", key, iv, kZeros), key, iv, kZeros), "abc" + std::string(13, '\0'));
    EXPECT_THROW(AesEncrypt(plain, key, "short", kZeros), CipherError);
}

TEST(Cipher, Md5MatchesRfc1321) {
    EXPECT_EQ(ToHex(Md5("")), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(ToHex(Md5("message digest")), "f96b697d7cb7938d525a2f31aaf161d0");
}

TEST(Encoding, MatchesRfc4648AndRefusesTheRest) {
    const struct {
        std::string bytes, text;
    } cases[] = {{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}, {"\xfb\xff", "+/8="}};
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(ToBase64(bytes), text);
        EXPECT_EQ(FromBase64(text), bytes);
    }
    EXPECT_EQ(FromBase64("Zm9v\r\nYmFy\n"), "foobar");
    // In turn: padding left out, the URL-safe alphabet, too much padding, a letter after the
    // padding, and two encoded texts joined.
    for (const char* text : {"Zg", "-_8=", "Z===", "Zg=a", "Zg==Zg=="})
        EXPECT_FALSE(FromBase64(text)) << text;
    for (const char* text : {"a", "0g", "-1"}) EXPECT_FALSE(FromHex(text)) << text;
    EXPECT_EQ(UrlEscaped("a b&c=é~"), "a%20b%26c%3D%C3%A9~");
}

}  // namespace
}  // namespace pw
