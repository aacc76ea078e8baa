#pragma once
// One row of a text table: an id with its Japanese and English text.
#include <string>

namespace Platform {
template <class T> class TypeBuilder;
}

namespace Ember {

struct TextDataItem {
    static void Describe(Platform::TypeBuilder<TextDataItem>& type);

    const std::string& GetID() const { return ID; }
    const std::string& SetID(std::string value) {
        ID = std::move(value);
        return ID;
    }
    const std::string& GetTextJP() const { return strJP; }
    const std::string& GetTextEN() const { return strEN; }

    std::string ID;
    std::string strJP = "<JP>";
    std::string strEN = "<EN>";
};

}  // namespace Ember
