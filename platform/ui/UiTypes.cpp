// Content registration of the interface elements.
#include "platform/content/TypeBuilder.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ClickEvent.h"
#include "platform/ui/Group.h"
#include "platform/ui/HitTester.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectClip.h"
#include "platform/ui/Text.h"

TWOROOMS_ENUM_NAMES(Platform::FillMethod, {"None", Platform::FillMethod::None},
                    {"Horizontal", Platform::FillMethod::Horizontal}, {"Vertical", Platform::FillMethod::Vertical},
                    {"Radial360", Platform::FillMethod::Radial360})
TWOROOMS_ENUM_NAMES(Platform::TextAlign, {"TopLeft", Platform::TextAlign::TopLeft}, {"Top", Platform::TextAlign::Top},
                    {"TopRight", Platform::TextAlign::TopRight}, {"Left", Platform::TextAlign::Left},
                    {"Center", Platform::TextAlign::Center}, {"Right", Platform::TextAlign::Right},
                    {"BottomLeft", Platform::TextAlign::BottomLeft}, {"Bottom", Platform::TextAlign::Bottom},
                    {"BottomRight", Platform::TextAlign::BottomRight})

namespace Platform {

void Canvas::Describe(TypeBuilder<Canvas>& type) { type.About("Marks the root of an interface layer.")
        .Field("sortOrder", &Canvas::sortOrder, "canvases with a higher order draw on top"); }

void Group::Describe(TypeBuilder<Group>& type) {
    type.About("Transparency and hit switch for a whole subtree of objects.")
        .Field("alpha", &Group::alpha, "the opacity of the object and all below it, 0..1").Field("blocksHits", &Group::blocksHits, "false: pointers pass through everything below").Field("interactable", &Group::interactable, "false: the controls below hear no pointers (they still catch them)");
}

void Graphic::Describe(TypeBuilder<Graphic>& type) {
    type.About("Base of drawn interface elements: a colour and whether pointers can hit its rect.")
        .Field("color", &Graphic::color, "the tint").Field("hitTarget", &Graphic::hitTarget, "pointers stop at this element");
}

void Image::Describe(TypeBuilder<Image>& type) {
    type.About("A picture (SVG or PNG by content path) drawn into the object's rect, or a plain coloured rect.")
        .Inherit<Graphic>()
        .Field("picture", &Image::picture, FieldKind::Picture, "SVG or PNG by content path; empty: a plain rect of the colour")
        .Field("fillMethod", &Image::fillMethod, "how a partly filled picture is cut: None draws it whole")
        .Field("fillAmount", &Image::fillAmount, "0..1")
        .Field("fillClockwise", &Image::fillClockwise, "a radial fill runs clockwise")
        .Field("preserveAspect", &Image::preserveAspect, "keep the picture's proportions inside the rect");
}

void Text::Describe(TypeBuilder<Text>& type) {
    type.About("A text element: size, alignment, wrapping, rich-text tags and letter-by-letter reveal.")
        .Inherit<Graphic>()
        .Field("text", &Text::text, "the text shown (rich-text tags allowed)")
        .Field("fontSize", &Text::fontSize, "the letters' size")
        .Field("align", &Text::align, "where the lines sit in the rect")
        .Field("wrap", &Text::wrap, "break lines at the rect's width")
        .Field("bold", &Text::bold, "bold letters")
        .Field("richText", &Text::richText, "read tags such as colour in the text")
        .Field("visibleCharacters", &Text::visibleCharacters, "letters shown; -1 shows all (tags do not count)")
        .Field("lineSpacing", &Text::lineSpacing, "the space between lines, in lines");
}

void ClickEvent::Describe(TypeBuilder<ClickEvent>& type) { type.About("The plainest touch control: runs its event when the object is clicked.")
        .Field("onClick", &ClickEvent::onClick, "called on a click"); }

}  // namespace Platform

void Platform::HitTester::Describe(Platform::TypeBuilder<Platform::HitTester>& type) { type.About("Lets pointers hit the interface elements of a layer (on the layer's Canvas object)."); }

void Platform::RectClip::Describe(Platform::TypeBuilder<Platform::RectClip>& type) { type.About("Clips drawing (and hits) of the object's children to its rect."); }
