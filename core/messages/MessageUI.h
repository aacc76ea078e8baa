#pragma once
// The plain message line: puts the message in the room's language into a text
// element at once; starting and restarting show the default message (entry "1"
// of defaultMessage), or clear the line when there is none.
#include <memory>
#include <string>

#include "core/messages/BaseMessageUI.h"

namespace Ember {
struct ScriptableTextData;
}
namespace Platform {
class Text;
template <class T> class TypeBuilder;
}  // namespace Platform

namespace EG {

class MessageUI : public BaseMessageUI {
public:
    static void Describe(Platform::TypeBuilder<MessageUI>& type);

    void ShowInitMessage() override;
    void UpdateMessage(const std::string& textJp, const std::string& textEn) override;
    void Reflesh() override { ShowInitMessage(); }

    // Content fields.
    Platform::Text* text = nullptr;
    std::shared_ptr<const Ember::ScriptableTextData> defaultMessage;

private:
    bool LangIsJP() const;
};

}  // namespace EG
