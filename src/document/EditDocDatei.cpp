// Design files: the whole file built and checked in memory, opened into a
// fresh document that replaces the contents only when everything was read,
// and saved under a temporary name that replaces the old file whole.
//
// Layout, little-endian:
//   stitch section at byte 0: 4-byte records from the start point to the end
//     record (what the display library reads of a design);
//   archive section: the document's archive (Serialize);
//   trailer, last 16 bytes: u32 offset and u32 length of the archive section,
//     u32 CRC-32 of every byte before it, "QNC1".

#include <algorithm>
#include <cstring>
#include <limits>
#include <memory>
#include <new>
#include <utility>
#include <vector>

#include "common/kopfabschnitt/DateiPruefsumme.h"
#include "common/kopfabschnitt/GanzeDatei.h"
#include "document/EditDoc.h"
#include "document/DokumentTexte.h"
#include "model/BitteWartenDlg.h"
#include "model/blocks/Baustein.h"
#include "model/stichdaten/DatenArray.h"
#include "platform/core/Archive.h"
#include "platform/core/Exceptions.h"
#include "platform/core/File.h"
#include "platform/core/FileAttributes.h"
#include "platform/core/WordArrays.h"
#include "platform/ui/CmdTarget.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/MessageMap.h"
#include "platform/ui/StandardTexts.h"
#include "platform/ui/app/CmdUI.h"

namespace {

constexpr char kSignatur[] = "QNC1";
// Leaves out the terminating zero, so 4 bytes go into the file.
constexpr size_t kSignaturLaenge = sizeof(kSignatur) - 1;
constexpr char kArchivKennung[] = "QLTDOC";
constexpr size_t kArchivKennungLaenge = sizeof(kArchivKennung) - 1;
// Two 16-bit words, w0 and then w1.
constexpr size_t kSatzGroesse = 4;
// The archive section grows in large steps: designs with stitches run to
// megabytes, and small steps would copy them over and over.
constexpr UINT kArchivWachstum = 1u << 20;
constexpr size_t kTrailer = CEdit_Doc::kDateiTrailerGroesse;
// The design name in the file-state area: from byte 6, zero-terminated.
constexpr int kDateiTitelOffset = 6;
// PruefeUndSpeichere's status codes.
constexpr int kStatusLeer = 1;
constexpr int kStatusAbgebrochen = 2;
constexpr int kStatusNichtGespeichert = 4;
// Ring-buffer status codes that quote the ring buffer's path.
constexpr int kStatusRingpufferZugriff = 4098;
constexpr int kStatusRingpufferKollision = 4099;
constexpr int kStatusRingpufferInaktiv = 4100;
constexpr int kStatusRingpufferFehlt = 4101;

using Bytes = std::vector<BYTE>;

// Shifting fixes the byte order in the file whatever the processor uses: 0x01020304 is appended as
// 04 03 02 01.
void HaengeU32An(Bytes& bytes, uint32_t wert) {
    for (int i = 0; i < 4; ++i) {
        bytes.push_back(BYTE((wert >> (8 * i)) & 0xFF));
    }
}

// Counterpart of HaengeU32An. The index is not checked, so the caller must make sure that four
// bytes follow offset.
uint32_t LeseU32(const Bytes& bytes, size_t offset) {
    uint32_t wert = 0;
    for (int i = 3; i >= 0; --i) {
        wert = (wert << 8) | bytes[offset + size_t(i)];
    }
    return wert;
}

uint16_t LeseU16(const Bytes& bytes, size_t offset) {
    return uint16_t(bytes[offset] | (bytes[offset + 1] << 8));
}

// Reads the words in the order in which SchreibeDesignBytes writes them; both must change
// together.
StichDaten LeseSatz(const Bytes& bytes, size_t offset) {
    StichDaten satz;
    satz.w0 = LeseU16(bytes, offset);
    satz.w1 = LeseU16(bytes, offset + 2);
    return satz;
}


// Exchanges the contents by moving the pointers one by one, so the objects keep their address and
// order and none is copied. With a = 1, 2 and b = 3, the helper list takes 1, 2, then a takes 3,
// then b takes 1, 2. POSITION values taken earlier from either list are invalid afterwards.
template <class Liste>
void TauscheObListen(Liste& a, Liste& b) {
    CObList zwischen;
    while (!a.IsEmpty()) {
        zwischen.AddTail(a.RemoveHead());
    }
    while (!b.IsEmpty()) {
        a.AddTail(b.RemoveHead());
    }
    while (!zwischen.IsEmpty()) {
        b.AddTail(zwischen.RemoveHead());
    }
}

void TauscheKopfSelektionen(CKopfSelektionArray& a, CKopfSelektionArray& b) {
    // The first array is copied out before SetSize and the copy into it overwrite its entries.
    std::vector<KopfSelektion> zwischen(a.GetData(), a.GetData() + a.GetSize());
    // std::copy does not enlarge its target, so the size has to be set first.
    a.SetSize(b.GetSize());
    std::copy(b.GetData(), b.GetData() + b.GetSize(), a.GetData());
    b.SetSize(INT_PTR(zwischen.size()));
    std::copy(zwischen.begin(), zwischen.end(), b.GetData());
}

void TauscheVersaetze(CFloatVectArray& a, CFloatVectArray& b) {
    std::vector<CFloatVect> zwischen;
    // Goes through a copy of a's values, because a is emptied before b is read into it.
    for (int i = 0; i < a.GetSize(); ++i) {
        zwischen.push_back(a.GetAt(i));
    }
    a.RemoveAll();
    for (int i = 0; i < b.GetSize(); ++i) {
        a.Add(b.GetAt(i));
    }
    b.RemoveAll();
    for (const CFloatVect& v : zwischen) {
        b.Add(v);
    }
}

}  // namespace

