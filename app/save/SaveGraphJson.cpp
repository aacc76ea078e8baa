/*
 * Converts save graphs to and from JSON; the graph's own alternative picks the form when writing,
 * the caller's kind when reading. FromText parses the whole text first, noting top-level keys on
 * the way, then hands the tree to the builder for that kind. A builder checks shape and value
 * types and returns a complete graph, or nothing with the reason in error.
 */
#include "app/save/SaveGraphJson.h"

#include <limits>
#include <new>
#include <set>

namespace Ember {
namespace {

using Json = nlohmann::ordered_json;

std::optional<SaveGraph> FlagsFrom(const Json& json, std::string& error) {
    if (!json.is_object()) {
        error = "flags must be a JSON object";
        return std::nullopt;
    }
    FlagDictionary flags;
    for (const auto& [key, value] : json.items()) {
        if (value.is_boolean()) {
            flags.Add(key, value.get<bool>());
        } else if (value.is_string()) {
            flags.Add(key, value.get<std::string>());
        } else {
            error = "the flag \"" + key + "\" is neither a boolean nor a string";
            return std::nullopt;
        }
    }
    return flags;
}

std::optional<SaveGraph> ItemsFrom(const Json& json, std::string& error) {
    if (!json.is_object()) {
        error = "items must be a JSON object";
        return std::nullopt;
    }
    ItemDictionary items;
    for (const auto& [key, value] : json.items()) {
        // The parser stores non-negative integers as unsigned, so each sign is range-checked in
        // its own 64-bit type before narrowing: 2147483648 fails the unsigned test, -2147483649
        // the signed one, and 5.0 is a float and fails at once.
        const bool fits = value.is_number_integer() &&
                          (value.is_number_unsigned()
                               ? value.get<uint64_t>() <= std::numeric_limits<int32_t>::max()
                               : value.get<int64_t>() >= std::numeric_limits<int32_t>::min() &&
                                     value.get<int64_t>() <= std::numeric_limits<int32_t>::max());
        if (!fits) {
            error = "the amount of \"" + key + "\" is not a 32-bit integer";
            return std::nullopt;
        }
        items.Add(key, value.get<int32_t>());
    }
    return items;
}

std::optional<SaveGraph> PairFrom(const Json& json, std::string& error) {
    // The size test must come before the indexing, since reading past the end of a const JSON
    // array is undefined.
    if (!json.is_array() || json.size() != 2 || !json[0].is_string() || !json[1].is_string()) {
        error = "a view pair must be an array of two strings";
        return std::nullopt;
    }
    return StringPair{json[0].get<std::string>(), json[1].get<std::string>()};
}

}  // namespace

nlohmann::ordered_json SaveGraphJson::ToJson(const SaveGraph& graph) {
    if (const auto* flags = std::get_if<FlagDictionary>(&graph)) {
        Json json = Json::object();
        for (const auto& entry : *flags)
            std::visit([&json, &entry](const auto& value) { json[entry.first] = value; }, entry.second);
        return json;
    }
    if (const auto* items = std::get_if<ItemDictionary>(&graph)) {
        Json json = Json::object();
        for (const auto& [key, amount] : *items) json[key] = amount;
        return json;
    }
    const StringPair& pair = std::get<StringPair>(graph);
    return Json::array({pair.item1, pair.item2});
}

// dump throws when a text in the graph is not valid UTF-8.
std::string SaveGraphJson::ToText(const SaveGraph& graph) { return ToJson(graph).dump(); }

std::optional<SaveGraph> SaveGraphJson::FromText(SaveGraphKind kind, std::string_view text, std::string& error) {
    std::set<std::string> keys;
    std::optional<std::string> repeated;
    // The parsed object keeps one value per key, so repeats must be caught during parsing. Keys of
    // the outermost object arrive at depth 1: in {"a":1,"a":2} the second insert of a fails and
    // repeated becomes a. Returning true keeps every element.
    const auto noteKeys = [&](int depth, Json::parse_event_t event, Json& parsed) {
        if (depth == 1 && event == Json::parse_event_t::key && !keys.insert(parsed.get<std::string>()).second)
            repeated = parsed.get<std::string>();
        return true;
    };
    Json json;
    try {
        json = Json::parse(text, noteKeys);
    } catch (const Json::exception& jsonError) {  // parse errors, numbers out of range...
        error = std::string("not JSON: ") + jsonError.what();
        return std::nullopt;
    } catch (const std::bad_alloc&) {
        error = "too large to read";
        return std::nullopt;
    }
    // Malformed text is reported before a repeated key; with several repeats, the last one met is
    // named.
    if (repeated) {
        error = "the key \"" + *repeated + "\" appears twice";
        return std::nullopt;
    }
    switch (kind) {
        case SaveGraphKind::Flags: return FlagsFrom(json, error);
        case SaveGraphKind::Items: return ItemsFrom(json, error);
        case SaveGraphKind::Pair: return PairFrom(json, error);
    }
    return std::nullopt;
}

}  // namespace Ember
