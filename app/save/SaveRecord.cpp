#include "app/save/SaveRecord.h"

#include <limits>
#include <nlohmann/json.hpp>

namespace Ember {
namespace {
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
}

std::string SaveRecord::ToJson() {
    OnBeforeSerialize();
    nlohmann::ordered_json json;
    json["binary"] = binary;
    json["saveSlotNo"] = saveSlotNo;
    return json.dump();
}

bool SaveRecord::FromJson(std::string_view text, std::string& error) {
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
