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
    std::string text;
    text.reserve((bytes.size() + 2) / 3 * 4);
    size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        uint32_t group = (bytes[i] << 16) | (bytes[i + 1] << 8) | bytes[i + 2];
        text += kAlphabet[(group >> 18) & 63];
        text += kAlphabet[(group >> 12) & 63];
        text += kAlphabet[(group >> 6) & 63];
        text += kAlphabet[group & 63];
    }
    size_t rest = bytes.size() - i;
    if (rest > 0) {
        uint32_t group = bytes[i] << 16;
        if (rest == 2) group |= bytes[i + 1] << 8;
        text += kAlphabet[(group >> 18) & 63];
        text += kAlphabet[(group >> 12) & 63];
        text += rest == 2 ? kAlphabet[(group >> 6) & 63] : '=';
        text += '=';
    }
    return text;
}

bool Base64::Decode(std::string_view text, std::vector<uint8_t>& bytes, std::string& error) {
    bytes.clear();
    bytes.reserve(text.size() / 4 * 3);
    uint32_t group = 0;
    int inGroup = 0;   // symbols of the current group of four
    int padding = 0;   // "=" seen so far
    for (size_t at = 0; at < text.size(); ++at) {
        const unsigned char c = static_cast<unsigned char>(text[at]);
        if (kValues[c] == kSkip) continue;
        if (c == '=') {
            if (inGroup < 2 || inGroup + padding >= 4) {
                error = "misplaced Base64 padding at character " + std::to_string(at);
                return false;
            }
            ++padding;
            if (inGroup + padding == 4) {
                if (inGroup == 2) {
                    bytes.push_back(static_cast<uint8_t>(group >> 4));
                } else {
                    bytes.push_back(static_cast<uint8_t>(group >> 10));
                    bytes.push_back(static_cast<uint8_t>(group >> 2));
                }
                inGroup = 4;  // the group is closed: only whitespace may follow
            }
            continue;
        }
        if (kValues[c] == kInvalid || padding > 0 || inGroup == 4) {
            error = (kValues[c] == kInvalid ? "invalid Base64 character at " : "Base64 data after padding at ") +
                    std::string("character ") + std::to_string(at);
            return false;
        }
        group = (group << 6) | static_cast<uint32_t>(kValues[c]);
        if (++inGroup == 4) {
            bytes.push_back(static_cast<uint8_t>(group >> 16));
            bytes.push_back(static_cast<uint8_t>(group >> 8));
            bytes.push_back(static_cast<uint8_t>(group));
            group = 0;
            inGroup = 0;
        }
    }
    if (inGroup == 4 && padding > 0) return true;
    if (inGroup != 0 || padding != 0) {
        error = "Base64 text ends inside a group of four";
        return false;
    }
    return true;
}

}  // namespace Ember
