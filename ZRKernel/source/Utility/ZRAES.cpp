// The AES block cipher over OpenSSL's implementation, and the Base64 text encryption.
#include "ZRAES.h"

#include "CString.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace
{
const char* const kTablesFailed = "Tables failed to initialize";

// Rijndael's rule Nr = max(Nk, Nb) + 6, by (Nb - 4) / 2 and (Nk - 4) / 2.
const int kRounds[3][3] = {{10, 12, 14}, {12, 12, 14}, {14, 14, 14}};

const char kBase64[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

const EVP_CIPHER* CipherFor(int keyWords, ZRAES::BlockMode mode)
{
    const bool cbc = mode == ZRAES::CBC;
    switch (keyWords)
    {
    case 4:
        return cbc ? EVP_aes_128_cbc() : EVP_aes_128_ecb();
    case 6:
        return cbc ? EVP_aes_192_cbc() : EVP_aes_192_ecb();
    case 8:
        return cbc ? EVP_aes_256_cbc() : EVP_aes_256_ecb();
    default:
        return nullptr;
    }
}

// The cipher comes from OpenSSL, so there are no tables to build; what stands in for that is
// a one-time check that the library actually provides AES (a restricted provider set may not).
bool CipherAvailable()
{
    static const bool available = []
    {
        EVP_CIPHER* cipher = EVP_CIPHER_fetch(nullptr, "AES-128-CBC", nullptr);
        EVP_CIPHER_free(cipher);
        return cipher != nullptr;
    }();
    return available;
}

struct CtxFree
{
    void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};

// Complete 3-byte groups are cut into lines of 76 characters, each complete line followed by
// CR LF; the final incomplete group follows directly.
std::string EncodeBase64(const unsigned char* data, size_t size)
{
    std::string out;
    out.reserve(size / 3 * 4 + size / 57 * 2 + 4);
    size_t line = 0;
    size_t i = 0;
    for (; i + 3 <= size; i += 3)
    {
        const unsigned v = (unsigned(data[i]) << 16) | (unsigned(data[i + 1]) << 8) | data[i + 2];
        out += kBase64[(v >> 18) & 63];
        out += kBase64[(v >> 12) & 63];
        out += kBase64[(v >> 6) & 63];
        out += kBase64[v & 63];
        line += 4;
        if (line == 76)
        {
            out += "\r\n";
            line = 0;
        }
    }
    if (i < size)
    {
        const bool two = i + 1 < size;
        const unsigned v = (unsigned(data[i]) << 16) | (two ? unsigned(data[i + 1]) << 8 : 0u);
        out += kBase64[(v >> 18) & 63];
        out += kBase64[(v >> 12) & 63];
        out += two ? kBase64[(v >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

// Characters outside the alphabet (line breaks, '=', anything else) are skipped; a final group
// of k characters gives 6k/8 bytes.
std::vector<unsigned char> DecodeBase64(const char* text)
{
    signed char value[256];
    std::memset(value, -1, sizeof value);
    for (int i = 0; i < 64; ++i)
        value[static_cast<unsigned char>(kBase64[i])] = static_cast<signed char>(i);

    std::vector<unsigned char> out;
    unsigned bits = 0;
    int count = 0;
    for (; *text != '\0'; ++text)
    {
        const char c = *text;
        const int v = value[static_cast<unsigned char>(c)];
        if (v < 0)
            continue;
        bits = (bits << 6) | unsigned(v);
        if (++count == 4)
        {
            out.push_back(static_cast<unsigned char>(bits >> 16));
            out.push_back(static_cast<unsigned char>(bits >> 8));
            out.push_back(static_cast<unsigned char>(bits));
            bits = 0;
            count = 0;
        }
    }
    if (count >= 2)
    {
        bits <<= 6 * (4 - count);
        out.push_back(static_cast<unsigned char>(bits >> 16));
        if (count == 3)
            out.push_back(static_cast<unsigned char>(bits >> 8));
    }
    return out;
}

bool IsTrailingSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}
} // namespace

ZRAES::ZRAES()
{
    if (!CipherAvailable())
        throw kTablesFailed;
}

ZRAES::~ZRAES()
{
    OPENSSL_cleanse(key, sizeof key);
}

bool ZRAES::SetParameters(int keyBits, int blockBits)
{
    Nb = Nk = Nr = 0;
    keyReady = false;
    if (keyBits != 128 && keyBits != 192 && keyBits != 256)
        return false;
    // Rijndael's 192- and 256-bit blocks are not provided: no caller uses them.
    if (blockBits != 128)
        return false;
    Nk = keyBits / 32;
    Nb = blockBits / 32;
    Nr = kRounds[(Nb - 4) / 2][(Nk - 4) / 2];
    return true;
}

void ZRAES::StartEncryption(const unsigned char* keyBytes)
{
    keyReady = false;
    if (Nk == 0 || keyBytes == nullptr)
        return;
    std::memcpy(key, keyBytes, size_t(4 * Nk));
    keyReady = true;
}

void ZRAES::StartDecryption(const unsigned char* keyBytes)
{
    // OpenSSL derives the inverse key schedule itself when a decryption starts.
    StartEncryption(keyBytes);
}

void ZRAES::EncryptBlock(const unsigned char* input, unsigned char* output)
{
    Run(input, output, 1, ECB, true);
}

void ZRAES::DecryptBlock(const unsigned char* input, unsigned char* output)
{
    Run(input, output, 1, ECB, false);
}

void ZRAES::Encrypt(const unsigned char* input, unsigned char* output, unsigned long blocks,
                    BlockMode mode)
{
    Run(input, output, blocks, mode, true);
}

void ZRAES::Decrypt(const unsigned char* input, unsigned char* output, unsigned long blocks,
                    BlockMode mode)
{
    Run(input, output, blocks, mode, false);
}

bool ZRAES::Run(const unsigned char* input, unsigned char* output, unsigned long blocks,
                BlockMode mode, bool encrypt) const
{
    if (!keyReady || blocks == 0 || (mode != ECB && mode != CBC))
        return false;
    const EVP_CIPHER* cipher = CipherFor(Nk, mode);
    std::unique_ptr<EVP_CIPHER_CTX, CtxFree> ctx(EVP_CIPHER_CTX_new());
    if (cipher == nullptr || !ctx)
        return false;
    const unsigned char iv[16] = {};
    if (EVP_CipherInit_ex(ctx.get(), cipher, nullptr, key, iv, encrypt ? 1 : 0) != 1)
        return false;
    EVP_CIPHER_CTX_set_padding(ctx.get(), 0);
    const size_t blockBytes = size_t(4 * Nb);
    // EVP_CipherUpdate takes an int length; go in slices that always fit.
    const unsigned long maxBlocks = 1ul << 20;
    while (blocks > 0)
    {
        const unsigned long n = blocks < maxBlocks ? blocks : maxBlocks;
        int written = 0;
        if (EVP_CipherUpdate(ctx.get(), output, &written, input, int(n * blockBytes)) != 1)
            return false;
        input += n * blockBytes;
        output += n * blockBytes;
        blocks -= n;
    }
    return true;
}

CString ZRAES::EncryptAESBase64(const CString& text, const CString& keyText)
{
    if (text.IsEmpty())
        return CString();
    const size_t length = size_t(text.GetLength());
    std::vector<unsigned char> padded((length + 15) / 16 * 16, ' ');
    std::memcpy(padded.data(), text.GetString(), length);

    if (!SetParameters(keyText.GetLength() * 8, 128))
        return CString();
    StartEncryption(reinterpret_cast<const unsigned char*>(keyText.GetString()));

    std::vector<unsigned char> cipher(padded.size());
    const bool done = Run(padded.data(), cipher.data(), padded.size() / 16, CBC, true);
    OPENSSL_cleanse(padded.data(), padded.size());
    if (!done)
        return CString();
    const std::string encoded = EncodeBase64(cipher.data(), cipher.size());
    return CString(encoded.data(), int(encoded.size()));
}

CString ZRAES::DecryptAESBase64(const CString& text, const CString& keyText) const
{
    if (text.IsEmpty())
        return CString();
    // Decrypt with the key length that encryption used for this key; other keys of at least
    // 16 characters decrypt with their first 16 as AES-128.
    const int keyLength = keyText.GetLength();
    int keyBits = 128;
    if (keyLength == 24 || keyLength == 32)
        keyBits = keyLength * 8;
    else if (keyLength < 16)
        return CString();

    std::vector<unsigned char> data = DecodeBase64(text.GetString());
    const size_t blocks = data.size() / 16;
    if (blocks == 0)
        return CString();

    ZRAES aes;
    aes.SetParameters(keyBits, 128);
    aes.StartDecryption(reinterpret_cast<const unsigned char*>(keyText.GetString()));
    std::vector<unsigned char> plain(blocks * 16);
    if (!aes.Run(data.data(), plain.data(), blocks, CBC, false))
        return CString();

    size_t length = 0;
    while (length < plain.size() && plain[length] != 0)
        ++length;
    while (length > 0 && IsTrailingSpace(char(plain[length - 1])))
        --length;
    CString result(reinterpret_cast<const char*>(plain.data()), int(length));
    OPENSSL_cleanse(plain.data(), plain.size());
    return result;
}
