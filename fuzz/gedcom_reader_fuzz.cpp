// Feeds arbitrary bytes to the GEDCOM reader. Run it with the dictionary and
// the fixtures as seeds, for example:
//   gedcom_reader_fuzz -dict=fuzz/gedcom.dict -max_len=8192 corpus tests/fixtures/gedcom tests/fixtures/fuzz
// A crash it finds becomes a file in tests/fixtures/fuzz/: the test
// Robustness.EveryFileTheFuzzerBrokeOnceLoads loads every file there.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "gedcom/GedcomReader.h"
#include "gedcom/ImportReport.h"
#include "model/FamTree.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
    ReadGedcomBytes(std::string(reinterpret_cast<const char*>(Data), Size));
    // What every load promises, whatever the bytes.
    if (!FamTree || FamTree->Modified || ImportReport.MaxSeverity() < 0 || ImportReport.MaxSeverity() > 2)
        std::abort();
    for (TIndividual* person : FamTree->INDIviduals)
        if (!person->IDFamc.empty() || !person->IDFams.empty() || !person->IDnotes.empty())
            std::abort(); // identifiers left unresolved
    SetFamTree(nullptr);
    return 0;
}
