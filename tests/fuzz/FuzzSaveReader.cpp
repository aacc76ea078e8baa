// Fuzzes the save-data reader three ways with every input: as a bare stream, as
// the Base64 text of "binary" and as a whole record file. A stream that reads must
// write back to one that reads as the same graph and writes the same bytes again.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "app/save/BineryConverter.h"
#include "app/save/FlagData.h"
#include "app/save/NrbfReader.h"
#include "app/save/NrbfWriter.h"
#include "app/save/SaveGraphJson.h"
#include "platform/log/Log.h"

namespace {

void Require(bool condition) {
    if (!condition) std::abort();
}

void CheckRoundTrip(const Ember::SaveGraph& graph) {
    const std::vector<uint8_t> written = Ember::NrbfWriter::Write(graph);
    const Ember::NrbfReadResult again = Ember::NrbfReader::Read(written);
    Require(again.graph.has_value());
    Require(Ember::SaveGraphJson::ToText(*again.graph) == Ember::SaveGraphJson::ToText(graph));
    Require(Ember::NrbfWriter::Write(*again.graph) == written);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (Platform::Log::SetQuiet(true), true);
    (void)quiet;
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    const Ember::NrbfReadResult stream = Ember::NrbfReader::Read(std::span(data, size));
    Require(stream.graph.has_value() != !stream.error.empty());
    if (stream.graph) CheckRoundTrip(*stream.graph);

    std::string error;
    if (auto graph = Ember::BineryConverter().DeserializeAny(text, error)) CheckRoundTrip(*graph);

    Ember::FlagData record;
    if (record.FromJson(text, error)) CheckRoundTrip(*record.data);
    return 0;
}
