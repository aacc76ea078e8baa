#include "app/save/SaveRecord.h"

#include <limits>
#include <nlohmann/json.hpp>

namespace Ember {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr size_t kMaxReasonBytes = 300;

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

}  // namespace

std::string SaveRecord::ToJson() {
    OnBeforeSerialize();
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
    if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark) text.remove_prefix(kByteOrderMark.size());
    nlohmann::json json;
    try {
        json = nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& parseError) {
        error = std::string("not JSON: ") + parseError.what();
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
