#include "platform/content/ContentNode.h"

#include <yaml-cpp/yaml.h>

#include <cstdlib>
#include <limits>

namespace Platform {
namespace {

const std::string kNoFile;

// The texts most values are written as take a short way; any other text is given to
// yaml-cpp's own conversion, so that every value converts exactly as it always did
// ("0x1F", "010" in octal, "+5", ".inf", "Yes"...).
template <class V> bool YamlConvert(std::string_view text, V& out) {
    try {
        out = YAML::Node(std::string(text)).as<V>();
        return true;
    } catch (const YAML::Exception&) {
        return false;
    }
}

// Plain decimal digits with an optional minus, no leading zero, short enough not to
// overflow: the stream yaml-cpp reads through gives the same number.
bool PlainInteger(std::string_view text, long long& value) {
    std::size_t i = text.size() > 0 && text[0] == '-' ? 1 : 0;
    const std::size_t digits = text.size() - i;
    if (digits == 0 || digits > 9 || (text[i] == '0' && digits > 1)) return false;
    long long v = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        v = v * 10 + (text[i] - '0');
    }
    value = text[0] == '-' ? -v : v;
    return true;
}

// "-12.5", "3", "0.25": digits with at most one point between digits. The stream
// yaml-cpp reads through and strtod both round such a text correctly.
bool PlainDecimal(std::string_view text) {
    std::size_t i = text.size() > 0 && text[0] == '-' ? 1 : 0;
    bool digitBefore = false, point = false, digitAfter = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            (point ? digitAfter : digitBefore) = true;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            return false;
        }
    }
    return digitBefore && (!point || digitAfter) && text.size() < 64;
}

template <class F> bool ConvertFloating(std::string_view text, F& out) {
    if (PlainDecimal(text)) {
        char buffer[64];
        text.copy(buffer, text.size());
        buffer[text.size()] = '\0';
        if constexpr (std::is_same_v<F, float>) out = std::strtof(buffer, nullptr);
        else out = std::strtod(buffer, nullptr);
        return true;
    }
    return YamlConvert(text, out);
}

}  // namespace

ContentNode ContentNode::operator[](std::size_t index) const {
    if (!IsSequence() || index >= data_->count) return ContentNode();
    return ContentNode(data_->items[index]);
}

ContentNode ContentNode::operator[](std::string_view key) const {
    if (!IsMap()) return ContentNode();
    for (std::uint32_t i = 0; i < data_->count; ++i) {
        const ContentNodeData* k = data_->items[2 * i];
        if (k->kind == ContentKind::Scalar && k->text == key) return ContentNode(data_->items[2 * i + 1]);
    }
    return ContentNode();
}

const std::string& ContentNode::File() const { return data_ && data_->file ? *data_->file : kNoFile; }

template <> bool ContentNode::As<std::string>(std::string& out) const {
    if (!IsScalar()) return false;
    out.assign(data_->text);
    return true;
}

template <> bool ContentNode::As<bool>(bool& out) const {
    if (!IsScalar()) return false;
    if (data_->text == "true") out = true;
    else if (data_->text == "false") out = false;
    else return YamlConvert(data_->text, out);
    return true;
}

template <> bool ContentNode::As<int>(int& out) const {
    if (!IsScalar()) return false;
    long long value = 0;
    if (!PlainInteger(data_->text, value)) return YamlConvert(data_->text, out);
    out = static_cast<int>(value);
    return true;
}

template <> bool ContentNode::As<unsigned>(unsigned& out) const {
    if (!IsScalar()) return false;
    long long value = 0;
    if (!PlainInteger(data_->text, value) || value < 0) return YamlConvert(data_->text, out);
    out = static_cast<unsigned>(value);
    return true;
}

template <> bool ContentNode::As<float>(float& out) const { return IsScalar() && ConvertFloating(data_->text, out); }

template <> bool ContentNode::As<double>(double& out) const { return IsScalar() && ConvertFloating(data_->text, out); }

}  // namespace Platform
