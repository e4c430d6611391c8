// Writes the seed inputs of the readers' fuzz targets into one folder per
// target below the folder named by the first argument, each from valid
// files of its format:
// - the stored designs (the folder of the second argument) opened through
//   the program's own open path, and their header, block records, object
//   lists and stitch-direction curves written again by the system's writers
//   in the form each target reads (the first byte the format word and the
//   stitches-stored flag where the target takes one);
// - the designs' stitch records as the stitch-data targets and the display
//   library's targets take them;
// - the files the system writes itself: a parameter file, a text template,
//   a macro, a frame, the head-selection list, a search record, a stencil,
//   contours with stitch layers, a picture block, a letter and the
//   stitch-direction curves of a complex fill.
// The inputs are the same on every build. Seeded, the fuzzers start past
// the record headers instead of having to guess them.

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/KopfSelektion.h"
#include "common/ProgramFolders.h"
#include "common/kopfabschnitt/KopfAbschnitt.h"
#include "document/EditDoc.h"
#include "document/StencilDatei.h"
#include "document/bild/BildBaustein.h"
#include "document/maschine/RingbufVerwaltung.h"
#include "geometry/SFloatVectArray.h"
#include "model/DataList.h"
#include "model/MakroDatei.h"
#include "model/SuchKriterienSatz.h"
#include "model/blocks/Baustein.h"
#include "model/blocks/buchstabe/Buchstabe.h"
#include "model/blocks/buchstabe/Schrift.h"
#include "model/blocks/datenbaustein/DatenBaustein.h"
#include "model/blocks/liste/BausteinList.h"
#include "model/blocks/text/TextVorlage.h"
#include "model/outline/OutlineObject.h"
#include "model/outline/lagen/LageOutl.h"
#include "model/outline/lagen/LagenListe.h"
#include "model/outline/lagen/LagenListenListe.h"
#include "parameters/ParaSatz.h"
#include "parameters/RahmenLib.h"
#include "parameters/StichartBibliothek.h"
#include "pictures/DibImage.h"
#include "platform/core/Archive.h"
#include "platform/core/File.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ModalHook.h"
#include "vaskort/ergebnis/KonturMitLagen.h"

#include "AlleMeldungenOk.h"
#include "ArchivFuzzDesign.h"

