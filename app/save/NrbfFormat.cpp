/*
 * Builds full .NET type names for dictionaries, pairs, a comparer and a tuple, and reduces such
 * names to a plain form. Generic wraps each argument with Qualified, which adds the library; Plain
 * takes library names and whitespace out again, so names that differ only in those come out equal.
 */
#include "app/save/NrbfFormat.h"

#include <string_view>

namespace Ember {
namespace {

const std::string kSystemLibrary = "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";

std::string Qualified(std::string_view type) { return "[" + std::string(type) + ", " + kSystemLibrary + "]"; }

// Each argument has its own brackets inside those of the list, as in Name[[A, library],[B,
// library]]. An empty second argument gives a list of one.
std::string Generic(std::string_view name, std::string_view first, std::string_view second = {}) {
    std::string text = std::string(name) + "[" + Qualified(first);
    if (!second.empty()) text += "," + Qualified(second);
    return text + "]";
}

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

}  // namespace

const std::string& NrbfTypeNames::FlagDictionary() {
    // The name is built on the first call, and later calls return the same string.
    static const std::string name =
        Generic("System.Collections.Generic.Dictionary`2", "System.String", "System.Object");
    return name;
}

const std::string& NrbfTypeNames::ItemDictionary() {
    static const std::string name = Generic("System.Collections.Generic.Dictionary`2", "System.String", "System.Int32");
    return name;
}

const std::string& NrbfTypeNames::StringComparer() {
    static const std::string name = Generic("System.Collections.Generic.GenericEqualityComparer`1", "System.String");
    return name;
}

const std::string& NrbfTypeNames::FlagPair() {
    static const std::string name =
        Generic("System.Collections.Generic.KeyValuePair`2", "System.String", "System.Object");
    return name;
}

const std::string& NrbfTypeNames::ItemPair() {
    static const std::string name = Generic("System.Collections.Generic.KeyValuePair`2", "System.String", "System.Int32");
    return name;
}

const std::string& NrbfTypeNames::StringTuple() {
    static const std::string name = Generic("System.ValueTuple`2", "System.String", "System.String");
    return name;
}

// Brackets alternate: an odd depth opens a list of generic arguments, an even depth
// one qualified argument, whose first comma (as a comma at depth 0) starts a library
// name that runs to the bracket closing that level.
std::string NrbfTypeNames::Plain(std::string_view typeName) {
    // For example, Name`2[[A, lib],[B, lib]] becomes Name`2[[A],[B]]: the commas after A and B are
    // at depth 2 and start a library name, while the one between the arguments is at depth 1 and
    // is kept.
    std::string plain;
    plain.reserve(typeName.size());
    int depth = 0;
    for (size_t i = 0; i < typeName.size(); ++i) {
        const char c = typeName[i];
        if (IsSpace(c)) continue;
        if (c == '[') {
            ++depth;
        } else if (c == ']') {
            --depth;
        } else if (c == ',' && depth % 2 == 0) {
            // Brackets opened within the library name are counted, so only an unmatched closing
            // one ends the skip. It is left for the outer loop, which copies it and lowers the
            // depth; without one, the rest of the name is dropped.
            int nested = 0;
            while (i + 1 < typeName.size()) {
                const char next = typeName[i + 1];
                if (next == '[') ++nested;
                if (next == ']' && nested-- == 0) break;
                ++i;
            }
            continue;
        }
        plain += c;
    }
    return plain;
}

}  // namespace Ember
