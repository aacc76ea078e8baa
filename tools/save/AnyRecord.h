#pragma once
// A save record of any of the three kinds, as the save tool reads and writes it:
// the kind comes from the file name when it is a record name (FlagData.json,
// ItemData.json, ViewData.json) and otherwise from the stream itself.
#include <optional>
#include <string>
#include <string_view>

#include "app/save/SaveGraph.h"
#include "app/save/SaveRecord.h"

class AnyRecord : public Ember::SaveRecord {
public:
    // The kind a record file of that name must hold, if the name says so.
    static std::optional<Ember::SaveGraphKind> KindOfFileName(std::string_view path);

    explicit AnyRecord(std::optional<Ember::SaveGraphKind> kind = std::nullopt) : kind_(kind) {}

    // The record's data; empty for an item record that holds none.
    std::optional<Ember::SaveGraph> data;

protected:
    void OnBeforeSerialize() override;
    // An empty "binary" leaves the data the game's record starts with; it is an
    // error when the kind is unknown.
    bool OnAfterDeserialize(std::string& error) override;

private:
    std::optional<Ember::SaveGraphKind> kind_;
};
