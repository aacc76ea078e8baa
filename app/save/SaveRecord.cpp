#include "app/save/SaveRecord.h"

#include <array>
#include <charconv>
#include <cstring>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "platform/files/TextFile.h"

namespace Ember {
namespace {

constexpr size_t kMaxReasonBytes = 300;
// A record is one flat object; a text nested deeper is no record, whatever it holds.
constexpr int kMaxDepth = 64;

// Reasons quote the damaged text (keys, type names, JSON tokens): keep them on one
// line and short enough for a log line, cut on a UTF-8 character boundary.
std::string ForLog(std::string reason) {
    for (char& c : reason)
        if (static_cast<unsigned char>(c) < 0x20) c = ' ';
    if (reason.size() <= kMaxReasonBytes) return reason;
    size_t cut = kMaxReasonBytes;
    while (cut > 0 && (static_cast<unsigned char>(reason[cut]) & 0xC0) == 0x80) --cut;
    return reason.substr(0, cut) + "...";
}

constexpr std::string_view kBinaryOpening = "{\"binary\":\"";
constexpr std::string_view kSlotMember = "\",\"saveSlotNo\":";

constexpr std::array<bool, 256> MakeBase64Symbols() {
    std::array<bool, 256> symbols{};
    for (char c : std::string_view("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/="))
        symbols[static_cast<unsigned char>(c)] = true;
    return symbols;
}
constexpr std::array<bool, 256> kBase64Symbols = MakeBase64Symbols();

// Base64 text needs no escaping in a JSON string. Sixteen characters at a time
// (range tests on a vector of bytes), the rest one by one.
bool IsBase64Text(std::string_view text) {
    using Bytes16 = signed char __attribute__((vector_size(16)));
    const auto* at = reinterpret_cast<const unsigned char*>(text.data());
    const auto* const end = at + text.size();
    for (; end - at >= 16; at += 16) {
        Bytes16 c;
        std::memcpy(&c, at, 16);
        // Bytes from 0x80 up are negative, so below every range.
        const Bytes16 valid = ((c >= 'A') & (c <= 'Z')) | ((c >= 'a') & (c <= 'z')) | ((c >= '0') & (c <= '9')) |
                              (c == '+') | (c == '/') | (c == '=');
        uint64_t halves[2];
        std::memcpy(halves, &valid, 16);
        if ((halves[0] & halves[1]) != ~uint64_t{0}) return false;
    }
    bool all = true;
    for (; at < end; ++at) all &= kBase64Symbols[*at];
    return all;
}

// The record exactly as ToJson writes it: {"binary":"<Base64>","saveSlotNo":<integer>}.
// Fills the two fields and returns true only for that form with a slot number that
// fits; anything else (other spacing, member order, escapes, a damaged file) is left
// to the full JSON reader, which gives the same result or the reason.
bool ReadCompactRecord(std::string_view text, std::string& binary, int32_t& slot) {
    if (text.substr(0, kBinaryOpening.size()) != kBinaryOpening || text.empty() || text.back() != '}') return false;
    text.remove_prefix(kBinaryOpening.size());
    text.remove_suffix(1);
    const size_t quote = text.find('"');
    if (quote == std::string_view::npos || !IsBase64Text(text.substr(0, quote))) return false;
    const std::string_view base64 = text.substr(0, quote);
    text.remove_prefix(quote);
    if (text.substr(0, kSlotMember.size()) != kSlotMember) return false;
    text.remove_prefix(kSlotMember.size());
    // A JSON integer: no plus sign, no leading zeros, nothing after it.
    const std::string_view digits = text.substr(!text.empty() && text[0] == '-' ? 1 : 0);
    if (digits.empty() || digits.size() > 10 || (digits[0] == '0' && digits.size() > 1)) return false;
    int64_t number = 0;
    const auto [end, status] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (status != std::errc() || end != text.data() + text.size()) return false;
    if (number < std::numeric_limits<int32_t>::min() || number > std::numeric_limits<int32_t>::max()) return false;
    binary.assign(base64);
    slot = static_cast<int32_t>(number);
    return true;
}

}  // namespace

std::string SaveRecord::ToJson() {
    OnBeforeSerialize();
    if (IsBase64Text(binary)) {
        // What the JSON writer makes of these two members, without its escaping pass.
        std::string json;
        json.reserve(kBinaryOpening.size() + binary.size() + kSlotMember.size() + 12);
        json.append(kBinaryOpening).append(binary).append(kSlotMember).append(std::to_string(saveSlotNo)).push_back('}');
        return json;
    }
    nlohmann::ordered_json json;
    json["binary"] = binary;
    json["saveSlotNo"] = saveSlotNo;
    return json.dump();
}

bool SaveRecord::FromJson(std::string_view text, std::string& error) {
    const bool read = ReadJson(text, error);
    if (!read) error = ForLog(std::move(error));
    return read;
}

bool SaveRecord::ReadJson(std::string_view text, std::string& error) {
    text = Platform::TextFile::WithoutByteOrderMark(text);
    if (ReadCompactRecord(text, binary, saveSlotNo)) return OnAfterDeserialize(error);
    nlohmann::json json;
    const auto shallow = [](int depth, nlohmann::json::parse_event_t, nlohmann::json&) {
        if (depth > kMaxDepth) throw std::length_error("nested deeper than " + std::to_string(kMaxDepth));
        return true;
    };
    try {
        json = nlohmann::json::parse(text, shallow);
    } catch (const nlohmann::json::exception& jsonError) {  // parse errors, numbers out of range...
        error = std::string("not JSON: ") + jsonError.what();
        return false;
    } catch (const std::length_error& deep) {
        error = std::string("not a record: ") + deep.what();
        return false;
    } catch (const std::bad_alloc&) {
        error = "not a record: too large to read";
        return false;
    }
    if (!json.is_object()) {
        error = "not a JSON object";
        return false;
    }
    if (auto it = json.find("binary"); it != json.end()) {
        if (!it->is_string()) {
            error = "\"binary\" is not a string";
            return false;
        }
        binary = it->get<std::string>();
    }
    if (auto it = json.find("saveSlotNo"); it != json.end()) {
        const bool fits = it->is_number_integer() &&
                          (it->is_number_unsigned() ? it->get<uint64_t>() <= std::numeric_limits<int32_t>::max()
                                                    : it->get<int64_t>() >= std::numeric_limits<int32_t>::min() &&
                                                          it->get<int64_t>() <= std::numeric_limits<int32_t>::max());
        if (!fits) {
            error = "\"saveSlotNo\" is not a 32-bit integer";
            return false;
        }
        saveSlotNo = it->get<int32_t>();
    }
    return OnAfterDeserialize(error);
}

}  // namespace Ember