// Gives the file name without folder and last extension: "/a/rose.1.dat" becomes "rose.1". Both
// kinds of slash count as separators. A null path or one that ends in a separator gives an empty
// title.
CString CEdit_Doc::DateiTitel(const char* pfad) {
    const std::string voll = pfad != nullptr ? pfad : "";
    const size_t trenner = voll.find_last_of("/\\");
    std::string name = trenner == std::string::npos ? voll : voll.substr(trenner + 1);
    const size_t punkt = name.rfind('.');
    // A dot at the very start is part of the name, so ".rose" stays whole instead of becoming
    // empty.
    if (punkt != std::string::npos && punkt > 0) {
        name.resize(punkt);
    }
    return CString(name.c_str());
}

// ---- the whole file in memory -----------------------------------------------

CEdit_Doc::DateiFehler CEdit_Doc::SchreibeDesignBytes(std::vector<BYTE>& bytes) {
    // Builds the complete file image without touching the disk, so a failure here cannot harm an
    // existing file. It does change the document on the way: stitches, colour table, header values
    // and block numbers are brought up to date before they are written.
    bytes.clear();
    try {
        // The stitches are calculated before BaueDateiStichdaten collects the records for the
        // file.
        m_Stichfolge.CalcStitches(0, nullptr, nullptr);
        // The colour table keeps copies of the colours in KopfKl, which
        // opening renews: they are written as opening will find them.
        BaueFarbtabelle();
        CDatenArray daten;
        BaueDateiStichdaten(daten);
        // Needs the finished records, and has to run before Serialize so that the archive section
        // carries the updated header.
        AktualisiereKopfStatistik(daten);
        const int saetze = daten.GetSize();
        bytes.reserve(size_t(saetze) * kSatzGroesse);
        for (int i = 0; i < saetze; ++i) {
            const StichDaten satz = daten.GetAt(i);
            // Written byte by byte, low byte first, so the file does not depend on the memory
            // layout of StichDaten.
            bytes.push_back(BYTE(satz.w0 & 0xFF));
            bytes.push_back(BYTE(satz.w0 >> 8));
            bytes.push_back(BYTE(satz.w1 & 0xFF));
            bytes.push_back(BYTE(satz.w1 >> 8));
        }
        // Reading rebuilds the stitch order from the blocks' numbers.
        m_Stichfolge.NumberDataBlocks();
        // The objects write their stitches with the design.
        m_bMitStichdaten = 1;
        // Declared outside the inner block because it must outlive the archive that writes into
        // it.
        CMemFile archiv(kArchivWachstum);
        {
            CArchive ar(&archiv, CArchive::store);
            ar.m_pDocument = this;
            Serialize(ar);
            // Closing flushes what the archive still buffers; GetBytes would otherwise miss the
            // end of the section.
            ar.Close();
        }
        const Bytes abschnitt = archiv.GetBytes();
        // Offset and length are stored in 32 bits, so the total is compared while it is still a
        // size_t.
        if (bytes.size() + abschnitt.size() + kTrailer > std::numeric_limits<uint32_t>::max()) {
            return kDateiNichtSchreibbar;
        }
        // Taken while bytes holds nothing but the stitch section, so its size is where the archive
        // begins. It is a multiple of 4, which LeseDesignBytes insists on.
        const auto offset = uint32_t(bytes.size());
        bytes.insert(bytes.end(), abschnitt.begin(), abschnitt.end());
        HaengeU32An(bytes, offset);
        HaengeU32An(bytes, uint32_t(abschnitt.size()));
        // The sum is formed before its own four bytes are appended, so it covers both sections
        // plus offset and length. With 40 bytes of stitches and 100 of archive it runs over 148
        // bytes, and the file ends up 156 long.
        HaengeU32An(bytes, DateiPruefsumme(bytes.data(), bytes.size()));
        bytes.insert(bytes.end(), kSignatur, kSignatur + kSignaturLaenge);
    } catch (const CException&) {
        // Leaves no half-built image behind. Exceptions are thrown by value here, so catching by
        // reference is enough and nothing has to be deleted.
        bytes.clear();
        return kDateiNichtSchreibbar;
    } catch (const std::exception&) {
        bytes.clear();
        return kDateiNichtSchreibbar;
    }
    return kDateiOk;
}

