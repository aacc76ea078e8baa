#pragma once
// A content record listing several touch controls, each with its own trigger kind,
// that should all run one owner's action (the open buttons of a panel, for instance).
#include <string>
#include <vector>

#include "app/touch/TouchActionGroup.h"

namespace Ember {

struct TouchActionListGroup {
    static void Describe(Platform::TypeBuilder<TouchActionListGroup>& type);

    TouchActionListGroup() = default;
    explicit TouchActionListGroup(std::string labelText) : labelText(std::move(labelText)) {}

    // SetTriggerAction(f) on every group, in order.
    void SetTriggerAction(const BoundAction& f) const {
        for (const TouchActionGroup& group : touches) group.SetTriggerAction(f);
    }
    const std::vector<TouchActionGroup>& GetAllTouchGroup() const { return touches; }
    // The groups' controls in order, missing ones included as null.
    std::vector<BaseTouch*> GetAllTouches() const {
        std::vector<BaseTouch*> all;
        for (const TouchActionGroup& group : touches) all.push_back(group.touch);
        return all;
    }

    std::vector<TouchActionGroup> touches;
    std::string labelText;  // a caption for content authors only
};

}  // namespace Ember
