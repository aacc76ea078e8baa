/*
 * Turns parsed documents into one binary pack and back. On the writing side, Add serialises a
 * document at once through DocumentWriter, and Bytes later puts the header and table in front of
 * the collected bytes. On the reading side, Open checks the header and table only, and Read
 * decodes a single document on request through ByteReader and DocumentReader. Both readers report
 * bad bytes by throwing Damaged, which Open and Read catch and turn into an error text, so it does
 * not reach their callers.
 */
#include "platform/content/ContentPack.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <unordered_map>

namespace Platform {
namespace {

constexpr std::size_t kMaxPackBytes = std::size_t{256} << 20;
// Eight characters with no terminating zero, so it is written and compared by sizeof and not as a
// C string.
constexpr char kMagic[8] = {'T', 'R', 'P', 'A', 'C', 'K', '0', '1'};

// ---- writing ----

class ByteWriter {
public:
    // Shifting gives the same bytes on any host: 258 is written as 02 01 00 00.
    void U32(std::uint32_t v) {
        for (int i = 0; i < 4; ++i) out_.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
    }
    void Byte(std::uint8_t v) { out_.push_back(static_cast<char>(v)); }
    void Text(std::string_view text) {
        U32(static_cast<std::uint32_t>(text.size()));
        out_.append(text);
    }
    void Raw(std::string_view bytes) { out_.append(bytes); }
    std::size_t Size() const { return out_.size(); }
    std::string& Out() { return out_; }

private:
    std::string out_;
};

// Serialises one document in two passes: Collect numbers the distinct scalar texts, then Node
// writes the tree with those numbers. The tables are not cleared and hold views into the document,
// so each document needs a writer of its own and must outlive the call.
class DocumentWriter {
public:
    std::string Write(const ContentDocument& document) {
        Collect(document.Root().Data());
        ByteWriter out;
        out.U32(static_cast<std::uint32_t>(document.ErrorLine()));
        out.Text(document.Error());
        out.U32(static_cast<std::uint32_t>(texts_.size()));
        for (std::string_view text : texts_) out.Text(text);
        Node(out, document.Root().Data());
        return std::move(out.Out());
    }

private:
    // A text gets the next number only when emplace finds it new: "a", "b", "a" gives a=0, b=1 and
    // two stored texts. It has to visit every scalar that Node visits, because Node looks texts up
    // with at(), which throws for an unknown one.
    void Collect(const ContentNodeData* node) {
        if (!node) return;
        if (node->kind == ContentKind::Scalar && index_.emplace(node->text, texts_.size()).second)
            texts_.push_back(node->text);
        const std::uint32_t items = node->kind == ContentKind::Map ? 2 * node->count
                                    : node->kind == ContentKind::Sequence ? node->count
                                                                          : 0;
        for (std::uint32_t i = 0; i < items; ++i) Collect(node->items[i]);
    }

    void Node(ByteWriter& out, const ContentNodeData* node) {
        const ContentKind kind = node ? node->kind : ContentKind::Undefined;
        out.Byte(static_cast<std::uint8_t>(kind));
        out.U32(node ? static_cast<std::uint32_t>(node->line) : 0);
        if (kind == ContentKind::Scalar) out.U32(static_cast<std::uint32_t>(index_.at(node->text)));
        if (kind != ContentKind::Sequence && kind != ContentKind::Map) return;
        out.U32(node->count);
        const std::uint32_t items = kind == ContentKind::Map ? 2 * node->count : node->count;
        for (std::uint32_t i = 0; i < items; ++i) Node(out, node->items[i]);
    }

    std::vector<std::string_view> texts_;
    std::unordered_map<std::string_view, std::size_t> index_;
};

// ---- reading ----

class Damaged {
public:
    explicit Damaged(std::string what) : what(std::move(what)) {}
    std::string what;
};

// Keeps at_ no greater than size_: each read passes Need before it touches the data or moves on.
// The texts it returns are views into the buffer, which must outlive them.
class ByteReader {
public:
    ByteReader(const char* data, std::size_t size) : data_(data), size_(size) {}

    std::uint32_t U32() {
        Need(4, "a number");
        std::uint32_t v = 0;
        // The cast through unsigned char stops a byte of 0x80 or more from being sign-extended
        // over the higher bytes where char is signed.
        for (int i = 0; i < 4; ++i) v |= static_cast<std::uint32_t>(static_cast<unsigned char>(data_[at_ + i])) << (8 * i);
        at_ += 4;
        return v;
    }
    std::uint8_t Byte() {
        Need(1, "a node");
        return static_cast<std::uint8_t>(data_[at_++]);
    }
    std::string_view Text() {
        const std::uint32_t size = U32();
        Need(size, "a text");
        std::string_view text(data_ + at_, size);
        at_ += size;
        return text;
    }
    std::size_t Left() const { return size_ - at_; }
    // Counts from where this reader began, so positions in messages about a document are relative
    // to that document and not to the pack.
    std::size_t At() const { return at_; }

private:
    // Compares with the bytes left instead of adding to at_, so a huge length cannot wrap round:
    // at byte 10 of 12, a request for 4 is refused because 2 remain.
    void Need(std::size_t bytes, const char* what) {
        if (bytes > size_ - at_) throw Damaged("cut short in " + std::string(what) + " at byte " + std::to_string(at_));
    }
    const char* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

class DocumentReader {
public:
    DocumentReader(ByteReader& in, ContentStore& store, const std::string* file)
        : in_(in), store_(store), file_(file) {}

