// The design's stitch data as a machine stitch file.

#include "document/EditDoc.h"
#include "document/KopfBytes.h"
#include "document/maschinendatei/MaschinenDatei.h"
#include "model/stichdaten/DatenArray.h"
#include "platform/core/Exceptions.h"

namespace {

// Extents of the design in KopfG.
constexpr int kKopfGMinX = 6;
constexpr int kKopfGMinY = 8;
constexpr int kKopfGMaxX = 10;
constexpr int kKopfGMaxY = 12;

constexpr int kStichlaengeMax = 1;  // group 2: maximum step of the following moves
constexpr int kNadelAus = 0;

// Where the design's own records begin: after the record that ends the
// leading machine header, or at the first record when there is none.
int ErsterDesignSatz(const CDatenArray& daten) {
    // The search for the header's end runs over the whole array. If the header-end record is at
    // index 11, the design starts at 12; if it is the last record, the result equals n and the
    // caller's loop writes nothing.
    const int n = daten.GetSize();
    for (int i = 0; i < n; ++i) {
        if (daten.GetAt(i).IsKopfEnde()) {
            return i + 1;
        }
    }
    return 0;
}

}  // namespace

// Adds one end record at the tail. SchreibeMaschinenDatei stops at the first such record it meets.
void CEdit_Doc::AnhaengenEnde(CDatenArray& daten) {
    StichDaten ende;
    ende.SetEnde();
    daten.Add(ende);
}

BOOL CEdit_Doc::SchreibeMaschinenDatei(CMaschinenDatei& datei, const CDatenArray& daten) {
    CMaschinenDatei::Kopf kopf = CMaschinenDatei::BaueKopf(
        LeseKopfI16(m_KopfG.data(), kKopfGMinX), LeseKopfI16(m_KopfG.data(), kKopfGMinY),
        LeseKopfI16(m_KopfG.data(), kKopfGMaxX), LeseKopfI16(m_KopfG.data(), kKopfGMaxY));
    // The same header object is handed over again after the loop, so it has to live until the last
    // record is written.
    datei.SchreibeKopf(kopf);

    // Until a needle-status record says otherwise, stitches go out as kSatzStich; while the status
    // is 0 they become kSatzSprung.
    int nadelStatus = 1;
    const int n = daten.GetSize();
    for (int i = ErsterDesignSatz(daten); i < n; ++i) {
        const StichDaten satz = daten.GetAt(i);
        if (satz.IsStich()) {
            const StichVektor v(satz);
            datei.SchreibeSchritt(v.dx, v.dy, nadelStatus == kNadelAus ? kSatzSprung : kSatzStich);
            continue;
        }
        // Tested before the function switch: a step-limit record only changes the limit for the
        // moves after it and writes no record here.
        if (satz.GetFunktion2() == kStichlaengeMax) {
            datei.SetMaxSchritt(satz.GetParameter());
            continue;
        }
        const int parameter = satz.GetParameter();
        switch (satz.GetFunktion()) {
            case kFunktionStop:
                datei.SchreibeSatz(0, 0, kSatzStop);
                break;
            case kFunktionNadelstatus:
                nadelStatus = parameter;
                break;
            case kFunktionNadelwechsel:
                // Without flag 14 a needle change leaves no trace in the file.
                if (satz.HasFlag14()) {
                    // The parameter is merged into the stop code's bits, so parameter 0 gives the
                    // same word as a plain stop.
                    datei.SchreibeSatz(0, 0, WORD(kSatzStop | parameter));
                }
                break;
            case kFunktionBohren:
                if (satz.HasFlag14()) {
                    datei.SchreibeSatz(0, 0, parameter != 0 ? kSatzBohrenEin : kSatzBohrenAus);
                }
                break;
            case kFunktionFadenschneiden:
                datei.SchreibeSatz(0, 0, kSatzFadenschneiden);
                break;
            case kFunktionEnde:
                datei.SchreibeSatz(0, 0, kSatzEnde);
                // The break below leaves only the switch; setting i to n also ends the loop, so
                // records behind the end are not written.
                i = n;
                break;
            default:
                break;
        }
    }
    datei.SchreibeKopf(kopf);
    return TRUE;
}

BOOL CEdit_Doc::SchreibeMaschinenDatei(const char* pfad, const CDatenArray& daten) {
    CMaschinenDatei datei;
    if (pfad == nullptr || !datei.Open(pfad)) {
        return FALSE;
    }
    try {
        SchreibeMaschinenDatei(datei, daten);
        // Close stays inside the try block, so a failure while finishing the file also leads to
        // Abort and FALSE.
        datei.Close();
    } catch (const CException&) {
        datei.Abort();
        return FALSE;
    }
    return TRUE;
}
