/*
 * Lays out the held items along a strip and animates them as they come and go. Showing or hiding a
 * unit resizes the content and slides the units to slots worked out from the held count, while a
 * changed amount only refreshes the unit's look. Positions are measured from the middle, so the
 * row spreads evenly both ways. ResizeContent has to run before AdjustContent, which reads the new
 * length through ScrollReach. Appearing and disappearing share iconSeq, so starting one first
 * completes the other.
 */
#include "game/screens/ExItemListUI.h"

#include <algorithm>

#include "core/items/ItemMain.h"
#include "core/items/ItemUnit.h"
#include "game/screens/ExItemUnitUI.h"
#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/TweenRunner.h"
#include "platform/ui/Group.h"
#include "platform/ui/Image.h"

namespace Quince {

using Platform::SceneObject;
using Platform::Vec3;

namespace {

// An image of the obtain burst: unit's first child, s x s at the icon, scale 0.
SceneObject* BurstImage(SceneObject& unit, const std::string& name, const std::string& picture, Vec3 at, float s,
                        bool fades) {
    SceneObject* image = unit.CreateChild(name);
    // Each new image takes index 0 and pushes the earlier ones back, so the image created last
    // ends up as the first child.
    image->SetSiblingIndex(0);
    image->hasRect = true;
    image->rectSize = {s, s};
    image->localPosition = at;
    image->localScale = Vec3{0, 0, 0};
    auto* picture_ = image->AddComponent<Platform::Image>();
    picture_->picture = picture;
    // The burst lies on the unit, so neither the image nor its group may take the taps meant for
    // the item.
    picture_->hitTarget = false;
    if (fades) image->AddComponent<Platform::Group>()->blocksHits = false;
    return image;
}

}  // namespace

// Prefers the ItemMain on this object, then the one from GetItemMain; with neither the count is 0.
int ExItemListUI::HeldCount() const {
    EG::ItemMain* items = GetComponent<EG::ItemMain>();
    if (!items) items = GetItemMain();
    return items ? items->GetOwnItemAmount() : 0;
}

// Returns null when the unit has no "Icon" child, and callers must cope with that. The warning is
// logged once per unit, remembered by its pointer.
SceneObject* ExItemListUI::IconOf(EG::ItemUnit* unit) {
    if (SceneObject* icon = unit->GetObject()->FindChild("Icon")) return icon;
    if (std::find(reportedNoIcon.begin(), reportedNoIcon.end(), unit) == reportedNoIcon.end()) {
        reportedNoIcon.push_back(unit);
        Platform::Log::Warning("ExItemListUI > " + unit->GetObject()->Name() + " に Icon がないので動かさないよ");
    }
    return nullptr;
}

void ExItemListUI::UpdateAmount(EG::ItemUnit* unit) const {
    if (ExItemUnitUI* look = unit->GetComponent<ExItemUnitUI>()) look->UpdateIconByAmount();
}

void ExItemListUI::ShowInitItem(const std::vector<EG::ItemUnit*>& allUnits, const EG::ItemUnitAmounts& iniUnits) {
    for (EG::ItemUnit* unit : allUnits)
        if (unit) unit->GetObject()->SetActive(false);
    for (const auto& [unit, amount] : iniUnits)
        if (unit) unit->GetObject()->SetActive(true);
    // Runs over the units that are switched off as well, so their looks are up to date too.
    for (EG::ItemUnit* unit : allUnits)
        if (unit) UpdateAmount(unit);
    ResizeContent();
    AdjustContent();
    ArrangeUnits();
}

void ExItemListUI::ShowUnit(EG::ItemUnit* unit, bool isAgain) {
    Platform::Engine* engine = Platform::Engine::Get();
    if (!unit || !engine) return;
    Platform::TweenRunner& tweens = engine->Tweens();
    // Must come before the unit is switched on: if this same unit is still shrinking, its
    // completion switches the object off and puts its scale back to 1.
    if (iconSeq) iconSeq->Complete();
    unit->touch.EnableTouch();
    SceneObject* icon = IconOf(unit);
    if (!isAgain) PlayObtainMovie(icon, unit);

    SceneObject* object = unit->GetObject();
    object->SetActive(true);
    const int n = HeldCount();
    const float h = static_cast<float>(unitRectSize / 2);
    // The place of the last slot: with 3 held and slots of 100, 50 * 2 = 100, which is also
    // SlotPosition(2, 3). The max keeps a count of 0 from giving a negative offset.
    const float last = h * static_cast<float>(std::max(n - 1, 0));
    object->localPosition = vertical ? Vec3{0, -last, 0} : Vec3{last, 0, 0};

    iconSeq = tweens.NewSequence();
    if (icon) {
        icon->localScale = Vec3{kAppearScale, kAppearScale, kAppearScale};
        icon->localEuler = Vec3{0, 0, kAppearTurn};
        iconSeq->Append(tweens.Scale(*icon, Vec3{1, 1, 1}, kAppearDuration)->SetEase(Platform::Ease::OutQuint));
        iconSeq->Join(tweens.Rotate(*icon, Vec3{0, 0, 0}, kAppearDuration)->SetEase(Platform::Ease::OutQuint));
    }
    iconSeq->SetLink(*object);

    ResizeContent();
    // A repeated showing plays no burst and leaves the strip scrolled where it is.
    if (!isAgain) AdjustContent();
    ArrangeUnits();
}

void ExItemListUI::HideUnit(EG::ItemUnit* unit) {
    Platform::Engine* engine = Platform::Engine::Get();
    if (!unit || !engine) return;
    Platform::TweenRunner& tweens = engine->Tweens();
    // Taps stop at once, not when the shrinking ends; ShowUnit turns them on again.
    unit->touch.DisableTouch();
    if (iconSeq) iconSeq->Complete();
    SceneObject* object = unit->GetObject();
    iconSeq = tweens.NewSequence();
    iconSeq->Append(tweens.Scale(*object, Vec3{0, 0, 0}, kDisappearDuration)->SetEase(Platform::Ease::OutQuint));
    iconSeq->SetLink(*object);
    iconSeq->OnComplete([object] {
        object->SetActive(false);
        // ShowUnit animates only the icon's scale, so the unit itself must be back at 1 before it
        // is shown again.
        object->localScale = Vec3{1, 1, 1};
    });
    ResizeContent();
    ArrangeUnits();
}

void ExItemListUI::IncreaseUnit(EG::ItemUnit* unit, int32_t, bool isAgain) {
    if (!unit) return;
    if (!isAgain) PlayObtainMovie(IconOf(unit), unit);
    UpdateAmount(unit);
}

void ExItemListUI::DecreaseUnit(EG::ItemUnit* unit, int32_t) {
    if (unit) UpdateAmount(unit);
}

void ExItemListUI::ResizeContent() {
    if (!content) return;
    // With the default margin 50 and slots of 100, 3 held items give 50 + 3 * 100 = 350.
    const float length = static_cast<float>(contentMargin + HeldCount() * unitRectSize);
    const float breadth = static_cast<float>(unitRectSize);
    content->rectSize = vertical ? Platform::Vec2{breadth, length} : Platform::Vec2{length, breadth};
}

float ExItemListUI::ScrollReach() const {
    if (!content || !scroll) return 0;
    const float length = vertical ? content->rectSize.y : content->rectSize.x;
    const float visible = vertical ? scroll->rectSize.y : scroll->rectSize.x;
    // A content of 350 in a strip of 250 may move 50 either way; one that fits gives 0.
    return std::max(0.0f, (length - visible) / 2);
}

// Measures in the strip's space, not the content's, because the content moves during the drag and
// would shift its own measure. The caller must have checked that scroll is set.
float ExItemListUI::PointerAlong(const Platform::PointerEvent& event) const {
    const Platform::Vec2 local = scroll->WorldMatrix().Inverse().Apply(event.canvasPosition);
    return vertical ? local.y : local.x;
}

void ExItemListUI::OnBeginDrag(const Platform::PointerEvent& event) {
    if (!content || !scroll) return;
    // A slide still running would pull the content away from the finger.
    if (contentTween) contentTween->Kill();
    dragFrom_ = PointerAlong(event);
    dragContentFrom_ = vertical ? content->localPosition.y : content->localPosition.x;
}

void ExItemListUI::OnDrag(const Platform::PointerEvent& event) {
    if (!content || !scroll) return;
    const float reach = ScrollReach();
    // Works from the values stored at the start, so steps do not add up errors. With a reach of
    // 50, a start at 20 and a pointer moved by 40, the sum 60 is held at 50.
    const float to = std::clamp(dragContentFrom_ + PointerAlong(event) - dragFrom_, -reach, reach);
    (vertical ? content->localPosition.y : content->localPosition.x) = to;
}

void ExItemListUI::AdjustContent() {
    Platform::Engine* engine = Platform::Engine::Get();
    if (!content || !scroll || !engine) return;
    const float overflow = 2 * ScrollReach();
    if (overflow <= 0) return;
    if (contentTween) contentTween->Kill();
    // An overflow of 100 moves a horizontal content to x = -50, which brings its right end into
    // view; a vertical one goes to y = 50 and shows its bottom.
    const Vec3 to = vertical ? Vec3{0, overflow / 2, 0} : Vec3{-overflow / 2, 0, 0};
    auto move = engine->Tweens().Move(*content, to, kArrangeDuration);
    move->SetEase(Platform::Ease::OutExpo);
    contentTween = move;
}

// For n = 3 and slots of 100 the positions are -100, 0 and 100 along x; a vertical strip counts
// down from the top, 100, 0 and -100.
Vec3 ExItemListUI::SlotPosition(int i, int n) const {
    const float s = static_cast<float>(unitRectSize);
    const float h = static_cast<float>(unitRectSize / 2);
    const float first = static_cast<float>(n - 1) * h;
    const float along = static_cast<float>(i) * s;
    return vertical ? Vec3{0, first - along, 0} : Vec3{-first + along, 0, 0};
}

void ExItemListUI::ArrangeUnits() {
    Platform::Engine* engine = Platform::Engine::Get();
    EG::ItemMain* items = GetComponent<EG::ItemMain>();
    if (!items) items = GetItemMain();
    if (!engine || !items) return;
    const std::vector<EG::ItemUnit*>& own = items->GetOwnItems();
    const int n = static_cast<int>(own.size());
    if (n < 1) return;
    // Old slides end first, so that two tweens never pull one unit towards different slots.
    for (auto& tween : arrangeTweens)
        if (tween) tween->Kill();
    arrangeTweens.clear();
    for (int i = 0; i < n; ++i) {
        // A null entry gets no slide but still keeps its slot, because i and n count it.
        if (!own[static_cast<size_t>(i)]) continue;
        auto move = engine->Tweens().Move(*own[static_cast<size_t>(i)]->GetObject(), SlotPosition(i, n), kArrangeDuration);
        move->SetEase(Platform::Ease::OutExpo);
        arrangeTweens.push_back(move);
    }
}

// Each call makes four images of its own and destroys them when its sequence completes. The
// sequence is kept in no member, so a later burst does not cut it short. Without an icon the burst
// sits at the unit's origin.
void ExItemListUI::PlayObtainMovie(SceneObject* icon, EG::ItemUnit* unit) {
    Platform::Engine* engine = Platform::Engine::Get();
    if (!unit || !engine) return;
    Platform::TweenRunner& tweens = engine->Tweens();
    SceneObject& object = *unit->GetObject();
    const Vec3 at = icon ? icon->localPosition : Vec3{};
    const float s = static_cast<float>(unitRectSize);
    SceneObject* img4 = BurstImage(object, "ObtainImg4", obtainSpr3, at, s, true);
    SceneObject* img3 = BurstImage(object, "ObtainImg3", obtainSpr3, at, s, true);
    SceneObject* img2 = BurstImage(object, "ObtainImg2", obtainSpr2, at, s, false);
    SceneObject* img1 = BurstImage(object, "ObtainImg1", obtainSpr1, at, s, false);

    const Vec3 full{1, 1, 1};
    auto seq = tweens.NewSequence();
    seq->Insert(0, tweens.Scale(*img1, full, kObtainDuration)->SetEase(Platform::Ease::OutExpo));
    seq->Insert(0, tweens.Scale(*img2, full, kObtainDuration)->SetEase(Platform::Ease::OutCubic));
    for (SceneObject* ring : {img3, img4}) {
        // The rings start 0.05 s late and grow and fade over the same second, so the whole burst
        // lasts 1.05 s. Fade needs the Group that BurstImage adds only when fades is true.
        seq->Insert(kObtainBurstDelay, tweens.Scale(*ring, full, kObtainDuration)->SetEase(Platform::Ease::OutCubic));
        seq->Insert(kObtainBurstDelay, tweens.Fade(*ring->GetComponent<Platform::Group>(), 0, kObtainDuration)
                                           ->SetEase(Platform::Ease::OutCubic));
    }
    seq->SetLink(object);
    seq->OnComplete([img1, img2, img3, img4] {
        for (SceneObject* image : {img1, img2, img3, img4}) Platform::SceneLifecycle::Destroy(image);
    });
}

}  // namespace Quince
