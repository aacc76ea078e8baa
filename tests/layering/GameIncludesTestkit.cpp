// Planted for the layering check: a game file that includes the test kit. Compiled
// against the game library, it must be refused: no layer sees the kit.
#include "game/GameRegistration.h"
#include "testkit/platform/ScenarioRunner.h"
