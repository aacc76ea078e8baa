// Content registration of the room characters, their animation and the small
// presentation and clean-up components of the room content.
#include "app/audio/BaseAudio.h"
#include "app/text/ScriptableTextData.h"
#include "game/player/InfoMessage.h"
#include "game/player/ItemDiscarder.h"
#include "game/player/LookAnimator.h"
#include "game/player/ParticleBurst.h"
#include "game/player/Player.h"
#include "game/player/PlayerAnimation.h"
#include "game/player/PositionParticle.h"
#include "platform/content/TypeBuilder.h"

namespace Quince {

// The lists are matched by position, and the looks are shifted by one because entry 0 is the plain
// look. "BannyHat" has index 2, so it uses entry 2 of the sounds and messages but entry 3 of
// playerEquipments. egMain is not a content field, since it is tied to Init, which receives the
// game main.
void Player::Describe(Platform::TypeBuilder<Player>& type) {
    type.Field("audio", &Player::audio)
        .Field("playerAnimation", &Player::playerAnimation)
        .Field("playerEquipments", &Player::playerEquipments)
        .Field("playerEquipmentFlagID", &Player::playerEquipmentFlagID)
        .Field("equipmentAudioIDs", &Player::equipmentAudioIDs, "in kWearables order")
        .Field("equipmentMessages", &Player::equipmentMessages, "in kWearables order")
        .Field("attachPencilInSketchBookFlag", &Player::attachPencilInSketchBookFlag)
        .Method("SwitchEquipment", &Player::SwitchEquipment)
        .Method("TouchPlayer", &Player::TouchPlayer);
}

// The order of playerAnimators matters: the refusal plays on the last entry only, so a look added
// after it would take over the refusal.
void PlayerAnimation::Describe(Platform::TypeBuilder<PlayerAnimation>& type) {
    type.Field("playerAnimators", &PlayerAnimation::playerAnimators)
        .Method("PlayRefuse", &PlayerAnimation::PlayRefuse)
        .Method("PlayWalking", &PlayerAnimation::PlayWalking)
        .Method("PlayIdol", &PlayerAnimation::PlayIdol);
}

// No methods are offered to content, as PlayerAnimation drives the states and the walking flag
// from code. bobTime covers one direction, so a full bob at the default 0.18 takes 0.36 seconds.
void LookAnimator::Describe(Platform::TypeBuilder<LookAnimator>& type) {
    type.Field("shakeAngle", &LookAnimator::shakeAngle, "degrees to each side")
        .Field("shakeTime", &LookAnimator::shakeTime, "seconds for the whole shake")
        .Field("bobHeight", &LookAnimator::bobHeight, "interface units")
        .Field("bobTime", &LookAnimator::bobTime, "seconds up (and as long down)");
}

// The picture kind is given explicitly because the member is a plain string, whose type alone does
// not mark it as a picture. Play is callable by content as well as by code that copies the object.
void ParticleBurst::Describe(Platform::TypeBuilder<ParticleBurst>& type) {
    type.Field("picture", &ParticleBurst::picture, Platform::FieldKind::Picture, "a spark picture; empty: plain squares")
        .Field("color", &ParticleBurst::color)
        .Field("count", &ParticleBurst::count, "sparks (1 to 64)")
        .Field("size", &ParticleBurst::size, "interface units")
        .Field("distance", &ParticleBurst::distance, "how far the sparks fly")
        .Field("lifetime", &ParticleBurst::lifetime, "seconds")
        .Field("destroyOnEnd", &ParticleBurst::destroyOnEnd)
        .Method("Play", &ParticleBurst::Play);
}

// The content name ShowParticle is bound to the void wrapper ShowParticleNow, because the real
// ShowParticle returns the new copy.
void PositionParticle::Describe(Platform::TypeBuilder<PositionParticle>& type) {
    type.Field("particlePrefab", &PositionParticle::particlePrefab)
        .Method("ShowParticle", &PositionParticle::ShowParticleNow);
}

// An entry takes one unit per inventory whatever its amount says, so an amount of 3 still removes
// one. Listing an item twice removes up to two from each inventory.
void ItemDiscarder::Describe(Platform::TypeBuilder<ItemDiscarder>& type) {
    type.Field("discardItems", &ItemDiscarder::discardItems).Method("DiscardItem", &ItemDiscarder::DiscardItem);
}

// Only the three objects are set by content; distances, times and the ring strength are
// compile-time constants.
void InfoMessage::Describe(Platform::TypeBuilder<InfoMessage>& type) {
    type.Field("message", &InfoMessage::message)
        .Field("ring1", &InfoMessage::ring1)
        .Field("ring2", &InfoMessage::ring2)
        .Method("ShowMessage", &InfoMessage::ShowMessage);
}

}  // namespace Quince

TWOROOMS_REGISTER_COMPONENT(Quince::Player, "Player")
TWOROOMS_REGISTER_COMPONENT(Quince::PlayerAnimation, "PlayerAnimation")
TWOROOMS_REGISTER_COMPONENT(Quince::LookAnimator, "LookAnimator")
TWOROOMS_REGISTER_COMPONENT(Quince::ParticleBurst, "ParticleBurst")
TWOROOMS_REGISTER_COMPONENT(Quince::PositionParticle, "PositionParticle")
TWOROOMS_REGISTER_COMPONENT(Quince::ItemDiscarder, "ItemDiscarder")
TWOROOMS_REGISTER_COMPONENT(Quince::InfoMessage, "InfoMessage")
