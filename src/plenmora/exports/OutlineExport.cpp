/*
 * Turns an outline fill record into stitches, row points or section records along one shared path.
 * Each entry point ends in BerechneOutline and differs only in the hook, band and collecting lists
 * it passes down. The guarded frame builds a fresh parameter object per call, so only the loader
 * pointer carries over from one call to the next.
 */
#include "plenmora/exports/OutlineExport.h"

#include "plenmora/exports/PlenmoraExports.h"
#include "plenmora/records/FillStructs.h"
#include "plenmora/records/RasterlinienAbschnitt.h"

namespace {

void LadeOutline(COutlineParameter& parameter, Outlinestruct& record) {
    parameter.LoadOutline(record);
}

// The worker with the optional outputs, which are set once the record is
// loaded.
int BerechneOutline(Outlinestruct& record, CSFloatVectArray& out, int flags, void* hookContext,
                    COutlineParameter::FuellBlockHook hook, const VerlaufsBandRecord* band,
                    CSFloatVectArrayList* rows, CRasterlinienAbschnListe* sections) {
    // The template step compares the whole flag word with kFlagSchablone, so a stray high bit
    // would switch it off: 0x10002 must arrive as 2.
    const int masked = MaskPlenmoraFlags(flags);
    return RunGuarded<COutlineParameter>(
        record,
        [rows, sections](COutlineParameter& parameter, Outlinestruct& r) {
            // A throw here skips both setters and the calculation.
            g_pOutlineLoader(parameter, r);
            parameter.SetRasterlinienListe(rows);
            parameter.SetRasterlinienAbschnListe(sections);
        },
        [&](COutlineParameter& parameter) {
            return parameter.Berechnen(out, masked, hookContext, hook, band);
        });
}

}  // namespace

// Initialised with a constant address, so it is already set when static constructors run.
OutlineLoader g_pOutlineLoader = &LadeOutline;

int OutlineBerechnenIntern(Outlinestruct& record, CSFloatVectArray& out, int flags,
                           void* hookContext, COutlineParameter::FuellBlockHook hook,
                           const VerlaufsBandRecord* band) {
    return BerechneOutline(record, out, flags, hookContext, hook, band, nullptr, nullptr);
}

int OutlineBerechnen(Outlinestruct& record, CSFloatVectArray& out, int flags) {
    return OutlineBerechnenIntern(record, out, flags, nullptr, nullptr, nullptr);
}

int OutlineRasterlinienBerechnen(Outlinestruct& record, CSFloatVectArrayList& rows, int flags) {
    // Berechnen needs a stitch array to write to; this one dies with the call.
    CSFloatVectArray discarded;
    return BerechneOutline(record, discarded, flags, nullptr, nullptr, nullptr, &rows, nullptr);
}

int OutlineRasterlinienBerechnen(Outlinestruct& record, CRasterlinienAbschnListe& sections,
                                 int flags) {
    CSFloatVectArray discarded;
    return BerechneOutline(record, discarded, flags, nullptr, nullptr, nullptr, nullptr,
                           &sections);
}
