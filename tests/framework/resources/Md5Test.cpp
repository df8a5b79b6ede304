/*
 * Checks MD5 digests against known values, passing each text through Update in several piece sizes
 * before HexDigest, so that the buffering between calls is tested along with the hash.
 */
#include "framework/resources/Md5.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using TrellEngine::Md5;

std::string DigestOf(const std::string& text, std::size_t piece) {
    Md5 md5;
    // Empty text never enters the loop, so its digest comes from an Md5 that had no Update. The
    // last piece is cut to what remains.
    for (std::size_t i = 0; i < text.size(); i += piece)
        md5.Update(text.data() + i, std::min(piece, text.size() - i));
    return md5.HexDigest();
}

// The RFC's test suite, fed whole and in pieces that straddle the 64-byte blocks.
TEST(Md5, MatchesTheReferenceDigestsWhateverThePieces) {
    // The two x cases sit on the padding edge: 55 bytes plus the 0x80 marker and the 8-byte length
    // fill one 64-byte block exactly, while 56 spill into a second.
    const std::pair<std::string, const char*> cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789",
         "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
        {std::string(55, 'x'), "04364420e25c512fd958a70738aa8f72"},
        {std::string(56, 'x'), "668a72d5ba17f08e62dabcafad6db14b"},
    };
    for (const auto& [text, digest] : cases)
        for (const std::size_t piece : {std::size_t{1}, std::size_t{7}, std::size_t{64}, std::size_t{1000}})
            EXPECT_EQ(DigestOf(text, piece), digest) << text.size() << " bytes in pieces of " << piece;
}

}  // namespace
