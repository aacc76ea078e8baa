/*
 * Counts a text's letters, stripping tags first only when richText is on.
 */
#include "platform/ui/Text.h"

#include "platform/ui/RichText.h"

namespace Platform {

int Text::LetterCount() const {
    if (!richText) return RichText::CountLetters(text);
    return RichText::CountLetters(RichText::StripTags(text));
}

}  // namespace Platform
