// Content registration of the interface elements.
#include "platform/content/TypeBuilder.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ClickEvent.h"
#include "platform/ui/Group.h"
#include "platform/ui/HitTester.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectClip.h"
#include "platform/ui/Text.h"

// Pairs names with enumerators, for all values of both enums. A value added to either enum needs
// its own entry here. The lists stand outside the namespace, so the names are written in full.
TWOROOMS_ENUM_NAMES(Platform::FillMethod, {"None", Platform::FillMethod::None},
                    {"Horizontal", Platform::FillMethod::Horizontal}, {"Vertical", Platform::FillMethod::Vertical},
                    {"Radial360", Platform::FillMethod::Radial360})
TWOROOMS_ENUM_NAMES(Platform::TextAlign, {"TopLeft", Platform::TextAlign::TopLeft}, {"Top", Platform::TextAlign::Top},
                    {"TopRight", Platform::TextAlign::TopRight}, {"Left", Platform::TextAlign::Left},
                    {"Center", Platform::TextAlign::Center}, {"Right", Platform::TextAlign::Right},
                    {"BottomLeft", Platform::TextAlign::BottomLeft}, {"Bottom", Platform::TextAlign::Bottom},
                    {"BottomRight", Platform::TextAlign::BottomRight})

namespace Platform {

// A field is given as a name and a pointer to member, which belongs to no single object and can be
// applied to any Canvas.
void Canvas::Describe(TypeBuilder<Canvas>& type) { type.Field("sortOrder", &Canvas::sortOrder); }

void Group::Describe(TypeBuilder<Group>& type) {
    type.Field("alpha", &Group::alpha).Field("blocksHits", &Group::blocksHits).Field("interactable", &Group::interactable);
}

void Graphic::Describe(TypeBuilder<Graphic>& type) {
    // Image and Text take both fields over through Inherit<Graphic>, so a field added here
    // concerns them as well.
    type.Field("color", &Graphic::color, "the tint").Field("hitTarget", &Graphic::hitTarget, "pointers stop at this element");
}

void Image::Describe(TypeBuilder<Image>& type) {
    type.About("A picture (SVG or PNG by content path) drawn into the object's rect, or a plain coloured rect.")
        .Inherit<Graphic>()
        .Field("picture", &Image::picture, FieldKind::Picture, "SVG or PNG by content path; empty: a plain rect of the colour")
        .Field("fillMethod", &Image::fillMethod)
        .Field("fillAmount", &Image::fillAmount, "0..1")
        .Field("fillClockwise", &Image::fillClockwise)
        .Field("preserveAspect", &Image::preserveAspect);
}

void Text::Describe(TypeBuilder<Text>& type) {
    type.Inherit<Graphic>()
        .Field("text", &Text::text, "the text shown (rich-text tags allowed)")
        .Field("fontSize", &Text::fontSize)
        .Field("align", &Text::align)
        .Field("wrap", &Text::wrap)
        .Field("bold", &Text::bold)
        .Field("richText", &Text::richText)
        .Field("visibleCharacters", &Text::visibleCharacters)
        .Field("lineSpacing", &Text::lineSpacing);
}

// This is the event that OnPointerClick invokes, so what a click does is set by content, not by
// code in the class.
void ClickEvent::Describe(TypeBuilder<ClickEvent>& type) { type.Field("onClick", &ClickEvent::onClick); }

}  // namespace Platform

// The string is given apart from the class, so renaming a class does not by itself change its
// registered name. Graphic is registered in its own right, besides being the base of Image and
// Text.
TWOROOMS_REGISTER_COMPONENT(Platform::Canvas, "Canvas")
TWOROOMS_REGISTER_COMPONENT(Platform::HitTester, "HitTester")
TWOROOMS_REGISTER_COMPONENT(Platform::Group, "Group")
TWOROOMS_REGISTER_COMPONENT(Platform::Graphic, "Graphic")
TWOROOMS_REGISTER_COMPONENT(Platform::Image, "Image")
TWOROOMS_REGISTER_COMPONENT(Platform::Text, "Text")
TWOROOMS_REGISTER_COMPONENT(Platform::RectClip, "RectClip")
TWOROOMS_REGISTER_COMPONENT(Platform::ClickEvent, "ClickEvent")
