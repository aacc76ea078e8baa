#include "app/save/Base64.h"

#include <array>

namespace Ember {
namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int8_t kSkip = -2;
constexpr int8_t kInvalid = -1;

constexpr std::array<int8_t, 256> MakeValues() {
    std::array<int8_t, 256> values{};
    for (auto& value : values) value = kInvalid;
    for (int i = 0; i < 64; ++i) values[static_cast<uint8_t>(kAlphabet[i])] = static_cast<int8_t>(i);
    values[' '] = values['\t'] = values['\r'] = values['\n'] = kSkip;
    return values;
}

constexpr std::array<int8_t, 256> kValues = MakeValues();

}  // namespace

std::string Base64::Encode(std::span<const uint8_t> bytes) {
    std::string text((bytes.size() + 2) / 3 * 4, '\0');
    char* out = text.data();
    size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        const uint32_t group = (bytes[i] << 16) | (bytes[i + 1] << 8) | bytes[i + 2];
        *out++ = kAlphabet[(group >> 18) & 63];
        *out++ = kAlphabet[(group >> 12) & 63];
        *out++ = kAlphabet[(group >> 6) & 63];
        *out++ = kAlphabet[group & 63];
    }
    const size_t rest = bytes.size() - i;
    if (rest > 0) {
        uint32_t group = bytes[i] << 16;
        if (rest == 2) group |= bytes[i + 1] << 8;
        *out++ = kAlphabet[(group >> 18) & 63];
        *out++ = kAlphabet[(group >> 12) & 63];
        *out++ = rest == 2 ? kAlphabet[(group >> 6) & 63] : '=';
        *out++ = '=';
    }
    return text;
}

bool Base64::Decode(std::string_view text, std::vector<uint8_t>& bytes, std::string& error) {
    // Room for every symbol's bits; cut down to what was decoded on the way out.
    bytes.resize((text.size() + 3) / 4 * 3);
    size_t decoded = 0;
    const auto finish = [&bytes, &decoded](bool ok) {
        bytes.resize(decoded);
        return ok;
    };
    uint32_t group = 0;
    int inGroup = 0;   // symbols of the current group of four
    int padding = 0;   // "=" seen so far
    const auto* symbols = reinterpret_cast<const unsigned char*>(text.data());
    for (size_t at = 0; at < text.size(); ++at) {
        if (inGroup == 0 && padding == 0) {
            // The common case: whole groups of four alphabet symbols.
            for (; at + 4 <= text.size(); at += 4) {
                const int8_t v0 = kValues[symbols[at]], v1 = kValues[symbols[at + 1]];
                const int8_t v2 = kValues[symbols[at + 2]], v3 = kValues[symbols[at + 3]];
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
            if (inGroup < 2 || inGroup + padding >= 4) {
                error = "misplaced Base64 padding at character " + std::to_string(at);
                return finish(false);
            }
            ++padding;
            if (inGroup + padding == 4) {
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
    if (inGroup == 4 && padding > 0) return finish(true);
    if (inGroup != 0 || padding != 0) {
        error = "Base64 text ends inside a group of four";
        return finish(false);
    }
    return finish(true);
}

}  // namespace Ember
