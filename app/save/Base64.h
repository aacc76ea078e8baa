#pragma once
// Standard Base64 (RFC 4648: A-Z a-z 0-9 + /, "=" padding, no line breaks) for the
// "binary" member of the save records.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Ember {

class Base64 {
public:
    static std::string Encode(std::span<const uint8_t> bytes);
    // The same as Encode of `bytes` followed by zero bytes up to `size` bytes in all
    // (size >= bytes.size()), without making the zeros: the record's padded buffer.
    static std::string EncodePadded(std::span<const uint8_t> bytes, size_t size);
    // Decodes into `bytes`. Spaces, tabs and line breaks are skipped, as the
    // runtime's decoder does; anything else outside the alphabet, a length that is
    // not a multiple of 4 or misplaced padding fails with the reason in `error`.
    static bool Decode(std::string_view text, std::vector<uint8_t>& bytes, std::string& error);
};

}  // namespace Ember
