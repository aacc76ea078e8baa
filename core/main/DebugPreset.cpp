/*
 * Binds each preset list to a store of one room root first, since the writes, the item grants and
 * the move below all go through those stores.
 */
#include "core/main/DebugPreset.h"

#include "core/main/EscGameMain.h"

namespace EG {

void DebugPreset::Run(EscGameMain* root) {
    EscGameMain* main = egMain ? egMain : root;
    if (!main) return;
    initFlags.SetMain(main->GetFlagMain());
    flagRandoms.SetMain(main->GetFlagMain());
    initView.SetMain(main->GetViewMain());
    initItems.SetMain(main->GetItemMain());
    flagRandoms.SetRandomValue();
    // Comes after the random draw, so for a flag in both lists the value of initFlags is the one
    // written last.
    initFlags.WriteAll();
    initItems.ObtainAll();
    if (initView.DefinedID()) initView.Move(false);
}

}  // namespace EG
