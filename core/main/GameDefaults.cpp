/*
 * Two file-local variables hold the choice; until Set is called, readers get a new game in slot 1.
 */
#include "core/main/GameDefaults.h"

namespace EG {
namespace {
bool g_isContinue = false;
int32_t g_saveNo = 1;
}  // namespace

void GameDefaults::Set(bool isContinue, int32_t saveNo) {
    g_isContinue = isContinue;
    g_saveNo = saveNo;
}

bool GameDefaults::IsContinue() { return g_isContinue; }
int32_t GameDefaults::SaveSlotNo() { return g_saveNo; }

}  // namespace EG
