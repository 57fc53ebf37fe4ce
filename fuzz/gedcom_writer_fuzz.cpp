// Reads arbitrary bytes as a GEDCOM file, writes the tree and reads the
// written file back: the tree read back must be the tree first read, and a
// tree read from a written file must write the same bytes again. Run it as
// the reader's target, for example:
//   gedcom_writer_fuzz -dict=fuzz/gedcom.dict -max_len=8192 corpus tests/fixtures/gedcom tests/fixtures/fuzz
// An input it stops on becomes a file in tests/fixtures/fuzz/: the test
// RoundTripTest.EveryFileTheFuzzerBrokeOnceReadsBackTheSame writes and reads
// every file there.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "gedcom/GedcomReader.h"
#include "gedcom/GedcomWriter.h"
#include "model/FamTree.h"
#include "tests/support/TreeDump.h"

namespace {
std::string Written() {
    return RenderGedcomFile(*FamTree, "fuzz.ged", TWriterSettings{}, TDateTriple{1, 1, 2000});
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
    if (ReadGedcomBytes(std::string(reinterpret_cast<const char*>(Data), Size))) {
        const std::string read = DumpTree(*FamTree);
        if (!ReadGedcomBytes(Written()) || DumpTree(*FamTree) != read)
            std::abort(); // the file lost or changed what the tree held
        const std::string again = Written();
        if (!ReadGedcomBytes(again) || Written() != again)
            std::abort(); // a written file is no fixed point
    }
    SetFamTree(nullptr);
    return 0;
}
