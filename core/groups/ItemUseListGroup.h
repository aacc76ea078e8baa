#pragma once
// The items a gimmick accepts. SelectIsMatchAndUse visits every entry and uses each
// one that matches the selected item; an empty list asks for nothing (true).
#include <string>
#include <vector>

#include "core/groups/ItemUseGroup.h"

namespace EG {

struct ItemUseListGroup {
    static void Describe(Platform::TypeBuilder<ItemUseListGroup>& type);

    ItemUseListGroup() = default;
    explicit ItemUseListGroup(std::string label) : labelText(std::move(label)) {}

    void SetMain(ItemMain* main);
    bool SelectIsMatchAndUse() const;
    void UseAll() const;
    std::vector<ItemID> GetIDsList() const;
    bool HasGroup() const { return !groups.empty(); }

    std::vector<ItemUseGroup> groups;
    std::string labelText = "Use Items";

private:
    ItemMain* iMain = nullptr;
};

}  // namespace EG
