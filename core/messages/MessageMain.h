#pragma once
// The room's message store: hands a message (entry "1" of a text table, in both
// languages) to the message screen on its object. Gimmicks, the room gimmicks and
// the room initialiser call UpdateMessage; EscGameMain initialises it last.
#include <memory>

#include "platform/scene/Component.h"

namespace Ember {
struct ScriptableTextData;
}
namespace Platform {
template <class T> class TypeBuilder;
}

namespace EG {

class EscGameMain;
class BaseMessageUI;

class MessageMain : public Platform::Component {
public:
    static void Describe(Platform::TypeBuilder<MessageMain>& type);

    void Init(EscGameMain* root);
    void ShowInitMessage();
    // A missing table or entry hands two empty texts to the screen.
    void UpdateMessage(const Ember::ScriptableTextData* textData);
    void UpdateMessage(const std::shared_ptr<const Ember::ScriptableTextData>& textData) {
        UpdateMessage(textData.get());
    }
    void Reflesh();

private:
    BaseMessageUI* Screen() const;
};

}  // namespace EG
