// Content registration of the gimmicks, their companions and presentation hooks.
#include "app/text/ScriptableTextData.h"
#include "core/gimmicks/AttachItemGimmick.h"
#include "core/gimmicks/BaseAttachItemGimmickUI.h"
#include "core/gimmicks/BaseExtraGimmick.h"
#include "core/gimmicks/BaseFlagInputGimmickUI.h"
#include "core/gimmicks/BaseRemoveGimmickUI.h"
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
#include "core/views/BaseViewScreenUI.h"
#include "platform/content/TypeBuilder.h"

namespace Platform {

// A count that content gives as a whole number of 0 or more.
template <> struct FieldCodec<unsigned int> {
    static void Read(const YAML::Node& n, unsigned int& v, LoadContext& c) {
        int value = 0;
        if (!ReadScalar(n, value, c, "a whole number")) return;
        if (value < 0) {
            c.Error(n, "field '" + c.currentField + "' wants 0 or more");
            return;
        }
        v = static_cast<unsigned int>(value);
    }
};

}  // namespace Platform

namespace EG {

void BaseGimmick::Describe(Platform::TypeBuilder<BaseGimmick>& type) { type.Method("DoGimmick", &BaseGimmick::DoGimmick); }

void ButtonGimmick::Describe(Platform::TypeBuilder<ButtonGimmick>& type) {
    type.Inherit<BaseGimmick>()
        .Field("trigger", &ButtonGimmick::trigger)
        .Field("buttonAudio", &ButtonGimmick::buttonAudio)
        .Field("touchMessage", &ButtonGimmick::touchMessage)
        .Method("Touch", &ButtonGimmick::Touch);
}

void GimmickLock::Describe(Platform::TypeBuilder<GimmickLock>& type) {
    type.Field("useFlag", &GimmickLock::useFlag)
        .Field("useView", &GimmickLock::useView)
        .Field("useItem", &GimmickLock::useItem)
        .Field("useUnlock", &GimmickLock::useUnlock)
        .Field("abortFlagEqualGroup", &GimmickLock::abortFlagEqualGroup)
        .Field("abortViews", &GimmickLock::abortViews)
        .Field("notSelectItemGroup", &GimmickLock::notSelectItemGroup)
        .Field("abortUnlocker", &GimmickLock::abortUnlocker)
        .Field("abortGimmicks", &GimmickLock::abortGimmicks)
        .Field("pause", &GimmickLock::pause)
        .Field("hideViewUI", &GimmickLock::hideViewUI)
        .Field("abortAudio", &GimmickLock::abortAudio)
        .Field("abortMessage", &GimmickLock::abortMessage)
        .Field("abortMovie", &GimmickLock::abortMovie);
}

void GimmickPre::Describe(Platform::TypeBuilder<GimmickPre>& type) {
    type.Field("writeFlag", &GimmickPre::writeFlag)
        .Field("doGimmick", &GimmickPre::doGimmick)
        .Field("discardItem", &GimmickPre::discardItem)
        .Field("callback", &GimmickPre::callback)
        .Field("flagLists", &GimmickPre::flagLists)
        .Field("discardItems", &GimmickPre::discardItems)
        .Field("preGimmicks", &GimmickPre::preGimmicks)
        .Field("callbackEvent", &GimmickPre::callbackEvent)
        .Method("DoGimmick", &GimmickPre::DoGimmick);
}

void GimmickPost::Describe(Platform::TypeBuilder<GimmickPost>& type) {
    type.Field("writeFlag", &GimmickPost::writeFlag)
        .Field("moveView", &GimmickPost::moveView)
        .Field("doGimmick", &GimmickPost::doGimmick)
        .Field("discardItem", &GimmickPost::discardItem)
        .Field("showDetail", &GimmickPost::showDetail)
        .Field("sync", &GimmickPost::sync)
        .Field("updateMessage", &GimmickPost::updateMessage)
        .Field("callback", &GimmickPost::callback)
        .Field("swap", &GimmickPost::swap)
        .Field("unlock", &GimmickPost::unlock)
        .Field("flagInput", &GimmickPost::flagInput)
        .Field("playMovie", &GimmickPost::playMovie)
        .Field("flagLists", &GimmickPost::flagLists)
        .Field("viewID", &GimmickPost::viewID)
        .Field("playStepAudio", &GimmickPost::playStepAudio)
        .Field("postGimmicks", &GimmickPost::postGimmicks)
        .Field("flagInputGimmick", &GimmickPost::flagInputGimmick)
        .Field("unlockers", &GimmickPost::unlockers)
        .Field("movie", &GimmickPost::movie)
        .Field("pause", &GimmickPost::pause)
        .Field("hideViewUI", &GimmickPost::hideViewUI)
        .Field("swapGimmick", &GimmickPost::swapGimmick)
        .Field("discardItems", &GimmickPost::discardItems)
        .Field("showDetailItem", &GimmickPost::showDetailItem, Platform::FieldKind::DetailId, "with showDetail: the item whose detail unit opens")
        .Field("syncObjects", &GimmickPost::syncObjects)
        .Field("message", &GimmickPost::message)
        .Field("callbackEvent", &GimmickPost::callbackEvent)
        .Field("messageFlag", &GimmickPost::messageFlag)
        .Method("DoGimmick", &GimmickPost::DoGimmick);
}

void BaseExtraGimmick::Describe(Platform::TypeBuilder<BaseExtraGimmick>& type) { type.Inherit<BaseGimmick>(); }

void ItemObtainGimmick::Describe(Platform::TypeBuilder<ItemObtainGimmick>& type) {
    type.Inherit<ButtonGimmick>()
        .Field("obtainItems", &ItemObtainGimmick::obtainItems)
        .Field("useObtainAgainFlag", &ItemObtainGimmick::useObtainAgainFlag)
        .Field("obtainAgainFlag", &ItemObtainGimmick::obtainAgainFlag)
        .Field("obtainAgainAudio", &ItemObtainGimmick::obtainAgainAudio)
        .Field("useCustomFlag", &ItemObtainGimmick::useCustomFlag)
        .Field("obtainFlag", &ItemObtainGimmick::obtainFlag)
        .Field("customFlag", &ItemObtainGimmick::customFlag)
        .Field("targetObjs", &ItemObtainGimmick::targetObjs)
        .Field("obtainMessage", &ItemObtainGimmick::obtainMessage)
        .Method("Obtain", &ItemObtainGimmick::Obtain);
}

void AttachItemGimmick::Describe(Platform::TypeBuilder<AttachItemGimmick>& type) {
    type.Inherit<ButtonGimmick>()
        .Field("attachFlag", &AttachItemGimmick::attachFlag)
        .Field("usableItems", &AttachItemGimmick::usableItems)
        .Field("multipleAttachFlag", &AttachItemGimmick::multipleAttachFlag)
        .Field("attachAudio", &AttachItemGimmick::attachAudio)
        .Field("attachMessage", &AttachItemGimmick::attachMessage)
        .Field("notMatchMessage", &AttachItemGimmick::notMatchMessage);
}

void RemoveGimmick::Describe(Platform::TypeBuilder<RemoveGimmick>& type) {
    type.Inherit<ButtonGimmick>()
        .Field("attachFlag", &RemoveGimmick::attachFlag)
        .Field("obtainItem", &RemoveGimmick::obtainItem)
        .Field("itemObtainGroup", &RemoveGimmick::itemObtainGroup)
        .Field("itemObtainFlag", &RemoveGimmick::itemObtainFlag)
        .Field("disableGimmick", &RemoveGimmick::disableGimmick)
        .Field("removeAudio", &RemoveGimmick::removeAudio)
        .Field("targetObjs", &RemoveGimmick::targetObjs)
        .Field("removeMessage", &RemoveGimmick::removeMessage);
}

void UnlockerGimmick::Describe(Platform::TypeBuilder<UnlockerGimmick>& type) {
    type.Inherit<BaseGimmick>()
        .Field("unlockFlag", &UnlockerGimmick::unlockFlag)
        .Field("flagEquals", &UnlockerGimmick::flagEquals)
        .Field("itemUseGroups", &UnlockerGimmick::itemUseGroups)
        .Field("viewIDs", &UnlockerGimmick::viewIDs)
        .Field("unlockAudio", &UnlockerGimmick::unlockAudio)
        .Field("unlockMessage", &UnlockerGimmick::unlockMessage)
        .Method("Unlock", &UnlockerGimmick::Unlock);
}

void QueueInputGimmick::Describe(Platform::TypeBuilder<QueueInputGimmick>& type) {
    type.Inherit<BaseGimmick>()
        .Field("trigger", &QueueInputGimmick::trigger)
        .Field("inputFlag", &QueueInputGimmick::inputFlag)
        .Field("inputWord", &QueueInputGimmick::inputWord)
        .Field("inputLength", &QueueInputGimmick::inputLength)
        .Field("inputAudio", &QueueInputGimmick::inputAudio)
        .Method("Input", &QueueInputGimmick::Input);
}

void FlagInputGimmick::Describe(Platform::TypeBuilder<FlagInputGimmick>& type) {
    type.Inherit<BaseGimmick>()
        .Field("refFlag", &FlagInputGimmick::refFlag)
        .Field("inputFlag", &FlagInputGimmick::inputFlag)
        .Field("inputLength", &FlagInputGimmick::inputLength)
        .Field("useReset", &FlagInputGimmick::useReset)
        .Field("inputAudio", &FlagInputGimmick::inputAudio)
        .Method("Input", &FlagInputGimmick::Input)
        .Method("Reset", &FlagInputGimmick::Reset);
}

void PagerGimmick::Describe(Platform::TypeBuilder<PagerGimmick>& type) {
    type.Inherit<BaseGimmick>()
        .Field("pagerFlag", &PagerGimmick::pagerFlag)
        .Field("resetOnSync", &PagerGimmick::resetOnSync)
        .Field("pagerBackMessage", &PagerGimmick::pagerBackMessage)
        .Field("pagerNextMessage", &PagerGimmick::pagerNextMessage);
}

void SwapGimmick::Describe(Platform::TypeBuilder<SwapGimmick>& type) {
    type.Inherit<BaseGimmick>()
        .Field("ignoreSync", &SwapGimmick::ignoreSync)
        .Field("priorityPreViews", &SwapGimmick::priorityPreViews)
        .Field("priorityFlag", &SwapGimmick::priorityFlag)
        .Field("autoUpdatePriorityFlag", &SwapGimmick::autoUpdatePriorityFlag)
        .Field("PostSwapOnEvent", &SwapGimmick::PostSwapOnEvent)
        .Field("PostSwapOffEvent", &SwapGimmick::PostSwapOffEvent)
        .Field("swapMessage", &SwapGimmick::swapMessage)
        .Method("Swap", static_cast<void (SwapGimmick::*)(bool)>(&SwapGimmick::Swap))
        .Method("SwapIfActive", &SwapGimmick::SwapIfActive)
        .Method("ResetDefault", &SwapGimmick::ResetDefault)
        .Method("DefaultShow", &SwapGimmick::DefaultShow)
        .Method("DefaultHide", &SwapGimmick::DefaultHide);
}

void FlagActiveGimmick::Describe(Platform::TypeBuilder<FlagActiveGimmick>& type) {
    type.Inherit<BaseGimmick>()
        .Field("type", &FlagActiveGimmick::type)
        .Field("factorFlags", &FlagActiveGimmick::factorFlags)
        .Field("targetObjs", &FlagActiveGimmick::targetObjs);
}

void PushActionGimmick::Describe(Platform::TypeBuilder<PushActionGimmick>& type) {
    type.Inherit<ButtonGimmick>()
        .Field("triggerCount", &PushActionGimmick::triggerCount)
        .Field("triggerFlag", &PushActionGimmick::triggerFlag)
        .Field("actionGimmicks", &PushActionGimmick::actionGimmicks);
}

void TimeLagGimmick::Describe(Platform::TypeBuilder<TimeLagGimmick>& type) {
    type.Inherit<BaseGimmick>()
        .Field("completeFlag", &TimeLagGimmick::completeFlag)
        .Field("time", &TimeLagGimmick::time)
        .Method("ResetCount", &TimeLagGimmick::ResetCount);
}

void ViewMoveGimmick::Describe(Platform::TypeBuilder<ViewMoveGimmick>& type) {
    type.Inherit<ButtonGimmick>()
        .Field("view", &ViewMoveGimmick::view)
        .Field("moveAudio", &ViewMoveGimmick::moveAudio)
        .Field("vScreenUI", &ViewMoveGimmick::vScreenUI)
        .Field("overwriteBackView", &ViewMoveGimmick::overwriteBackView)
        .Method("MoveView", &ViewMoveGimmick::MoveView);
}

void VoidGimmick::Describe(Platform::TypeBuilder<VoidGimmick>& type) { type.Inherit<BaseGimmick>(); }

void BaseMovieGimmick::Describe(Platform::TypeBuilder<BaseMovieGimmick>& type) {
    type.Inherit<BaseGimmick>()
        .Field("playOnAwake", &BaseMovieGimmick::playOnAwake)
        .Field("pause", &BaseMovieGimmick::pause)
        .Field("hideViewUI", &BaseMovieGimmick::hideViewUI)
        .Field("showOnStart", &BaseMovieGimmick::showOnStart)
        .Field("hideOnEnd", &BaseMovieGimmick::hideOnEnd);
}

void PopMovieGimmick::Describe(Platform::TypeBuilder<PopMovieGimmick>& type) {
    type.Inherit<BaseMovieGimmick>()
        .Field("target", &PopMovieGimmick::target, "the own object when empty")
        .Field("duration", &PopMovieGimmick::duration)
        .Field("holdTime", &PopMovieGimmick::holdTime);
}

}  // namespace EG