// Each test relies on the ones before it, and Serialize runs last. Serialize fills this document
// directly and may stop halfway, so call this on a fresh document that can be thrown away on
// failure.
CEdit_Doc::DateiFehler CEdit_Doc::LeseDesignBytes(const std::vector<BYTE>& bytes) {
    const size_t n = bytes.size();
    // At least 16 trailer bytes and one record, 20 in all. This also keeps the fixed reads from
    // the end within the buffer.
    if (n < kTrailer + kSatzGroesse) {
        return kDateiZuKurz;
    }
    // Comes before the checksum, so that a foreign file is reported as no design rather than as a
    // damaged one.
    if (std::memcmp(bytes.data() + n - kSignaturLaenge, kSignatur, kSignaturLaenge) != 0) {
        return kDateiKeineDesignDatei;
    }
    const size_t trailer = n - kTrailer;
    const uint32_t offset = LeseU32(bytes, trailer);
    const uint32_t laenge = LeseU32(bytes, trailer + 4);
    // Covers the same bytes as when writing: in a file of 156 bytes the trailer starts at 140 and
    // the sum runs over the first 148, offset and length included.
    if (DateiPruefsumme(bytes.data(), trailer + 8) != LeseU32(bytes, trailer + 8)) {
        return kDateiPruefsumme;
    }
    // The sections fill the file exactly; the stitch section holds whole
    // records and ends with the end record.
    if (uint64_t(offset) + laenge != trailer || offset < kSatzGroesse ||
        offset % kSatzGroesse != 0 ||
        LeseSatz(bytes, offset - kSatzGroesse).GetFunktion() != kFunktionEnde) {
        // The sum is formed in 64 bits because in 32 bits 0xFFFFFFF0 + 0x20 would wrap to 0x10.
        // The test against the record size comes before LeseSatz, which would otherwise begin
        // reading before byte 0.
        return kDateiBeschaedigt;
    }
    // The marker is followed by the 16-bit layout number, so the section needs at least 8 bytes
    // before either is read.
    if (laenge < kArchivKennungLaenge + 2 ||
        std::memcmp(bytes.data() + offset, kArchivKennung, kArchivKennungLaenge) != 0) {
        return kDateiKeineDesignDatei;
    }
    // Tested before Serialize, so that a newer layout gets its own message instead of passing for
    // damage. Older layouts go on to Serialize.
    if (LeseU16(bytes, offset + kArchivKennungLaenge) > kDateiLayout) {
        return kDateiLayoutNeuer;
    }
    // A copy, because bytes is const and CMemFile works on a writable buffer. It stands outside
    // the try block and so outlives the file and the archive that use it.
    Bytes abschnitt(bytes.begin() + offset, bytes.begin() + offset + laenge);
    try {
        CMemFile datei(abschnitt.data(), UINT(abschnitt.size()));
        CArchive ar(&datei, CArchive::load);
        ar.m_pDocument = this;
        try {
            Serialize(ar);
            // Bytes left over mean that Serialize and the section disagree about the contents.
            // Throwing sends this case the same way as a read error.
            if (ar.GetRemaining() != 0) {
                throw CArchiveException(CArchiveException::genericException);
            }
        } catch (...) {
            // The archive is given up before its destructor runs during unwinding; the exception
            // then goes on to the outer handlers, which turn it into a status.
            ar.Abort();
            throw;
        }
    } catch (const CException&) {
        return kDateiBeschaedigt;
    } catch (const std::exception&) {
        return kDateiBeschaedigt;
    }
    return kDateiOk;
}

