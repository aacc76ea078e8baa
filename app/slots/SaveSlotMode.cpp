/*
 * Fills in the table of slot modes that JsonSave picks from and hands to the widgets. An entry
 * names only what differs from the defaults in the struct: an unnamed button is hidden, an unnamed
 * mark stays as it was. The entries must follow the order in which the members are declared, as
 * designated initialisers require.
 */
#include "app/slots/SaveSlotMode.h"

namespace Ember {

using enum SlotShow;

const SaveSlotMode SaveSlotMode::Create{
    .name = "create", .create = On, .newGame = On,
    .noData = OffBesideNewButton, .playTime = Off, .cleared = Off, .nowPlaying = Off, .latest = Off, .damaged = Off};

const SaveSlotMode SaveSlotMode::NoData{
    .name = "no data",
    .noData = On, .playTime = Off, .cleared = Off, .nowPlaying = Off, .latest = Off, .damaged = Off};

// A widget with a new button shows Continue beside it; one without hides Continue.
const SaveSlotMode SaveSlotMode::Overwrite{
    .name = "overwrite", .load = BesideNewButton, .overwrite = On, .newGame = On, .copy = On, .remove = On,
    .playTime = Record, .cleared = Record, .nowPlaying = Off, .latest = Record, .damaged = Record};

const SaveSlotMode SaveSlotMode::Load{
    .name = "load", .load = On, .copy = On, .remove = On,
    .playTime = Record, .cleared = Record, .nowPlaying = Off, .latest = Record, .damaged = Record};

const SaveSlotMode SaveSlotMode::CopySource{
    .name = "copy source", .load = On, .copySource = On,
    .playTime = Record, .cleared = Record, .latest = Record, .damaged = Record};

// The cleared and latest marks are kept, and both empty-slot modes, Create and NoData, have
// already turned them off.
const SaveSlotMode SaveSlotMode::Paste{
    .name = "paste", .paste = On,
    .noData = Off, .playTime = Off, .nowPlaying = Off, .damaged = Off};

const SaveSlotMode SaveSlotMode::OverwritePaste{
    .name = "overwrite paste", .load = On, .paste = On,
    .playTime = Record, .cleared = Record, .nowPlaying = Off, .latest = Record, .damaged = Record};

}  // namespace Ember
