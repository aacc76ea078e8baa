// Every content type of the platform layer, registered under its content class name,
// and the layer's back-key handlers and content checks. A new type is added here.
#include "platform/PlatformRegistration.h"
#include "platform/content/TypeBuilder.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ClickEvent.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Group.h"
#include "platform/ui/HitTester.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectClip.h"
#include "platform/ui/Text.h"

namespace Platform {

void RegisterPlatformTypes() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    Platform::TypeRegistry& registry = Platform::TypeRegistry::Instance();
    Platform::RegisterComponent<Platform::Canvas>(registry, "Canvas");
    Platform::RegisterComponent<Platform::HitTester>(registry, "HitTester");
    Platform::RegisterComponent<Platform::Group>(registry, "Group");
    Platform::RegisterComponent<Platform::Graphic>(registry, "Graphic");
    Platform::RegisterComponent<Platform::Image>(registry, "Image");
    Platform::RegisterComponent<Platform::Text>(registry, "Text");
    Platform::RegisterComponent<Platform::RectClip>(registry, "RectClip");
    Platform::RegisterComponent<Platform::ClickEvent>(registry, "ClickEvent");
    RegisterAssetPathRule();
    RegisterFullScreenAdBackKey();
}

}  // namespace Platform