CString CEdit_Doc::GetDateiFehlerText(DateiFehler fehler, const char* pfad) {
    // The switch has no default, so a new error code needs its own case here; without one the id
    // would stay 0.
    UINT id = 0;
    switch (fehler) {
        case kDateiOk:
            return CString();
        case kDateiNichtLesbar: id = IDS_DATEI_NICHT_LESBAR; break;
        case kDateiZuKurz: id = IDS_DATEI_ZU_KURZ; break;
        case kDateiKeineDesignDatei: id = IDS_DATEI_KEINE_MUSTERDATEI; break;
        case kDateiPruefsumme: id = IDS_DATEI_PRUEFSUMME; break;
        case kDateiBeschaedigt: id = IDS_DATEI_BESCHAEDIGT; break;
        case kDateiLayoutNeuer: id = IDS_DATEI_NEUERE_VERSION; break;
        case kDateiNichtSchreibbar: id = IDS_DATEI_NICHT_GESPEICHERT; break;
    }
    CString text;
    // The path is passed as a C string to fill the text's placeholder, with "" standing in for
    // null.
    text.Format(DokumentText(id), pfad != nullptr ? pfad : "");
    return text;
}

CString CEdit_Doc::GetSpeicherStatusText(int code, const CString& ringpufferPfad) const {
    UINT id = 0;
    switch (code) {
        case kStatusRingpufferZugriff: id = IDS_RINGPUFFER_ZUGRIFF_2; break;
        case kStatusRingpufferKollision: id = IDS_RINGPUFFER_KOLLISION_INI_3; break;
        case kStatusRingpufferInaktiv: id = IDS_RINGPUFFER_INAKTIV; break;
        case kStatusRingpufferFehlt: id = IDS_RINGPUFFER_FEHLT; break;
        default:
            // Other codes go to the overload without a path, which in turn sends 4098 to 4101
            // here.
            return GetSpeicherStatusText(code);
    }
    // The path stands in angle brackets on a line of its own, so an empty one is still visible as
    // Path:<>.
    return DokumentText(id) + "\nPath:<" + ringpufferPfad + ">";
}

// ---- opening ----------------------------------------------------------------

std::unique_ptr<CEdit_Doc> CEdit_Doc::LeseFrischesDokument(const char* pfad) {
    // Shared by opening and importing. It shows the error message itself, so callers just return
    // on null and do not report again.
    Bytes bytes;
    DateiFehler fehler = kDateiNichtLesbar;
    auto frisch = std::make_unique<CEdit_Doc>();
    if (LeseGanzeDatei(pfad, bytes)) {
        fehler = frisch->LeseDesignBytes(bytes);
    } else if (pfad != nullptr && GetFileAttributes(pfad) != INVALID_FILE_ATTRIBUTES &&
               !IsRegularFile(pfad)) {
        // A folder, pipe or device of the name is there, but no design.
        fehler = kDateiKeineDesignDatei;
    }
    // Kept in this document, because the fresh one is destroyed on failure. A successful read
    // stores kDateiOk and so clears an earlier error.
    m_nDateiFehler = fehler;
    if (fehler != kDateiOk) {
        AfxMessageBox(GetDateiFehlerText(fehler, pfad), MB_OK | MB_ICONEXCLAMATION);
        return nullptr;
    }
    return frisch;
}

