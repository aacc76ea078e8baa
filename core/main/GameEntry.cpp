/*
 * Holds the two values in file-local variables, so a read gives the last pair set, or false and 1
 * before that.
 */
#include "core/main/GameEntry.h"

namespace EG {
namespace {
bool g_isContinue = false;
int32_t g_saveNo = 1;
}  // namespace

void GameEntry::SetGameDefaults(bool isContinue, int32_t saveNo) {
    g_isContinue = isContinue;
    g_saveNo = saveNo;
}

bool GameEntry::GetIsContinue() { return g_isContinue; }
int32_t GameEntry::GetSaveSlotNo() { return g_saveNo; }

}  // namespace EG
