// The design as a PNG picture: rendered by the view into a 32-bit bitmap at
// the chosen resolution, white made transparent, written through a
// temporary file beside the target.

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#include "controls/bilder/FileDPIDialog.h"
#include "document/EditDoc.h"
#include "pictures/DibImage.h"
#include "platform/core/File.h"
#include "platform/core/FileAttributes.h"
#include "platform/core/LastError.h"
#include "platform/gdi/DibSection.h"
#include "platform/gdi/GdiObject.h"
#include "platform/ui/CmdTarget.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/StandardTexts.h"
#include "platform/ui/app/CmdUI.h"
#include "views/basis/DibDC.h"
#include "views/basis/VuqView.h"

namespace {

constexpr const char* kExportFilter = "Portable Network Graphic|*.PNG||";
constexpr const char* kExportTempEnde = "TMP.tmp";
constexpr COLORREF kExportWeiss = RGB(255, 255, 255);

}  // namespace

ExportMasse CVuqView::BerechneExportMasse(const CRect& rechteck, int dpi) {
    ExportMasse m;
    // Pixels per metre, then the size: integer arithmetic as the file
    // format's resolution field has it, products in 64 bits.
    m.pixelProMeter = int64_t(dpi) * 10000 / 254;
    m.breite = m.pixelProMeter * rechteck.Width() / 10000;
    m.hoehe = m.pixelProMeter * rechteck.Height() / 10000;
    return m;
}

CString CVuqView::ExportTempPfad(const CString& pfad) {
    const std::string& s = pfad.str();
    const size_t trenner = s.find_last_of("\\/");
    const size_t nameAnfang = trenner == std::string::npos ? 0 : trenner + 1;
    const size_t punkt = s.find_last_of('.');
    // Only a dot of the file name counts, and not one that begins it, so
    // the temporary file stays in the target's folder.
    const bool mitEndung = punkt != std::string::npos && punkt > nameAnfang;
    return CString(((mitEndung ? s.substr(0, punkt) : s) + kExportTempEnde).c_str());
}

int CVuqView::RenderExportBild(const CRect& r, int dpi, CDibImage& bild) {
    const ExportMasse m = BerechneExportMasse(r, dpi);
    // The picture is 3 pixels wider on each side than the design.
    const int64_t bildBreite = m.breite + 2 * kExportRand;
    const int64_t bildHoehe = m.hoehe + 2 * kExportRand;
    if (m.breite <= 0 || m.hoehe <= 0 || !PictureFitsLimit(bildBreite, bildHoehe, 32)) {
        return int(ERROR_NOT_ENOUGH_MEMORY);
    }

    // The bitmap: 32 bits, bottom-up rows, white.
    std::vector<BYTE> kopf(sizeof(BITMAPINFOHEADER), 0);
    auto* info = reinterpret_cast<BITMAPINFOHEADER*>(kopf.data());
    info->biSize = 40;
    info->biWidth = LONG(bildBreite);
    info->biHeight = LONG(bildHoehe);
    info->biPlanes = 1;
    info->biBitCount = 32;
    info->biCompression = BI_RGB;
    info->biXPelsPerMeter = LONG(m.pixelProMeter);
    info->biYPelsPerMeter = LONG(m.pixelProMeter);
    CDibDC dc;
    dc.CreateCompatibleDC(nullptr);
    dc.m_Size = CSize(int(bildBreite), int(bildHoehe));
    void* bits = nullptr;
    HBITMAP dib = CreateDIBSection(dc.GetSafeHdc(), reinterpret_cast<const BITMAPINFO*>(info),
                                   DIB_RGB_COLORS, &bits, nullptr, 0);
    if (dib == nullptr || bits == nullptr) {
        return int(ERROR_NOT_ENOUGH_MEMORY);
    }
    HGDIOBJ alt = ::SelectObject(dc.GetSafeHdc(), dib);
    dc.FillSolidRect(0, 0, int(bildBreite), int(bildHoehe), kExportWeiss);

    CWaitCursor warten;
    // The display is true-colour: the design's palette has nothing to select.
    dc.SetMapMode(MM_ANISOTROPIC);
    dc.SetViewportOrg(0, 0);
    dc.SetViewportExt(int(m.breite), int(m.hoehe));
    dc.SetWindowExt(r.Width(), -r.Height());
    dc.SetWindowOrg(r.left, r.bottom);
    const int alterModus = dc.SetBkMode(TRANSPARENT);
    const COLORREF alteFarbe = dc.SetBkColor(GetBackgroundColor());
    RenderDIB(&dc, POINT{kExportRand, kExportRand}, SIZE{LONG(m.breite), LONG(m.hoehe)},
              POINT{r.left, r.bottom}, SIZE{r.Width(), -r.Height()});
    dc.SetBkColor(alteFarbe);
    dc.SetBkMode(alterModus);
    ::SelectObject(dc.GetSafeHdc(), alt);

    const BOOL kopiert = bild.LoadInfoAndBits(reinterpret_cast<const BITMAPINFO*>(info), bits);
    ::DeleteObject(dib);
    return kopiert ? 0 : int(ERROR_NOT_ENOUGH_MEMORY);
}

