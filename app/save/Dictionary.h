#pragma once
// A dictionary that behaves as the runtime's does wherever a save stream can see
// it: entries enumerate in slot order, an entry added after removals takes the most
// recently freed slot, and the modification count (Version) and the bucket count
// (HashSize) grow as the runtime's. The flag store, the inventory and their save
// records use it; the inventory's order after removals relies on it.
#include <algorithm>
#include <cstdint>
#include <cstddef>
#include <functional>
#include <iterator>
#include <optional>
#include <utility>
#include <vector>

#include "app/save/HashPrimes.h"

namespace Ember {

template <class K, class V, class Hash = std::hash<K>>
class Dictionary {
public:
    using Entry = std::pair<const K, V>;

    // A dictionary that was never filled: HashSize 0 until the first addition.
    Dictionary() = default;
    // As the runtime's constructor with a capacity: a positive capacity sets the
    // bucket count at once (the next prime), 0 leaves the dictionary never filled.
    static Dictionary WithCapacity(int32_t capacity) {
        Dictionary dictionary;
        if (capacity > 0) dictionary.hashSize_ = HashPrimes::GetPrime(capacity);
        return dictionary;
    }

    // Makes room for `count` entries in memory; changes nothing a stream can see
    // (Version, HashSize, order). Stored keys are copied, not moved, when the slots
    // grow, so readers that know the count reserve it first.
    void Reserve(int32_t count) {
        if (count <= 0) return;
        slots_.reserve(static_cast<size_t>(count));
        if (static_cast<size_t>(count) * 2 > buckets_.size()) Rehash(static_cast<size_t>(count));
    }

    int32_t Count() const { return count_; }
    bool ContainsKey(const K& key) const { return Lookup(key, Tag(key)) != kNone; }

    const V* Find(const K& key) const {
        const size_t bucket = Lookup(key, Tag(key));
        return bucket == kNone ? nullptr : &slots_[buckets_[bucket].slot - 1]->second;
    }
    V* Find(const K& key) {
        const size_t bucket = Lookup(key, Tag(key));
        return bucket == kNone ? nullptr : &slots_[buckets_[bucket].slot - 1]->second;
    }

    // Adds a new key. False, and nothing changes, when the key is there already.
    bool Add(const K& key, V value) { return AddKey(key, std::move(value)); }
    // The same with a key the dictionary may keep (moved in when added).
    bool Add(K&& key, V value) { return AddKey(std::move(key), std::move(value)); }

    // The indexer's set: overwrites or adds. Counts as a modification even when the
    // value is unchanged, as the runtime's does.
    void Set(const K& key, V value) {
        const uint32_t tag = Tag(key);
        if (const size_t bucket = Lookup(key, tag); bucket != kNone) {
            slots_[buckets_[bucket].slot - 1]->second = std::move(value);
            BumpVersion();
            return;
        }
        Insert(key, tag, std::move(value));
    }

    bool Remove(const K& key) {
        const size_t bucket = Lookup(key, Tag(key));
        if (bucket == kNone) return false;
        const int32_t slot = static_cast<int32_t>(buckets_[bucket].slot - 1);
        Unlink(bucket);
        slots_[slot].reset();
        freeSlots_.push_back(slot);
        BumpVersion();
        return true;
    }

    void Clear() {
        if (slots_.empty()) return;
        slots_.clear();
        freeSlots_.clear();
        std::fill(buckets_.begin(), buckets_.end(), Bucket{});
        count_ = 0;
        BumpVersion();
    }

    // Modifications so far (each Add, Set, successful Remove, non-empty Clear).
    int32_t Version() const { return version_; }
    // Number of buckets; 0 for a dictionary that was never filled.
    int32_t HashSize() const { return hashSize_; }
    bool NeverFilled() const { return hashSize_ == 0; }
    // For the stream reader: a dictionary read back keeps the stream's count.
    void RestoreVersion(int32_t version) { version_ = version; }

    class ConstIterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = Entry;
        using difference_type = std::ptrdiff_t;
        using pointer = const Entry*;
        using reference = const Entry&;

        ConstIterator(const std::vector<std::optional<Entry>>* slots, size_t at) : slots_(slots), at_(at) { Skip(); }
        const Entry& operator*() const { return *(*slots_)[at_]; }
        const Entry* operator->() const { return &*(*slots_)[at_]; }
        ConstIterator& operator++() {
            ++at_;
            Skip();
            return *this;
        }
        bool operator==(const ConstIterator& other) const { return at_ == other.at_; }
        bool operator!=(const ConstIterator& other) const { return at_ != other.at_; }

