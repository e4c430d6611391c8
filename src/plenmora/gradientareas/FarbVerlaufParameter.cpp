// The intake of a colour-gradient area call and the hand-back of the areas'
// entry data.

#include "plenmora/gradientareas/FarbVerlaufParameter.h"

#include <memory>

#include "plenmora/records/GradientStructs.h"

IMPLEMENT_DYNAMIC(CFarbVerlaufParameter, CObject)

namespace {

// The place of p in list, or -1.
int PlatzIn(const CSFloatVectArrayList& list, const CSFloatVectArray* p) {
    // Null gives -1 without a search, so an unset pointer never matches a null entry of the list.
    return p != nullptr ? list.IndexOf(p) : -1;
}

// Interlock curves count at most two per line pair.
constexpr int kKurvenProPaar = 2;

}  // namespace

CFarbVerlaufParameter::CFarbVerlaufParameter() {
    Reset();
}

CFarbVerlaufParameter::~CFarbVerlaufParameter() {
    LoescheKopien();
}

// The borrowed pointers go first: m_pAktuellesGebiet points into m_Gebiete and would dangle once
// the areas are deleted. The areas go before the curve lists because their pieces point at those
// curves. m_NachbarWeitere is only emptied, its entries are not deleted.
void CFarbVerlaufParameter::LoescheKopien() {
    m_pAktuellesGebiet = nullptr;
    m_NachbarWeitere.RemoveAll();
    m_pNachbarPartner = nullptr;
    m_Gebiete.DeleteAll();
    m_Loecher.DeleteAll();
    m_ZweiteKonturen.DeleteAll();
    m_Verzahnungslinien.DeleteAll();
    m_Verlaufslinien.DeleteAll();
}

// Clears the neighbour and partner state only; the copied contours and areas stay. Laden does not
// call it.
void CFarbVerlaufParameter::Reset() {
    m_nNachbarNr = -1;
    m_nNachbarArt = CFarbVerlaufsNachbar::KeineArt;
    m_pNachbarPartner = nullptr;
    m_pNachbarStuecke[0] = m_pNachbarStuecke[1] = nullptr;
    m_NachbarWeitere.RemoveAll();
    m_pNachbarEnden[0] = m_pNachbarEnden[1] = nullptr;
    m_nNachbarWert = 0;
    m_pPartnerWalk = nullptr;
    m_pPartnerWalkOwner = nullptr;
}

