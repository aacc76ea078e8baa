#pragma once
// A plain text file of the content (a CSV table), read whole when a scene that names
// it loads. Scene files give its content path.
#include <string>

namespace Ember {

struct TextAsset {
    std::string path;  // content path, e.g. "texts/menu.csv"
    std::string text;
};

}  // namespace Ember
