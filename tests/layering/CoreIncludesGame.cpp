// Planted for the layering check: a core file that includes a game header. Compiled
// against the core library, it must be refused.
#include "core/CoreRegistration.h"
#include "game/GameRegistration.h"
