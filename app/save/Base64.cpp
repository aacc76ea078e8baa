/*
 * Converts bytes to Base64 text and back, with shortcuts for the long runs of zero bytes that pad
 * a save buffer. Encoding looks up two symbols at a time in a table built at compile time and
 * fills zero groups directly. Decoding switches between a fast loop over whole groups of four and
 * a symbol-by-symbol path that deals with whitespace, padding and errors, returning to the fast
 * loop at the next group boundary.
 */
#include "app/save/Base64.h"

#include <array>
#include <cstring>

namespace Ember {
namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
// Both markers are negative so that one sign test on several values joined with OR finds any
// symbol that is not in the alphabet.
constexpr int8_t kSkip = -2;
constexpr int8_t kInvalid = -1;

// The "=" sign stays kInvalid here, which is why Decode has to test for it before it rejects
// invalid characters.
constexpr std::array<int8_t, 256> MakeValues() {
    std::array<int8_t, 256> values{};
    for (auto& value : values) value = kInvalid;
    for (int i = 0; i < 64; ++i) values[static_cast<uint8_t>(kAlphabet[i])] = static_cast<int8_t>(i);
    values[' '] = values['\t'] = values['\r'] = values['\n'] = kSkip;
    return values;
}

constexpr std::array<int8_t, 256> kValues = MakeValues();

// The two symbols of every 12 bits, first symbol in the first byte.
struct SymbolPair {
    char first, second;
};
// For example, the bytes 4D 61 6E give the 12-bit halves 4D6 and 16E: 4D6 splits into 19 and 22,
// "TW", and 16E into 5 and 46, "Fu".
constexpr std::array<SymbolPair, 4096> MakePairs() {
    std::array<SymbolPair, 4096> pairs{};
    for (int i = 0; i < 4096; ++i) pairs[i] = {kAlphabet[i >> 6], kAlphabet[i & 63]};
    return pairs;
}
constexpr std::array<SymbolPair, 4096> kPairs = MakePairs();

// Eight "A"s: six zero bytes.
constexpr uint64_t kEightZeroSymbols = 0x4141414141414141ull;

}  // namespace

std::string Base64::Encode(std::span<const uint8_t> bytes) { return EncodePadded(bytes, bytes.size()); }

std::string Base64::EncodePadded(std::span<const uint8_t> bytes, size_t size) {
    if (size < bytes.size()) size = bytes.size();
    // Each started group of three bytes takes four symbols: 256 bytes make 86 groups and 344
    // symbols.
    std::string text((size + 2) / 3 * 4, '\0');
    char* out = text.data();
    const uint8_t* in = bytes.data();
    const size_t length = bytes.size();
    const auto byteAt = [in, length](size_t at) -> uint32_t { return at < length ? in[at] : 0; };
    const auto emit = [&out](uint32_t group) {  // 24 bits: two symbol pairs
        std::memcpy(out, &kPairs[group >> 12], 2);
        std::memcpy(out + 2, &kPairs[group & 0xFFF], 2);
        out += 4;
    };
    size_t i = 0;
    for (; i + 3 <= length; i += 3) emit((uint32_t(in[i]) << 16) | (uint32_t(in[i + 1]) << 8) | in[i + 2]);
    // The group where the bytes end and the zeros begin, then groups of zeros only.
    if (i < length && i + 3 <= size) {
        emit((byteAt(i) << 16) | (byteAt(i + 1) << 8) | byteAt(i + 2));
        i += 3;
    }
    // If real bytes are still left at this point, fewer than three bytes remain up to size, so the
    // count is 0 and none of them is overwritten. With 4 bytes and size 256, i is 6 here, 83 zero
    // groups follow, and one byte is left for the tail.
    const size_t zeroGroups = (size - i) / 3;
    std::memset(out, 'A', zeroGroups * 4);
    out += zeroGroups * 4;
    i += zeroGroups * 3;
    const size_t rest = size - i;
    // One byte left gives two symbols and "==", two give three symbols and "=". A lone 4D becomes
    // "TQ==".
    if (rest > 0) {
        uint32_t group = byteAt(i) << 16;
        if (rest == 2) group |= byteAt(i + 1) << 8;
        *out++ = kAlphabet[(group >> 18) & 63];
        *out++ = kAlphabet[(group >> 12) & 63];
        *out++ = rest == 2 ? kAlphabet[(group >> 6) & 63] : '=';
        *out++ = '=';
    }
    return text;
}

