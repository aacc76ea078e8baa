// Every content type of the core layer, registered under its content class name,
// and the layer's back-key handlers and content checks. A new type is added here.
#include "core/CoreRegistration.h"
#include "core/flags/BaseDefaultFlag.h"
#include "core/flags/ContentDefaultFlag.h"
#include "core/flags/FlagMain.h"
#include "core/gimmicks/AttachItemGimmick.h"
#include "core/gimmicks/BaseAttachItemGimmickUI.h"
#include "core/gimmicks/BaseExtraGimmick.h"
#include "core/gimmicks/BaseFlagInputGimmickUI.h"
#include "core/gimmicks/BaseGimmick.h"
#include "core/gimmicks/BaseMovieGimmick.h"
#include "core/gimmicks/BaseRemoveGimmickUI.h"
#include "core/gimmicks/ButtonGimmick.h"
#include "core/gimmicks/FlagActiveGimmick.h"
#include "core/gimmicks/FlagInputGimmick.h"
#include "core/gimmicks/GimmickLock.h"
#include "core/gimmicks/GimmickPost.h"
#include "core/gimmicks/GimmickPre.h"
#include "core/gimmicks/ItemObtainGimmick.h"
#include "core/gimmicks/PagerGimmick.h"
#include "core/gimmicks/PopMovieGimmick.h"
#include "core/gimmicks/PushActionGimmick.h"
#include "core/gimmicks/QueueInputGimmick.h"
#include "core/gimmicks/RemoveGimmick.h"
#include "core/gimmicks/SwapGimmick.h"
#include "core/gimmicks/TimeLagGimmick.h"
#include "core/gimmicks/UnlockerGimmick.h"
#include "core/gimmicks/ViewMoveGimmick.h"
#include "core/gimmicks/VoidGimmick.h"
#include "core/hints/BaseHintDisplayUI.h"
#include "core/hints/HintMain.h"
#include "core/hints/HintUnit.h"
#include "core/items/BaseItemDetailUI.h"
#include "core/items/BaseItemListUI.h"
#include "core/items/BaseItemUnitUI.h"
#include "core/items/DefaultItemListUI.h"
#include "core/items/ItemDetail.h"
#include "core/items/ItemDetailUI.h"
#include "core/items/ItemDetailUnit.h"
#include "core/items/ItemMain.h"
#include "core/items/ItemUnit.h"
#include "core/items/ItemUnitUI.h"
#include "core/main/BaseUnit.h"
#include "core/main/DebugPreset.h"
#include "core/main/EscGameMain.h"
#include "core/main/GameToucher.h"
#include "core/main/SingleRoomInit.h"
#include "core/main/UnitGetter.h"
#include "core/messages/BaseMessageUI.h"
#include "core/messages/MessageMain.h"
#include "core/messages/MessageUI.h"
#include "core/views/BaseViewLeaveAborter.h"
#include "core/views/BaseViewMoveUI.h"
#include "core/views/BaseViewScreenUI.h"
#include "core/views/ViewMain.h"
#include "core/views/ViewMoveUI.h"
#include "core/views/ViewScreenUI.h"
#include "core/views/ViewUnit.h"
#include "platform/content/TypeBuilder.h"

