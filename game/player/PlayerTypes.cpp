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

void Player::Describe(Platform::TypeBuilder<Player>& type) {
    type.About("The character standing in a room: puts on and takes off wearable items, and opens the hints when touched.")
        .Field("audio", &Player::audio, "the audio that plays the character's sounds")
        .Field("playerAnimation", &Player::playerAnimation, "the character's looks")
        .Field("playerEquipments", &Player::playerEquipments, "the looks: plain, one per wearable, then the refusing look")
        .Field("playerEquipmentFlagID", &Player::playerEquipmentFlagID, "text flag: what the character wears")
        .Field("equipmentAudioIDs", &Player::equipmentAudioIDs, "in kWearables order")
        .Field("equipmentMessages", &Player::equipmentMessages, "in kWearables order")
        .Field("attachPencilInSketchBookFlag", &Player::attachPencilInSketchBookFlag, "once true, taking the rain coat off gives no coat back")
        .Method("SwitchEquipment", &Player::SwitchEquipment)
        .Method("TouchPlayer", &Player::TouchPlayer);
}

void PlayerAnimation::Describe(Platform::TypeBuilder<PlayerAnimation>& type) {
    type.About("The animation switch of a room's character: the refusal and the walking on every look.")
        .Field("playerAnimators", &PlayerAnimation::playerAnimators, "the animators of the character's looks")
        .Method("PlayRefuse", &PlayerAnimation::PlayRefuse)
        .Method("PlayWalking", &PlayerAnimation::PlayWalking)
        .Method("PlayIdol", &PlayerAnimation::PlayIdol);
}

void LookAnimator::Describe(Platform::TypeBuilder<LookAnimator>& type) {
    type.About("Plays one look of a character: the refusal head shake and the walking bob.")
        .Field("shakeAngle", &LookAnimator::shakeAngle, "degrees to each side")
        .Field("shakeTime", &LookAnimator::shakeTime, "seconds for the whole shake")
        .Field("bobHeight", &LookAnimator::bobHeight, "interface units")
        .Field("bobTime", &LookAnimator::bobTime, "seconds up (and as long down)");
}

void ParticleBurst::Describe(Platform::TypeBuilder<ParticleBurst>& type) {
    type.About("Sparks that fly out from the object's centre, fade and shrink.")
        .Field("picture", &ParticleBurst::picture, Platform::FieldKind::Picture, "a spark picture; empty: plain squares")
        .Field("color", &ParticleBurst::color, "the sparks' colour")
        .Field("count", &ParticleBurst::count, "sparks (1 to 64)")
        .Field("size", &ParticleBurst::size, "interface units")
        .Field("distance", &ParticleBurst::distance, "how far the sparks fly")
        .Field("lifetime", &ParticleBurst::lifetime, "seconds")
        .Field("destroyOnEnd", &ParticleBurst::destroyOnEnd, "remove the object when the sparks are gone")
        .Method("Play", &ParticleBurst::Play);
}

void PositionParticle::Describe(Platform::TypeBuilder<PositionParticle>& type) {
    type.About("Starts copies of a ParticleBurst template at positions.")
        .Field("particlePrefab", &PositionParticle::particlePrefab, "the burst copied at each start")
        .Method("ShowParticle", &PositionParticle::ShowParticleNow);
}

void ItemDiscarder::Describe(Platform::TypeBuilder<ItemDiscarder>& type) {
    type.About("Discards items from the inventories of every loaded scene, the hidden room's included.")
        .Field("discardItems", &ItemDiscarder::discardItems, "the items discarded").Method("DiscardItem", &ItemDiscarder::DiscardItem);
}

void InfoMessage::Describe(Platform::TypeBuilder<InfoMessage>& type) {
    type.About("A notice that fades its text and two rings in and out.")
        .Field("message", &InfoMessage::message, "the notice's text, faded in and out")
        .Field("ring1", &InfoMessage::ring1, "the first ring, faded in and out")
        .Field("ring2", &InfoMessage::ring2, "the second ring, faded in and out")
        .Method("ShowMessage", &InfoMessage::ShowMessage);
}

}  // namespace Quince