BOOL CEdit_Doc::OnOpenDocument(LPCTSTR lpszPathName) {
    // Read into a fresh document: this one keeps its contents on any failure.
    std::unique_ptr<CEdit_Doc> frisch = LeseFrischesDokument(lpszPathName);
    if (frisch == nullptr) {
        return FALSE;
    }
    // Nothing in this document has changed up to here apart from the stored error code.
    TauscheDateiInhalt(*frisch);
    frisch.reset();  // takes the old contents with it
    // The history belongs to the design that was replaced: its commands
    // would undo into the opened one.
    m_UndoManager.Clear();
    SetzeDateiTitel(lpszPathName);
    SetModifiedFlag(FALSE);
    // Works on the lists of this document, so it has to follow the exchange.
    NachDemLesen();
    return TRUE;
}

// Exchanges what belongs to the design file, so that the other document ends up owning the old
// contents and frees them with itself. Fields not named here, such as the undo history and the
// file state, stay where they are. A new field that Serialize reads must be added here too, or its
// value is lost on opening.
void CEdit_Doc::TauscheDateiInhalt(CEdit_Doc& andere) {
    TauscheObListen(m_Bausteine, andere.m_Bausteine);
    TauscheObListen(m_Stichfolge, andere.m_Stichfolge);
    TauscheObListen(m_VorlagenBilder, andere.m_VorlagenBilder);
    TauscheObListen(m_Zeichenlinien, andere.m_Zeichenlinien);
    std::swap(m_pSchablonenRahmen, andere.m_pSchablonenRahmen);
    std::swap(m_HorHilfslinien, andere.m_HorHilfslinien);
    std::swap(m_VerHilfslinien, andere.m_VerHilfslinien);
    std::swap(m_Markierungspunkte, andere.m_Markierungspunkte);
    std::swap(m_Textfunktionen, andere.m_Textfunktionen);
    std::swap(m_Rapporte, andere.m_Rapporte);
    TauscheVersaetze(m_ZellenVersaetze, andere.m_ZellenVersaetze);
    std::swap(m_KopfG, andere.m_KopfG);
    std::swap(m_KopfKl, andere.m_KopfKl);
    std::swap(m_ZweiterMaschinenblock, andere.m_ZweiterMaschinenblock);
    std::swap(m_KopfMa, andere.m_KopfMa);
    std::swap(m_Kurzblock, andere.m_Kurzblock);
    std::swap(m_pZusatzblock, andere.m_pZusatzblock);
    std::swap(m_KopfFarbe, andere.m_KopfFarbe);
    std::swap(m_KopfFarbeEx, andere.m_KopfFarbeEx);
    std::swap(m_Schablonenblock, andere.m_Schablonenblock);
    std::swap(m_pSchablone, andere.m_pSchablone);
    TauscheKopfSelektionen(m_KopfSelektionen, andere.m_KopfSelektionen);
    std::swap(m_Anfangszustand, andere.m_Anfangszustand);
    std::swap(m_ZeichenlinienFarbe, andere.m_ZeichenlinienFarbe);
    std::swap(m_bMitStichdaten, andere.m_bMitStichdaten);
    // These hold unread archive sections, which PlatziereDateien unpacks later.
    std::swap(m_GeleseneMakros, andere.m_GeleseneMakros);
    std::swap(m_GeleseneStencils, andere.m_GeleseneStencils);
    // The used needles belong to the stitches that came in.
    m_bNadelCacheGueltig = false;
    andere.m_bNadelCacheGueltig = false;
}

