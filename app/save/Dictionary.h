#pragma once
// A dictionary that behaves as the runtime's does wherever a save stream can see
// it: entries enumerate in slot order, an entry added after removals takes the most
// recently freed slot, and the modification count (Version) and the bucket count
// (HashSize) grow as the runtime's. The flag store, the inventory and their save
// records use it; the inventory's order after removals relies on it.
#include <cstdint>
#include <cstddef>
#include <functional>
#include <iterator>
#include <optional>
#include <unordered_map>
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
        index_.reserve(static_cast<size_t>(count));
    }

    int32_t Count() const { return static_cast<int32_t>(index_.size()); }
    bool ContainsKey(const K& key) const { return index_.count(key) > 0; }

    const V* Find(const K& key) const {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : &slots_[it->second]->second;
    }
    V* Find(const K& key) {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : &slots_[it->second]->second;
    }

    // Adds a new key. False, and nothing changes, when the key is there already.
    bool Add(const K& key, V value) {
        if (ContainsKey(key)) return false;
        Insert(key, std::move(value));
        return true;
    }

    // The indexer's set: overwrites or adds. Counts as a modification even when the
    // value is unchanged, as the runtime's does.
    void Set(const K& key, V value) {
        if (V* existing = Find(key)) {
            *existing = std::move(value);
            BumpVersion();
            return;
        }
        Insert(key, std::move(value));
    }

    bool Remove(const K& key) {
        auto it = index_.find(key);
        if (it == index_.end()) return false;
        int32_t slot = it->second;
        index_.erase(it);
        slots_[slot].reset();
        freeSlots_.push_back(slot);
        BumpVersion();
        return true;
    }

    void Clear() {
        if (slots_.empty()) return;
        slots_.clear();
        freeSlots_.clear();
        index_.clear();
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
    void Insert(const K& key, V value) {
        int32_t slot;
        if (!freeSlots_.empty()) {
            slot = freeSlots_.back();
            freeSlots_.pop_back();
            slots_[slot].emplace(key, std::move(value));
        } else {
            if (hashSize_ == 0) hashSize_ = HashPrimes::GetPrime(0);
            if (static_cast<int32_t>(slots_.size()) == hashSize_)
                hashSize_ = HashPrimes::ExpandPrime(static_cast<int32_t>(slots_.size()));
            slot = static_cast<int32_t>(slots_.size());
            slots_.emplace_back(std::in_place, key, std::move(value));
        }
        index_.emplace(key, slot);
        BumpVersion();
    }

    void BumpVersion() { version_ = static_cast<int32_t>(static_cast<uint32_t>(version_) + 1u); }

    std::vector<std::optional<Entry>> slots_;
    std::vector<int32_t> freeSlots_;  // the most recently freed slot last
    std::unordered_map<K, int32_t, Hash> index_;
    int32_t version_ = 0;
    int32_t hashSize_ = 0;
};

}  // namespace Ember
