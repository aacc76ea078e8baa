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
    // Reads into a signed int first so that a negative number can be seen and refused: -1 put
    // straight into an unsigned int would become a huge count. On either early return v keeps the
    // value it had, which is the field's default on a fresh object. The specialisation has to
    // stand before the Describe functions, because the language wants it declared before its first
    // use.
    static void Read(const ContentNode& n, unsigned int& v, LoadContext& c) {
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

// The one entry point shared by all gimmicks. DoGimmick is virtual, so a call through this pointer
// runs the override of the actual kind: Touch for a button, Input for a flag input, StartPlayMovie
// for a movie.
void BaseGimmick::Describe(Platform::TypeBuilder<BaseGimmick>& type) { type.Method("DoGimmick", &BaseGimmick::DoGimmick); }

// The fields common to the touch-driven kinds, which take them over with Inherit. TouchAction is
// left out because code sets it, in the DoInit of the item and navigation gimmicks. Touch is
// virtual, so content that calls it on an attach place runs that kind's own version. buttonAudio
// and touchMessage stay registered for kinds that answer true to DisableTouchAudio or
// DisableTouchMessage; those answers only tell authoring tools to hide the fields.
void ButtonGimmick::Describe(Platform::TypeBuilder<ButtonGimmick>& type) {
    type.About("A gimmick run by a touch: checks its GimmickLock, runs GimmickPre, acts, runs GimmickPost.")
        .Inherit<BaseGimmick>()
        .Field("trigger", &ButtonGimmick::trigger, "the object whose touch runs the gimmick; this one when empty")
        .Field("buttonAudio", &ButtonGimmick::buttonAudio, "played on a touch")
        .Field("touchMessage", &ButtonGimmick::touchMessage, "message table shown on a touch")
        .Method("Touch", &ButtonGimmick::Touch);
}

// Each of the four use switches turns on one test, and each test reads its own field. Mind the
// direction: the flag and view tests describe the locked state, the item and unlocker tests
// describe what opens it. A drawer that stays shut until a flag Opened is true therefore needs the
// condition Opened equals false with useFlag, not true. The remaining fields are the refusal's
// effects, which run as part of BaseGimmick::IsLocked, so asking the lock is not a plain query.
// abortGimmicks is also followed by the loop check in GimmickContentChecks.
void GimmickLock::Describe(Platform::TypeBuilder<GimmickLock>& type) {
    type.About("Refuses the gimmick of its object while its conditions say so (a locked drawer, a door without its key).")
        .Field("useFlag", &GimmickLock::useFlag, "abort when abortFlagEqualGroup holds")
        .Field("useView", &GimmickLock::useView, "abort in the views of abortViews")
        .Field("useItem", &GimmickLock::useItem, "abort unless the selected item is one of notSelectItemGroup")
        .Field("useUnlock", &GimmickLock::useUnlock, "abort until abortUnlocker has unlocked (needs abortUnlocker)")
        .Field("abortFlagEqualGroup", &GimmickLock::abortFlagEqualGroup, "with useFlag: the flag conditions that lock the gimmick")
        .Field("abortViews", &GimmickLock::abortViews, "with useView: the views where the gimmick is locked")
        .Field("notSelectItemGroup", &GimmickLock::notSelectItemGroup, "with useItem: the items that open the lock when selected")
        .Field("abortUnlocker", &GimmickLock::abortUnlocker, "with useUnlock: the UnlockerGimmick that opens the lock")
        .Field("abortGimmicks", &GimmickLock::abortGimmicks, "gimmicks run when a touch is refused")
        .Field("pause", &GimmickLock::pause, "hold input while the refusal plays")
        .Field("hideViewUI", &GimmickLock::hideViewUI, "hide the view arrows while the refusal plays")
        .Field("abortAudio", &GimmickLock::abortAudio, "played when a touch is refused")
        .Field("abortMessage", &GimmickLock::abortMessage, "message table shown when a touch is refused")
        .Field("abortMovie", &GimmickLock::abortMovie, "a movie gimmick played when a touch is refused");
}

// The first four fields are switches and the next four hold what they act on, so a filled list
// needs its switch as well. Buttons and movies ask the lock before they run these effects: a
// refused touch writes no flag and discards no item here. An effect that must also happen on a
// refusal belongs in the lock's abortGimmicks.
void GimmickPre::Describe(Platform::TypeBuilder<GimmickPre>& type) {
    type.About("Effects run before the gimmick of its object acts.")
        .Field("writeFlag", &GimmickPre::writeFlag, "write flagLists before the gimmick acts")
        .Field("doGimmick", &GimmickPre::doGimmick, "run preGimmicks before the gimmick acts")
        .Field("discardItem", &GimmickPre::discardItem, "discard discardItems before the gimmick acts")
        .Field("callback", &GimmickPre::callback, "run callbackEvent before the gimmick acts")
        .Field("flagLists", &GimmickPre::flagLists, "with writeFlag: the flags written")
        .Field("discardItems", &GimmickPre::discardItems, "with discardItem: the items taken away")
        .Field("preGimmicks", &GimmickPre::preGimmicks, "with doGimmick: the gimmicks run")
        .Field("callbackEvent", &GimmickPre::callbackEvent, "with callback: the listeners called")
        .Method("DoGimmick", &GimmickPre::DoGimmick);
}

// Switches come first, then the fields they use; those marked as needing another field are of no
// use without it. The effects come after the action, so they can build on flags it has just
// written: a flag input appends its symbol first, and an unlocker tried from here sees the full
// input. pause and hideViewUI belong to the movie started through playMovie. A movie listed in
// postGimmicks is run by DoGimmick instead and uses the fields of the same names on the movie
// itself. messageFlag is an ordinary flag, so a message shown once stays shown after a reload.
void GimmickPost::Describe(Platform::TypeBuilder<GimmickPost>& type) {
    type.About("Effects run after the gimmick of its object acts: flags, a view move, items, a message, swaps, movies.")
        .Field("writeFlag", &GimmickPost::writeFlag, "write flagLists after the gimmick acts")
        .Field("moveView", &GimmickPost::moveView, "move to viewID after the gimmick acts (needs viewID)")
        .Field("doGimmick", &GimmickPost::doGimmick, "run postGimmicks")
        .Field("discardItem", &GimmickPost::discardItem, "discard discardItems")
        .Field("showDetail", &GimmickPost::showDetail, "open the detail of showDetailItem (needs showDetailItem)")
        .Field("sync", &GimmickPost::sync, "run a sync pass over syncObjects")
        .Field("updateMessage", &GimmickPost::updateMessage, "show message on the message line")
        .Field("callback", &GimmickPost::callback, "run callbackEvent")
        .Field("swap", &GimmickPost::swap, "swap swapGimmick (needs swapGimmick)")
        .Field("unlock", &GimmickPost::unlock, "try the unlockers")
        .Field("flagInput", &GimmickPost::flagInput, "input into flagInputGimmick")
        .Field("playMovie", &GimmickPost::playMovie, "play movie (needs movie)")
        .Field("flagLists", &GimmickPost::flagLists, "with writeFlag: the flags written")
        .Field("viewID", &GimmickPost::viewID, "with moveView: the view moved to")
        .Field("playStepAudio", &GimmickPost::playStepAudio, "with moveView: play the view's step sound")
        .Field("postGimmicks", &GimmickPost::postGimmicks, "with doGimmick: the gimmicks run")
        .Field("flagInputGimmick", &GimmickPost::flagInputGimmick, "with flagInput: the FlagInputGimmick fed")
        .Field("unlockers", &GimmickPost::unlockers, "with unlock: the UnlockerGimmicks tried")
        .Field("movie", &GimmickPost::movie, "with playMovie: the movie gimmick played")
        .Field("pause", &GimmickPost::pause, "hold input while the movie plays")
        .Field("hideViewUI", &GimmickPost::hideViewUI, "hide the view arrows while the movie plays")
        .Field("swapGimmick", &GimmickPost::swapGimmick, "with swap: the SwapGimmick swapped")
        .Field("discardItems", &GimmickPost::discardItems, "with discardItem: the items taken away")
        .Field("showDetailItem", &GimmickPost::showDetailItem, Platform::FieldKind::DetailId, "with showDetail: the item whose detail unit opens")
        .Field("syncObjects", &GimmickPost::syncObjects, "with sync: the objects synchronised")
        .Field("message", &GimmickPost::message, "with updateMessage: the message table shown (from ID \"1\")")
        .Field("callbackEvent", &GimmickPost::callbackEvent, "with callback: the listeners called")
        .Field("messageFlag", &GimmickPost::messageFlag, "with updateMessage: set once the message has shown, so it shows only once; empty: every time")
        .Method("DoGimmick", &GimmickPost::DoGimmick);
}

// Adds no field: DoGimmick does nothing in this base, and a subclass registers whatever its own
// work needs.
void BaseExtraGimmick::Describe(Platform::TypeBuilder<BaseExtraGimmick>& type) { type.About("Base of the game's own gimmicks (objects named EX__<name>).")
        .Inherit<BaseGimmick>(); }

// Two flags can record the obtaining, and useCustomFlag decides which one does: off, it is
// obtainFlag, on, it is customFlag. Conditions elsewhere must name the flag in use.
// obtainAgainFlag is separate from both: it permits another obtaining and does not record one.
// Trigger, lock and post effects come from the button, while Obtain is registered next to the
// inherited Touch as a call of its own.
void ItemObtainGimmick::Describe(Platform::TypeBuilder<ItemObtainGimmick>& type) {
    type.About("Gives items when touched and hides itself once obtained.")
        .Inherit<ButtonGimmick>()
        .Field("obtainItems", &ItemObtainGimmick::obtainItems, "the items given")
        .Field("useObtainAgainFlag", &ItemObtainGimmick::useObtainAgainFlag, "the items can be obtained again while obtainAgainFlag is true")
        .Field("obtainAgainFlag", &ItemObtainGimmick::obtainAgainFlag, "with useObtainAgainFlag: allows obtaining again")
        .Field("obtainAgainAudio", &ItemObtainGimmick::obtainAgainAudio, "played when obtained again")
        .Field("useCustomFlag", &ItemObtainGimmick::useCustomFlag, "record the obtaining in customFlag instead of obtainFlag")
        .Field("obtainFlag", &ItemObtainGimmick::obtainFlag, "set true once obtained; the object hides while it is true")
        .Field("customFlag", &ItemObtainGimmick::customFlag, "with useCustomFlag: the flag set once obtained")
        .Field("targetObjs", &ItemObtainGimmick::targetObjs, "objects hidden once obtained, besides this one")
        .Field("obtainMessage", &ItemObtainGimmick::obtainMessage, "message table shown when obtained")
        .Method("Obtain", &ItemObtainGimmick::Obtain);
}

// attachFlag says that the place is taken, multipleAttachFlag by what. With one usable item the
// first is enough; from two on (IsMultipleAttachable) the item has to be recorded, or Sync could
// not tell which child to show. With a key and a coin as usable items, putting in the coin sets
// attachFlag to true and records the coin's id. PreAttach and PostAttach are not registered, as
// code sets them through their setters.
void AttachItemGimmick::Describe(Platform::TypeBuilder<AttachItemGimmick>& type) {
    type.About("A place where a selected item can be put; each usable item needs a child with a RemoveGimmick giving it back.")
        .Inherit<ButtonGimmick>()
        .Field("attachFlag", &AttachItemGimmick::attachFlag, "true while an item sits in the place; the place is refused while it is true")
        .Field("usableItems", &AttachItemGimmick::usableItems, "the items the place accepts, and what using them does to them")
        .Field("multipleAttachFlag", &AttachItemGimmick::multipleAttachFlag, "with more than one usable item: the text flag that records which item was put in")
        .Field("attachAudio", &AttachItemGimmick::attachAudio, "played when an item is put in")
        .Field("attachMessage", &AttachItemGimmick::attachMessage, "message table shown when an item is put in")
        .Field("notMatchMessage", &AttachItemGimmick::notMatchMessage, "message table shown when the selected item does not fit");
}

// The counterpart of AttachItemGimmick, placed on a direct child of it. Both must name the same
// attachFlag, since the place sets it and this object clears it. The place finds its child by the
// item given back, so a change of itemObtainGroup must go with a change of the place's
// usableItems; AttachResponds reports a usable item left without a child. itemObtainFlag only
// decides between the obtain sound and removeAudio: the first time off plays the former, later
// times the latter.
void RemoveGimmick::Describe(Platform::TypeBuilder<RemoveGimmick>& type) {
    type.About("A placed object that can be taken off (RM__<name>): a touch clears its attach flag, gives its item back and hides it.")
        .Inherit<ButtonGimmick>()
        .Field("attachFlag", &RemoveGimmick::attachFlag, "the flag of the place: cleared when the object is taken off; shown while it is true")
        .Field("obtainItem", &RemoveGimmick::obtainItem, "taking the object off gives itemObtainGroup back")
        .Field("itemObtainGroup", &RemoveGimmick::itemObtainGroup, "with obtainItem: the item (and amount) given back")
        .Field("itemObtainFlag", &RemoveGimmick::itemObtainFlag, "set once the item has been given; the obtain sound plays only the first time")
        .Field("disableGimmick", &RemoveGimmick::disableGimmick, "the object can no longer be taken off")
        .Field("removeAudio", &RemoveGimmick::removeAudio, "played when the object is taken off; the first give-back plays the obtain sound instead")
        .Field("targetObjs", &RemoveGimmick::targetObjs, "objects hidden with this one when it is taken off")
        .Field("removeMessage", &RemoveGimmick::removeMessage, "message table shown when the object is taken off");
}

// Built on BaseGimmick and not on the button, so it has no touch of its own; it is tried through
// Unlock, DoGimmick or the unlock step of GimmickPost. The result goes into unlockFlag, and a lock
// with useUnlock refuses until that has happened. As the flag store saves at every write, the lock
// stays open after a reload.
void UnlockerGimmick::Describe(Platform::TypeBuilder<UnlockerGimmick>& type) {
    type.About("Sets unlockFlag when its conditions hold; locks in unlocker mode follow it.")
        .Inherit<BaseGimmick>()
        .Field("unlockFlag", &UnlockerGimmick::unlockFlag, "set true when the keys match; the lock reads it")
        .Field("flagEquals", &UnlockerGimmick::flagEquals, "the flag conditions that unlock (all must hold)")
        .Field("itemUseGroups", &UnlockerGimmick::itemUseGroups, "items that must be selected to unlock")
        .Field("viewIDs", &UnlockerGimmick::viewIDs, "views in which the unlocker can unlock")
        .Field("unlockAudio", &UnlockerGimmick::unlockAudio, "played on unlocking")
        .Field("unlockMessage", &UnlockerGimmick::unlockMessage, "message table shown on unlocking")
        .Method("Unlock", &UnlockerGimmick::Unlock);
}

// The symbol is fixed in content, so a code lock has one such object for each key, all naming the
// same inputFlag and the same inputLength. With inputLength 4 and "1234" entered, the key "5"
// leaves "2345": the oldest symbol drops out, and a player who mistypes can simply go on. It has
// its own trigger because it does not inherit the button's fields.
void QueueInputGimmick::Describe(Platform::TypeBuilder<QueueInputGimmick>& type) {
    type.About("A key of a code lock: appends its symbol to a text flag, keeping the last inputLength symbols.")
        .Inherit<BaseGimmick>()
        .Field("trigger", &QueueInputGimmick::trigger, "the object whose touch inputs; this one when empty")
        .Field("inputFlag", &QueueInputGimmick::inputFlag, "the text flag the symbols are appended to")
        .Field("inputWord", &QueueInputGimmick::inputWord, "the symbol this key appends")
        .Field("inputLength", &QueueInputGimmick::inputLength, "how many of the last symbols are kept (1 or more)")
        .Field("inputAudio", &QueueInputGimmick::inputAudio, "played on an input")
        .Method("Input", &QueueInputGimmick::Input);
}

// Unlike QueueInputGimmick the symbol is not fixed: it is whatever refFlag holds at the moment of
// the input, so refFlag must be written before Input runs. With inputLength 3, "ABC" entered and
// refFlag at "D", the sliding input becomes "BCD". With useReset a full input starts over instead
// of sliding, which is why Sync then shows a full input as 0 symbols.
void FlagInputGimmick::Describe(Platform::TypeBuilder<FlagInputGimmick>& type) {
    type.About("Appends the current value of another flag to a text flag (FI__<name>), then runs the post effects.")
        .Inherit<BaseGimmick>()
        .Field("refFlag", &FlagInputGimmick::refFlag, "the flag read")
        .Field("inputFlag", &FlagInputGimmick::inputFlag, "the text flag written")
        .Field("inputLength", &FlagInputGimmick::inputLength, "how many symbols are kept (1 or more)")
        .Field("useReset", &FlagInputGimmick::useReset, "Reset clears the input")
        .Field("inputAudio", &FlagInputGimmick::inputAudio, "played on an input")
        .Method("Input", &FlagInputGimmick::Input)
        .Method("Reset", &FlagInputGimmick::Reset);
}

// The flag store knows only booleans and text, so the dial's number is kept as text: position 12
// is the text "12", and a flag condition has to compare with exactly that. Post effects run on
// every turn, so an unlocker tried there is asked at each position. With resetOnSync a sync pass,
// not only the player, moves the dial.
void PagerGimmick::Describe(Platform::TypeBuilder<PagerGimmick>& type) {
    type.About("A dial (PG__<name>) on a Pager: every turn writes the value into the pager flag and runs the post effects.")
        .Inherit<BaseGimmick>()
        .Field("pagerFlag", &PagerGimmick::pagerFlag, "the text flag that holds the dial's value, in decimal")
        .Field("resetOnSync", &PagerGimmick::resetOnSync, "a sync turns the dial back to its first value")
        .Field("pagerBackMessage", &PagerGimmick::pagerBackMessage, "message table shown on a turn back")
        .Field("pagerNextMessage", &PagerGimmick::pagerNextMessage, "message table shown on a turn forward");
}

// The cast picks the Swap that takes a bool; without it the name of an overloaded method gives no
// single pointer to register. The shown side normally follows priorityFlag and the views at each
// sync, and ignoreSync takes the pair out of that. With autoUpdatePriorityFlag a swap is written
// to the flag, so the next sync shows the side the player left. The two events let content react
// to one direction only.
void SwapGimmick::Describe(Platform::TypeBuilder<SwapGimmick>& type) {
    type.About("Swaps the Swapper pair of its object (closed and open drawer); both sides of a pair carry one.")
        .Inherit<BaseGimmick>()
        .Field("ignoreSync", &SwapGimmick::ignoreSync, "a sync pass leaves the shown side alone (the pair keeps its own state)")
        .Field("priorityPreViews", &SwapGimmick::priorityPreViews, "views from which an entry shows the other side")
        .Field("priorityFlag", &SwapGimmick::priorityFlag, "while this flag is true (or after entering from priorityPreViews) the other side is shown")
        .Field("autoUpdatePriorityFlag", &SwapGimmick::autoUpdatePriorityFlag, "a swap writes priorityFlag")
        .Field("PostSwapOnEvent", &SwapGimmick::PostSwapOnEvent, "run after the swap to the on side")
        .Field("PostSwapOffEvent", &SwapGimmick::PostSwapOffEvent, "run after the swap to the off side")
        .Field("swapMessage", &SwapGimmick::swapMessage, "message table shown on a swap")
        .Method("Swap", static_cast<void (SwapGimmick::*)(bool)>(&SwapGimmick::Swap))
        .Method("SwapIfActive", &SwapGimmick::SwapIfActive)
        .Method("ResetDefault", &SwapGimmick::ResetDefault)
        .Method("DefaultShow", &SwapGimmick::DefaultShow)
        .Method("DefaultHide", &SwapGimmick::DefaultHide);
}

// type reverses the result: with conditions that hold, Show makes the targets active and Hide
// makes them inactive; when they fail it is the other way round. It also selects the name prefix,
// FA_S__ or FA_H__, so a change of type calls for a new object name. The inherited DoGimmick only
// synchronises, so a trigger cannot force a target into view against its flags.
void FlagActiveGimmick::Describe(Platform::TypeBuilder<FlagActiveGimmick>& type) {
    type.About("Shows or hides objects by flag conditions on every sync pass.")
        .Inherit<BaseGimmick>()
        .Field("type", &FlagActiveGimmick::type, "show or hide the targets when factorFlags hold")
        .Field("factorFlags", &FlagActiveGimmick::factorFlags, "the flag conditions (all must hold)")
        .Field("targetObjs", &FlagActiveGimmick::targetObjs, "the objects shown or hidden; this one when empty");
}

// With triggerCount 3 the first two presses only count and the third sets triggerFlag and runs
// actionGimmicks. The flag is saved as it is written, so the button stays spent after a reload.
// Each button needs a triggerFlag of its own, or firing one would spend the other.
void PushActionGimmick::Describe(Platform::TypeBuilder<PushActionGimmick>& type) {
    type.About("A button that fires after triggerCount presses in a row (PA__<name>), once per game.")
        .Inherit<ButtonGimmick>()
        .Field("triggerCount", &PushActionGimmick::triggerCount, "how many presses in a row fire the button")
        .Field("triggerFlag", &PushActionGimmick::triggerFlag, "set true when the button fires; it fires once per game")
        .Field("actionGimmicks", &PushActionGimmick::actionGimmicks, "the gimmicks run when the button fires");
}

// time is a number of steps and not of seconds. A DoGimmick call counts like a view move: with
// time 3, two moves and one call set completeFlag. ResetCount is registered so that content can
// start the count again.
void TimeLagGimmick::Describe(Platform::TypeBuilder<TimeLagGimmick>& type) {
    type.About("A counter of view moves (TL__<name>): after `time` moves it sets completeFlag.")
        .Inherit<BaseGimmick>()
        .Field("completeFlag", &TimeLagGimmick::completeFlag, "set true after `time` counted view moves")
        .Field("time", &TimeLagGimmick::time, "how many view moves (or DoGimmick calls) set completeFlag")
        .Method("ResetCount", &TimeLagGimmick::ResetCount);
}

// moveAudio and vScreenUI each replace a default for this one move, and leaving them empty keeps
// the view's step sound and the room's own screen. With overwriteBackView a move from view A to
// view B makes B's back arrow lead to A; without it the arrow keeps the target it has. buttonAudio
// is inherited and separate from moveAudio.
void ViewMoveGimmick::Describe(Platform::TypeBuilder<ViewMoveGimmick>& type) {
    type.About("A touch that moves to another view (VM__<name>), with its own step sound when given.")
        .Inherit<ButtonGimmick>()
        .Field("view", &ViewMoveGimmick::view, "the view moved to")
        .Field("moveAudio", &ViewMoveGimmick::moveAudio, "played on the move instead of the view's step sound")
        .Field("vScreenUI", &ViewMoveGimmick::vScreenUI, "the view screen shown on the move instead of the room's own")
        .Field("overwriteBackView", &ViewMoveGimmick::overwriteBackView, "the destination's back arrow leads to the view the player came from")
        .Method("MoveView", &ViewMoveGimmick::MoveView);
}

// Useful as a target for other gimmicks: triggering it runs the companions on its object, so one
// set of effects can be shared by several triggers.
void VoidGimmick::Describe(Platform::TypeBuilder<VoidGimmick>& type) { type.About("A carrier of lock and post effects without an action of its own (VO__<name>).")
        .Inherit<BaseGimmick>(); }

// Has no description text because it cannot be placed itself: PlayMovie is pure, and the kinds
// that define it take these fields over. PostCompleteMovie is set from code and not registered.
// pause and hideViewUI apply when the movie is run by DoGimmick; other callers of StartPlayMovie
// pass their own values. A start through playOnAwake does not block touches, whatever pause says.
void BaseMovieGimmick::Describe(Platform::TypeBuilder<BaseMovieGimmick>& type) {
    type.Inherit<BaseGimmick>()
        .Field("playOnAwake", &BaseMovieGimmick::playOnAwake, "play when the room starts")
        .Field("pause", &BaseMovieGimmick::pause, "block the room's touches while the movie plays")
        .Field("hideViewUI", &BaseMovieGimmick::hideViewUI, "hide the view arrows while the movie plays")
        .Field("showOnStart", &BaseMovieGimmick::showOnStart, "show the movie's object when it starts")
        .Field("hideOnEnd", &BaseMovieGimmick::hideOnEnd, "hide the movie's object when it ends");
}

// The movie lasts duration plus holdTime: with 0.5 and 1 it ends after 1.5 seconds, and with pause
// the room takes no touches for that long. Post effects wait for that end too, so a longer
// holdTime delays whatever follows the movie.
void PopMovieGimmick::Describe(Platform::TypeBuilder<PopMovieGimmick>& type) {
    type.About("The plain movie: its object grows from nothing to full size, stays for holdTime seconds, and the movie ends.")
        .Inherit<BaseMovieGimmick>()
        .Field("target", &PopMovieGimmick::target, "the own object when empty")
        .Field("duration", &PopMovieGimmick::duration, "seconds the object takes to grow to full size")
        .Field("holdTime", &PopMovieGimmick::holdTime, "seconds the object stays at full size before the movie ends");
}

}  // namespace EG
