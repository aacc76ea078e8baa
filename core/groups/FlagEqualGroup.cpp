/*
 * Compares or assigns flags, with `type` choosing the fields that take part. Read tests the left
 * flag against a constant, another flag or a length, and Write copies the right side into the left
 * flag under the same choice. GetID returns the left flag of the chosen type.
 */
#include "core/groups/FlagEqualGroup.h"

#include <charconv>

#include "platform/log/Log.h"

namespace EG {

namespace {
// The number of characters (code points) of a UTF-8 text.
long CharacterCount(const std::string& text) {
    long count = 0;
    // UTF-8 continuation bytes look like 10xxxxxx, so the mask leaves 0x80 and they are skipped:
    // "aあ" has four bytes and counts as 2.
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++count;
    return count;
}
}  // namespace

void FlagEqualGroup::SetMain(FlagMain* main) {
    // Every flag is bound whatever `type` is, so changing the type later needs no new binding.
    for (FlagID* id : {&valueBoolL, &flagBoolL, &valueStringL, &flagStringL, &lengthStringL, &flagBoolR, &flagStringR})
        id->SetMain(main);
}

bool FlagEqualGroup::Read() const {
    switch (type) {
        case FlagInputType::ValB: return valueBoolL.Read() == valueBoolR;
        case FlagInputType::FlagB: return flagBoolL.Read() == flagBoolR.Read();
        case FlagInputType::ValS: return valueStringL.ReadString() == valueStringR;
        case FlagInputType::FlagS: return flagStringL.ReadString() == flagStringR.ReadString();
        case FlagInputType::LengthS: {
            long wanted = 0;
            const char* end = lengthStringR.data() + lengthStringR.size();
            auto [at, error] = std::from_chars(lengthStringR.data(), end, wanted);
            // The whole text must be a number: "4" is accepted, while "4x" stops before `end`. A
            // refused length makes the comparison false instead of passing as 0, which would match
            // an empty text.
            if (lengthStringR.empty() || error != std::errc() || at != end) {
                Platform::Log::Error("FlagEqualGroup > 長さ \"" + lengthStringR + "\" が整数じゃないよ (" +
                                     lengthStringL.GetID() + ")");
                return false;
            }
            return CharacterCount(lengthStringL.ReadString()) == wanted;
        }
    }
    return false;
}

void FlagEqualGroup::Write() const {
    switch (type) {
        case FlagInputType::ValB: valueBoolL.Write(valueBoolR); break;
        case FlagInputType::FlagB: flagBoolL.Write(flagBoolR.Read()); break;
        case FlagInputType::ValS: valueStringL.Write(valueStringR); break;
        case FlagInputType::FlagS: flagStringL.Write(flagStringR.ReadString()); break;
        // A length does not determine a text, so there is nothing to write.
        case FlagInputType::LengthS: break;
    }
}

const FlagID& FlagEqualGroup::GetID() const {
    switch (type) {
        case FlagInputType::ValB: return valueBoolL;
        case FlagInputType::ValS: return valueStringL;
        case FlagInputType::FlagB: return flagBoolL;
        case FlagInputType::FlagS: return flagStringL;
        case FlagInputType::LengthS: return lengthStringL;
    }
    // A fallback for a `type` outside the cases above, since a reference must be returned.
    return valueBoolL;
}

}  // namespace EG
