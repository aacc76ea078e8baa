#pragma once
// The save graphs as plain JSON, for the save tool and for tests: a dictionary is
// an object of its entries in enumeration order, the string pair a two-element
// array. Reading JSON fills a fresh dictionary by Add in the text's order, as the
// game fills one.
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "app/save/SaveGraph.h"

namespace Ember {

class SaveGraphJson {
public:
    static nlohmann::ordered_json ToJson(const SaveGraph& graph);
    // The compact text: no spaces, raw UTF-8, only '"', '\' and control characters escaped.
    static std::string ToText(const SaveGraph& graph);
    // Parses the text as a graph of the kind; empty, with the reason in `error`,
    // when it is no JSON or not of that shape (a repeated key counts as an error).
    static std::optional<SaveGraph> FromText(SaveGraphKind kind, std::string_view text, std::string& error);
};

}  // namespace Ember
