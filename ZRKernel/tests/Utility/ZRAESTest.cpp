// Scope: the AES block cipher (published vectors, modes, parameters) and the Base64 text
// encryption (stored form, lengths, keys, round trips).
#include "ZRAES.h"

#include "ByteHelpers.h"
#include "CString.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace
{
using zr::test::FromHex;

struct FipsVector
{
    int keyBits;
    int rounds;
    const char* key;
    const char* cipher;
};

// The example vectors of FIPS 197, appendix C.
const FipsVector kFips[] = {
    {128, 10, "000102030405060708090a0b0c0d0e0f", "69c4e0d86a7b0430d8cdb78070b4c55a"},
    {192, 12, "000102030405060708090a0b0c0d0e0f1011121314151617",
     "dda97ca4864cdfe06eaf70a0ec0d7191"},
    {256, 14, "000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f",
     "8ea2b7ca516745bfeafc49904b496089"},
};
const char* const kFipsPlain = "00112233445566778899aabbccddeeff";
} // namespace

TEST(ZRAES, Fips197VectorsEncryptAndDecrypt)
{
    for (const FipsVector& v : kFips)
    {
        SCOPED_TRACE(v.keyBits);
        ZRAES aes;
        ASSERT_TRUE(aes.SetParameters(v.keyBits, 128));
        EXPECT_EQ(4, aes.GetNb());
        EXPECT_EQ(v.keyBits / 32, aes.GetNk());
        EXPECT_EQ(v.rounds, aes.GetNr());
        const std::vector<unsigned char> key = FromHex(v.key);
        const std::vector<unsigned char> plain = FromHex(kFipsPlain);
        std::vector<unsigned char> out(16), back(16);
        aes.StartEncryption(key.data());
        aes.EncryptBlock(plain.data(), out.data());
        EXPECT_EQ(FromHex(v.cipher), out);
        aes.StartDecryption(key.data());
        aes.DecryptBlock(out.data(), back.data());
        EXPECT_EQ(plain, back);
    }
}

TEST(ZRAES, WrongParametersAreRefusedAndLeaveTheSetUpCleared)
{
    ZRAES aes;
    ASSERT_TRUE(aes.SetParameters(128, 128));
    EXPECT_FALSE(aes.SetParameters(100, 128));
    EXPECT_EQ(0, aes.GetNb());
    EXPECT_EQ(0, aes.GetNk());
    EXPECT_EQ(0, aes.GetNr());
    // Rijndael's wider blocks are not offered.
    EXPECT_FALSE(aes.SetParameters(128, 256));
    EXPECT_EQ(0, aes.GetNr());
}

TEST(ZRAES, CbcChainsFromTheSecondBlockOnAndDecryptsBack)
{
    ZRAES aes;
    ASSERT_TRUE(aes.SetParameters(128, 128));
    const std::vector<unsigned char> key = FromHex(kFips[0].key);
    std::vector<unsigned char> plain = FromHex(kFipsPlain);
    plain.insert(plain.end(), plain.begin(), plain.end()); // two equal blocks
    std::vector<unsigned char> ecb(32), cbc(32), back(32);
    aes.StartEncryption(key.data());
    aes.Encrypt(plain.data(), ecb.data(), 2, ZRAES::ECB);
    aes.Encrypt(plain.data(), cbc.data(), 2, ZRAES::CBC);
    EXPECT_EQ(0, std::memcmp(ecb.data(), cbc.data(), 16));
    EXPECT_NE(0, std::memcmp(ecb.data() + 16, cbc.data() + 16, 16));
    EXPECT_EQ(0, std::memcmp(ecb.data(), ecb.data() + 16, 16));

    aes.StartDecryption(key.data());
    aes.Decrypt(cbc.data(), back.data(), 2, ZRAES::CBC);
    EXPECT_EQ(plain, back);
}