    // Must run before Node, which resolves scalar indexes in texts_. A text takes at least its
    // four length bytes, so with 40 bytes left a count above 10 is refused before reserve can ask
    // for memory on the word of a damaged number.
    void Texts() {
        const std::uint32_t count = in_.U32();
        if (count > in_.Left() / 4) throw Damaged("more texts than bytes");
        texts_.reserve(count);
        for (std::uint32_t i = 0; i < count; ++i) texts_.push_back(in_.Text());
    }

    // Reads a node and, recursively, everything below it, in the order DocumentWriter::Node wrote
    // them. The depth check bounds the recursion, so damaged bytes cannot exhaust the stack.
    const ContentNodeData* Node(int depth) {
        if (depth > kContentMaxDepth) throw Damaged("nodes nested too deep");
        const std::uint8_t kind = in_.Byte();
        // Map is the last ContentKind, so a larger byte is refused before the cast below.
        if (kind > static_cast<std::uint8_t>(ContentKind::Map)) throw Damaged("unknown node kind " + std::to_string(kind));
        ContentNodeData* data = store_.NewNode();
        data->kind = static_cast<ContentKind>(kind);
        if (data->kind != ContentKind::Undefined) data->file = file_;
        const std::uint32_t line = in_.U32();
        // A line too large for an int becomes 0, the value for no line, instead of a negative
        // number.
        data->line = line > 0x7fffffff ? 0 : static_cast<int>(line);
        if (data->kind == ContentKind::Scalar) {
            const std::uint32_t index = in_.U32();
            if (index >= texts_.size()) throw Damaged("text " + std::to_string(index) + " out of range");
            data->text = texts_[index];
            // The flag is not stored in the pack. It is worked out from each scalar's text here
            // and passed up from the children below, where map keys count as well as values.
            data->placeholder = data->text.find("${") != std::string_view::npos;
        }
        if (data->kind != ContentKind::Sequence && data->kind != ContentKind::Map) return data;
        const std::uint32_t count = in_.U32();
        // Widened before doubling: in 32 bits a pair count of 0x80000000 would double to 0 and
        // pass the check below.
        const std::size_t items = data->kind == ContentKind::Map ? 2 * std::size_t{count} : count;
        // Every node takes at least five bytes: a count past that is damage.
        if (items > in_.Left() / 5) throw Damaged("more items than bytes at byte " + std::to_string(in_.At()));
        const ContentNodeData** out = store_.NewItems(items);
        for (std::size_t i = 0; i < items; ++i) {
            out[i] = Node(depth + 1);
            data->placeholder = data->placeholder || out[i]->placeholder;
        }
        // Only keys are checked; an undefined value is accepted.
        if (data->kind == ContentKind::Map)
            for (std::size_t i = 0; i < items; i += 2)
                if (out[i]->kind == ContentKind::Undefined) throw Damaged("a map key that is no node");
        data->items = out;
        data->count = count;
        return data;
    }

private:
    ByteReader& in_;
    ContentStore& store_;
    const std::string* file_;
    std::vector<std::string_view> texts_;
};

}  // namespace

// Nothing refers to the document afterwards, so it may be destroyed. A path added twice is stored
// twice, and Open then keeps the later one.
void ContentPackWriter::Add(const std::string& path, const ContentDocument& document) {
    documents_.emplace_back(path, DocumentWriter().Write(document));
}

bool ContentPackWriter::AddFolder(const std::string& folder, std::string& error) {
    namespace fs = std::filesystem;
    std::vector<std::string> paths;
    std::error_code walk;
    // The error_code forms end the loop and leave the reason in walk, which is tested after it,
    // where a plain ++ would throw.
    for (auto it = fs::recursive_directory_iterator(folder, walk); !walk && it != fs::recursive_directory_iterator();
         it.increment(walk)) {
        // The extension must match exactly, so ".yml" and ".YAML" are passed over. Paths are
        // stored with forward slashes on every platform, as content paths are written.
        if (it->is_regular_file() && it->path().extension() == ".yaml")
            paths.push_back(fs::relative(it->path(), folder).generic_string());
    }
    if (walk) {
        error = folder + ": " + walk.message();
        return false;
    }
    // Directories are walked in no specified order, so this sort is what makes the pack
    // repeatable.
    std::sort(paths.begin(), paths.end());
    for (const std::string& path : paths) {
        std::ifstream in(fs::path(folder) / path, std::ios::binary);
        std::string text(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>{});
        // A file that could not be opened ends the run here; documents already added stay in the
        // writer.
        if (!in && !in.eof()) {
            error = path + ": cannot be read";
            return false;
        }
        if (text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);  // as the game reads text files
        Add(path, *ContentDocument::FromYaml(text, path));
    }
    return true;
}

// Offsets count from the start of the pack, so the table's size must be known before its first
// entry is written. With one document whose path has 6 characters, the header takes 12 bytes and
// the entry 4 + 6 + 8 = 18, so the document starts at offset 30.
std::string ContentPackWriter::Bytes() const {
    ByteWriter head;
    head.Raw(std::string_view(kMagic, sizeof kMagic));
    head.U32(static_cast<std::uint32_t>(documents_.size()));
    std::size_t tableSize = head.Size();
    for (const auto& [path, bytes] : documents_) tableSize += 4 + path.size() + 8;
    std::size_t offset = tableSize;
    for (const auto& [path, bytes] : documents_) {
        head.Text(path);
        head.U32(static_cast<std::uint32_t>(offset));
        head.U32(static_cast<std::uint32_t>(bytes.size()));
        offset += bytes.size();
    }
    for (const auto& [path, bytes] : documents_) head.Raw(bytes);
    return std::move(head.Out());
}

// Replaces whatever was open before, and a failure leaves no entries. Damage inside a document
// goes unnoticed here and shows when Read decodes it.
bool ContentPack::Open(std::shared_ptr<const std::string> bytes, std::string& error) {
    entries_.clear();
    bytes_ = std::move(bytes);
    try {
        if (!bytes_ || bytes_->size() < sizeof kMagic || std::memcmp(bytes_->data(), kMagic, sizeof kMagic) != 0)
            throw Damaged("not a content pack of this version");
        ByteReader in(bytes_->data() + sizeof kMagic, bytes_->size() - sizeof kMagic);
        const std::uint32_t count = in.U32();
        // The smallest entry is 12 bytes: an empty path's length, an offset and a size.
        if (count > in.Left() / 12) throw Damaged("more documents than bytes");
        for (std::uint32_t i = 0; i < count; ++i) {
            std::string path(in.Text());
            // Braces evaluate from left to right, so the offset is read before the size, as Bytes
            // wrote them.
            Entry entry{in.U32(), in.U32()};
            // The second test subtracts, which the first makes possible without wrapping: in a
            // pack of 100 bytes, offset 90 with size 20 is refused because only 10 remain.
            if (entry.offset > bytes_->size() || entry.size > bytes_->size() - entry.offset)
                throw Damaged("document '" + path + "' lies past the end");
            entries_[path] = entry;
        }
    } catch (const Damaged& damage) {
        entries_.clear();
        error = damage.what;
        return false;
    }
    return true;
}

bool ContentPack::OpenFile(const std::string& file, std::string& error) {
    // Opened at its end so that tellg gives the size, which is checked before that much memory is
    // allocated.
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    if (!in) {
        error = "cannot be read";
        return false;
    }
    const std::streamoff size = in.tellg();
    if (size < 0 || size > std::streamoff{kMaxPackBytes}) {
        error = "larger than " + std::to_string(kMaxPackBytes >> 20) + " MiB: no content pack";
        return false;
    }
    auto bytes = std::make_shared<std::string>(static_cast<std::size_t>(size), '\0');
    in.seekg(0);
    if (!in.read(bytes->data(), size)) {
        error = "cannot be read";
        return false;
    }
    return Open(std::move(bytes), error);
}

std::vector<std::string> ContentPack::Paths() const {
    std::vector<std::string> paths;
    for (const auto& [path, entry] : entries_) paths.push_back(path);
    return paths;
}

// Decodes the document anew on every call and keeps no copy; ContentFiles does the sharing.
std::shared_ptr<ContentDocument> ContentPack::Read(const std::string& path, std::string& error) const {
    auto found = entries_.find(path);
    if (found == entries_.end()) {
        error = "'" + path + "' is not in the pack";
        return nullptr;
    }
    auto document = std::make_shared<ContentDocument>(path);
    ContentStore& store = document->Store();
    // The nodes' texts are views into the pack's bytes, so the document's store is given a share
    // of them and the document can outlive this ContentPack.
    store.Hold(bytes_);
    try {
        ByteReader in(bytes_->data() + found->second.offset, found->second.size);
        const std::uint32_t errorLine = in.U32();
        const std::string_view errorText = in.Text();
        DocumentReader reader(in, store, store.KeepFile(path));
        reader.Texts();
        document->SetRoot(ContentNode(reader.Node(0)));
        // Leftover bytes mean that the table's size and the node tree disagree, so the document is
        // refused even though its nodes could be read.
        if (in.Left() != 0) throw Damaged("bytes left after the nodes");
        // An empty error text marks a document that parsed, and its error line is then ignored.
        // The mask keeps the line from turning negative as an int.
        if (!errorText.empty()) document->SetError(static_cast<int>(errorLine & 0x7fffffff), std::string(errorText));
    } catch (const Damaged& damage) {
        error = "'" + path + "': " + damage.what;
        return nullptr;
    }
    return document;
}

}  // namespace Platform
