#pragma once
// The shape the game's save records share (FlagData, ViewData, ItemData): one
// compact JSON object {"binary":"<Base64 stream>","saveSlotNo":n}, filled from the
// record's in-memory data by its before-write hook and turned back into that data
// by its after-read hook. JsonSaveModel stores records through this interface.
#include <cstdint>
#include <string>
#include <string_view>

namespace Ember {

class SaveRecord {
public:
    virtual ~SaveRecord() = default;

    std::string binary;      // the in-memory data converted by BineryConverter
    int32_t saveSlotNo = 1;  // the slot the record belongs to

    // The record's JSON text; runs the before-write hook first.
    std::string ToJson();
    // Fills the fields from a JSON text (other members are ignored, missing ones
    // keep their defaults) and runs the after-read hook. False, with the reason in
    // `error`, when the text is no readable record: not a JSON object, a member of
    // the wrong type, or a "binary" that does not read back. The reason is one
    // short line, fit for the log.
    bool FromJson(std::string_view text, std::string& error);

protected:
    // Before-write hook: fill `binary` from the in-memory data.
    virtual void OnBeforeSerialize() = 0;
    // After-read hook: rebuild the in-memory data from `binary` when it is not
    // empty. False, with the reason, when it cannot be read.
    virtual bool OnAfterDeserialize(std::string& error) = 0;

private:
    bool ReadJson(std::string_view text, std::string& error);
};

}  // namespace Ember
