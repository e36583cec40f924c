/*
 * Checks the two ciphers of the game against the openssl command, each in both directions: what
 * the game encrypts openssl must decrypt, and the reverse. Agreement with a second implementation
 * catches a mistake that encrypting and decrypting with the same code would hide. The remaining
 * tests cover refused input and the cache that the encrypted store keeps in front of the
 * preferences.
 */
#include <fmt/format.h>

#include <fstream>
#include <iterator>

#include "engine/crypto/cipher.h"
#include "engine/crypto/encoding.h"
#include "engine/storage/preferences.h"
#include "state/net/text_cipher.h"
#include "state/player/encrypted_store.h"
#include "state/service_settings.h"
#include "support/engine_test.h"

namespace pw {
namespace {

// The lengths lie around the block sizes of 8 and 16 bytes: below a block, exactly on one, one
// byte over, and many blocks. One sample holds characters of several bytes.
const std::string kSamples[] = {"a", "exactly 16 bytes", "seventeen bytes..", R"({"名":"Zoë 🚗"})",
                                std::string(300, 'x') + "The quick brown fox jumps over the lazy dog"};

class Ciphers : public EngineTest {
protected:
    /// What the openssl command makes of the input.
    std::string Openssl(std::string_view arguments, std::string_view input) {
        const std::string in = folder.Path() / "in", out = folder.Path() / "out";
        // The input goes through a file, so the shell never interprets it. The temporary stream
        // closes at the end of the statement, which writes everything out before openssl reads it.
        std::ofstream(in, std::ios::binary) << input;
        EXPECT_EQ(std::system(fmt::format("openssl {} < '{}' > '{}'", arguments, in, out).c_str()), 0);
        std::ifstream result(out, std::ios::binary);
        return {std::istreambuf_iterator<char>(result), {}};
    }
};

TEST_F(Ciphers, TheServerCipherAgreesWithOpensslBothWays) {
    // DES sits in the legacy provider of OpenSSL 3, and naming one provider stops the default from
    // loading by itself, so both are named. The options -a -A mean Base64 on a single line.
    const std::string des = "enc -des-ecb -provider legacy -provider default -a -A -K " + ToHex("sometext");
    std::string allSent;
    for (const std::string& plain : kSamples) {
        std::string sent = EDS::EDS_Encryption(plain, "sometext");
        allSent += sent;
        // The game sends '-' and '_' where standard Base64 has '+' and '/', so they are turned
        // back for openssl. Decryption below takes the standard letters as they are.
        std::ranges::replace(sent, '-', '+');
        std::ranges::replace(sent, '_', '/');
        EXPECT_EQ(Openssl(des + " -d", sent), plain);
        EXPECT_EQ(EDS::EDS_Decrypt(Openssl(des, plain), "sometext"), plain);
    }
    EXPECT_EQ(allSent.find_first_of("+/"), std::string::npos);
    // Shows that the samples produce both replaced letters; otherwise the check before it would
    // prove nothing.
    EXPECT_THAT(allSent, testing::AllOf(testing::HasSubstr("-"), testing::HasSubstr("_")));
}

TEST_F(Ciphers, TheServerCipherRefusesWhatNoServerSends) {
    // The text fills one DES block exactly, so zero padding adds nothing and its last byte, '.',
    // is no valid padding length. "AAAA" decodes to three bytes, which is no whole block.
    const std::string unpadded = ToBase64(DesEncrypt("8 bytes.", "sometext", CipherPadding::Zeros));
    for (const std::string& text : {std::string("AAAA-AAA_AA="), std::string("AAAA"), unpadded})
        EXPECT_THROW(EDS::EDS_Decrypt(text, "sometext"), CipherError) << text;
}

TEST_F(Ciphers, TheEncryptedStoreAgreesWithOpensslBothWays) {
    // The store pads with zeros, which openssl does not offer here, hence -nopad and padding by
    // hand.
    const std::string aes = fmt::format("enc -aes-256-cbc -nopad -a -A -K {} -iv {}", ToHex(kStoreKey.Get()),
                                        ToHex(*FromBase64(kStoreIv.Get())));
    const auto digest = [&](const std::string& key) { return Openssl("md5 -r", key).substr(0, 32); };

    for (const std::string& plain : kSamples) {
        // 17 bytes get 15 zeros; 16 bytes get none, thanks to the outer remainder.
        const std::string padded = plain + std::string((16 - plain.size() % 16) % 16, '\0');
        PlayerPrefsMgr::Instance().SetString("ours " + plain, plain);
        EXPECT_EQ(Openssl(aes + " -d", Preferences::GetString(digest("ours " + plain))), padded);

        // Written past the store and under a key it has not seen, so the read below has to decrypt
        // and not answer from its cache.
        Preferences::SetString(digest("theirs " + plain), Openssl(aes, padded));
        EXPECT_EQ(PlayerPrefsMgr::Instance().GetString("theirs " + plain), plain);
    }
}

TEST_F(Ciphers, AnEntryThatDoesNotDecryptIsAbsent) {
    const std::string otherKey =
        AesEncrypt(kSamples[4], std::string(32, 'k'), std::string(16, 'v'), CipherPadding::Zeros);
    // Bad Base64, a length that is no whole block, whole blocks under another key, and a number
    // where text belongs.
    for (const Preference& entry : std::vector<Preference>{"not Base64!", "AAAA", ToBase64(otherKey), 7}) {
        Preferences::Set(ToHex(Md5("key")), entry);
        // A new store each round, since one that had read the key before could answer from its
        // cache.
        EXPECT_EQ(PlayerPrefsMgr().GetString("key", "fallback"), "fallback");
    }
}

TEST_F(Ciphers, TheStoreCachesFallbacksAndKeepsNumbersAsText) {
    PlayerPrefsMgr& store = PlayerPrefsMgr::Instance();
    EXPECT_EQ(store.GetString("absent", "A"), "A");
    // The first fallback is cached and wins over the second, yet the key does not count as
    // present.
    EXPECT_EQ(store.GetString("absent", "B"), "A");
    EXPECT_FALSE(store.HasKey("absent"));

    store.SetString("empty", "");
    store.SetString("word", "abc");
    store.SetLong("long", 1'800'000'000'000);
    store.SetFloat("float", 0.1f);
    PlayerPrefsMgr uncached;
    EXPECT_EQ(uncached.GetString("empty", "fallback"), "");
    // Text that is no number reads as 0; the fallback serves only for an absent key.
    EXPECT_EQ(uncached.GetInt("word", 5), 0);
    EXPECT_EQ(uncached.GetInt("absent", 5), 5);
    EXPECT_EQ(uncached.GetLong("long"), 1'800'000'000'000);
    EXPECT_EQ(uncached.GetFloat("float"), 0.1f);

    store.CleanRecord();
    // Cleaning makes HasKey forget the word, but its entry stays in the preferences and can still
    // be read.
    EXPECT_FALSE(store.HasKey("word"));
    EXPECT_EQ(store.GetString("word"), "abc");
}

}  // namespace
}  // namespace pw
