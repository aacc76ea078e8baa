// Saving benchmarks.
//
// Flag write: one FlagMain::Write in room 1 of a two-room game (both slots saved),
// inside one unit of work as a frame of the game makes it, so that the commit goes
// through the save journal (journal, two records, journal removed); next to the floor of writing the same two files' bytes with plain POSIX
// write-and-rename. Measured twice: with the durable writes the game makes (fsync
// of the file and of its folder), and with fsync left out on both sides, which
// shows what the game adds on top of the disk.
//
// Codec: the flag record to its JSON text and back (stream, Base64, framing), next
// to nlohmann-json dumping and parsing the same dictionary as a plain object; and
// the codec's heap allocations beyond those of a plain copy of the dictionary.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "app/save/FlagData.h"
#include "bench/AllocationCount.h"
#include "bench/BenchTargets.h"
#include "bench/TwoRoomFlags.h"
#include "core/flags/FlagMain.h"
#include "game/flags/DefaultFlag.h"
#include "platform/files/DiskFileSystem.h"
#include "platform/files/JournalFileSystem.h"
#include "platform/log/Log.h"

namespace {

using Bench::BenchRun;
using Bench::TwoRoomFlags;

std::string ReadWhole(const std::string& path) {
    std::string text;
    Platform::DiskFileSystem().ReadFile(path, text);
    return text;
}

std::string DataFolder() {
    static const std::string folder =
        (std::filesystem::temp_directory_path() / ("tworooms-bench-save-" + std::to_string(::getpid()))).string();
    return folder;
}

// The floor: the record's bytes to a temporary file beside it, renamed over it;
// with `durable`, the file and then its folder are synced as the game's writes are.
void WriteAndRename(const std::string& path, const std::string& bytes, bool durable) {
    const std::string temporary = path + ".tmp";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return;
    const bool written = ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
    if (durable) ::fsync(fd);
    ::close(fd);
    if (!written) return;
    ::rename(temporary.c_str(), path.c_str());
    if (durable) {
        const std::string folder = std::filesystem::path(path).parent_path().string();
        const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (dir >= 0) {
            ::fsync(dir);
            ::close(dir);
        }
    }
}

// The disk without fsync: the same temporary file and rename, nothing flushed.
class UnsyncedDisk : public Platform::DiskFileSystem {
public:
    Platform::FileStatus WriteFileAtomic(const std::string& path, std::string_view contents) override {
        WriteAndRename(path, std::string(contents), false);
        return Platform::FileStatus::Ok();
    }
};

// ---- flag write ----

// `inUnit` false: each record committed on its own, as before the journal (for the
// cost of the journal alone; not a target).
void FlagWrite(benchmark::State& state, bool durable, bool inUnit = true) {
    UnsyncedDisk unsynced;
    TwoRoomFlags game(DataFolder(), durable ? nullptr : &unsynced);
    bool value = false;
    for (auto _ : state) {
        value = !value;
        if (inUnit) game.Store().Journal().BeginUnit();
        game.Room1().Write("GetKey1", value);
        if (inUnit) game.Store().Journal().EndUnit();
    }
}

void FlagWriteFloor(benchmark::State& state, bool durable) {
    // The bytes of the two records as one write leaves them.
    TwoRoomFlags game(DataFolder());
    game.Room1().Write("GetKey1", true);
    const std::string path1 = game.FlagRecordPath(TwoRoomFlags::kRoom1Slot);
    const std::string path2 = game.FlagRecordPath(TwoRoomFlags::kRoom2Slot);
    const std::string bytes1 = ReadWhole(path1), bytes2 = ReadWhole(path2);
    for (auto _ : state) {
        WriteAndRename(path1, bytes1, durable);
        WriteAndRename(path2, bytes2, durable);
    }
    state.counters["record_bytes"] = static_cast<double>(bytes1.size());
}

BENCHMARK_CAPTURE(FlagWrite, Durable, true)->Name("FlagWrite/TwoSlots")->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK_CAPTURE(FlagWriteFloor, Durable, true)->Name("FlagWrite/Floor_WriteRename")->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK_CAPTURE(FlagWrite, DurableApart, true, false)->Name("FlagWrite/TwoSlots_NoJournal")->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK_CAPTURE(FlagWrite, Unsynced, false)->Name("FlagWrite/TwoSlots_NoSync")->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK_CAPTURE(FlagWriteFloor, Unsynced, false)->Name("FlagWrite/Floor_WriteRename_NoSync")->Unit(benchmark::kMicrosecond)->UseRealTime();

// ---- codec ----

const Ember::FlagDictionary& GameTable() {
    static const Ember::FlagDictionary table = Quince::DefaultFlag().GetDictionary();
    return table;
}

// The game's table and, after it, the same entries again under new keys of the
// same lengths (so that as many keys need heap memory as in the table itself).
Ember::FlagDictionary DoubledTable() {
    Ember::FlagDictionary flags = GameTable();
    for (const auto& [key, value] : GameTable()) flags.Add("~" + key.substr(1), value);
    return flags;
}

std::string Encode(const Ember::FlagDictionary& flags) {
    Ember::FlagData record(1);
    record.data = std::make_shared<Ember::FlagDictionary>(flags);
    return record.ToJson();
}

bool Decode(const std::string& text, Ember::FlagData& into) {
    std::string error;
    return into.FromJson(text, error);
}

std::string PeerEncode(const Ember::FlagDictionary& flags) {
    nlohmann::json json = nlohmann::json::object();
    for (const auto& [key, value] : flags)
        std::visit([&json, &key](const auto& v) { json[key] = v; }, value);
    return json.dump();
}

Ember::FlagDictionary PeerDecode(const std::string& text) {
    const nlohmann::json json = nlohmann::json::parse(text);
    Ember::FlagDictionary flags;
    for (const auto& [key, value] : json.items()) {
        if (value.is_boolean()) flags.Add(key, value.get<bool>());
        else flags.Add(key, value.get<std::string>());
    }
    return flags;
}

void CodecEncode(benchmark::State& state) {
    Ember::FlagData record(1);
    record.data = std::make_shared<Ember::FlagDictionary>(GameTable());
    for (auto _ : state) benchmark::DoNotOptimize(record.ToJson());
}

void CodecDecode(benchmark::State& state) {
    const std::string text = Encode(GameTable());
    for (auto _ : state) {
        Ember::FlagData record;
        benchmark::DoNotOptimize(Decode(text, record));
    }
    state.counters["record_bytes"] = static_cast<double>(text.size());
}

void CodecRoundTrip(benchmark::State& state) {
    Ember::FlagData record(1);
    record.data = std::make_shared<Ember::FlagDictionary>(GameTable());
    for (auto _ : state) {
        const std::string text = record.ToJson();
        Ember::FlagData back;
        benchmark::DoNotOptimize(Decode(text, back));
    }
}

void PeerEncodeBench(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(PeerEncode(GameTable()));
}

void PeerDecodeBench(benchmark::State& state) {
    const std::string text = PeerEncode(GameTable());
    for (auto _ : state) benchmark::DoNotOptimize(PeerDecode(text));
    state.counters["json_bytes"] = static_cast<double>(text.size());
}

void PeerRoundTrip(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(PeerDecode(PeerEncode(GameTable())));
}

BENCHMARK(CodecEncode)->Name("Codec/Encode")->Unit(benchmark::kMicrosecond);
BENCHMARK(CodecDecode)->Name("Codec/Decode")->Unit(benchmark::kMicrosecond);
BENCHMARK(CodecRoundTrip)->Name("Codec/RoundTrip")->Unit(benchmark::kMicrosecond);
BENCHMARK(PeerEncodeBench)->Name("Codec/Peer_JsonDump")->Unit(benchmark::kMicrosecond);
BENCHMARK(PeerDecodeBench)->Name("Codec/Peer_JsonParse")->Unit(benchmark::kMicrosecond);
BENCHMARK(PeerRoundTrip)->Name("Codec/Peer_RoundTrip")->Unit(benchmark::kMicrosecond);

// ---- allocations ----

uint64_t AllocationsOf(const std::function<void()>& work) {
    const uint64_t before = Bench::AllocationCount::Now();
    work();
    return Bench::AllocationCount::Now() - before;
}

struct CodecAllocations {
    uint64_t encode = 0, decode = 0, copy = 0;
    long Beyond() const { return static_cast<long>(encode + decode) - static_cast<long>(copy); }
};

// The allocations of one encode and one decode, and those of a plain copy of the
// dictionary: the copy is what the decoded dictionary itself must allocate (its
// key and text strings, its slots and index), so the difference is the codec's own.
CodecAllocations CountCodec(const Ember::FlagDictionary& flags) {
    CodecAllocations counts;
    Ember::FlagData record(1);
    record.data = std::make_shared<Ember::FlagDictionary>(flags);
    std::string text;
    counts.encode = AllocationsOf([&] { text = record.ToJson(); });
    Ember::FlagData back;
    counts.decode = AllocationsOf([&] { Decode(text, back); });
    counts.copy = AllocationsOf([&] { Ember::FlagDictionary copy = flags; benchmark::DoNotOptimize(copy); });
    return counts;
}

void CheckAllocations() {
    const CodecAllocations single = CountCodec(GameTable());
    const Ember::FlagDictionary doubled = DoubledTable();
    const CodecAllocations twice = CountCodec(doubled);
    const int entries = GameTable().Count();
    const int added = doubled.Count() - entries;
    // The decoded dictionary's own strings are in the plain copy; what is left per
    // added entry is the codec's (the reader keeps no copy of the stream's texts).
    const double perEntry = static_cast<double>(twice.Beyond() - single.Beyond()) / added;
    std::printf("Codec allocations, %d entries: encode %llu, decode %llu, plain copy %llu, codec's own %ld\n", entries,
                static_cast<unsigned long long>(single.encode), static_cast<unsigned long long>(single.decode),
                static_cast<unsigned long long>(single.copy), single.Beyond());
    std::printf("Codec allocations, %d entries: encode %llu, decode %llu, plain copy %llu, codec's own %ld\n",
                doubled.Count(), static_cast<unsigned long long>(twice.encode),
                static_cast<unsigned long long>(twice.decode), static_cast<unsigned long long>(twice.copy),
                twice.Beyond());
    char what[200];
    std::snprintf(what, sizeof what, "%.3f of the codec's own allocations per added entry (below 0.1)", perEntry);
    BenchRun::Check("codec allocations", perEntry < 0.1, what);
}

// Both slots hold the value last written, so the write benchmark did save twice.
void CheckBothSlotsSaved() {
    TwoRoomFlags game(DataFolder());
    game.Room1().Write("GetKey1", true);
    bool saved = true;
    for (int slot : {TwoRoomFlags::kRoom1Slot, TwoRoomFlags::kRoom2Slot}) {
        Ember::FlagData record(slot);
        const auto loaded = record.Load(game.Store());
        const Ember::FlagValue* value = loaded ? loaded->data->Find("GetKey1") : nullptr;
        saved = saved && value && std::get_if<bool>(value) && std::get<bool>(*value) &&
                loaded->data->Count() == GameTable().Count();
    }
    BenchRun::Check("flag write saves both slots", saved, "slots 1 and 3 read back GetKey1 = true, 249 entries");
}

}  // namespace

int main(int argc, char** argv) {
    Platform::Log::SetPrintLevel(Platform::LogLevel::Warning);
    BenchRun::Run(argc, argv);
    std::printf("\n");
    CheckBothSlotsSaved();
    BenchRun::AtMost("flag write (durable)", "FlagWrite/TwoSlots", "FlagWrite/Floor_WriteRename", 2.0);
    BenchRun::AtMost("flag write (no fsync)", "FlagWrite/TwoSlots_NoSync", "FlagWrite/Floor_WriteRename_NoSync", 2.0);
    BenchRun::FasterBy("codec round trip", "Codec/RoundTrip", "Codec/Peer_RoundTrip", 2.0);
    CheckAllocations();
    std::error_code error;
    std::filesystem::remove_all(DataFolder(), error);
    std::printf("targets: %d passed, %d failed\n", BenchRun::Passed(), BenchRun::Failed());
    return 0;
}