void CEdit_Doc::NachDemLesen() {
    // The stitch order is rebuilt first, from the numbers that NumberDataBlocks gave the blocks
    // before saving. ImportiereMuster keeps the same order of rebuilding and then placing the
    // files.
    BaueStichfolgeNeu();
    PlatziereDateien();
    BaueFarbtabelle();
    AktualisiereStartEnde();
    // Comes last, when the contents it measures are complete. Content that already fits leaves the
    // origin alone.
    ZentriereZeichenflaeche();
}

void CEdit_Doc::PlatziereDateien() {
    // The sections were checked while the file was read; placing a file
    // that fails is left out and the design opens all the same.
    const auto platziere = [this](std::vector<BYTE>& abschnitt, bool sindMakros) {
        try {
            CMemFile datei(abschnitt.data(), UINT(abschnitt.size()));
            CArchive ar(&datei, CArchive::load);
            if (sindMakros) {
                LeseMakros(ar);
            } else {
                LeseStencils(ar);
            }
        } catch (const CException&) {
        }
        // Emptied after a failure as well, so the same files are not placed a second time.
        abschnitt.clear();
    };
    platziere(m_GeleseneMakros, true);
    platziere(m_GeleseneStencils, false);
}

BOOL CEdit_Doc::ImportiereMuster(const char* pfad, CDWordArray& ids) {
    // On failure the design stays as it was. On success only blocks and stitch order come over;
    // the colours, guide lines and header of the imported design go away with quelle.
    std::unique_ptr<CEdit_Doc> quelle = LeseFrischesDokument(pfad);
    if (quelle == nullptr) {
        return FALSE;
    }
    // The carried files are placed while the imported blocks are alone, so
    // that a new name reaches only them.
    quelle->BaueStichfolgeNeu();
    quelle->PlatziereDateien();
    // Their stitch order follows the design's.
    while (!quelle->m_Stichfolge.IsEmpty()) {
        // Both the stitch order and the block lists refer to the same blocks, so quelle must give
        // up its entries in both before it is destroyed.
        m_Stichfolge.AddTail(quelle->m_Stichfolge.RemoveHead());
    }
    // The imported blocks still carry numbers from their own design. Numbering the joined order
    // gives all of them one sequence, from which a later reading can rebuild it.
    m_Stichfolge.NumberDataBlocks();
    const std::pair<CBausteinList*, CBausteinList*> listen[] = {
        {&quelle->m_Bausteine, &m_Bausteine},
        {&quelle->m_VorlagenBilder, &m_VorlagenBilder},
        {&quelle->m_Zeichenlinien, &m_Zeichenlinien},
    };
    for (const auto& [von, nach] : listen) {
        while (!von->IsEmpty()) {
            // RemoveHead ends the ownership of the source list, and AddTail hands the block to the
            // matching list here. The cast relies on these lists holding nothing but CBaustein
            // objects.
            auto* block = static_cast<CBaustein*>(von->RemoveHead());
            // Ids are added behind whatever the array already contains: first blocks, then
            // template pictures, then drawing lines.
            ids.Add(DWORD(block->GetId()));
            nach->AddTail(block);
        }
    }
    // The end of the stitch order may now lie in an imported block.
    AktualisiereStartEnde();
    SetModifiedFlag(TRUE);
    UpdateAllViews(nullptr, kHinweisAlles);
    return TRUE;
}

void CEdit_Doc::SetzeDateiTitel(const char* pfad) {
    const CString titel = DateiTitel(pfad);
    BYTE* ziel = m_DateiZustand.data() + kDateiTitelOffset;
    const size_t platz = m_DateiZustand.size() - kDateiTitelOffset;
    // The whole field is zeroed first, so that a shorter name leaves no remains of a longer one.
    std::fill_n(ziel, platz, BYTE(0));
    // Copies at most platz - 1 bytes: a longer name is cut and the terminating zero stays in
    // place.
    std::memcpy(ziel, static_cast<const char*>(titel),
                std::min<size_t>(titel.GetLength(), platz - 1));
}

// ---- saving -----------------------------------------------------------------

