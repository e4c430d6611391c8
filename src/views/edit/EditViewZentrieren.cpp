// Centring blocks into each other: a text in a frame, a design inside a
// border, several pieces over one centre. With nothing marked the edit
// list falls into groups of overlapping blocks; with one marked block the
// blocks overlapping it are aligned to it; with several, one of them is the
// reference for the others. Every moved block leaves a record for undo.

#include "views/edit/EditView.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "document/EditDoc.h"
#include "model/ProgrammHilfen.h"
#include "model/blocks/Baustein.h"
#include "model/blocks/TransformFrame.h"
#include "model/blocks/datenbaustein/DatenBaustein.h"
#include "model/blocks/gruppe/Gruppe.h"
#include "model/blocks/liste/BausteinList.h"
#include "model/blocks/rahmen/RahmenBaustein.h"
#include "model/blocks/text/TextBaustein.h"
#include "platform/ui/MessageBox.h"
#include "views/undo/BausteinTransformRecord.h"
#include "views/undo/CommandName.h"

namespace {

// Mode word of the alignment dialog.
constexpr UINT kBreiteAnpassen = 0x1;
constexpr UINT kHoeheAnpassen = 0x2;
constexpr UINT kBreiteNurWennNoetig = 0x4;
constexpr UINT kHoeheNurWennNoetig = 0x8;
constexpr UINT kAnpassenMaske = 0xF;
constexpr UINT kTypographisch = 0x10;
constexpr UINT kHorizontal = 0x300;
constexpr UINT kLinks = 0x100;
constexpr UINT kRechts = 0x200;
constexpr UINT kHMitte = 0x300;
constexpr UINT kVertikal = 0x3000;
constexpr UINT kOben = 0x1000;
constexpr UINT kUnten = 0x2000;
constexpr UINT kVMitte = 0x3000;
// Width and height an outer frame keeps inside its margins when centring.
constexpr int kMinInnen = 50;
constexpr int kBerechneAb = 2;

using Raender = std::array<int32_t, 4>;
enum Rand : int { kRandLinks = 0, kRandRechts = 1, kRandOben = 2, kRandUnten = 3 };

double Breite(const CTransformFrame& f) {
    return (f.P[1] - f.P[0]).GetLength();
}

double Hoehe(const CTransformFrame& f) {
    return (f.P[3] - f.P[0]).GetLength();
}

// The bounding box of the four corners: x from min to max, y from min to max.
struct Grenzen {
    float minX, maxX, minY, maxY;
};

Grenzen GrenzenVon(const CTransformFrame& f) {
    Grenzen g{f.P[0].x, f.P[0].x, f.P[0].y, f.P[0].y};
    for (const CFloatVect& p : f.P) {
        g.minX = std::min(g.minX, p.x);
        g.maxX = std::max(g.maxX, p.x);
        g.minY = std::min(g.minY, p.y);
        g.maxY = std::max(g.maxY, p.y);
    }
    return g;
}

CRect GanzRechteck(CBaustein* block) {
    CRect r;
    block->GetBoundRect(r);
    const CFloatVect o = block->GetOrigin();
    r.OffsetRect(int(std::lround(o.x)), int(std::lround(o.y)));
    return r;
}

bool Ueberlappen(CBaustein* a, CBaustein* b) {
    const CRect ra = GanzRechteck(a);
    const CRect rb = GanzRechteck(b);
    CRect schnitt;
    return schnitt.IntersectRect(&ra, &rb);
}

void Drehung(const CBaustein* block, double& winkel, double& schraege) {
    double sx = 0;
    double sy = 0;
    block->GetTransformValues(sx, sy, winkel, schraege);
}

// Takes the outer block of the set out of it: the first frame block, else
// the first data block, else the first group that is no text, else the
// first block.
CBaustein* NimmAussen(CBausteinList& menge) {
    int besterRang = 0;
    POSITION bester = nullptr;
    for (POSITION pos = menge.GetHeadPosition(); pos != nullptr;) {
        const POSITION hier = pos;
        const int rang = GetBlockRank(menge.GetNextBaustein(pos));
        if (rang > besterRang) {
            besterRang = rang;
            bester = hier;
        }
    }
    if (bester == nullptr) {
        return nullptr;
    }
    CBaustein* aussen = menge.GetBaustein(bester);
    menge.RemoveAt(bester);
    return aussen;
}

// The parts of one call: mode word, margins (reduced in place), records.
struct Zentrierung {
    CEdit_View* view;
    UINT modus;
    Raender raender;
    std::vector<std::unique_ptr<BausteinTransformRecord>>& records;

    int Typo() const { return (modus & kTypographisch) != 0 ? 1 : 0; }
    CTransformFrame Rahmen(CBaustein* block) const {
        CTransformFrame f;
        block->GetFrame(f, Typo());
        return f;
    }

