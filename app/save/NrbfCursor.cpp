/*
 * Reads basic values from a byte span while moving one offset forward. Each read asks Need for its
 * bytes before touching them, and failures leave through FailAt as an exception that carries the
 * offset. Strings must also pass a UTF-8 check before they are returned.
 */
#include "app/save/NrbfCursor.h"

#include <cstdio>
#include <cstring>

namespace Ember {
namespace {

// Length of the well-formed UTF-8 sequence at text[at], or 0 when it is not one
// (overlong forms, surrogates and code points above U+10FFFF are not).
size_t Utf8SequenceLength(std::string_view text, size_t at) {
    const auto byte = [&](size_t i) { return static_cast<uint8_t>(text[i]); };
    const uint8_t lead = byte(at);
    if (lead < 0x80) return 1;
    size_t length;
    uint32_t codePoint;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        codePoint = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        codePoint = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        codePoint = lead & 0x07;
    } else {
        return 0;
    }
    if (at + length > text.size()) return 0;
    for (size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) return 0;
        codePoint = (codePoint << 6) | (byte(at + i) & 0x3F);
    }
    const uint32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    // The bit patterns alone let overlong forms through: E0 80 80 decodes to 0, below the 0x800
    // that three bytes must reach.
    if (codePoint < smallest[length] || codePoint > 0x10FFFF) return 0;
    if (codePoint >= 0xD800 && codePoint <= 0xDFFF) return 0;
    return length;
}

}  // namespace

void NrbfCursor::FailAt(size_t offset, const std::string& what) {
    char where[32];
    std::snprintf(where, sizeof where, "at byte 0x%zx: ", offset);
    throw NrbfError(where + what);
}

void NrbfCursor::Need(size_t n, const char* what) const {
    // Comparing with what remains avoids the sum at_ + n, which could wrap for a huge n.
    if (n > Remaining()) Fail(std::string("the stream ends inside ") + what);
}

uint8_t NrbfCursor::Byte() {
    Need(1, "a record");
    return bytes_[at_++];
}

uint8_t NrbfCursor::PeekByte() const {
    Need(1, "a record");
    return bytes_[at_];
}

int32_t NrbfCursor::Int32() {
    Need(4, "a 32-bit integer");
    uint32_t bits = 0;
    // The lowest byte comes first: 2C 01 00 00 gives 0x12C, or 300.
    for (int i = 0; i < 4; ++i) bits |= static_cast<uint32_t>(bytes_[at_ + i]) << (8 * i);
    at_ += 4;
    return static_cast<int32_t>(bits);
}

void NrbfCursor::Skip(size_t n) {
    Need(n, "a value");
    at_ += n;
}

std::string NrbfCursor::LengthPrefixedString() { return std::string(LengthPrefixedView()); }

std::string_view NrbfCursor::LengthPrefixedView() {
    const size_t start = at_;
    uint32_t length = 0;
    for (int group = 0;; ++group) {
        Need(1, "a string length");
        const uint8_t part = bytes_[at_++];
        // The fifth byte may hold only bits 28 to 30. A set continuation bit also exceeds 0x07, so
        // the loop cannot go on to a sixth byte.
        if (group == 4 && part > 0x07) FailAt(start, "string length is out of range");
        // The bytes AC 02 give 0x2C + (2 << 7) = 44 + 256 = 300.
        length |= static_cast<uint32_t>(part & 0x7F) << (7 * group);
        if ((part & 0x80) == 0) break;
    }
    Need(length, "a string");
    const std::string_view text(reinterpret_cast<const char*>(bytes_.data() + at_), length);
    for (size_t i = 0; i < text.size();) {
        uint64_t eight;  // eight ASCII letters at a time
        // Copying with memcpy works at any alignment, which a cast to a 64-bit pointer would not.
        if (i + 8 <= text.size() && (std::memcpy(&eight, text.data() + i, 8), (eight & 0x8080808080808080ull) == 0)) {
            i += 8;
            continue;
        }
        if (static_cast<uint8_t>(text[i]) < 0x80) {
            ++i;
            continue;
        }
        const size_t sequence = Utf8SequenceLength(text, i);
        // The offset at_ still points to the start of the text, so adding i names the bad byte.
        if (sequence == 0) FailAt(at_ + i, "string is not valid UTF-8");
        i += sequence;
    }
    at_ += length;
    return text;
}

}  // namespace Ember