BOOL CEdit_Doc::OnSaveDocument(LPCTSTR lpszPathName) {
    // The image is finished in memory before the file is touched, so an error while building it
    // leaves the old file as it is.
    Bytes bytes;
    DateiFehler fehler = SchreibeDesignBytes(bytes);
    if (fehler == kDateiOk && !SchreibeGanzeDatei(lpszPathName, bytes)) {
        fehler = kDateiNichtSchreibbar;
    }
    m_nDateiFehler = fehler;
    if (fehler != kDateiOk) {
        AfxMessageBox(GetDateiFehlerText(fehler, lpszPathName), MB_OK | MB_ICONEXCLAMATION);
        return FALSE;
    }
    // Title and modified flag change only after the file was written; a failed save leaves the
    // design marked as modified.
    SetzeDateiTitel(lpszPathName);
    SetModifiedFlag(FALSE);
    return TRUE;
}

// TRUE lets the caller go on and discard or close the design, FALSE holds it back.
BOOL CEdit_Doc::SaveModified() {
    if (!IsModified()) {
        return TRUE;
    }
    // The question is about the window the person sees.
    ZeigeFenster();
    CString frage;
    frage.Format(ui::LoadStandardText(ui::StandardText::AskToSave),
                 static_cast<const char*>(GetFensterName()));
    switch (AfxMessageBox(frage, MB_YESNOCANCEL | MB_ICONQUESTION)) {
        case IDYES:
            // A save that fails or is cancelled returns FALSE, so the unsaved design stays open.
            return SpeichereDatei();
        case IDNO:
            return TRUE;
        // Covers Cancel and also a box that could not be shown, for which AfxMessageBox returns 0.
        default:
            return FALSE;
    }
}

BOOL CEdit_Doc::SpeichereDatei() {
    return DoFileSave();
}

// Commands without an update entry are enabled by the framework because they have a handler.
// Commands not listed here go on to CDocument.
BEGIN_MESSAGE_MAP(CEdit_Doc, CDocument)
    ON_COMMAND(CEdit_Doc::kBefehlSpeichern, &CEdit_Doc::OnDateiSpeichern)
    ON_COMMAND(CEdit_Doc::kBefehlSpeichernUnter, &CEdit_Doc::OnDateiSpeichernUnter)
    ON_COMMAND(CEdit_Doc::kBefehlMusterfarben, &CEdit_Doc::OnMusterfarben)
    ON_COMMAND(CEdit_Doc::kBefehlStencilSpeichern, &CEdit_Doc::OnStencilSpeichern)
    ON_UPDATE_COMMAND_UI(CEdit_Doc::kBefehlStencilSpeichern, &CEdit_Doc::OnUpdateStencilSpeichern)
    ON_COMMAND(CEdit_Doc::kBefehlRahmenSpeichern, &CEdit_Doc::OnRahmenSpeichern)
    ON_UPDATE_COMMAND_UI(CEdit_Doc::kBefehlRahmenSpeichern, &CEdit_Doc::OnUpdateRahmenSpeichern)
    ON_COMMAND(CEdit_Doc::kBefehlStencilOeffnen, &CEdit_Doc::OnStencilOeffnen)
    ON_COMMAND(CEdit_Doc::kBefehlDrucken, &CEdit_Doc::OnDrucken)
    ON_UPDATE_COMMAND_UI(CEdit_Doc::kBefehlDrucken, &CEdit_Doc::OnUpdateDrucken)
    ON_COMMAND(CEdit_Doc::kBefehlNeueVersion, &CEdit_Doc::OnNeueVersion)
    ON_COMMAND(CEdit_Doc::kBefehlMusterkopf, &CEdit_Doc::OnMusterkopf)
END_MESSAGE_MAP()

void CEdit_Doc::OnDateiSpeichern() {
    SpeichereDatei();
}

void CEdit_Doc::OnDateiSpeichernUnter() {
    // A null path makes DoSave ask for a file name.
    DoSave(nullptr);
}

BOOL CEdit_Doc::SpeichereMuster(int n) {
    // The document's own path comes first and the last target file is the fallback for an unnamed
    // design. With neither, the result is FALSE without a message.
    const CString ziel = !GetPathName().IsEmpty() ? GetPathName() : GetZielDatei();
    if (ziel.IsEmpty() || !OnSaveDocument(ziel)) {
        return FALSE;
    }
    // Remembered only after a successful save, so a failed one keeps the earlier target and slot.
    SetZielDatei(ziel, n);
    return TRUE;
}

