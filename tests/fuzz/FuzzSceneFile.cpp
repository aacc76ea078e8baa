// Fuzzes the scene file loader with YAML text: whatever the text, loading reports
// problems instead of failing, and a scene is built exactly when none was reported.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/PlatformRegistration.h"
#include "platform/content/SceneFile.h"
#include "platform/log/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Platform::RegisterPlatformTypes();
    static const bool quiet = (Platform::Log::SetQuiet(true), true);
    (void)quiet;
    Platform::LoadContext context("fuzz.yaml");
    std::unique_ptr<Platform::Scene> scene =
        Platform::SceneFile::BuildFromText(std::string(reinterpret_cast<const char*>(data), size), context);
    if ((scene != nullptr) == context.HasErrors()) std::abort();
    return 0;
}
