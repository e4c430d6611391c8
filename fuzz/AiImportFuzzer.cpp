// Reads arbitrary bytes as an Illustrator drawing through CAI_KonturImport.
// Besides not crashing or looping: a result holds finite points only.

#include "VektorFuzzSupport.h"
#include "vektor/AI_KonturImport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    vektorfuzz::Start();
    const std::string pfad = vektorfuzz::Datei(data, size, ".ai");
    CAI_KonturImport import(pfad.c_str());
    import.Import();
    vektorfuzz::PruefeErgebnis(import.GetResult());
    return 0;
}
