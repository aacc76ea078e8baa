/*
 * Keeps a hint's unlocked state in a local mark and, where one is defined, in a flag.
 */
#include "core/hints/HintUnit.h"

namespace EG {

void HintUnit::Bind(FlagMain* flags) {
    flag.SetMain(flags);
    unlockFlag.SetMain(flags);
}

void HintUnit::Unlock() {
    isUnlocked = true;
    if (unlockFlag.DefinedID()) unlockFlag.Write(true);
}

bool HintUnit::IsUnlocked() const { return isUnlocked || (unlockFlag.DefinedID() && unlockFlag.Read()); }

}  // namespace EG