TEST(ZRAES, Base64LengthsFollowTheBlankPaddedBlocks)
{
    const CString key = "0123456789abcdef";
    struct
    {
        size_t textLength;
        size_t base64Length;
    } cases[] = {{5, 24}, {16, 24}, {17, 44}, {64, 76 + 2 + 12}};
    for (const auto& c : cases)
    {
        ZRAES aes;
        const CString cipher = aes.EncryptAESBase64(CString('x', int(c.textLength)), key);
        EXPECT_EQ(int(c.base64Length), cipher.GetLength()) << c.textLength;
    }
    ZRAES aes;
    EXPECT_EQ("", aes.EncryptAESBase64("", key));
}

TEST(ZRAES, KeysOfAWrongLengthGiveAnEmptyText)
{
    ZRAES aes;
    EXPECT_EQ("", aes.EncryptAESBase64("hello", "0123456789"));
    EXPECT_EQ(0, aes.GetNk());
    const CString cipher = aes.EncryptAESBase64("hello", "0123456789abcdef");
    ASSERT_FALSE(cipher.IsEmpty());
    // Deciphering never reads past a key that is too short.
    EXPECT_EQ("", aes.DecryptAESBase64(cipher, "0123456789"));
    // A text that decodes to less than one block gives nothing either.
    EXPECT_EQ("", aes.DecryptAESBase64("AAAA", "0123456789abcdef"));
}

// Keys of 24 and 32 characters encipher with AES-192 and AES-256; deciphering must use the
// same key size, or such texts could never be read again.
TEST(ZRAES, TextsRoundTripWithEveryKeyLength)
{
    const CString text = "<request id=\"7\">Küche, Bad &amp; Flur</request>\t \r\n";
    const CString trimmed = "<request id=\"7\">Küche, Bad &amp; Flur</request>";
    for (const char* key :
         {"0123456789abcdef", "0123456789abcdef01234567", "0123456789abcdef0123456789abcdef"})
    {
        SCOPED_TRACE(key);
        ZRAES aes;
        const CString cipher = aes.EncryptAESBase64(text, key);
        ASSERT_FALSE(cipher.IsEmpty());
        EXPECT_EQ(int(std::strlen(key) / 4), aes.GetNk());
        EXPECT_EQ(trimmed, aes.DecryptAESBase64(cipher, key));
    }
}

// The fixtures were made without this code, from the stored form's rules alone:
//   printf '%-64s' 'Grout width 2 mm; tile 30 x 60 cm; laid in a running bond.' |
//     openssl enc -aes-128-cbc -K <hex of "0123456789abcdef"> -iv 0...0 -nopad
// then Base64 in Python's standard library, complete 3-byte groups cut into lines of 76
// characters each followed by CR LF, the final group appended directly. The second is
//   printf '%-16s' Hello | openssl enc -aes-192-cbc -K <hex of the 24-character key> ... | base64
TEST(ZRAES, ForeignFixturesDecipherAndAreReproduced)
{
    const CString text = "Grout width 2 mm; tile 30 x 60 cm; laid in a running bond.";
    const CString fixture = "O11FXkoZgCyUM0xepZ57hGXiK4zeuHDywCbuRcgnFBQ/Onmo5P3DYgdRB0aOyeyC/"
                            "8aMk7wxvQek\r\nQsl34VpVrA==";
    ZRAES aes;
    EXPECT_EQ(text, aes.DecryptAESBase64(fixture, "0123456789abcdef"));
    EXPECT_EQ(fixture, aes.EncryptAESBase64(text, "0123456789abcdef"));

    EXPECT_EQ("Hello",
              aes.DecryptAESBase64("qyfActzc6ytLyInovqh+5Q==", "0123456789abcdef01234567"));
}

TEST(ZRAES, DecipheringSkipsForeignCharactersAndLeavesTheObjectAlone)
{
    ZRAES aes;
    ASSERT_TRUE(aes.SetParameters(256, 128));
    EXPECT_EQ("Hello",
              aes.DecryptAESBase64("qyfA ctzc\n6ytL=yInovqh+5Q", "0123456789abcdef01234567"));
    EXPECT_EQ(8, aes.GetNk());
}
