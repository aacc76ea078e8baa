#pragma once
// Registers the platform's content types, back-key handlers and content checks. The programs call
// it once, first of the layers' Register...Types functions.

namespace Platform {

// Registers every type of the layer; later calls do nothing.
void RegisterPlatformTypes();


// The layer's back-key handlers and content checks.
void RegisterAssetPathRule();
void RegisterFullScreenAdBackKey();

}  // namespace Platform
