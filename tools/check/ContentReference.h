#pragma once
// The authoring reference (docs/content-reference.md): every component type that
// content can place and every record its fields hold, each field with its name,
// type, default and the one line given where it is registered.
#include <string>

namespace ContentReference {

// The whole reference as Markdown.
std::string Generate();

}  // namespace ContentReference