    private:
        void Skip() {
            while (at_ < slots_->size() && !(*slots_)[at_]) ++at_;
        }
        const std::vector<std::optional<Entry>>* slots_;
        size_t at_;
    };

    // Enumeration in slot order, as the stream's KeyValuePairs array holds it.
    ConstIterator begin() const { return ConstIterator(&slots_, 0); }
    ConstIterator end() const { return ConstIterator(&slots_, slots_.size()); }

private:
    // The index: open addressing with linear probing over a power-of-two array at
    // most half full, each bucket naming a slot (1-based; 0 is empty) and keeping
    // 32 bits of its key's hash, so that neither a lookup nor a rehash touches the
    // keys of other entries and no entry has a node of its own.
    struct Bucket {
        uint32_t slot = 0;
        uint32_t tag = 0;
    };
    static constexpr size_t kNone = static_cast<size_t>(-1);

    static uint32_t Tag(const K& key) {
        uint64_t mixed = static_cast<uint64_t>(Hash()(key)) * 0x9E3779B97F4A7C15ull;
        return static_cast<uint32_t>(mixed >> 32);
    }
    size_t Mask() const { return buckets_.size() - 1; }

    size_t Lookup(const K& key, uint32_t tag) const {
        if (buckets_.empty()) return kNone;
        for (size_t at = tag & Mask();; at = (at + 1) & Mask()) {
            const Bucket& bucket = buckets_[at];
            if (bucket.slot == 0) return kNone;
            if (bucket.tag == tag && slots_[bucket.slot - 1]->first == key) return at;
        }
    }

    void Link(uint32_t slot, uint32_t tag) {
        size_t at = tag & Mask();
        while (buckets_[at].slot != 0) at = (at + 1) & Mask();
        buckets_[at] = {slot + 1, tag};
    }

    // Takes the bucket out and moves later buckets of the same run back into the
    // gap where their home allows (no tombstones).
    void Unlink(size_t gap) {
        for (size_t at = (gap + 1) & Mask(); buckets_[at].slot != 0; at = (at + 1) & Mask()) {
            const size_t home = buckets_[at].tag & Mask();
            if (((at - home) & Mask()) >= ((at - gap) & Mask())) {
                buckets_[gap] = buckets_[at];
                gap = at;
            }
        }
        buckets_[gap] = Bucket{};
        --count_;
    }

    // Room for `entries` with the array at most half full.
    void Rehash(size_t entries) {
        size_t size = 16;
        while (size < entries * 2) size *= 2;
        std::vector<Bucket> old = std::move(buckets_);
        buckets_.assign(size, Bucket{});
        for (const Bucket& bucket : old)
            if (bucket.slot != 0) Link(bucket.slot - 1, bucket.tag);
    }

    template <class Key>
    bool AddKey(Key&& key, V value) {
        const uint32_t tag = Tag(key);
        if (Lookup(key, tag) != kNone) return false;
        Insert(std::forward<Key>(key), tag, std::move(value));
        return true;
    }

    template <class Key>
    void Insert(Key&& key, uint32_t tag, V value) {
        int32_t slot;
        if (!freeSlots_.empty()) {
            slot = freeSlots_.back();
            freeSlots_.pop_back();
            slots_[slot].emplace(std::forward<Key>(key), std::move(value));
        } else {
            if (hashSize_ == 0) hashSize_ = HashPrimes::GetPrime(0);
            if (static_cast<int32_t>(slots_.size()) == hashSize_)
                hashSize_ = HashPrimes::ExpandPrime(static_cast<int32_t>(slots_.size()));
            slot = static_cast<int32_t>(slots_.size());
            slots_.emplace_back(std::in_place, std::forward<Key>(key), std::move(value));
        }
        if ((static_cast<size_t>(count_) + 1) * 2 > buckets_.size()) Rehash(static_cast<size_t>(count_) + 1);
        Link(static_cast<uint32_t>(slot), tag);
        ++count_;
        BumpVersion();
    }

    void BumpVersion() { version_ = static_cast<int32_t>(static_cast<uint32_t>(version_) + 1u); }

    std::vector<std::optional<Entry>> slots_;
    std::vector<int32_t> freeSlots_;  // the most recently freed slot last
    std::vector<Bucket> buckets_;      // the index of the slots in use, by key
    int32_t count_ = 0;
    int32_t version_ = 0;
    int32_t hashSize_ = 0;
};

}  // namespace Ember