int CVuqView::ExportPicture(const char* path, int dpi, BOOL wholeField) {
    CEdit_Doc* doc = GetEditDoc();
    if (doc == nullptr || doc->IsLeer(0)) {
        return 0;
    }
    if (path == nullptr || *path == '\0' || dpi <= 0) {
        return int(ERROR_INVALID_PARAMETER);
    }
    CRect r = wholeField ? doc->GetZellenRechteck(0) : CRect(0, 0, 0, 0);
    r.NormalizeRect();
    if (r.IsRectEmpty()) {
        r = doc->GetGesamtRect();
    }
    r.NormalizeRect();
    CDibImage bild;
    if (const int fehler = RenderExportBild(r, dpi, bild); fehler != 0) {
        return fehler;
    }
    bild.SetAlphaFromColor(kExportWeiss);

    const CString temp = ExportTempPfad(CString(path));
    ::SetLastError(ERROR_SUCCESS);
    if (bild.Save(temp, int(PictureFormat::Png)) == 0) {
        const DWORD fehler = ::GetLastError();
        std::remove(ResolveWindowsPath(temp.str()).c_str());
        return int(fehler != ERROR_SUCCESS ? fehler : ERROR_WRITE_FAULT);
    }
    // The complete picture replaces the target in one step.
    const std::string von = ResolveWindowsPath(temp.str());
    if (std::rename(von.c_str(), ResolveWindowsPath(path).c_str()) != 0) {
        const DWORD fehler = LastErrorFromErrno(errno);
        std::remove(von.c_str());
        return int(fehler);
    }
    return 0;
}

namespace {

// The picture is proposed beside the design under the design's name with
// the picture's extension; a new design's title ("0.00") is no file name
// with an extension of its own and keeps it whole.
CString ExportVorschlag(const CEdit_Doc& doc) {
    const std::string& pfad = doc.GetPathName().str();
    if (pfad.empty()) {
        const std::string& titel = doc.GetTitle().str();
        const size_t trenner = titel.find_last_of("\\/");
        return CString(((trenner == std::string::npos ? titel : titel.substr(trenner + 1)) + ".png").c_str());
    }
    const size_t trenner = pfad.find_last_of("\\/");
    const size_t punkt = pfad.find_last_of('.');
    const bool mitEndung = punkt != std::string::npos && (trenner == std::string::npos || punkt > trenner + 1);
    return CString(((mitEndung ? pfad.substr(0, punkt) : pfad) + ".png").c_str());
}

// A name typed with another extension (the design's own ".NC") gets the
// picture's: the export never writes a PNG over a design file.
CString MitBildEndung(const CString& gewaehlt) {
    const std::string& pfad = gewaehlt.str();
    const size_t trenner = pfad.find_last_of("\\/");
    const size_t punkt = pfad.find_last_of('.');
    if (punkt != std::string::npos && (trenner == std::string::npos || punkt > trenner)) {
        std::string endung = pfad.substr(punkt + 1);
        for (char& c : endung) {
            c = char(std::tolower(static_cast<unsigned char>(c)));
        }
        if (endung == "png") {
            return gewaehlt;
        }
    }
    return CString((pfad + ".png").c_str());
}

}  // namespace

void CVuqView::OnExportPicture() {
    CEdit_Doc* doc = GetEditDoc();
    if (doc == nullptr || doc->IsLeer(0)) {
        return;
    }
    // Replacing a file is asked below, about the file really written.
    CFileDPIDialog dialog(FALSE, "PNG", ExportVorschlag(*doc), OFN_HIDEREADONLY | OFN_NOCHANGEDIR,
                          kExportFilter, this);
    if (dialog.DoModal() != IDOK) {
        return;
    }
    const CString ziel = MitBildEndung(dialog.GetPathName());
    if (::GetFileAttributes(ziel) != INVALID_FILE_ATTRIBUTES) {
        CString frage;
        frage.Format(ui::LoadStandardText(ui::StandardText::ReplaceFile), static_cast<const char*>(ziel));
        if (AfxMessageBox(frage, MB_YESNO | MB_ICONEXCLAMATION) != IDYES) {
            return;
        }
    }
    const int fehler = ExportPicture(ziel, dialog.m_nDPI, FALSE);
    if (fehler != 0) {
        char text[512] = {};
        if (::FormatMessage(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                            DWORD(fehler), 0, text, DWORD(sizeof text), nullptr) == 0) {
            std::snprintf(text, sizeof text, "%d", fehler);
        }
        AfxMessageBox(text, MB_ICONINFORMATION);
    }
}

void CVuqView::OnUpdateExportPicture(CCmdUI* pCmdUI) {
    CEdit_Doc* doc = GetEditDoc();
    pCmdUI->Enable(doc != nullptr && !doc->IsLeer(0));
}