// Replaces the earlier copies with those of the record. The curves are copied before the areas,
// because BildeAb looks up the copies of the curves that the areas' pieces point at.
void CFarbVerlaufParameter::Laden(int flags, OutlineFarbverlaufStruct& record) {
    LoescheKopien();
    m_nFlags = flags;
    m_AussenKontur.Copy(record.m_AussenKontur);
    // The record's secondary contours are the holes here, its holes the
    // second contours (islands) that each area selects.
    record.m_NebenKonturen.CopyTo(m_Loecher);
    record.m_Loecher.CopyTo(m_ZweiteKonturen);
    record.m_Verzahnungslinien.CopyTo(m_Verzahnungslinien);
    record.m_Verlaufslinien.CopyTo(m_Verlaufslinien);
    record.m_GruppenMitUnterleger.CopyTo(m_GruppenMitUnterleger);
    m_LetzterPunkt = record.m_LetzterPunkt;
    m_nVorherigesGebiet = record.m_VorherigesGebiet;
    m_FVMethodeStarkeVerzahnung = record.m_FVMethodeStarkeVerzahnung;
    m_FVStichUeberlapp = record.m_FVStichUeberlapp;
    m_FVStichUeberlappExtra = record.m_FVStichUeberlappExtra;
    m_FVUnterlegerUeberGruppe = record.m_FVUnterlegerUeberGruppe;
    m_FVMindestDiffGraben = record.m_FVMindestDiffGraben;
    m_FVMindestRandAbstand = record.m_FVMindestRandAbstand;
    // The value is cut to its low byte before the comparison: 2 gives 0, 3 gives 1, and -1 would
    // become 255 and give 1 as well.
    m_bErweiterterRand = uint8_t(record.m_RandArt) > 2 ? 1 : 0;
    m_FVReihe.RemoveAll();
    for (INT_PTR i = 0; i < record.m_FVReihe.GetSize(); ++i) {
        const double v = record.m_FVReihe.GetAt(i);
        // Not a number counts as 0.
        m_FVReihe.Add(!(v >= 0.0) ? 0.0 : v > 1.0 ? 1.0 : v);
    }
    // After loading, the row therefore holds at least one value; an empty one becomes a single
    // 1.0.
    if (m_FVReihe.GetSize() == 0) {
        m_FVReihe.Add(1.0);
    }
    // The record is borrowed, not copied. GetMinAbstand reads through this pointer later, so the
    // record has to outlive that use.
    m_pStruct = &record;
    m_pKopierStruct = &record;
    m_pWalk = nullptr;
    for (POSITION pos = record.m_Gebiete.GetHeadPosition(); pos != nullptr;) {
        const CFarbVerlaufsGebiet* source = record.m_Gebiete.GetNext(pos);
        if (source == nullptr) {
            continue;
        }
        auto copy = std::make_unique<CFarbVerlaufsGebiet>();
        CFarbVerlaufsGebiet& g = *copy;
        g.m_nId = source->m_nId;
        source->m_Inseln.CopyTo(g.m_Inseln);
        g.m_nGruppe = source->m_nGruppe;
        g.m_GruppenKontur.Copy(source->m_GruppenKontur);
        g.m_EigeneKontur.Copy(source->m_EigeneKontur);
        g.m_Marke = source->m_Marke;
        g.m_nWert = source->m_nWert;
        g.m_StartPos = source->m_StartPos;
        g.m_KonturStartPos = source->m_KonturStartPos;
        g.m_EndPos = source->m_EndPos;
        source->m_Weg.CopyTo(g.m_Weg);
        g.m_bFertig = source->m_bFertig;
        // Without an entry in the source, the point and side of the copy keep their defaults.
        if (source->m_bHatEintritt != 0) {
            g.m_bHatEintritt = 1;
            g.m_EintrittsPunkt = source->m_EintrittsPunkt;
            g.m_nEintrittsSeite = source->m_nEintrittsSeite;
        }
        source->m_Randstuecke.CopyTo(g.m_Randstuecke);
        source->m_UnterlegerRandstuecke.CopyTo(g.m_UnterlegerRandstuecke);
        source->m_BandRandListen.CopyTo(g.m_BandRandListen);
        // The copied pieces still point at the record's curves here. This must run exactly once
        // per list: BildeAb knows only the record's addresses, so a second pass would find none of
        // the new pointers and set them to null.
        BildeStueckeAb(g.m_Randstuecke, record);
        BildeStueckeAb(g.m_UnterlegerRandstuecke, record);
        for (POSITION lp = g.m_BandRandListen.GetHeadPosition(); lp != nullptr;) {
            CFarbVerlaufsBandListe* list = g.m_BandRandListen.GetNext(lp);
            if (list != nullptr) {
                BildeStueckeAb(*list, record);
            }
        }
        // The spline is built anew from the copied outline. If Create does not return 1, the copy
        // counts as not built although the source was.
        if (source->m_bUmrissGebaut != 0) {
            g.m_Umriss.Copy(source->m_Umriss);
            g.m_bUmrissGebaut =
                g.m_UmrissSpline.Create(g.m_Umriss, CFarbVerlaufsGebiet::kUmrissOption, -1, -1) == 1
                    ? 1
                    : 0;
        }
        m_Gebiete.AddTail(copy.get());
        // The first area with the wanted number wins. With no match the pointer stays null, as
        // LoescheKopien left it.
        if (m_pAktuellesGebiet == nullptr && g.m_nId == record.m_AktuellesGebiet) {
            m_pAktuellesGebiet = &g;
        }
        // The list owns the area from here on. Until AddTail has returned, the unique_ptr keeps it
        // from leaking.
        copy.release();
    }
}

