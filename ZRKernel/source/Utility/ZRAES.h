// The AES block cipher (ECB and CBC over whole blocks) and the Base64 text encryption built on it.
#pragma once

#include "ZRKernelExport.h"

class CString;

// One cipher set-up: block and key length, round count and the key it was started with.
// Plain data, copied as a whole. Only 128-bit blocks (AES) are supported; keys may have 128,
// 192 or 256 bits.
class ZRKERNEL_API ZRAES
{
public:
    enum BlockMode : int
    {
        ECB = 0, // each block on its own
        CBC = 1  // chained, with an initialisation vector of zero bytes
    };

    // Throws the C string "Tables failed to initialize" when the cipher is not available.
    ZRAES();
    ZRAES(const ZRAES&) = default;
    ZRAES& operator=(const ZRAES&) = default;
    // Wipes the key.
    ~ZRAES();

    // Clears the parameters, then sets them: keyBits 128, 192 or 256, blockBits 128.
    // False (parameters left cleared) for any other value.
    bool SetParameters(int keyBits, int blockBits);
    // Take 4 × Nk key bytes for the block operations that follow.
    void StartEncryption(const unsigned char* key);
    void StartDecryption(const unsigned char* key);
    // One block of 4 × Nb bytes. Nothing happens before the parameters and key are set.
    void EncryptBlock(const unsigned char* input, unsigned char* output);
    void DecryptBlock(const unsigned char* input, unsigned char* output);
    // The given number of whole blocks; a mode other than ECB and CBC does nothing.
    void Encrypt(const unsigned char* input, unsigned char* output, unsigned long blocks,
                 BlockMode mode);
    void Decrypt(const unsigned char* input, unsigned char* output, unsigned long blocks,
                 BlockMode mode);

    // Pads the text with blanks to whole blocks, encrypts it in CBC mode with the key's
    // characters as key bytes (16, 24 or 32 of them, else the result is empty) and returns the
    // cipher in Base64 with a CR LF after every 76 characters. The object keeps the set-up.
    CString EncryptAESBase64(const CString& text, const CString& key);
    // The reverse: Base64 decoding, CBC decryption with a key of the same length as for
    // encryption (24 or 32 characters; otherwise the first 16, and a shorter key gives an
    // empty result), the text up to its first zero byte without trailing white space.
    // The object itself is left unchanged.
    CString DecryptAESBase64(const CString& text, const CString& key) const;

    int GetNb() const { return Nb; }
    int GetNk() const { return Nk; }
    int GetNr() const { return Nr; }

private:
    bool Run(const unsigned char* input, unsigned char* output, unsigned long blocks,
             BlockMode mode, bool encrypt) const;

    int Nb = 0; // block length in 32-bit words
    int Nk = 0; // key length in 32-bit words
    int Nr = 0; // number of rounds
    bool keyReady = false;
    unsigned char key[32] = {};
};
