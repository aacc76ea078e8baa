#pragma once
// What the value of a content field means beyond its type, for the content checker
// and the authoring reference: a text that is a flag key must be in the room's
// default table, a path must name a file, and so on. Set where a field is registered.
namespace Platform {

enum class FieldKind {
    Value,      // a plain value: nothing to look up
    FlagKey,    // a key of the room's default flag table
    ItemId,     // the id of one of the room's item units
    ViewId,     // the id of one of the room's view units ("BACK" for the previous view)
    HintId,     // the id of one of the room's hint units
    TextId,     // an id of the text table named beside it
    Picture,    // a picture file by content path
    Sound,      // a sound by content path (made at build time from its recipe)
    Motion,     // a motion file by content path
    DataAsset,  // a data file by content path (talk, hints, motions, messages...)
    TextTable,  // a text table looked up by an id given beside it (not a message)
    DetailId,   // the id of an item that has a detail unit (ID__) in the room
    Reference,  // a scene object or component by path
    NumberText, // a whole number written as text
};

inline const char* FieldKindName(FieldKind kind) {
    switch (kind) {
        case FieldKind::Value: return "value";
        case FieldKind::FlagKey: return "flag key";
        case FieldKind::ItemId: return "item id";
        case FieldKind::ViewId: return "view id";
        case FieldKind::HintId: return "hint id";
        case FieldKind::TextId: return "text id";
        case FieldKind::Picture: return "picture path";
        case FieldKind::Sound: return "sound path";
        case FieldKind::Motion: return "motion path";
        case FieldKind::DataAsset: return "data file path";
        case FieldKind::TextTable: return "text table path";
        case FieldKind::DetailId: return "detail id";
        case FieldKind::Reference: return "reference";
        case FieldKind::NumberText: return "whole number as text";
    }
    return "value";
}

}  // namespace Platform
