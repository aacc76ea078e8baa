#pragma once
// Shows its child "jp" in Japanese and its child "en" otherwise.
#include "app/localize/BaseLocalizeObject.h"

namespace Platform {
template <class T> class TypeBuilder;
}  // namespace Platform

namespace Ember {

class ActiveLocalizer : public BaseLocalizeObject {
public:
    static void Describe(Platform::TypeBuilder<ActiveLocalizer>& type);
    void Localize() override;
    void ViewJP() override { Show(true); }
    void ViewEN() override { Show(false); }

private:
    void Show(bool japanese);
};

}  // namespace Ember
