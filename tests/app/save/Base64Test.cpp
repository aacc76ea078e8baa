// Base64 of RFC 4648 and the size of the writer's buffer that the "binary" text encodes.
#include <gtest/gtest.h>

#include "app/save/Base64.h"
#include "app/save/BineryConverter.h"

namespace {

using Ember::Base64;

std::vector<uint8_t> BytesOf(std::string_view text) { return {text.begin(), text.end()}; }

TEST(Base64, EncodesAndDecodesTheRfcVectors) {
    const std::pair<const char*, const char*> vectors[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"},
    };
    for (const auto& [plain, encoded] : vectors) {
        EXPECT_EQ(Base64::Encode(BytesOf(plain)), encoded);
        std::vector<uint8_t> decoded;
        std::string error;
        ASSERT_TRUE(Base64::Decode(encoded, decoded, error)) << encoded << ": " << error;
        EXPECT_EQ(decoded, BytesOf(plain));
    }
    // Every byte value survives, including the last two symbols of the alphabet.
    std::vector<uint8_t> all(256);
    for (int i = 0; i < 256; ++i) all[i] = static_cast<uint8_t>(255 - i);
    std::vector<uint8_t> decoded;
    std::string error;
    const std::string text = Base64::Encode(all);
    EXPECT_NE(text.find('+'), std::string::npos);
    EXPECT_NE(text.find('/'), std::string::npos);
    ASSERT_TRUE(Base64::Decode(text, decoded, error));
    EXPECT_EQ(decoded, all);
}

TEST(Base64, SkipsWhiteSpaceAndRejectsMalformedText) {
    std::vector<uint8_t> decoded;
    std::string error;
    ASSERT_TRUE(Base64::Decode("Zm9v\r\nYmE=\n", decoded, error)) << error;
    EXPECT_EQ(decoded, BytesOf("fooba"));

    for (const char* bad : {"Zm9", "Zg=", "Z===", "=Zg=", "Zg==Zg==", "Zm9v!A==", "Zg==A", "ZmÜ9"}) {
        error.clear();
        EXPECT_FALSE(Base64::Decode(bad, decoded, error)) << bad;
        EXPECT_FALSE(error.empty()) << bad;
    }
}

TEST(Base64, PaddedEncodingAndZeroRunsMatchTheBytesWrittenOut) {
    // Data of every length up to 13 with zero padding of every length up to 27, zero
    // runs inside the data at every alignment, and a line break inside a run of "A"s.
    for (size_t length = 0; length <= 13; ++length) {
        std::vector<uint8_t> data(length);
        for (size_t i = 0; i < length; ++i) data[i] = i % 5 == 2 ? 0 : static_cast<uint8_t>(0x31 * (i + 1));
        for (size_t zeros = 0; zeros <= 27; ++zeros) {
            std::vector<uint8_t> whole = data;
            whole.resize(length + zeros, 0);
            const std::string text = Base64::EncodePadded(data, whole.size());
            ASSERT_EQ(text, Base64::Encode(whole)) << length << " + " << zeros;
            std::vector<uint8_t> decoded{9, 9, 9};  // decoding replaces what was there
            std::string error;
            ASSERT_TRUE(Base64::Decode(text, decoded, error)) << error;
            EXPECT_EQ(decoded, whole) << length << " + " << zeros;
        }
    }
    std::vector<uint8_t> decoded;
    std::string error;
    ASSERT_TRUE(Base64::Decode("AAAAAA\nAAAAAAAAAAAAAAAAAA" "Zg==", decoded, error)) << error;  // 24 "A"s
    std::vector<uint8_t> expected(18, 0);
    expected.push_back('f');
    EXPECT_EQ(decoded, expected);
}

TEST(Base64, BufferSizeFollowsTheGrowthRule) {
    const std::pair<size_t, size_t> sizes[] = {{1, 256},      {256, 256},     {257, 512},     {271, 512},
                                               {604, 1024},   {1441, 2048},   {2049, 4096},   {9721, 16384},
                                               {65536, 65536}, {182247, 262144}};
    for (const auto& [stream, buffer] : sizes) EXPECT_EQ(Ember::BineryConverter::BufferSize(stream), buffer) << stream;
}

}  // namespace
