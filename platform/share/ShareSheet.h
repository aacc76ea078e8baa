#pragma once
// The share sheet of the desktop and headless runs: hands the text and link to the
// device (the desktop copies them to the clipboard) and draws a panel over the game
// that shows what was shared, closed by its button. The app's Share button calls it.
#include <string>

namespace Platform {

class SceneObject;

class ShareSheet {
public:
    static constexpr int kSortOrder = 1100;

    // Shares through the device and shows "ShareSheet" in the active scene (replacing
    // one still open). Returns the panel; null without an engine or an active scene.
    static SceneObject* Open(const std::string& text, const std::string& url);
};

}  // namespace Platform