// Translates a curve of the record into its copy here by address and place: a pointer to the
// second entry of m_NebenKonturen gives place 1 and so m_Loecher.GetAt(1). This holds only while
// both lists keep the same order. A curve found in no list gives null.
CSFloatVectArray* CFarbVerlaufParameter::BildeAb(const CSFloatVectArray* p,
                                                 const OutlineFarbverlaufStruct& record) const {
    if (p == nullptr) {
        return nullptr;
    }
    if (p == &record.m_AussenKontur) {
        return const_cast<CSFloatVectArray*>(&m_AussenKontur);
    }
    int i = PlatzIn(record.m_NebenKonturen, p);
    if (i >= 0) {
        return m_Loecher.GetAt(i);
    }
    i = PlatzIn(record.m_Loecher, p);
    if (i >= 0) {
        return m_ZweiteKonturen.GetAt(i);
    }
    i = PlatzIn(record.m_Verlaufslinien, p);
    if (i >= 0) {
        return m_Verlaufslinien.GetAt(i);
    }
    // Interlock curves pair by pair, curve by curve.
    POSITION mine = m_Verzahnungslinien.GetHeadPosition();
    for (POSITION pos = record.m_Verzahnungslinien.GetHeadPosition(); pos != nullptr;) {
        const CSFloatVectArrayList* pair = record.m_Verzahnungslinien.GetNext(pos);
        // Both lists advance together, even past a null pair, so the copy stays the counterpart of
        // the pair being searched.
        const CSFloatVectArrayList* copy = mine != nullptr ? m_Verzahnungslinien.GetNext(mine)
                                                           : nullptr;
        i = pair != nullptr ? PlatzIn(*pair, p) : -1;
        if (i >= 0) {
            return copy != nullptr ? copy->GetAt(i) : nullptr;
        }
    }
    return nullptr;
}

void CFarbVerlaufParameter::BildeStueckeAb(CFarbVerlaufsBandListe& list,
                                           const OutlineFarbverlaufStruct& record) const {
    for (POSITION pos = list.GetHeadPosition(); pos != nullptr;) {
        CFarbVerlaufsRandstueck* piece = list.GetNext(pos);
        if (piece == nullptr) {
            continue;
        }
        for (int i = 0; i < 2; ++i) {
            piece->m_pKonturen[i] = BildeAb(piece->m_pKonturen[i], record);
            piece->m_pVerzahnungen[i] = BildeAb(piece->m_pVerzahnungen[i], record);
            piece->m_pLinien[i] = BildeAb(piece->m_pLinien[i], record);
        }
    }
}

// Areas are matched by place, not by number, so lists of different length are left untouched. The
// caller must not have reordered its list since Laden.
void CFarbVerlaufParameter::EintrittZurueckschreiben(CFarbVerlaufsGebietListe& areas) const {
    if (areas.GetCount() != m_Gebiete.GetCount()) {
        return;
    }
    POSITION mine = m_Gebiete.GetHeadPosition();
    for (POSITION pos = areas.GetHeadPosition(); pos != nullptr && mine != nullptr;) {
        CFarbVerlaufsGebiet* target = areas.GetNext(pos);
        const CFarbVerlaufsGebiet* copy = m_Gebiete.GetNext(mine);
        // Both positions have already moved on, so skipping a null entry keeps the lists in step.
        if (target == nullptr || copy == nullptr) {
            continue;
        }
        if (copy->m_bHatEintritt != 0) {
            target->m_bHatEintritt = 1;
            target->m_EintrittsPunkt = copy->m_EintrittsPunkt;
            target->m_nEintrittsSeite = copy->m_nEintrittsSeite;
        } else {
            // Only the flag is cleared; the old point and side stay in the target and mean nothing
            // without it.
            target->m_bHatEintritt = 0;
        }
    }
}