namespace EG {

// A function-local flag lets the list run at most once in a process, and the calls for the layer's
// rules sit behind the same guard as the types. Nothing is returned and nothing is ever
// unregistered, so a program calls this during start-up, before it reads content that names these
// classes.
void RegisterCoreTypes() {
    static bool registered = false;
    if (registered) return;
    // Set before the work, not after it, so a call made from inside one of the registrations below
    // returns at once instead of starting the list again. The price is that a run cut short by an
    // exception is not repeated by the next call.
    registered = true;
    Platform::TypeRegistry& registry = Platform::TypeRegistry::Instance();
    // The template argument is the C++ class and the string is the name the registry gets for it.
    // The compiler does not compare the two, so a copied line with only one half changed still
    // builds. When a class is renamed in C++, keep the string unless the content that uses the
    // name changes with it.
    Platform::RegisterComponent<EG::HintMain>(registry, "HintMain");
    // The reference rules collect GetUnitID from HintUnit, ViewUnit, ItemUnit and ItemDetailUnit
    // and look ids up among them. A kind with no unit in the scene is skipped: without a HintUnit
    // the hint id 7 passes, while with a single unit of id 3 it is reported.
    Platform::RegisterComponent<EG::HintUnit>(registry, "HintUnit");
    Platform::RegisterComponent<EG::BaseHintDisplayUI>(registry, "BaseHintDisplayUI");
    Platform::RegisterComponent<EG::ViewMain>(registry, "ViewMain");
    // View ids have one exception in that lookup: BACK passes although no ViewUnit carries it.
    Platform::RegisterComponent<EG::ViewUnit>(registry, "ViewUnit");
    Platform::RegisterComponent<EG::BaseViewLeaveAborter>(registry, "BaseViewLeaveAborter");
    Platform::RegisterComponent<EG::BaseViewMoveUI>(registry, "BaseViewMoveUI");
    Platform::RegisterComponent<EG::ViewMoveUI>(registry, "ViewMoveUI");
    Platform::RegisterComponent<EG::BaseViewScreenUI>(registry, "BaseViewScreenUI");
    Platform::RegisterComponent<EG::ViewScreenUI>(registry, "ViewScreenUI");
    Platform::RegisterComponent<EG::ItemMain>(registry, "ItemMain");
    Platform::RegisterComponent<EG::ItemUnit>(registry, "ItemUnit");
    Platform::RegisterComponent<EG::ItemDetail>(registry, "ItemDetail");
    Platform::RegisterComponent<EG::ItemDetailUnit>(registry, "ItemDetailUnit");
    Platform::RegisterComponent<EG::BaseItemListUI>(registry, "BaseItemListUI");
    Platform::RegisterComponent<EG::DefaultItemListUI>(registry, "DefaultItemListUI");
    Platform::RegisterComponent<EG::BaseItemUnitUI>(registry, "BaseItemUnitUI");
    Platform::RegisterComponent<EG::ItemUnitUI>(registry, "ItemUnitUI");
    Platform::RegisterComponent<EG::BaseItemDetailUI>(registry, "BaseItemDetailUI");
    Platform::RegisterComponent<EG::ItemDetailUI>(registry, "ItemDetailUI");
    Platform::RegisterComponent<EG::FlagMain>(registry, "FlagMain");
    // Abstract, since GetDictionary is pure virtual, yet it gets an entry like the concrete
    // classes. An object in a scene needs a derived table such as the next one. FlagMain asks its
    // object for the base type, so a new table class needs its own line here but no change in the
    // store.
    Platform::RegisterComponent<EG::BaseDefaultFlag>(registry, "BaseDefaultFlag");
    Platform::RegisterComponent<EG::ContentDefaultFlag>(registry, "ContentDefaultFlag");
    Platform::RegisterComponent<EG::MessageMain>(registry, "MessageMain");
    Platform::RegisterComponent<EG::BaseMessageUI>(registry, "BaseMessageUI");
    Platform::RegisterComponent<EG::MessageUI>(registry, "MessageUI");
    // The flag-key rule finds the room of a value by looking for this component above the value's
    // object, then by taking the scene's only one. With two rooms and an object under neither,
    // there is no table to compare with and the key is passed over.
    Platform::RegisterComponent<EG::EscGameMain>(registry, "EscGameMain");
    Platform::RegisterComponent<EG::UnitGetter>(registry, "UnitGetter");
    Platform::RegisterComponent<EG::GameToucher>(registry, "GameToucher");
    Platform::RegisterComponent<EG::BaseUnit>(registry, "BaseUnit");
    Platform::RegisterComponent<EG::DebugPreset>(registry, "DebugPreset");
    Platform::RegisterComponent<EG::SingleRoomInit>(registry, "SingleRoomInit");
    Platform::RegisterComponent<EG::BaseGimmick>(registry, "BaseGimmick");
    Platform::RegisterComponent<EG::ButtonGimmick>(registry, "ButtonGimmick");
    Platform::RegisterComponent<EG::GimmickLock>(registry, "GimmickLock");
    Platform::RegisterComponent<EG::GimmickPre>(registry, "GimmickPre");
    // The content check tests the switches of a post one by one, so moveView and playMovie both on
    // with neither target set give two problems, not one.
    Platform::RegisterComponent<EG::GimmickPost>(registry, "GimmickPost");
    Platform::RegisterComponent<EG::BaseExtraGimmick>(registry, "BaseExtraGimmick");
    Platform::RegisterComponent<EG::ItemObtainGimmick>(registry, "ItemObtainGimmick");
    Platform::RegisterComponent<EG::AttachItemGimmick>(registry, "AttachItemGimmick");
    Platform::RegisterComponent<EG::RemoveGimmick>(registry, "RemoveGimmick");
    Platform::RegisterComponent<EG::UnlockerGimmick>(registry, "UnlockerGimmick");
    Platform::RegisterComponent<EG::BaseAttachItemGimmickUI>(registry, "BaseAttachItemGimmickUI");
    Platform::RegisterComponent<EG::BaseRemoveGimmickUI>(registry, "BaseRemoveGimmickUI");
    // The length rule is set up by name for this type and the next: inputLength 0 is reported, 1
    // passes. Another input type gets the check only when a rule is added for it.
    Platform::RegisterComponent<EG::QueueInputGimmick>(registry, "QueueInputGimmick");
    Platform::RegisterComponent<EG::FlagInputGimmick>(registry, "FlagInputGimmick");
    Platform::RegisterComponent<EG::BaseFlagInputGimmickUI>(registry, "BaseFlagInputGimmickUI");
    Platform::RegisterComponent<EG::PagerGimmick>(registry, "PagerGimmick");
    // The swap-pair rule reports from the side that has this component, so a one-sided pair gives
    // one problem, and a pair without it on both sides passes.
    Platform::RegisterComponent<EG::SwapGimmick>(registry, "SwapGimmick");
    Platform::RegisterComponent<EG::FlagActiveGimmick>(registry, "FlagActiveGimmick");
    Platform::RegisterComponent<EG::PushActionGimmick>(registry, "PushActionGimmick");
    Platform::RegisterComponent<EG::TimeLagGimmick>(registry, "TimeLagGimmick");
    Platform::RegisterComponent<EG::ViewMoveGimmick>(registry, "ViewMoveGimmick");
    Platform::RegisterComponent<EG::VoidGimmick>(registry, "VoidGimmick");
    Platform::RegisterComponent<EG::BaseMovieGimmick>(registry, "BaseMovieGimmick");
    Platform::RegisterComponent<EG::PopMovieGimmick>(registry, "PopMovieGimmick");
    // Naming a function here makes the linker take in the object file that defines it. That
    // matters for file-scope objects such as the ContentCheckRule constants, which have no effect
    // in a program whose linker left their file out.
    RegisterGimmickContentCheckRules();
    RegisterConfigurationRules();
    RegisterReferenceRules();
}

}  // namespace EG
