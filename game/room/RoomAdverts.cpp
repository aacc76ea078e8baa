#include "game/room/RoomAdverts.h"

#include <string>

#include "platform/log/Log.h"

namespace Quince {
namespace {

// One line per kind of call, so a long play does not fill the log.
void NoteOnce(bool& noted, const std::string& what) {
    if (noted) return;
    noted = true;
    Platform::Log::Info("RoomAdverts > 広告がまだないよ: " + what);
}

}  // namespace

void RoomAdverts::ShowBanner() {
    static bool noted = false;
    NoteOnce(noted, "SetBanner / SetBannerTransform");
}

void RoomAdverts::HideBanner() {
    static bool noted = false;
    NoteOnce(noted, "RemoveBanner");
}

void RoomAdverts::ShowInterstitial() {
    static bool noted = false;
    NoteOnce(noted, "ShowInterstitial");
}

}  // namespace Quince