// One numbering runs over three stores: 0 is the outer contour, then come the holes, then the
// second contours. With 3 holes, 1 to 3 are holes and 4 is the first second contour (4 - 1 - 3 =
// 0). The result still belongs to this object.
CSFloatVectArray* CFarbVerlaufParameter::GetKontur(int32_t index) const {
    if (index < 0) {
        return nullptr;
    }
    if (index == 0) {
        return const_cast<CSFloatVectArray*>(&m_AussenKontur);
    }
    const int32_t holes = int32_t(m_Loecher.GetCount());
    if (index <= holes) {
        return m_Loecher.GetAt(index - 1);
    }
    return m_ZweiteKonturen.GetAt(index - 1 - holes);
}

CSFloatVectArray* CFarbVerlaufParameter::GetVerzahnung(int32_t index) const {
    if (index < 0) {
        return nullptr;
    }
    int32_t n = 0;
    for (POSITION pos = m_Verzahnungslinien.GetHeadPosition(); pos != nullptr;) {
        const CSFloatVectArrayList* pair = m_Verzahnungslinien.GetNext(pos);
        const int32_t count = pair != nullptr ? int32_t(pair->GetCount()) : 0;
        // Only curves that exist take a number, and at most two per pair. With pairs of 2, 1 and 2
        // curves, index 3 is the first curve of the third pair; a null pair takes none.
        for (int32_t i = 0; i < count && i < kKurvenProPaar; ++i, ++n) {
            if (n == index) {
                return pair->GetAt(i);
            }
        }
    }
    return nullptr;
}

// Turns an index as GetKontur counts it into the area's own: 0 for the outer contour, from 1 on
// for the islands it selects. With zweiteListe set, only second contours can give a result; holes
// and the outer contour get a negative platz and return -1.
int32_t CFarbVerlaufParameter::LokalerKonturIndex(const CFarbVerlaufsGebiet* area, int32_t index,
                                                  uint8_t zweiteListe) const {
    if (index == -1 || area == nullptr) {
        return -1;
    }
    if (zweiteListe == 0) {
        return index == 0 ? 0 : -1;
    }
    const int32_t platz = index - 1 - int32_t(m_Loecher.GetCount());
    // The range is checked before m_Inseln is read. Its entries run parallel to m_ZweiteKonturen,
    // and only their low byte decides.
    if (platz < 0 || platz >= int32_t(m_ZweiteKonturen.GetCount()) ||
        (area->m_Inseln.GetAt(platz) & 0xFF) == 0) {
        return -1;
    }
    int32_t rang = 0;
    // Counts the selected islands up to and including this one. With 3 holes and m_Inseln 1, 0, 1,
    // index 6 gives platz 2 and rank 2, while index 5 hits the unselected island and has already
    // returned -1.
    for (int32_t i = 0; i <= platz; ++i) {
        if ((area->m_Inseln.GetAt(i) & 0xFF) != 0) {
            ++rang;
        }
    }
    return rang;
}

// Read from the record at each call, so a later change there takes effect; the constant serves
// only while no record is set.
double CFarbVerlaufParameter::GetMinAbstand() const {
    return m_pStruct != nullptr ? double(m_pStruct->m_MinimalerStich) : kMinAbstandOhneStruct;
}

// Searches the copies, not the record, and returns the first match or null. The pointer is valid
// until LoescheKopien runs, which the next Laden also does.
CFarbVerlaufsGebiet* CFarbVerlaufParameter::FindeGebiet(int32_t id) const {
    for (POSITION pos = m_Gebiete.GetHeadPosition(); pos != nullptr;) {
        CFarbVerlaufsGebiet* g = m_Gebiete.GetNext(pos);
        if (g != nullptr && g->m_nId == id) {
            return g;
        }
    }
    return nullptr;
}
