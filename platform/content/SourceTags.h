#pragma once
// Where each node of a parsed content file came from, kept in the node itself so
// that it survives the copies that template expansion makes (a copied node keeps
// its tag but not its mark). Every content file is tagged once after parsing.
#include <string>

namespace YAML {
class Node;
}

namespace Platform {

// Tags every node below `root` (keys included) with `file` and the node's line.
void TagSource(YAML::Node root, const std::string& file);
// Gives `copy` the tag of `original` (for nodes made anew from a template's).
void CopySource(const YAML::Node& original, YAML::Node& copy);
// The file and line a tagged node was read from; false for an untagged node.
bool TaggedSource(const YAML::Node& node, std::string& file, int& line);

}  // namespace Platform
