#pragma once
// Registers the motion layer's content types, back-key handlers and content checks. The programs
// call it once, after RegisterPlatformTypes and before the layer above.

namespace DT {

// Registers every type of the layer; later calls do nothing.
void RegisterMotionTypes();

}  // namespace DT
