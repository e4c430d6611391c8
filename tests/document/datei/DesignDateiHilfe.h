#pragma once
// What the design-file tests share: a small design, files in the test's
// folder, the stitch records of a file as readable text, and patching a file
// with its trailer made right again.

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "common/kopfabschnitt/DateiPruefsumme.h"
#include "document/DesignBloecke.h"
#include "document/EditDoc.h"
#include "document/StartEndRegel.h"
#include "model/StichDaten.h"
#include "model/blocks/gruppe/Gruppe.h"
#include "platform/core/Types.h"
#include "platform/ui/ModalHook.h"

namespace design_datei_test {

using Bytes = std::vector<BYTE>;

// A message box answered at once with `antwort`, its text holding `text`.
inline ui::ModalScript::Step MeldungSofort(const char* text, INT_PTR antwort) {
    ui::ModalScript::Step step;
    step.kind = ui::ModalKind::MessageBox;
    step.textContains = text;
    step.answerAtOnce = true;
    step.answer = antwort;
    return step;
}

inline Bytes LeseDatei(const std::filesystem::path& pfad) {
    std::ifstream in(pfad, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void SchreibeDatei(const std::filesystem::path& pfad, const Bytes& bytes) {
    std::ofstream out(pfad, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

inline uint32_t U32(const Bytes& b, size_t o) {
    return uint32_t(b[o]) | uint32_t(b[o + 1]) << 8 | uint32_t(b[o + 2]) << 16 |
           uint32_t(b[o + 3]) << 24;
}

inline void SetzeU32(Bytes& b, size_t o, uint32_t v) {
    for (int i = 0; i < 4; ++i) {
        b[o + size_t(i)] = BYTE(v >> (8 * i));
    }
}

inline size_t ArchivOffset(const Bytes& b) {
    return U32(b, b.size() - 16);
}

// The trailer's length and checksum for the bytes as they now stand.
inline void TrailerNeu(Bytes& b) {
    const size_t t = b.size() - 16;
    SetzeU32(b, t + 4, uint32_t(t - ArchivOffset(b)));
    SetzeU32(b, t + 8, DateiPruefsumme(b.data(), t + 8));
}

// Replaces `laenge` bytes at `ort` of the archive section and renews the trailer.
inline Bytes Ersetze(Bytes b, size_t ort, size_t laenge, const Bytes& neu) {
    b.erase(b.begin() + std::ptrdiff_t(ort), b.begin() + std::ptrdiff_t(ort + laenge));
    b.insert(b.begin() + std::ptrdiff_t(ort), neu.begin(), neu.end());
    TrailerNeu(b);
    return b;
}

// Where the text first stands in the bytes (npos when nowhere).
inline size_t Finde(const Bytes& b, const std::string& text) {
    const auto it = std::search(b.begin(), b.end(), text.begin(), text.end());
    return it == b.end() ? std::string::npos : size_t(it - b.begin());
}

// Where two files first differ: npos when they are equal (a readable
// failure instead of two dumps of 10 KB).
inline size_t ErsterUnterschied(const Bytes& a, const Bytes& b) {
    const size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        if (a[i] != b[i]) {
            return i;
        }
    }
    return a.size() == b.size() ? std::string::npos : n;
}

// The stitch section's records as text: "M dx dy" for a move, else
// "F <word1 hex> <word0>".
inline std::vector<std::string> Saetze(const Bytes& b) {
    std::vector<std::string> out;
    const size_t ende = ArchivOffset(b);
    for (size_t o = 0; o + 4 <= ende; o += 4) {
        StichDaten s;
        s.w0 = WORD(b[o] | b[o + 1] << 8);
        s.w1 = WORD(b[o + 2] | b[o + 3] << 8);
        char text[40];
        if (s.IsStich()) {
            const StichVektor v(s);
            std::snprintf(text, sizeof text, "M %d %d", v.dx, v.dy);
        } else {
            std::snprintf(text, sizeof text, "F %04X %d", unsigned(s.w1), int(s.w0));
        }
        out.emplace_back(text);
    }
    return out;
}

// Two data blocks, the second inside a group; the start at (0, 0), the end
// back at the start with a change to the start needle.
inline void BaueKleinesMuster(CEdit_Doc& doc) {
    using design_test::Block;
    auto* a = Block(CFloatVect(100, 0), {{10, 0}, {10, 10}}, 0);
    auto* b = Block(CFloatVect(200, 50), {{0, -20}}, 1);
    auto* gruppe = new CGruppe();
    gruppe->GetChildren().AddTail(b);
    doc.GetBausteine().AddTail(a);
    doc.GetBausteine().AddTail(gruppe);
    doc.BaueStichfolgeNeu();
    doc.SetStartEnde(kRegelStartpunkt, kRegelStartpunkt | StartEndModus::kEndNadel, CPoint(0, 0),
                     CPoint(0, 0));
}

// Saves the small design with the first block's first object also in the
// grouped block: the file refers back to that object from the second block,
// which a reader must refuse (both blocks would delete it). True when saved.
inline bool SpeichereGeteiltesObjekt(const std::string& pfad) {
    CEdit_Doc doc;
    doc.m_bAutoDelete = FALSE;
    doc.OnNewDocument();
    BaueKleinesMuster(doc);
    auto* erster = dynamic_cast<CDatenBaustein*>(doc.GetBausteine().GetAt(int(0)));
    auto* gruppe = dynamic_cast<CGruppe*>(doc.GetBausteine().GetAt(int(1)));
    auto* zweiter = gruppe != nullptr ? dynamic_cast<CDatenBaustein*>(gruppe->GetChildren().GetHead()) : nullptr;
    if (erster == nullptr || zweiter == nullptr || erster->GetDataList()->IsEmpty()) {
        return false;
    }
    zweiter->GetDataList()->AddTail(erster->GetDataList()->GetHead());
    const bool gespeichert = doc.OnSaveDocument(pfad.c_str()) != FALSE;
    // One owner again before the document goes.
    zweiter->GetDataList()->RemoveTail();
    return gespeichert;
}

}  // namespace design_datei_test
