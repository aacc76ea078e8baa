#pragma once
// The content pack: every YAML document of the content folder, parsed at build time
// (tools/pack) and written as one compact binary file that the game reads instead of
// the YAML (share/tworooms/generated/content.pack). A document in the pack is its
// node tree as yaml-cpp parsed it, keys and lines included, with its texts stored
// once each; a file that did not parse is kept with its error and line, so that a
// load reports what the YAML would have.
//
// Layout (numbers are little-endian u32, a text is a u32 length and its bytes):
//   "TRPACK01", document count, per document { path, offset, size }, the documents.
//   A document: error line, error text, text count, the texts, then its nodes in
//   pre-order: a kind byte and a line, then for a scalar its text's index, for a
//   list its item count and items, for a map its pair count and key, value... .
// The reader checks every count, index and length against the bytes it has.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/content/ContentDocument.h"

namespace Platform {

class ContentPackWriter {
public:
    // Adds a parsed document under its content path ("scenes/TitleScene.yaml").
    void Add(const std::string& path, const ContentDocument& document);
    // Adds every *.yaml below the folder by its path from there, in path order (the
    // same content gives the same pack); false with the reason when one cannot be read.
    bool AddFolder(const std::string& folder, std::string& error);
    std::string Bytes() const;

private:
    std::vector<std::pair<std::string, std::string>> documents_;  // path, bytes
};

class ContentPack {
public:
    // Reads the table of documents; false with the reason when the bytes are no pack.
    bool Open(std::shared_ptr<const std::string> bytes, std::string& error);
    bool OpenFile(const std::string& file, std::string& error);

    bool Has(const std::string& path) const { return entries_.count(path) > 0; }
    std::vector<std::string> Paths() const;
    // The document stored under `path`; null with the reason when it is not there or
    // its bytes are damaged.
    std::shared_ptr<ContentDocument> Read(const std::string& path, std::string& error) const;

private:
    struct Entry {
        std::uint32_t offset = 0;
        std::uint32_t size = 0;
    };
    std::shared_ptr<const std::string> bytes_;
    std::map<std::string, Entry> entries_;
};

}  // namespace Platform
