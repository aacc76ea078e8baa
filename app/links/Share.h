#pragma once
// The share button: hands the app's name and its store page to the device's share
// sheet. Bound to its button when it is created; content only.
#include <memory>
#include <string>

#include "app/touch/TouchActionGroup.h"
#include "platform/scene/Component.h"

namespace Ember {

struct ScriptableAppData;
struct StorePage;

class Share : public Platform::Component {
public:
    static void Describe(Platform::TypeBuilder<Share>& type);

    static constexpr const char* kTag = " #ソラナギ";

    void Awake() override { Init(); }
    // Binds shareBtn to Link with its trigger kind.
    void Init();
    // Text: the app name in the device language and a space; link: the store page
    // address and the maker's tag. Nothing is shared without the store page.
    void Link();
    std::string ShareText() const;
    std::string ShareLink() const;

    TouchActionGroup shareBtn;
    std::shared_ptr<const ScriptableAppData> appData;
    std::shared_ptr<const StorePage> storePage;
};

}  // namespace Ember
