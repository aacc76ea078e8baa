// Every content type of the app layer, registered under its content class name,
// and the layer's back-key handlers and content checks. A new type is added here.
#include "app/AppRegistration.h"
#include "app/ads/AdNetStarter.h"
#include "app/ads/GDPR.h"
#include "app/audio/Audio.h"
#include "app/audio/AudioIDMarker.h"
#include "app/audio/BaseAudio.h"
#include "app/audio/BgmPlayer.h"
#include "app/links/Review.h"
#include "app/links/ReviewManager.h"
#include "app/links/Share.h"
#include "app/links/WebLink.h"
#include "app/localize/ActiveLocalizer.h"
#include "app/localize/BaseLocalizeObject.h"
#include "app/localize/BaseLocalizer.h"
#include "app/localize/Localizer.h"
#include "app/localize/ObjectLocalizer.h"
#include "app/pager/BasePagerUI.h"
#include "app/pager/BaseSwapperUI.h"
#include "app/pager/DefaultPagerUI.h"
#include "app/pager/Pager.h"
#include "app/pager/Swapper.h"
#include "app/save/BaseJsonSavePlayerData.h"
#include "app/scene/AppConfig.h"
#include "app/scene/BaseSceneInit.h"
#include "app/scene/BaseSceneLoaderUI.h"
#include "app/scene/BaseSceneMovie.h"
#include "app/scene/DefaultSceneInit.h"
#include "app/scene/SceneLoader.h"
#include "app/scene/SceneLoaderUI.h"
#include "app/scene/SceneMover.h"
#include "app/scene/SceneToucher.h"
#include "app/slots/GameEntry.h"
#include "app/slots/JsonSave.h"
#include "app/slots/SaveSlotUI.h"
#include "app/slots/SlotPlayerData.h"
#include "app/text/CSVLocalizeViewer.h"
#include "app/text/TextDataLocalizeViewer.h"
#include "app/touch/BaseTouch.h"
#include "app/touch/BaseTouchAudio.h"
#include "app/touch/BaseTouchMovie.h"
#include "app/touch/ButtonAudio.h"
#include "app/touch/ButtonEvent.h"
#include "app/touch/ETButton.h"
#include "app/touch/ETDrag.h"
#include "app/touch/ETLongPressButton.h"
#include "app/touch/PointerButton.h"
#include "app/touch/PointerEntryList.h"
#include "app/viewer/BaseViewerMovie.h"
#include "app/viewer/DefaultViewer.h"
#include "app/viewer/Modal.h"
#include "app/viewer/TouchChoiceUI.h"
#include "app/viewer/Viewer.h"
#include "app/viewer/ViewerTouchUI.h"
#include "platform/content/TypeBuilder.h"

