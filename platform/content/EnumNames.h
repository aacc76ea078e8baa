#pragma once
// Names of enumeration values as content writes them. A type gets its table with
// TWOROOMS_ENUM_NAMES(Type, {"Name", Type::Name}, ...) in a header next to it.
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace Platform {

template <class E> struct EnumTable;  // specialised by TWOROOMS_ENUM_NAMES

template <class E> struct EnumNames {
    // A listed name, or the value's number.
    static bool Parse(const std::string& text, E& out) {
        for (const auto& [name, value] : EnumTable<E>::Get())
            if (text == name) {
                out = value;
                return true;
            }
        char* end = nullptr;
        long number = std::strtol(text.c_str(), &end, 10);
        if (!text.empty() && end && *end == '\0') {
            for (const auto& [name, value] : EnumTable<E>::Get())
                if (static_cast<long>(value) == number) {
                    out = value;
                    return true;
                }
        }
        return false;
    }
    static std::string Name(E value) {
        for (const auto& [name, v] : EnumTable<E>::Get())
            if (v == value) return name;
        return std::to_string(static_cast<long>(value));
    }
};

}  // namespace Platform

#define TWOROOMS_ENUM_NAMES(Type, ...)                                                   \
    template <> struct Platform::EnumTable<Type> {                                       \
        static const std::vector<std::pair<std::string, Type>>& Get() {                  \
            static const std::vector<std::pair<std::string, Type>> table{__VA_ARGS__};   \
            return table;                                                                \
        }                                                                                \
    };
