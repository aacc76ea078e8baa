#pragma once
// Registers the motion layer's content types and scenario commands. The programs
// call it once, after RegisterPlatformTypes and before the layer above.

namespace DT {

// Registers every type and command of the layer; later calls do nothing.
void RegisterMotionTypes();

}  // namespace DT