namespace Ember {

// The registry, the flag below and the three rule calls at the end make up a single pass. Each
// RegisterComponent line pairs a C++ class, given as the template argument, with a separate
// string, which is the name content knows it by. The two are written independently, so a class
// renamed in C++ must keep its old string here for existing content to go on naming it. A class
// added to the layer needs both its header in the include list and a line of its own, since the
// template needs the complete type.
void RegisterAppTypes() {
    // A function-local static keeps its value between calls: the first call finds false and goes
    // on, the second finds true and leaves at the next line. The test and the write are separate
    // steps on a plain bool, so calls must come from one thread at a time.
    static bool registered = false;
    if (registered) return;
    // Set before the work starts, not after it, so a call that came back in here during one of the
    // registrations would return at once instead of starting the list again. It also means a pass
    // that was cut short would not be repeated by a later call.
    registered = true;
    // Bound by reference, so that the lines below fill the object that Instance() hands out and
    // not a local copy that would vanish at the end of the function.
    Platform::TypeRegistry& registry = Platform::TypeRegistry::Instance();
    // The strings are plain literals that the compiler can't compare with the class beside them.
    // When a line is copied to add a type, both halves have to change: a new class left beside
    // "PointerEntryList" would still compile, but under the wrong name.
    Platform::RegisterComponent<Ember::PointerEntryList>(registry, "PointerEntryList");
    Platform::RegisterComponent<Ember::BaseTouch>(registry, "BaseTouch");
    Platform::RegisterComponent<Ember::BaseTouchMovie>(registry, "BaseTouchMovie");
    Platform::RegisterComponent<Ember::BaseTouchAudio>(registry, "BaseTouchAudio");
    Platform::RegisterComponent<Ember::ButtonAudio>(registry, "ButtonAudio");
    Platform::RegisterComponent<Ember::ButtonEvent>(registry, "ButtonEvent");
    Platform::RegisterComponent<Ember::ETButton>(registry, "ETButton");
    Platform::RegisterComponent<Ember::ETLongPressButton>(registry, "ETLongPressButton");
    Platform::RegisterComponent<Ember::PointerButton>(registry, "PointerButton");
    Platform::RegisterComponent<Ember::ETDrag>(registry, "ETDrag");
    Platform::RegisterComponent<Ember::TextDataLocalizeViewer>(registry, "TextDataLocalizeViewer");
    Platform::RegisterComponent<Ember::CSVLocalizeViewer>(registry, "CSVLocalizeViewer");
    Platform::RegisterComponent<Ember::DefaultSceneInit>(registry, "DefaultSceneInit");
    Platform::RegisterComponent<Ember::BaseSceneInit>(registry, "BaseSceneInit");
    Platform::RegisterComponent<Ember::BaseSceneMovie>(registry, "BaseSceneMovie");
    Platform::RegisterComponent<Ember::SceneMover>(registry, "SceneMover");
    Platform::RegisterComponent<Ember::SceneToucher>(registry, "SceneToucher");
    Platform::RegisterComponent<Ember::SceneLoader>(registry, "SceneLoader");
    Platform::RegisterComponent<Ember::BaseSceneLoaderUI>(registry, "BaseSceneLoaderUI");
    Platform::RegisterComponent<Ember::SceneLoaderUI>(registry, "SceneLoaderUI");
    Platform::RegisterComponent<Ember::AppConfig>(registry, "AppConfig");
    Platform::RegisterComponent<Ember::BaseAudio>(registry, "BaseAudio");
    Platform::RegisterComponent<Ember::BaseLocalizer>(registry, "BaseLocalizer");
    Platform::RegisterComponent<Ember::Localizer>(registry, "Localizer");
    Platform::RegisterComponent<Ember::BaseLocalizeObject>(registry, "BaseLocalizeObject");
    Platform::RegisterComponent<Ember::ActiveLocalizer>(registry, "ActiveLocalizer");
    Platform::RegisterComponent<Ember::ObjectLocalizer>(registry, "ObjectLocalizer");
    Platform::RegisterComponent<Ember::BaseViewerMovie>(registry, "BaseViewerMovie");
    Platform::RegisterComponent<Ember::Viewer>(registry, "Viewer");
    Platform::RegisterComponent<Ember::ViewerTouchUI>(registry, "ViewerTouchUI");
    Platform::RegisterComponent<Ember::TouchChoiceUI>(registry, "TouchChoiceUI");
    Platform::RegisterComponent<Ember::Modal>(registry, "Modal");
    Platform::RegisterComponent<Ember::DefaultViewer>(registry, "DefaultViewer");
    Platform::RegisterComponent<Ember::Audio>(registry, "Audio");
    Platform::RegisterComponent<Ember::AudioIDMarker>(registry, "AudioIDMarker");
    Platform::RegisterComponent<Ember::BgmPlayer>(registry, "BgmPlayer");
    Platform::RegisterComponent<Ember::SaveSlotUI>(registry, "SaveSlotUI");
    Platform::RegisterComponent<Ember::JsonSave>(registry, "JsonSave");
    Platform::RegisterComponent<Ember::GameEntry>(registry, "GameEntry");
    Platform::RegisterComponent<Ember::BaseJsonSavePlayerData>(registry, "BaseJsonSavePlayerData");
    Platform::RegisterComponent<Ember::SlotPlayerData>(registry, "SlotPlayerData");
    Platform::RegisterComponent<Ember::BasePagerUI>(registry, "BasePagerUI");
    Platform::RegisterComponent<Ember::DefaultPagerUI>(registry, "DefaultPagerUI");
    Platform::RegisterComponent<Ember::Pager>(registry, "Pager");
    Platform::RegisterComponent<Ember::BaseSwapperUI>(registry, "BaseSwapperUI");
    Platform::RegisterComponent<Ember::Swapper>(registry, "Swapper");
    Platform::RegisterComponent<Ember::ReviewManager>(registry, "ReviewManager");
    Platform::RegisterComponent<Ember::Review>(registry, "Review");
    Platform::RegisterComponent<Ember::Share>(registry, "Share");
    Platform::RegisterComponent<Ember::WebLink>(registry, "WebLink");
    // For GDPR and AdNetStarter the fields and methods that content may use are listed in their
    // Describe functions, in AdTypes.cpp. A new field of theirs is added there; this list only
    // changes when a class or its content name does.
    Platform::RegisterComponent<Ember::GDPR>(registry, "GDPR");
    Platform::RegisterComponent<Ember::AdNetStarter>(registry, "AdNetStarter");
    // These three run under the same flag as the types, so repeated calls of this function don't
    // add the handlers and checks a second time. They take no registry argument. They are also
    // declared in the header, and a direct call to one of them would bypass the flag.
    RegisterViewerBackKey();
    RegisterAppContentCheckRules();
    RegisterTextTableRules();
}

}  // namespace Ember