    // A small frame keeps a usable inside: the margins give way on that axis.
    void MindestInnen(const CTransformFrame& aussen) {
        GibNach(modus & kHorizontal, kHMitte, Breite(aussen), kRandLinks, kRandRechts);
        GibNach(modus & kVertikal, kVMitte, Hoehe(aussen), kRandOben, kRandUnten);
    }
    void GibNach(UINT feld, UINT mitte, double mass, int a, int b) {
        const double innen = mass - raender[a] - raender[b];
        if (feld == mitte && innen < kMinInnen) {
            const int weniger = int((kMinInnen - innen) / 2);
            raender[a] -= weniger;
            raender[b] -= weniger;
        }
    }
    CTransformFrame Eingerueckt(CTransformFrame f, int vorzeichen) const {
        f.Inset(vorzeichen * raender[kRandLinks], vorzeichen * raender[kRandRechts],
                vorzeichen * raender[kRandOben], vorzeichen * raender[kRandUnten]);
        return f;
    }

    // Whether X may be fitted to the reference at all.
    static bool Passbar(CBaustein* x, CBaustein* referenz) {
        double w1 = 0;
        double s1 = 0;
        double w2 = 0;
        double s2 = 0;
        Drehung(x, w1, s1);
        Drehung(referenz, w2, s2);
        return x->GetTyp() != kTypTextAufLinie && w1 == w2 && s1 == s2;
    }

    // One axis of the fitting. With "only when necessary" a block shrinks
    // when it is larger (grows when smaller, for an enclosing block). A
    // frame without extent on the axis cannot be scaled there.
    static double Faktor(bool an, bool nurNoetig, bool umschliessend, double innen, double ziel) {
        if (!an || innen <= 0.0) {
            return 1.0;
        }
        if (nurNoetig && !(umschliessend ? innen < ziel : innen > ziel)) {
            return 1.0;
        }
        return ziel / innen;
    }

    // Fits X to the edges' frame and moves it onto the edges (or, for a
    // centre alignment, onto the centre of mitte).
    void Richte(CBaustein* x, CBaustein* referenz, const CTransformFrame& kanten,
                const CTransformFrame& mitte, bool umschliessend) {
        auto record = std::make_unique<BausteinTransformRecord>();
        record->RecordBefore(*x);
        const UINT h = modus & kHorizontal;
        const UINT v = modus & kVertikal;
        if ((modus & kAnpassenMaske) != 0 && Passbar(x, referenz)) {
            const CTransformFrame b = Rahmen(x);
            double sx = 100.0;
            double sy = 100.0;
            double winkel = 0.0;
            double schraege = 0.0;
            x->GetTransformValues(sx, sy, winkel, schraege);
            sx *= Faktor(h == kHMitte && (modus & kBreiteAnpassen) != 0,
                         (modus & kBreiteNurWennNoetig) != 0, umschliessend, Breite(b),
                         Breite(kanten));
            sy *= Faktor(v == kVMitte && (modus & kHoeheAnpassen) != 0,
                         (modus & kHoeheNurWennNoetig) != 0, umschliessend, Hoehe(b),
                         Hoehe(kanten));
            x->SetTransform(sx, sy, winkel, schraege);
        }
        const CTransformFrame b = Rahmen(x);
        const Grenzen ga = GrenzenVon(kanten);
        const Grenzen gb = GrenzenVon(b);
        const CFloatVect ca = mitte.GetCenter();
        const CFloatVect cb = b.GetCenter();
        CFloatVect d(0, 0);
        if (h == kLinks) {
            d.x = ga.minX - gb.minX;
        } else if (h == kRechts) {
            d.x = ga.maxX - gb.maxX;
        } else if (h == kHMitte) {
            d.x = ca.x - cb.x;
        }
        if (v == kOben) {
            d.y = ga.maxY - gb.maxY;
        } else if (v == kUnten) {
            d.y = ga.minY - gb.minY;
        } else if (v == kVMitte) {
            d.y = ca.y - cb.y;
        }
        x->ClearMoved();
        x->MoveBy(d);
        record->RecordAfter(*x);
        records.push_back(std::move(record));
        if (CEdit_Doc* doc = view->GetEditDoc()) {
            doc->SetModifiedFlag(TRUE);
        }
    }

    // A set of at least two blocks: its outer block is the reference for the rest.
    void Menge(CBausteinList& menge) {
        if (menge.GetCount() < 2) {
            return;
        }
        CBaustein* aussen = NimmAussen(menge);
        const CTransformFrame a = Rahmen(aussen);
        MindestInnen(a);
        const CTransformFrame innen = Eingerueckt(a, 1);
        for (POSITION pos = menge.GetHeadPosition(); pos != nullptr;) {
            Richte(menge.GetNextBaustein(pos), aussen, innen, innen, false);
        }
    }

