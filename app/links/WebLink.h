#pragma once
// A button that opens a web page whose address is a text of a table (Japanese or
// English by the device language, so a link may lead to a page per language),
// optionally after a yes/no dialog. Only http and https addresses are opened.
#include <memory>
#include <string>

#include "app/scene/BaseSceneInitTarget.h"
#include "app/touch/TouchActionGroup.h"

namespace Ember {

class Modal;
struct ScriptableTextData;

class WebLink : public BaseSceneInitTarget {
public:
    static void Describe(Platform::TypeBuilder<WebLink>& type);

    // Choice 1 opens the page, choice 2 closes the dialog; then the dialog opens.
    void OpenModal();
    void CloseModal();
    // Opens GetUrl() when it is a web address, then closes the dialog if there is one.
    void Link();
    // The text of ID in data in the device language; empty without data.
    std::string GetUrl() const;
    // Whether the address starts with "http://" or "https://".
    static bool IsWebAddress(const std::string& url);

    TouchActionGroup touch;
    std::shared_ptr<const ScriptableTextData> data;
    std::string ID;
    Modal* modal = nullptr;  // optional

protected:
    // Binds touch to OpenModal with a dialog, otherwise to Link.
    void DoInit() override;
};

}  // namespace Ember
