/*
 * Runs Qt's print dialog as a modal window of this layer and turns its outcome into IDOK or
 * IDCANCEL. DoModal first asks a ModalGate whether the answer is already settled; otherwise it
 * gives the Qt widget a window handle, reports that to the gate and blocks in exec. One QPrinter
 * lives as long as the object: SetOutputFileName prepares it before the dialog runs, the dialog
 * edits it in place, and the caller reads it afterwards.
 */
#include "platform/ui/dialogs/PrintDialog.h"

#include <algorithm>
#include <memory>

#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include "platform/core/File.h"
#include "platform/gdi/CodePage.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ModalHook.h"
#include "platform/ui/StandardTexts.h"
#include "platform/ui/WindowTable.h"
#include "platform/ui/Wnd.h"

namespace {

constexpr int kPrintDialogMinBreite = 480;

}  // namespace

CPrintDialog::CPrintDialog(CWnd* pParentWnd)
    : m_pParentWnd(pParentWnd), m_printer(std::make_unique<QPrinter>(QPrinter::HighResolution)) {}

CPrintDialog::~CPrintDialog() = default;

bool CPrintDialog::HasPrinters() {
    return !QPrinterInfo::availablePrinterNames().isEmpty();
}

// Must run before DoModal to have an effect on the dialog. With a printer installed, or a null or
// empty path, the QPrinter keeps its settings.
void CPrintDialog::SetOutputFileName(const char* path) {
    if (HasPrinters() || path == nullptr || *path == '\0') {
        return;
    }
    m_printer->setOutputFormat(QPrinter::PdfFormat);
    m_printer->setOutputFileName(QString::fromLocal8Bit(ResolveWindowsPath(path).c_str()));
}

INT_PTR CPrintDialog::DoModal() {
    ui::ModalRequest request;
    request.kind = ui::ModalKind::CommonDialog;
    request.caption = ui::LoadStandardText(ui::StandardText::PrintTitle);
    request.text = request.caption;
    request.cancelAnswer = IDCANCEL;
    ui::ModalGate gate(request);
    if (gate.AnsweredAtOnce()) {
        return gate.Answer();
    }
    ui::WindowRecord* owner = ui::Lookup(m_pParentWnd != nullptr ? m_pParentWnd->GetSafeHwnd() : nullptr);
    auto* dialog = new QPrintDialog(m_printer.get(), owner != nullptr ? owner->widget->window() : nullptr);
    dialog->setWindowTitle(gdi::FromAnsi(request.caption.str().c_str()));
    // The whole design is printed: no selection or page range to choose.
    dialog->setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog->setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog->setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    dialog->adjustSize();
    // Wide enough for the printer's name and the output file's path.
    const QSize size(std::max(dialog->sizeHint().width(), kPrintDialogMinBreite), dialog->sizeHint().height());
    const HWND hwnd = ui::CreateWidgetWindow(dialog, 0, WS_POPUP | WS_CAPTION | WS_SYSMENU,
                                             RECT{0, 0, size.width(), size.height()},
                                             owner != nullptr ? owner->hwnd : nullptr, 0, nullptr);
    if (hwnd == nullptr) {
        return gate.Finish(IDCANCEL);
    }
    // Stays -1 unless the gate's callback ends the dialog. The callback closes it with Rejected
    // whatever its answer, so a value of 0 or more must win over exec's result: ended with IDOK
    // (1), exec yields Rejected but DoModal still finishes with IDOK.
    auto answer = std::make_shared<INT_PTR>(-1);
    gate.WindowUp(hwnd, [dialog, answer](INT_PTR ended) {
        *answer = ended;
        dialog->done(QDialog::Rejected);
    });
    const int result = dialog->exec();
    ::DestroyWindow(hwnd);
    if (*answer >= 0) {
        return gate.Finish(*answer);
    }
    return gate.Finish(result == QDialog::Accepted ? IDOK : IDCANCEL);
}