bool Base64::Decode(std::string_view text, std::vector<uint8_t>& bytes, std::string& error) {
    // Room for every symbol's bits; cut down to what was decoded on the way out.
    // Zero-filled, so that a run of "A"s (zero bytes) is decoded by stepping over it.
    bytes.assign((text.size() + 3) / 4 * 3, 0);
    size_t decoded = 0;
    // A failed decode is trimmed as well, so the caller then finds the bytes decoded before the
    // error.
    const auto finish = [&bytes, &decoded](bool ok) {
        bytes.resize(decoded);
        return ok;
    };
    uint32_t group = 0;
    int inGroup = 0;   // symbols of the current group of four
    int padding = 0;   // "=" seen so far
    const auto* symbols = reinterpret_cast<const unsigned char*>(text.data());
    for (size_t at = 0; at < text.size(); ++at) {
        // The fast loop may start only on a group boundary, and not after padding, where further
        // symbols are an error.
        if (inGroup == 0 && padding == 0) {
            // The common case: whole groups of four alphabet symbols, and runs of
            // zero bytes (the buffer's padding) eight symbols at a time.
            for (; at + 4 <= text.size(); at += 4) {
                uint64_t eight;
                while (at + 8 <= text.size() && (std::memcpy(&eight, symbols + at, 8), eight == kEightZeroSymbols)) {
                    at += 8;
                    decoded += 6;
                }
                // Skipping a zero run can leave fewer than four symbols, too few for the reads
                // below.
                if (at + 4 > text.size()) break;
                const int8_t v0 = kValues[symbols[at]], v1 = kValues[symbols[at + 1]];
                const int8_t v2 = kValues[symbols[at + 2]], v3 = kValues[symbols[at + 3]];
                // Leaves the whole group unread, so that the slow path can take it symbol by
                // symbol and report the exact position of an error.
                if ((v0 | v1 | v2 | v3) < 0) break;
                const uint32_t whole = (uint32_t(v0) << 18) | (uint32_t(v1) << 12) | (uint32_t(v2) << 6) | uint32_t(v3);
                bytes[decoded++] = static_cast<uint8_t>(whole >> 16);
                bytes[decoded++] = static_cast<uint8_t>(whole >> 8);
                bytes[decoded++] = static_cast<uint8_t>(whole);
            }
            if (at >= text.size()) break;
        }
        const unsigned char c = symbols[at];
        const int8_t value = kValues[c];
        if (value == kSkip) continue;
        if (c == '=') {
            // Padding needs at least two symbols before it and may only fill the group up to four;
            // this also refuses another "=" after a closed group.
            if (inGroup < 2 || inGroup + padding >= 4) {
                error = "misplaced Base64 padding at character " + std::to_string(at);
                return finish(false);
            }
            ++padding;
            if (inGroup + padding == 4) {
                // Two symbols hold 12 bits, of which the top 8 are the byte: "TQ==" gives 1232,
                // and 1232 >> 4 is 77, or 4D. Three symbols hold 18 bits, and the lowest 2 are
                // dropped.
                if (inGroup == 2) {
                    bytes[decoded++] = static_cast<uint8_t>(group >> 4);
                } else {
                    bytes[decoded++] = static_cast<uint8_t>(group >> 10);
                    bytes[decoded++] = static_cast<uint8_t>(group >> 2);
                }
                inGroup = 4;  // the group is closed: only whitespace may follow
            }
            continue;
        }
        if (value == kInvalid || padding > 0 || inGroup == 4) {
            error = (value == kInvalid ? "invalid Base64 character at " : "Base64 data after padding at ") +
                    std::string("character ") + std::to_string(at);
            return finish(false);
        }
        group = (group << 6) | static_cast<uint32_t>(value);
        if (++inGroup == 4) {
            bytes[decoded++] = static_cast<uint8_t>(group >> 16);
            bytes[decoded++] = static_cast<uint8_t>(group >> 8);
            bytes[decoded++] = static_cast<uint8_t>(group);
            group = 0;
            inGroup = 0;
        }
    }
    // A padded text ends with its group marked closed. Text that stops early, such as "TWE" or
    // "TQ=", falls through to the error below, while empty text succeeds with no bytes.
    if (inGroup == 4 && padding > 0) return finish(true);
    if (inGroup != 0 || padding != 0) {
        error = "Base64 text ends inside a group of four";
        return finish(false);
    }
    return finish(true);
}

}  // namespace Ember