namespace {

namespace fs = std::filesystem;

// Readers refuse inputs beyond this; larger records are left out.
constexpr size_t kGroessterSeed = 64 * 1024;

std::vector<BYTE> LiesDatei(const fs::path& pfad) {
    std::ifstream in(pfad, std::ios::binary);
    if (!in) {
        throw std::runtime_error("cannot read " + pfad.string());
    }
    return std::vector<BYTE>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

class SeedOrdner {
public:
    explicit SeedOrdner(fs::path wurzel) : m_wurzel(std::move(wurzel)) {}

    void Schreibe(const std::string& ziel, const std::string& name, const std::vector<BYTE>& bytes) {
        if (bytes.size() > kGroessterSeed) {
            return;
        }
        fs::create_directories(m_wurzel / ziel);
        std::ofstream out(m_wurzel / ziel / name, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        if (!out) {
            throw std::runtime_error("cannot write " + (m_wurzel / ziel / name).string());
        }
    }

    // The bytes `schreibe` stores through an archive whose document is
    // `design`, behind the byte `vorne` when it is not negative.
    template <class Schreiben>
    void Archiv(const std::string& ziel, const std::string& name, int vorne, CDesignInfo* design,
                Schreiben schreibe) {
        CMemFile datei;
        {
            CArchive ar(&datei, CArchive::store);
            ar.m_pDocument = dynamic_cast<CObject*>(design);
            schreibe(ar);
            ar.Close();
        }
        std::vector<BYTE> bytes;
        if (vorne >= 0) {
            bytes.push_back(BYTE(vorne));
        }
        const std::vector<BYTE> inhalt = datei.GetBytes();
        bytes.insert(bytes.end(), inhalt.begin(), inhalt.end());
        Schreibe(ziel, name, bytes);
    }

    const fs::path& Wurzel() const { return m_wurzel; }

private:
    fs::path m_wurzel;
};

std::vector<BYTE> Le32(uint32_t wert) {
    return {BYTE(wert), BYTE(wert >> 8), BYTE(wert >> 16), BYTE(wert >> 24)};
}

uint32_t LiesU32(const std::vector<BYTE>& b, size_t o) {
    return uint32_t(b[o]) | uint32_t(b[o + 1]) << 8 | uint32_t(b[o + 2]) << 16 | uint32_t(b[o + 3]) << 24;
}

std::vector<BYTE> Verbinde(std::vector<BYTE> vorne, const std::vector<BYTE>& hinten) {
    vorne.insert(vorne.end(), hinten.begin(), hinten.end());
    return vorne;
}

// The stitch records and the archive section of a stored design, as its
// trailer (offset, length, checksum, identifier) names them.
void SeedsAusStichen(SeedOrdner& seeds, const std::string& name, const std::vector<BYTE>& datei) {
    if (datei.size() < 20) {
        throw std::runtime_error(name + ": no design file");
    }
    const size_t trailer = datei.size() - 16;
    const size_t offset = LiesU32(datei, trailer);
    const size_t laenge = LiesU32(datei, trailer + 4);
    if (offset > trailer || laenge > trailer - offset) {
        throw std::runtime_error(name + ": damaged trailer");
    }
    // A few hundred records reach every record kind of these designs.
    const size_t stiche = std::min(offset / 4 * 4, size_t(4 * 400));
    const std::vector<BYTE> saetze(datei.begin(), datei.begin() + std::ptrdiff_t(stiche));
    const uint32_t anzahl = uint32_t(stiche / 4);
    seeds.Schreibe("maschinen_datei", name, saetze);
    seeds.Schreibe("stichdaten", name, Verbinde(Verbinde(Le32(0), Le32(anzahl)), saetze));
    for (BYTE modus = 0; modus < 2; ++modus) {
        seeds.Schreibe("stichdaten_konvertierung", name + "_" + std::to_string(modus),
                       Verbinde({modus, 0, 0, BYTE(anzahl), BYTE(anzahl >> 8)}, saetze));
    }
    // Scale 1, angle 0, codes 0, one record a call; the drawing's options
    // plain.
    seeds.Schreibe("muster_saetze", name, Verbinde({0, 0, 0, 0, 0, 0, 0, 0}, saetze));
    seeds.Schreibe("muster_zeichnen", name, Verbinde({1, 0, 0, 0, 0, 16, 0, 0}, saetze));
    seeds.Schreibe("muster_oeffnen", name, Verbinde({1}, datei));
    const std::vector<BYTE> archiv(datei.begin() + std::ptrdiff_t(offset),
                                   datei.begin() + std::ptrdiff_t(offset + laenge));
    seeds.Schreibe("muster_oeffnen", name + "_archiv", Verbinde({0}, archiv));
}

// The records of the design's blocks as the archive targets read them.
void SeedsAusBloecken(SeedOrdner& seeds, const std::string& name, CEdit_Doc& doc) {
    const int format = doc.GetFileVersion();
    const int mitStichen = doc.IsSticheGespeichert() ? 0x10 : 0;
    FuzzDesign design(WORD(format), doc.IsSticheGespeichert());
    seeds.Archiv("design_kopf", name, -1, &doc, [&](CArchive& ar) { doc.SerializeKopf(ar); });

    int nummer = 0;
    auto blockName = [&] { return name + "_" + std::to_string(nummer++); };
    for (CBausteinList* liste : {&doc.GetBausteine(), &doc.GetVorlagenBilder(), &doc.GetZeichenlinien()}) {
        for (POSITION pos = liste->GetHeadPosition(); pos != nullptr;) {
            CBaustein* block = liste->GetNextBaustein(pos);
            seeds.Archiv("baustein_archive", blockName(), format & 0x03, &design,
                         [&](CArchive& ar) { ar.WriteObject(block); });
            if (auto* bild = dynamic_cast<CBildBaustein*>(block)) {
                seeds.Archiv("bild_baustein", blockName(), 1, &design, [&](CArchive& ar) { bild->Serialize(ar); });
            }
            if (auto* buchstabe = dynamic_cast<CBuchstabe*>(block)) {
                seeds.Archiv("buchstabe_archive", blockName(), (format & 0x03) | mitStichen, &design,
                             [&](CArchive& ar) { buchstabe->Serialize(ar); });
            }
        }
    }
    CObList datenBloecke;
    doc.GetBausteine().CollectDataBlocks(&datenBloecke);
    for (POSITION pos = datenBloecke.GetHeadPosition(); pos != nullptr;) {
        auto* block = dynamic_cast<CDatenBaustein*>(datenBloecke.GetNext(pos));
        if (block == nullptr) {
            continue;
        }
        seeds.Archiv("daten_baustein_archive", blockName(), (format & 0x03) | mitStichen, &design,
                     [&](CArchive& ar) { block->Serialize(ar); });
        CDataList* objekte = block->GetDataList();
        seeds.Archiv("data_list_archive", blockName(), (format & 0x0F) | mitStichen, &design,
                     [&](CArchive& ar) { objekte->Serialize(ar); });
        for (POSITION o = objekte->GetHeadPosition(); o != nullptr;) {
            if (auto* flaeche = dynamic_cast<COutlineObject*>(objekte->GetNext(o))) {
                if (!flaeche->GetLagenListen().IsEmpty()) {
                    seeds.Archiv("lagen_listen_archive", blockName(), 2, &design,
                                 [&](CArchive& ar) { flaeche->GetLagenListen().Serialize(ar); });
                }
            }
        }
    }
}

void SeedsAusDesigns(SeedOrdner& seeds, const fs::path& designs) {
    const fs::path ordner = seeds.Wurzel() / "ordner";
    fs::create_directories(ordner / "makros");
    fs::create_directories(ordner / "stencils");
    SetPfad(kPfadMakros, CString((ordner / "makros").string().c_str()));
    SetPfad(kPfadSchablonen, CString((ordner / "stencils").string().c_str()));
    std::vector<fs::path> dateien;
    for (const auto& eintrag : fs::directory_iterator(designs)) {
        if (eintrag.path().extension() == ".NC") {
            dateien.push_back(eintrag.path());
        }
    }
    std::sort(dateien.begin(), dateien.end());
    for (const fs::path& pfad : dateien) {
        const std::string name = pfad.stem().string();
        SeedsAusStichen(seeds, name, LiesDatei(pfad));
        CEdit_Doc doc;
        if (!doc.OnOpenDocument(pfad.string().c_str())) {
            throw std::runtime_error("cannot open " + pfad.string());
        }
        SeedsAusBloecken(seeds, name, doc);
    }
    fs::remove_all(ordner);
}

// A closed square: four corners and the first again.
CSFloatVectArray Quadrat(double seite) {
    CSFloatVectArray punkte;
    for (const auto& [x, y] : {std::pair{0.0, 0.0}, {seite, 0.0}, {seite, seite}, {0.0, seite}, {0.0, 0.0}}) {
        punkte.Add(CSFloatVect(x, y, 0));
    }
    return punkte;
}

void SeedsDerSchreiber(SeedOrdner& seeds) {
    const fs::path ordner = seeds.Wurzel() / "ordner";
    fs::create_directories(ordner);

    // The parameter file of a default set, whole and its section alone.
    const std::string ini = (ordner / "para.ini").string();
    CParaSatz para;
    para.WriteIni("Punchpara", ini.c_str(), CParaSatz::kIniAlles);
    seeds.Schreibe("parasatz_ini", "standard", LiesDatei(ini));

    // A text template with its defaults.
    const std::string bpf = (ordner / "vorlage.bpf").string();
    CTextVorlage vorlage;
    vorlage.SpeichereDatei(bpf.c_str());
    seeds.Schreibe("text_vorlage", "standard", LiesDatei(bpf));

    // A square macro.
    SetPfad(kPfadMakros, CString(ordner.string().c_str()));
    SaveMakroDatei("Quadrat", Quadrat(100), CFloatVect(0, 0), CFloatVect(100, 0), 400);
    seeds.Schreibe("makro_datei", "quadrat", LiesDatei(ordner / "Quadrat"));

    // A square frame.
    fs::create_directories(ordner / "rahmen" / "Standardrahmen");
    SetPfad(kPfadRahmen, CString((ordner / "rahmen").string().c_str()));
    CRahmenLib rahmen;
    rahmen.SaveRahmen("Quadrat", Quadrat(200), CRect(0, 0, 200, 200));
    seeds.Schreibe("rahmen_datei", "quadrat", LiesDatei(ordner / "rahmen" / "Standardrahmen" / "Quadrat.Rahmen"));

    // Two head selections.
    CKopfSelektionArray koepfe;
    for (int i = 0; i < 2; ++i) {
        KopfSelektion kopf{};
        kopf.nummer = int16_t(1 + i);
        std::snprintf(kopf.name, sizeof kopf.name, "Koepfe %d", i + 1);
        kopf.SetKopf(1 + i, true);
        kopf.SetKopf(9, true);
        koepfe.Add(kopf);
    }
    seeds.Archiv("kopf_selektion_datei", "zwei", -1, nullptr,
                 [&](CArchive& ar) { SerialisiereKopfSelektionen(ar, koepfe); });

    // A search record; the position text the same target reads.
    SuchKriterien kriterien;
    kriterien.art = 3;
    seeds.Archiv("such_kriterien", "satz", -1, nullptr, [&](CArchive& ar) { SchreibeSuchKriterien(ar, kriterien); });
    seeds.Schreibe("such_kriterien", "position", {'1', '2', '0', ' ', '8', '0'});

    // A stencil of two drawing lines.
    StencilDatei stencil;
    stencil.ecke1 = CPoint(0, 0);
    stencil.ecke2 = CPoint(300, 200);
    for (int linie = 0; linie < 2; ++linie) {
        for (int i = 0; i < 4; ++i) {
            stencil.punkte.SetAtGrow(stencil.punkte.GetSize(),
                                     CSVect(10 * i, 50 * linie + 5 * i, WORD(i == 3 ? kStencilLinienEnde : 0)));
        }
    }
    stencil.BerechneBox();
    seeds.Archiv("stencil_datei", "zwei_linien", -1, nullptr, [&](CArchive& ar) { stencil.Serialize(ar); });

    // A contour with two stitch layers, and a hole, alone and as a list.
    auto* element = new CKonturMitLagen;
    element->SetKontur(Quadrat(50));
    CSPArrayList lagen;
    for (int i = 0; i < 2; ++i) {
        auto* lage = new CSPArray;
        lage->Add(CSplinePos(0, 0.25 * i));
        lage->Add(CSplinePos(2, 0.5));
        lagen.AddTail(lage);
    }
    element->SetLagen(lagen);
    lagen.RemoveAll(true);
    auto* loch = new CKonturMitLagen;
    loch->SetKontur(Quadrat(10));
    loch->SetLoch();
    CListeKonturenMitLagen liste;
    liste.AddTail(element);
    liste.AddTail(loch);
    std::vector<BYTE> puffer(element->GetBufferSize());
    element->SaveToBuffer(puffer.data());
    seeds.Schreibe("kontur_mit_lagen_buffer", "element", puffer);
    seeds.Archiv("kontur_mit_lagen_archive", "liste", -1, nullptr, [&](CArchive& ar) { ar.WriteObject(&liste); });
    seeds.Archiv("kontur_mit_lagen_archive", "element", -1, nullptr, [&](CArchive& ar) { ar.WriteObject(element); });
    liste.DeleteAll();

    fs::remove_all(ordner);
}

// A small uncompressed 24-bit BMP: a dark square on white.
std::vector<BYTE> KleinesBmp() {
    constexpr int kSeite = 8;
    constexpr int kStride = kSeite * 3;
    constexpr uint32_t kBits = kStride * kSeite;
    std::vector<BYTE> b = {'B', 'M'};
    auto u32 = [&b](uint32_t v) { b.insert(b.end(), {BYTE(v), BYTE(v >> 8), BYTE(v >> 16), BYTE(v >> 24)}); };
    auto u16 = [&b](uint16_t v) { b.insert(b.end(), {BYTE(v), BYTE(v >> 8)}); };
    u32(54 + kBits);
    u32(0);
    u32(54);
    u32(40);
    u32(kSeite);
    u32(kSeite);
    u16(1);
    u16(24);
    u32(0);
    u32(kBits);
    u32(2835);
    u32(2835);
    u32(0);
    u32(0);
    for (int y = 0; y < kSeite; ++y) {
        for (int x = 0; x < kSeite; ++x) {
            const BYTE wert = x >= 2 && x < 6 && y >= 2 && y < 6 ? 30 : 255;
            b.insert(b.end(), {wert, wert, wert});
        }
    }
    return b;
}

// Records no stored design here holds: a picture block, a letter and the
// stitch-direction curves of a complex fill.
void SeedsWeitererBloecke(SeedOrdner& seeds) {
    FuzzDesign design(1, FALSE);
    const fs::path bmp = seeds.Wurzel() / "bild.bmp";
    seeds.Schreibe(".", "bild.bmp", KleinesBmp());
    CDibImage bild;
    if (bild.Load(bmp.string().c_str()) == 0) {
        throw std::runtime_error("cannot read the picture of the picture block");
    }
    fs::remove(bmp);
    CBildBaustein bildBaustein;
    if (!bildBaustein.SetPicture(bild, 0)) {
        throw std::runtime_error("cannot make the picture block");
    }
    seeds.Archiv("bild_baustein", "quadrat", 1, &design, [&](CArchive& ar) { bildBaustein.Serialize(ar); });

    CBuchstabe buchstabe;
    seeds.Archiv("buchstabe_archive", "leer", 1, &design, [&](CArchive& ar) { buchstabe.Serialize(ar); });

    CLagenListenListe listen;
    auto* liste = new CLagenListe;
    liste->AddTail(new CLageOutl(40, 0));
    liste->AddTail(new CLageOutl(60, 1));
    listen.AddTail(liste);
    seeds.Archiv("lagen_listen_archive", "lage", 0, &design, [&](CArchive& ar) { liste->GetHead()->Serialize(ar); });
    seeds.Archiv("lagen_listen_archive", "liste", 1, &design, [&](CArchive& ar) { liste->Serialize(ar); });
    seeds.Archiv("lagen_listen_archive", "listen", 2, &design, [&](CArchive& ar) { listen.Serialize(ar); });
    listen.DeleteAll();
}

}  // namespace

// The readers that had no seeds of their own: the glyph font file, the
// stitch-type library, the ring-buffer slot and the running line's table of
// swing and shift, each as the system's writer makes it.
void SeedsEigenerLeser(SeedOrdner& seeds) {
    const fs::path ordner = seeds.Wurzel() / "ordner";
    fs::create_directories(ordner);

    // A font of three glyphs, two of them with stitches, and one without any.
    CSchrift schrift;
    schrift.m_nArt = kSchriftVFont;
    schrift.m_nGroesse = 300;
    schrift.m_nLeerzeichenWert = 180;
    schrift.m_Kopf = {'B', 'l', 'o', 'c', 'k', 0};
    std::vector<StichDaten> stiche;
    for (WORD i = 0; i < 12; ++i) {
        StichDaten d;
        d.w0 = WORD(i * 50);
        d.w1 = WORD(1000 - i * 80);
        stiche.push_back(d);
    }
    schrift.m_GlyphDaten.SetData(stiche.data(), int(stiche.size()));
    for (WORD code : {WORD('A'), WORD('B'), WORD('-')}) {
        SchriftGlyph glyph;
        glyph.code = code;
        glyph.offset = code == 'B' ? 5 : 0;
        glyph.count = code == '-' ? 0 : (code == 'A' ? 5 : 7);
        glyph.maxX = 600;
        glyph.maxY = 1000;
        glyph.top = 1000;
        glyph.bearingRight = 40;
        schrift.m_Glyphen.push_back(glyph);
    }
    seeds.Schreibe("schrift_datei", "drei_glyphen", schrift.ToFontFileBytes());
    CSchrift leer;
    seeds.Schreibe("schrift_datei", "leer", leer.ToFontFileBytes());

    // A library of a line group and an area group, two types each.
    const std::string bibliothek = (ordner / "stichart.ini").string();
    CStringList linien;
    linien.AddTail(CString("Standard"));
    SaveStichartGruppen(linien, false, bibliothek.c_str());
    CStringList flaechen;
    flaechen.AddTail(CString("Muster"));
    SaveStichartGruppen(flaechen, true, bibliothek.c_str());
    for (int kind : {0, 1}) {
        CParaSatz satz;
        satz.SetDefaults(kind == 0 ? kElementRunning : kElementFlaeche);
        const CParaSatz::StichartStrings texte = satz.BuildStichartStrings(kind);
        CString parameter;
        for (const CString& feld : texte) {
            parameter += (parameter.IsEmpty() ? "" : "\t") + feld;
        }
        CStringList namen;
        CStringList werte;
        namen.AddTail(CString("Eins"));
        namen.AddTail(CString("Zwei"));
        werte.AddTail(parameter);
        werte.AddTail(parameter);
        SaveStichartListe(namen, CString(kind == 0 ? "Standard" : "Muster"), kind, werte, bibliothek.c_str());
    }
    seeds.Schreibe("stichart_datei", "zwei_gruppen", LiesDatei(bibliothek));

    // A slot file's head alone, and behind a few short records.
    std::tm zeit{};
    zeit.tm_mday = 30;
    zeit.tm_mon = 11;
    zeit.tm_year = 126;
    zeit.tm_hour = 2;
    const std::vector<BYTE> kopf = CRingbufVerwaltung::SlotBytes(CString("Rose"), 300, 1, 7, false, zeit);
    seeds.Schreibe("ringbuf_slot", "kopf", kopf);
    seeds.Schreibe("ringbuf_slot", "nach_saetzen", Verbinde({0x10, 0, 0, 1, 2, 0x00, 0, 0, 0x30, 0, 0, 1, 2, 3, 4}, kopf));

    // A running line's parameter file with every swing and shift set.
    const std::string para = (ordner / "run.ini").string();
    CParaSatz satz;
    satz.SetDefaults(kElementRunning);
    const int swing[5] = {10, 20, 30, 40, 50};
    const int shift[5] = {5, 0, 15, 65535, 1};
    satz.SetSwingShift(swing, shift);
    satz.WriteIni("Punchpara", para.c_str(), CParaSatz::kIniAlles);
    seeds.Schreibe("run_para_tabelle", "fuenf_zeilen", LiesDatei(para));
    fs::remove_all(ordner);
}

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <seed folder> <folder of stored designs>\n", argv[0]);
        return 2;
    }
    try {
        AlleMeldungenOk meldungen;
        ui::SetModalHook(&meldungen);
        SeedOrdner seeds{fs::path(argv[1])};
        fs::create_directories(seeds.Wurzel());
        SeedsAusDesigns(seeds, argv[2]);
        SeedsDerSchreiber(seeds);
        SeedsWeitererBloecke(seeds);
        SeedsEigenerLeser(seeds);
        ui::SetModalHook(nullptr);
    } catch (const std::exception& fehler) {
        std::fprintf(stderr, "%s: %s\n", argv[0], fehler.what());
        return 1;
    }
    return 0;
}
