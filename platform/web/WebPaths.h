#pragma once
// Where the web build's files live in the page's file system: the packaged content,
// sounds and font (read only), the player's data kept in the browser's IndexedDB, and
// the throw-away data folder of a scenario run.
namespace Platform::WebPaths {

inline constexpr const char* kContent = "/content";
inline constexpr const char* kGenerated = "/generated";
inline constexpr const char* kFont = "/fonts/sans.ttf";
inline constexpr const char* kData = "/data";
inline constexpr const char* kScenarioData = "/scenario-data";
inline constexpr const char* kScenarios = "/scenarios";

}  // namespace Platform::WebPaths
