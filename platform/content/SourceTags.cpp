/*
 * Writes each node's origin into its YAML tag as text, "!@" + file + ":" + line, and parses it
 * back from there, so Tag and TaggedSource have to agree on that format.
 */
#include "platform/content/SourceTags.h"

#include <yaml-cpp/yaml.h>

#include <cstdlib>

namespace Platform {
namespace {

constexpr const char* kPrefix = "!@";

void Tag(YAML::Node node, const std::string& file) {
    // Marks count lines from zero, so a node on the first line is stored as 1.
    node.SetTag(kPrefix + file + ":" + std::to_string(node.Mark().line + 1));
    if (node.IsSequence()) {
        for (size_t i = 0; i < node.size(); ++i) Tag(node[i], file);
    } else if (node.IsMap()) {
        for (auto it = node.begin(); it != node.end(); ++it) {
            Tag(it->first, file);
            Tag(it->second, file);
        }
    }
}

}  // namespace

void TagSource(YAML::Node root, const std::string& file) {
    if (root.IsDefined()) Tag(root, file);
}

void CopySource(const YAML::Node& original, YAML::Node& copy) {
    const std::string& tag = original.Tag();
    if (tag.rfind(kPrefix, 0) == 0) copy.SetTag(tag);
}

bool TaggedSource(const YAML::Node& node, std::string& file, int& line) {
    if (!node.IsDefined()) return false;
    const std::string& tag = node.Tag();
    if (tag.rfind(kPrefix, 0) != 0) return false;
    // Searching from the end keeps a colon in the file name: "!@a:b.yaml:12" gives "a:b.yaml" and
    // 12.
    size_t colon = tag.rfind(':');
    if (colon == std::string::npos || colon < 2) return false;
    file = tag.substr(2, colon - 2);
    line = std::atoi(tag.c_str() + colon + 1);
    return true;
}

}  // namespace Platform