namespace {

CEdit_Doc::MaschinenSenderFn g_MaschinenSender = nullptr;

// Carries the document and its records through the sender's untyped context pointer. It owns
// neither, and both the order and the records live on the stack of SpeichereInRingpuffer, so the
// sender must call back before it returns.
struct MaschinenDateiAuftrag {
    CEdit_Doc* doc;
    const CDatenArray* daten;
};

BOOL SchreibeMaschinenDateiAuftrag(void* kontext, const char* pfad) {
    // The cast must name the type whose address SpeichereInRingpuffer passes as context.
    auto* auftrag = static_cast<MaschinenDateiAuftrag*>(kontext);
    return auftrag->doc->SchreibeMaschinenDatei(pfad, *auftrag->daten);
}

}  // namespace

void CEdit_Doc::SetMaschinenSender(MaschinenSenderFn fn) {
    g_MaschinenSender = fn;
}

CString CEdit_Doc::GetMaschinenName() const {
    const CString name = DateiTitel(!GetPathName().IsEmpty() ? GetPathName() : GetTitle());
    // If cutting off folder and extension leaves nothing, the full title is used instead.
    return name.IsEmpty() ? GetTitle() : name;
}

BOOL CEdit_Doc::SpeichereInRingpuffer(int& status) {
    // Guide lines and drawing lines alone count as empty here, while a template picture does not.
    if (IsLeer(kLeerOhneHilfslinien | kLeerOhneZeichenlinien)) {
        status = kStatusLeer;
        return FALSE;
    }
    // Without a registered sender the result is 4101, one of the codes whose text quotes the ring
    // buffer's path.
    if (g_MaschinenSender == nullptr) {
        status = kStatusRingpufferFehlt;
        return FALSE;
    }
    // Has to run before the records are built, so that they contain the template's letters.
    BerechneSchablonenBuchstaben();
    CDatenArray daten;
    BaueDateiStichdaten(daten);
    MaschinenDateiAuftrag auftrag{this, &daten};
    // The sender decides on the path and has the file written through the callback. Its status
    // goes to the caller unchanged, and 0 means success.
    status = g_MaschinenSender(GetMaschinenName(), &SchreibeMaschinenDateiAuftrag, &auftrag);
    // The machine file is no design file: it does not become the last save
    // target, which a later save of an unnamed design would overwrite.
    return status == 0 ? TRUE : FALSE;
}

void CEdit_Doc::BerechneSchablonenBuchstaben() {
    const int art = GetSchablonenArt();
    // Other template kinds and plain designs return at once, without cursor or dialog.
    if (art == 1 || art == 3) {
        // The wait cursor and the dialog are locals, so both go away at the end of this block,
        // also when the calculation throws.
        CWaitCursor warten;
        CBitteWartenDlg bitteWarten;
        bitteWarten.Show();
        m_Stichfolge.CalcStitches(kBerechneNurBuchstaben, nullptr, nullptr);
    }
}

BOOL CEdit_Doc::PruefeUndSpeichere(int n, int& status) {
    // A design with an initial state is turned away with the same status as an empty one.
    if (IsLeer(kLeerOhneHilfslinien | kLeerOhneZeichenlinien) || !IsOhneAnfangszustand()) {
        status = kStatusLeer;
        return FALSE;
    }
    BerechneSchablonenBuchstaben();
    // A plain design lets the user check its start and end points first.
    if (GetSchablonenArt() == 0 && !BearbeiteStartEnde()) {
        // The user left the start and end check without confirming, so nothing is written.
        status = kStatusAbgebrochen;
        return FALSE;
    }
    if (!SpeichereMuster(n)) {
        // A write error has already been shown by OnSaveDocument, and GetSpeicherStatusText has no
        // text for this code.
        status = kStatusNichtGespeichert;
        return FALSE;
    }
    // Success does not write status, so the caller must give it a value beforehand and go by the
    // return value.
    return TRUE;
}
