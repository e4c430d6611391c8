#pragma once
// The layer's print dialog: the system's printers and, always, printing
// into a PDF file. Where no printer is installed the dialog opens on the
// PDF file given by SetOutputFileName. The chosen printer, with its page
// settings, is the dialog's printer; a caller paints its pages on it after
// IDOK. A modal of kind CommonDialog with caption "Drucken".

#include <memory>

#include "platform/ui/UiTypes.h"

class CWnd;
class QPrinter;

class CPrintDialog {
public:
    explicit CPrintDialog(CWnd* pParentWnd = nullptr);
    ~CPrintDialog();
    CPrintDialog(const CPrintDialog&) = delete;
    CPrintDialog& operator=(const CPrintDialog&) = delete;

    // The PDF file the dialog offers when no printer exists (a path of this
    // system: backslashes and letter case are resolved).
    void SetOutputFileName(const char* path);
    // IDOK when the user chose to print, else IDCANCEL.
    INT_PTR DoModal();
    QPrinter& GetPrinter() { return *m_printer; }
    // Whether any printer is installed on this machine.
    static bool HasPrinters();

private:
    CWnd* m_pParentWnd;
    std::unique_ptr<QPrinter> m_printer;
};
