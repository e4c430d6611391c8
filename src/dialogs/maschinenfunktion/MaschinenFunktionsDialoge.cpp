/*
 * Runs one of three modal dialogs for a machine function and hands the result back as an end code
 * plus a number. The install function gives CEingabeKontext a pointer to the switch on dialog.id,
 * where an unknown id counts as cancelled. The helper for the id loads the current value into its
 * dialog, runs it and writes the choice to wahl. That happens even after an ordinary cancel, so
 * the end code decides whether wahl counts.
 */
#include "dialogs/maschinenfunktion/MaschinenFunktionsDialoge.h"

#include "dialogs/kopfselektion/KopfSelektionDlg.h"
#include "dialogs/rapport/RapportVerzeichnisDlg.h"
#include "dialogs/textbaustein/TextbausteinVerzeichnisDlg.h"
#include "document/EditDoc.h"

namespace {

// The directories change the design's lists, which the input context
// hands over as the design it reads.
CEdit_Doc* Dokument(const CEingabeKontext::FunktionsDialog& dialog) {
    // Yields null when the design is null or is no CEdit_Doc; SetDocument then receives that null.
    return const_cast<CEdit_Doc*>(dynamic_cast<const CEdit_Doc*>(dialog.design));
}

INT_PTR Kopfselektion(const CEingabeKontext::FunktionsDialog& dialog, int& wahl) {
    CKopfSelektionDlg dlg;
    if (dialog.koepfe != nullptr) {
        dlg.m_Lokal.Copy(*dialog.koepfe);
    }
    dlg.m_nNummer = dialog.aktuell;
    dlg.m_bKopfschaltung = dialog.elementHat;
    const INT_PTR ende = dlg.DoModal();
    // On this failure wahl keeps the value the caller gave it and the table is not copied back.
    if (ende == -1) {
        return IDCANCEL;  // the global file could not be read
    }
    // The dialog edits its own copy of the table, so a cancel leaves the caller's heads as they
    // were.
    if (ende != IDCANCEL && dialog.koepfe != nullptr) {
        dialog.koepfe->Copy(dlg.m_Lokal);
    }
    wahl = dlg.m_nNummer;
    return ende;
}

INT_PTR Textbausteine(const CEingabeKontext::FunktionsDialog& dialog, int& wahl) {
    CTextbausteinVerzeichnisDlg dlg;
    dlg.SetDocument(Dokument(dialog));
    dlg.SetSelected(WORD(dialog.aktuell));
    const INT_PTR ende = dlg.DoModal();
    const WORD gewaehlt = dlg.GetSelected();
    wahl = gewaehlt == CTextbausteinVerzeichnisDlg::kKeine ? 0 : gewaehlt;
    return ende;
}

INT_PTR Rapportmuster(const CEingabeKontext::FunktionsDialog& dialog, int& wahl) {
    CRapportVerzeichnisDlg dlg;
    dlg.SetDocument(Dokument(dialog));
    // 0 and negative numbers mean no pattern here and become kKeine; on the way back kKeine turns
    // into 0.
    dlg.SetRapportNummer(dialog.aktuell > 0 ? dialog.aktuell : CRapportVerzeichnisDlg::kKeine);
    const INT_PTR ende = dlg.DoModal();
    const int gewaehlt = dlg.GetRapportNummer();
    wahl = gewaehlt == CRapportVerzeichnisDlg::kKeine ? 0 : gewaehlt;
    return ende;
}

}  // namespace

INT_PTR ZeigeMaschinenFunktionsDialog(const CEingabeKontext::FunktionsDialog& dialog, int& wahl) {
    switch (dialog.id) {
        case IDD_KOPFSELEKTION: return Kopfselektion(dialog, wahl);
        case IDD_TEXTBAUSTEIN_VERZEICHNIS: return Textbausteine(dialog, wahl);
        case IDD_RAPPORT_VERZEICHNIS: return Rapportmuster(dialog, wahl);
        default: return IDCANCEL;
    }
}

void InstallMaschinenFunktionsDialoge() {
    CEingabeKontext::SetFunktionsDialog(&ZeigeMaschinenFunktionsDialog);
}