TWOROOMS_REGISTER_COMPONENT(EG::BaseGimmick, "BaseGimmick")
TWOROOMS_REGISTER_COMPONENT(EG::ButtonGimmick, "ButtonGimmick")
TWOROOMS_REGISTER_COMPONENT(EG::GimmickLock, "GimmickLock")
TWOROOMS_REGISTER_COMPONENT(EG::GimmickPre, "GimmickPre")
TWOROOMS_REGISTER_COMPONENT(EG::GimmickPost, "GimmickPost")
TWOROOMS_REGISTER_COMPONENT(EG::BaseExtraGimmick, "BaseExtraGimmick")
TWOROOMS_REGISTER_COMPONENT(EG::ItemObtainGimmick, "ItemObtainGimmick")
TWOROOMS_REGISTER_COMPONENT(EG::AttachItemGimmick, "AttachItemGimmick")
TWOROOMS_REGISTER_COMPONENT(EG::RemoveGimmick, "RemoveGimmick")
TWOROOMS_REGISTER_COMPONENT(EG::UnlockerGimmick, "UnlockerGimmick")
TWOROOMS_REGISTER_COMPONENT(EG::BaseAttachItemGimmickUI, "BaseAttachItemGimmickUI")
TWOROOMS_REGISTER_COMPONENT(EG::BaseRemoveGimmickUI, "BaseRemoveGimmickUI")
TWOROOMS_REGISTER_COMPONENT(EG::QueueInputGimmick, "QueueInputGimmick")
TWOROOMS_REGISTER_COMPONENT(EG::FlagInputGimmick, "FlagInputGimmick")
TWOROOMS_REGISTER_COMPONENT(EG::BaseFlagInputGimmickUI, "BaseFlagInputGimmickUI")
TWOROOMS_REGISTER_COMPONENT(EG::PagerGimmick, "PagerGimmick")
TWOROOMS_REGISTER_COMPONENT(EG::SwapGimmick, "SwapGimmick")
TWOROOMS_REGISTER_COMPONENT(EG::FlagActiveGimmick, "FlagActiveGimmick")
TWOROOMS_REGISTER_COMPONENT(EG::PushActionGimmick, "PushActionGimmick")
TWOROOMS_REGISTER_COMPONENT(EG::TimeLagGimmick, "TimeLagGimmick")
TWOROOMS_REGISTER_COMPONENT(EG::ViewMoveGimmick, "ViewMoveGimmick")
TWOROOMS_REGISTER_COMPONENT(EG::VoidGimmick, "VoidGimmick")
TWOROOMS_REGISTER_COMPONENT(EG::BaseMovieGimmick, "BaseMovieGimmick")
TWOROOMS_REGISTER_COMPONENT(EG::PopMovieGimmick, "PopMovieGimmick")
