#pragma once
// Content check: every flag of the game's default table is read or written by some
// content. It collects the text values given to the components of every scene (after
// template parameters are put in) and reports each table key that none of them names.
// Item ids are left out: an item and a flag may share a name.
#include <set>
#include <string>

#include "platform/content/ContentCheck.h"

namespace Quince {

class UnusedFlagSweep : public Platform::ContentSweep {
public:
    void See(const Platform::Scene& scene) override;
    void Finish(Platform::LoadContext& problems) override;

private:
    void SeeObject(const Platform::SceneObject& object);

    std::set<std::string> named_;
    bool sawRoom_ = false;
};

}  // namespace Quince