    // Nothing marked: groups of blocks whose rectangles overlap (touching is
    // not enough), each centred on its own.
    void Gruppen(CBausteinList& liste) {
        // Each block's rectangle once: a group grows by tests against all the rest.
        struct Eintrag {
            CBaustein* block;
            CRect rechteck;
        };
        std::vector<Eintrag> rest;
        rest.reserve(size_t(liste.GetCount()));
        for (POSITION pos = liste.GetHeadPosition(); pos != nullptr;) {
            CBaustein* block = liste.GetNextBaustein(pos);
            rest.push_back({block, GanzRechteck(block)});
        }
        std::vector<Eintrag> gruppe;
        while (!rest.empty()) {
            gruppe.assign(1, rest.front());
            rest.erase(rest.begin());
            // Passes over the rest until none joins: a block joins when it
            // overlaps any member.
            for (bool dazu = true; dazu;) {
                dazu = false;
                for (size_t k = 0; k < rest.size();) {
                    const bool trifft = std::any_of(gruppe.begin(), gruppe.end(), [&](const Eintrag& g) {
                        CRect schnitt;
                        return schnitt.IntersectRect(&rest[k].rechteck, &g.rechteck);
                    });
                    if (trifft) {
                        gruppe.push_back(rest[k]);
                        rest.erase(rest.begin() + std::ptrdiff_t(k));
                        dazu = true;
                    } else {
                        ++k;
                    }
                }
            }
            if (gruppe.size() >= 2) {
                CBausteinList menge;
                for (const Eintrag& e : gruppe) {
                    menge.AddTail(e.block);
                }
                Menge(menge);
            }
        }
    }

    // One marked block: the design blocks overlapping it are aligned to it;
    // an enclosing kind (higher rank) grows around it by the margins.
    void UmEinen(CBaustein* m, CBausteinList& bausteine) {
        const CTransformFrame a = Rahmen(m);
        MindestInnen(a);
        const int rangM = GetBlockRank(m);
        CBausteinList kandidaten;
        for (POSITION pos = bausteine.GetHeadPosition(); pos != nullptr;) {
            CBaustein* x = bausteine.GetNextBaustein(pos);
            if (x != m && Ueberlappen(x, m)) {
                kandidaten.AddTail(x);
            }
        }
        for (POSITION pos = kandidaten.GetHeadPosition(); pos != nullptr;) {
            CBaustein* x = kandidaten.GetNextBaustein(pos);
            const bool umschliessend = GetBlockRank(x) > rangM;
            const CTransformFrame kanten =
                Passbar(x, m) ? Eingerueckt(a, umschliessend ? -1 : 1) : a;
            Richte(x, m, kanten, a, umschliessend);
        }
    }
};

}  // namespace

int GetBlockRank(const CBaustein* block) {
    if (dynamic_cast<const CRahmenBaustein*>(block) != nullptr) {
        return 4;
    }
    if (dynamic_cast<const CDatenBaustein*>(block) != nullptr) {
        return 3;
    }
    if (dynamic_cast<const CGruppe*>(block) != nullptr &&
        dynamic_cast<const CTextBaustein*>(block) == nullptr) {
        return 2;
    }
    return 1;
}

bool CEdit_View::CenterBlocks(int mode, const std::array<int32_t, 4>& margins,
                              std::vector<std::unique_ptr<BausteinTransformRecord>>& records) {
    Zentrierung z{this, UINT(mode) & 0xFFFF, margins, records};
    CBausteinList* markiert = GetMarkierteBausteine();
    if (markiert->IsEmpty()) {
        if (CBausteinList* liste = GetBearbeitungsListe(false)) {
            z.Gruppen(*liste);
        }
    } else if (markiert->GetCount() == 1) {
        if (CBausteinList* bausteine = GetBausteine()) {
            z.UmEinen(markiert->GetBaustein(markiert->GetHeadPosition()), *bausteine);
        }
    } else {
        CBausteinList menge;
        menge.AddTail(markiert);
        z.Menge(menge);
    }
    CBausteinList* folge = GetStickreihenfolge();
    if (m_nEditLevel == kEbeneBausteine && folge != nullptr) {
        folge->CalcStitches(kBerechneAb, this, nullptr);
    }
    BroadcastUpdate(this, kHinweisAusdehnung, nullptr);
    if (folge != nullptr && folge->CountCalcErrors() > 0) {
        AfxMessageBox(LoadResString(kTextFehlerBerechnung), MB_OK);
        folge->ClearCalcErrors();
    }
    return true;
}
