#pragma once
// Bounds-checked reading of the stream's basic values (little-endian integers,
// length-prefixed UTF-8 strings). Every failure throws NrbfError with the byte
// offset; the reader catches it, so nothing reads past the end of the data.
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Ember {

class NrbfError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class NrbfCursor {
public:
    explicit NrbfCursor(std::span<const uint8_t> bytes) : bytes_(bytes) {}

    size_t Offset() const { return at_; }
    size_t Remaining() const { return bytes_.size() - at_; }

    uint8_t Byte();
    uint8_t PeekByte() const;
    int32_t Int32();
    // Skips n bytes of a value the reader does not keep.
    void Skip(size_t n);
    // A length in 7-bit groups (at most 5 bytes, below 2^31), then that many bytes of
    // UTF-8, which must be well formed.
    std::string LengthPrefixedString();
    // The same, as a view into the bytes (no copy).
    std::string_view LengthPrefixedView();

    // Throws NrbfError("at byte 0x...: " + what).
    [[noreturn]] void Fail(const std::string& what) const { FailAt(at_, what); }
    [[noreturn]] static void FailAt(size_t offset, const std::string& what);

private:
    void Need(size_t n, const char* what) const;

    std::span<const uint8_t> bytes_;
    size_t at_ = 0;
};

}  // namespace Ember
