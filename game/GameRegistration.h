#pragma once
// Registers the game layer's content types, back-key handlers and content checks. The programs
// call it once, after RegisterCoreTypes and before the layer above.

namespace Quince {

// Registers every type of the layer; later calls do nothing.
void RegisterGameTypes();
// Registers every layer in order: RegisterPlatformTypes, RegisterMotionTypes,
// RegisterAppTypes, RegisterCoreTypes, RegisterGameTypes. The programs of the whole
// game (the game, the content checker, the tests, the benchmarks) call it first.
void RegisterEveryLayer();

// The layer's back-key handlers and content checks.
void RegisterRoomBackKey();
void RegisterUnusedFlagSweep();
void RegisterTitleBackKey();
void RegisterGridDrawerRule();

}  // namespace Quince
