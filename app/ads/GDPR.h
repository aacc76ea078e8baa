#pragma once
// The privacy-consent flow of the ad network, on the first scene of the run
// (ATTScene calls ShowGDPRWindow; the title's privacy-options button calls
// LoadAndShowConsentForm and shows itself only when IsGDPRUser). Whatever the
// answers, the flow ends by loading the title scene, which is built in the background
// while the consent service answers and comes in at once when the flow ends.
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/Component.h"

namespace Platform {
template <class T> class TypeBuilder;
struct AsyncLoad;
}

namespace Ember {

class GDPR : public Platform::Component {
public:
    static void Describe(Platform::TypeBuilder<GDPR>& type);

    static constexpr const char* kTitleSceneName = "TitleScene";

    // Updates the consent information, shows the form when required, then loads the title.
    void ShowGDPRWindow();
    static void LoadAndShowConsentForm();
    // Whether the network says the privacy-options entry point is required.
    static bool IsGDPRUser();
    void LoadTitleScene();

    // Developer setting: the hashed ids of the developers' test devices, sent with the
    // consent request (32 uppercase hexadecimal digits, or the 8-4-4-4-12 form).
    std::vector<std::string> testDeviceHashedIds;

    void OnDestroy() override;

private:
    void PrepareTitleScene();
    void DropPreparedTitle();

    void OnInfoUpdated(const std::string& error);
    void OnFormDismissed(const std::string& error);

    std::shared_ptr<Platform::AsyncLoad> title_;  // the title scene, built while the flow runs
};

}  // namespace Ember
