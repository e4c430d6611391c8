/*
 * Models a fill's sub-blocks as a graph and decides at each junction which side is the passage.
 * Corners and edges are numbered 0 to 3, with -1 for none, and a block keeps two neighbour slots
 * per edge, each naming the adjoining block with the corner and edge met there. Flags and the
 * entry and exit tables on the blocks record how they are chained and walked. The junctions read
 * these marks to settle their passage side, so the marks must be up to date before a passage is
 * determined. The block list owns blocks, junctions and saved paths, and answers passage queries
 * through the first junction that holds a block.
 */
#include "plenmora/records/SubBlockOutl.h"

#include <utility>

IMPLEMENT_DYNAMIC(CSubBlockOutl, CObject)
IMPLEMENT_DYNAMIC(CSubBlockListOutl, CObList)

namespace {

// Also serves as the range check for edges, which use the same numbers 0 to 3.
bool IsEcke(int16_t n) {
    return n >= 0 && n <= 3;
}

// Removes the elements from the tail and deletes each until the list is empty.
template <class T>
void LoescheAlle(CTypedObList<T>& liste) {
    while (!liste.IsEmpty()) {
        delete liste.RemoveTail();
    }
}

// Null is ruled out first, so an absent block belongs to no list.
bool Haelt(const CTypedObList<CSubBlockOutl>& liste, const CSubBlockOutl* block) {
    return block != nullptr && liste.Find(block) != nullptr;
}

}  // namespace

// ---- Edge-index functions ----

int16_t GetEckeAnSeite(int16_t welche, int16_t seite) {
    // A welche of 0 picks the corner on edge 0, another value the one on edge 2. Every seite
    // except 3 is treated as edge 1, so (0, 3) gives corner 2 and (0, 1) gives corner 3.
    if (seite == 3) {
        return welche == 0 ? 2 : 0;
    }
    return welche == 0 ? 3 : 1;
}

// Two edges meet at a corner; given one of them, this returns the other by asking for the edge of
// the opposite kind.
int16_t GetAndereKante(int16_t ecke, int16_t kante) {
    return IsGeradeKante(kante) ? GetQuerKante(ecke) : GetGegenKantenPaar(ecke);
}

// The corners are sorted first, so their order does not matter: (3, 1) and (1, 3) both give edge
// 1. The results agree with kKantenEcken.
int16_t GetKanteZwischenEcken(int16_t c1, int16_t c2) {
    const int lo = c1 < c2 ? c1 : c2;
    const int hi = c1 < c2 ? c2 : c1;
    if (lo == 0 && hi == 1) {
        return 2;
    }
    if (lo == 0 && hi == 2) {
        return 3;
    }
    if (lo == 1 && hi == 3) {
        return 1;
    }
    if (lo == 2 && hi == 3) {
        return 0;
    }
    // Reached for the diagonals 0-3 and 1-2, for two equal corners and for numbers out of range.
    return -1;
}

// Inverts GetGegenKantenPaar and GetQuerKante by trying the four corners, so it stays in step with
// those two functions. A pair that no corner has gives -1.
int16_t GetEckeAusKanten(int16_t paarKante, int16_t querKante) {
    for (int16_t c = 0; c < 4; ++c) {
        if (GetGegenKantenPaar(c) == paarKante && GetQuerKante(c) == querKante) {
            return c;
        }
    }
    return -1;
}

namespace {
// The corners of each edge in the order first, second.
constexpr int16_t kKantenEcken[4][2] = {{3, 2}, {1, 3}, {0, 1}, {2, 0}};
}  // namespace

// The edge is range-checked before it indexes the table; an invalid corner merely fails to match.
// The table forms a closed loop 3, 2, 0, 1, 3, so each corner begins exactly one edge and ends
// exactly one other.
bool IsKantenAnfang(int16_t ecke, int16_t kante) {
    return IsEcke(kante) && kKantenEcken[kante][0] == ecke;
}

bool IsKantenEnde(int16_t ecke, int16_t kante) {
    return IsEcke(kante) && kKantenEcken[kante][1] == ecke;
}

// ---- Records ----

CAnfahrPunkt CAnfahrPunkt::Umkehren() const {
    // The copy keeps the block, and the swaps read from this object, so no temporary is needed.
    // Each validity flag must move with its index, or an unset index would pass for a valid one.
    // Reversing twice restores the record.
    CAnfahrPunkt r = *this;
    r.m_VonEcke = m_ZuEcke;
    r.m_ZuEcke = m_VonEcke;
    r.m_VonKante = m_ZuKante;
    r.m_ZuKante = m_VonKante;
    r.m_bStartIndexGueltig = m_bEndIndexGueltig;
    r.m_bEndIndexGueltig = m_bStartIndexGueltig;
    r.m_StartIndex = m_EndIndex;
    r.m_EndIndex = m_StartIndex;
    return r;
}

bool CAnfahrPunktArray::Enthaelt(const CSubBlockOutl* block) const {
    for (INT_PTR i = 0; i < GetSize(); ++i) {
        if (GetAt(i).m_pBlock == block) {
            return true;
        }
    }
    return false;
}

// Compares each pair of records once and looks for a straight edge that two records of the same
// block both use. Shared edges of the other kind do not count.
bool CAnfahrPunktArray::HatDoppelteKante() const {
    const INT_PTR n = GetSize();
    for (INT_PTR i = 0; i < n; ++i) {
        const CAnfahrPunkt& a = GetAt(i);
        for (INT_PTR j = i + 1; j < n; ++j) {
            const CAnfahrPunkt& b = GetAt(j);
            if (a.m_pBlock != b.m_pBlock) {
                continue;
            }
            for (int16_t k : {a.m_VonKante, a.m_ZuKante}) {
                // Without the test for k >= 0, two records that both lack an edge could match on
                // -1.
                if (k >= 0 && IsGeradeKante(k) && (k == b.m_VonKante || k == b.m_ZuKante)) {
                    return true;
                }
            }
        }
    }
    return false;
}

// Applies the test of HatDoppelteKante across two arrays instead of within one.
bool CAnfahrPunktArray::HatGemeinsameKante(const CAnfahrPunktArray& a,
                                           const CAnfahrPunktArray& b) {
    for (INT_PTR i = 0; i < a.GetSize(); ++i) {
        const CAnfahrPunkt& r = a.GetAt(i);
        // A record that enters and leaves by the same edge is left out here, on either side of the
        // comparison; HatDoppelteKante does not make this exception.
        if (r.m_VonKante == r.m_ZuKante) {
            continue;
        }
        for (INT_PTR j = 0; j < b.GetSize(); ++j) {
            const CAnfahrPunkt& t = b.GetAt(j);
            if (t.m_pBlock != r.m_pBlock || t.m_VonKante == t.m_ZuKante) {
                continue;
            }
            for (int16_t k : {r.m_VonKante, r.m_ZuKante}) {
                if (k >= 0 && IsGeradeKante(k) && (k == t.m_VonKante || k == t.m_ZuKante)) {
                    return true;
                }
            }
        }
    }
    return false;
}

void CAnfahrPunktArray::Kopiere(const CAnfahrPunktArray& source) {
    if (&source != this) {
        Copy(source);
    }
}

void CAnfahrPunktArray::InsertListe(INT_PTR index, const CAnfahrPunktArray& source) {
    if (source.GetSize() == 0) {
        return;
    }
    // An index outside the array means append; with 3 elements, both -1 and 7 become 3.
    if (index < 0 || index > GetSize()) {
        index = GetSize();
    }
    // Inserting an array into itself would read elements while they are being shifted, so a
    // snapshot is inserted instead.
    if (&source == this) {
        CAnfahrPunktArray copy;
        copy.Copy(source);
        InsertAt(index, &copy);
        return;
    }
    InsertAt(index, &source);
}

// The list owns its rows; a row that is to outlive it has to be removed first.
CSubBlockZeilenListe::~CSubBlockZeilenListe() {
    DeleteAll();
}

void CSubBlockZeilenListe::DeleteAll() {
    LoescheAlle(*this);
}

CSubBlockEckenListe::~CSubBlockEckenListe() {
    DeleteAll();
}

void CSubBlockEckenListe::DeleteAll() {
    LoescheAlle(*this);
}

// ---- CSubBlockOutl ----

CSubBlockOutl::CSubBlockOutl() = default;

CSubBlockOutl::~CSubBlockOutl() {
    DeleteZeilen();
}

void CSubBlockOutl::SetZeilenIndex(int16_t index) {
    for (POSITION pos = m_Zeilen.GetHeadPosition(); pos != nullptr;) {
        m_Zeilen.GetNext(pos)->m_LinienIndex = index;
    }
}

CSubBlockNachbar* CSubBlockOutl::GetSlot(int16_t ecke, int16_t kante) {
    // Reuses the const lookup so that the slot rule exists once. Casting the const away is allowed
    // because this object itself is not const.
    return const_cast<CSubBlockNachbar*>(std::as_const(*this).GetSlot(ecke, kante));
}

const CSubBlockNachbar* CSubBlockOutl::GetSlot(int16_t ecke, int16_t kante) const {
    if (!IsEcke(ecke) || !IsEcke(kante)) {
        return nullptr;
    }
    // Corner 1 gets slot 0 on either kind of edge and corner 2 gets slot 1; corners 0 and 3 depend
    // on the kind. This is not the first and second order of kKantenEcken. Whether the corner
    // touches the edge is not checked, so a mismatched pair lands on a slot belonging to another
    // corner.
    const bool erster =
        ((ecke & 1) != 0 && IsGeradeKante(kante)) || (ecke < 2 && IsUngeradeKante(kante));
    return &m_Nachbarn[kante][erster ? 0 : 1];
}

CSubBlockOutl* CSubBlockOutl::GetEckenData(int16_t ecke, int16_t kante, int16_t& nachbarEcke,
                                           int16_t& nachbarKante) const {
    const CSubBlockNachbar* slot = GetSlot(ecke, kante);
    // An invalid corner or edge and an empty slot look the same to the caller: null, with both
    // outputs set to -1.
    if (slot == nullptr || slot->m_pBlock == nullptr) {
        nachbarEcke = -1;
        nachbarKante = -1;
        return nullptr;
    }
    nachbarEcke = slot->m_Ecke;
    nachbarKante = slot->m_Kante;
    return slot->m_pBlock;
}

CSubBlockOutl* CSubBlockOutl::GetNachbar(int16_t ecke, int16_t kante) const {
    const CSubBlockNachbar* slot = GetSlot(ecke, kante);
    return slot == nullptr ? nullptr : slot->m_pBlock;
}

// Writes this block's side of the link only; the neighbour's slot pointing back needs its own
// call. An invalid corner or edge is ignored.
void CSubBlockOutl::SetEckenData(int16_t ecke, int16_t kante, CSubBlockOutl* nachbar,
                                 int16_t nachbarEcke, int16_t nachbarKante) {
    // A null neighbour resets the whole slot, so no corner or edge number is left behind without a
    // block.
    if (nachbar == nullptr) {
        ClearEckenData(ecke, kante);
        return;
    }
    if (CSubBlockNachbar* slot = GetSlot(ecke, kante)) {
        *slot = CSubBlockNachbar{nachbar, nachbarEcke, nachbarKante};
    }
}

void CSubBlockOutl::ClearEckenData(int16_t ecke, int16_t kante) {
    if (CSubBlockNachbar* slot = GetSlot(ecke, kante)) {
        *slot = CSubBlockNachbar{};
    }
}

void CSubBlockOutl::SetAusgang(int16_t ecke, double laenge, CSubBlockOutl* verbunden,
                               int16_t verbundenEcke, double verbundenLaenge) {
    m_Ausgang = CSubBlockEinstieg{ecke, laenge, verbunden, verbundenEcke, verbundenLaenge};
}

int16_t CSubBlockOutl::GetMarkierteEcke() const {
    // The two edge bits mean something only with KantenPaar set; without this test, cleared bits
    // would read as the pair 0 and 1.
    if ((m_Flags & KantenPaar) == 0) {
        return -1;
    }
    const int16_t paar = (m_Flags & KantenPaarGerade) != 0 ? 2 : 0;
    const int16_t quer = (m_Flags & KantenPaarQuer) != 0 ? 3 : 1;
    return GetEckeAusKanten(paar, quer);
}

// Stores row order 2 for edges below 2 and 3 for the others. A forced call also locks the order:
// later unforced calls are ignored, while another forced call still replaces it.
void CSubBlockOutl::SetZeilenStart(int16_t kante, bool erzwingen) {
    if ((m_Flags & ZeilenFolgeFest) != 0 && !erzwingen) {
        return;
    }
    const uint32_t v = kante < 2 ? 2 : 3;
    m_Flags = (m_Flags & ~uint32_t(ZeilenFolgeMaske)) | v;
    if (erzwingen) {
        m_Flags |= ZeilenFolgeFest;
    }
}

// Follows the locking rule of SetZeilenStart but maps the edge differently: edge 0 stores 3 here
// and 2 there, so the two setters are not interchangeable.
void CSubBlockOutl::SetEintrittsKante(int16_t kante, bool erzwingen) {
    if ((m_Flags & ZeilenFolgeFest) != 0 && !erzwingen) {
        return;
    }
    const uint32_t v = kante == 0 ? 3 : 2;
    m_Flags = (m_Flags & ~uint32_t(ZeilenFolgeMaske)) | v;
    if (erzwingen) {
        m_Flags |= ZeilenFolgeFest;
    }
}

// True for the edge opposite the entry edge: after SetEintrittsKante(0) the order is 3 and edge 2
// matches. Edges 1 and 3 match neither this nor IstMitRichtung.
bool CSubBlockOutl::IstGegenRichtung(int16_t kante) const {
    const int16_t v = GetZeilenFolge();
    return (v == 3 && kante == 2) || (v == 2 && kante == 0);
}

bool CSubBlockOutl::IstMitRichtung(int16_t kante) const {
    const int16_t v = GetZeilenFolge();
    return (v == 3 && kante == 0) || (v == 2 && kante == 2);
}

// With order 2 the edges 0 and 1 are above, with order 3 the edges 2 and 3; an edge passed to
// SetZeilenStart therefore lies above. While the order is below 2, both this and IsSeiteUnten
// answer false.
bool CSubBlockOutl::IsSeiteOben(int16_t kante) const {
    const int16_t v = GetZeilenFolge();
    return v >= 2 && ((v == 2) != (kante > 1));
}

bool CSubBlockOutl::IsSeiteUnten(int16_t kante) const {
    const int16_t v = GetZeilenFolge();
    return v >= 2 && ((v == 2) != (kante < 2));
}

void CSubBlockOutl::SetFestEcken(int16_t ecke1, int16_t kante1, int16_t ecke2, int16_t kante2) {
    m_DurchlaufEingangEcke = ecke1;
    m_DurchlaufEingangKante = kante1;
    m_DurchlaufAusgangEcke = ecke2;
    m_DurchlaufAusgangKante = kante2;
}

void CSubBlockOutl::ClearFestEcken() {
    SetFestEcken(-1, -1, -1, -1);
}

// Corner and edge must match together, either as entry or as exit. After ClearFestEcken the pair
// -1, -1 matches, so the answer is meaningful for real corners only.
bool CSubBlockOutl::IsFestEcke(int16_t ecke, int16_t kante) const {
    return (ecke == m_DurchlaufEingangEcke && kante == m_DurchlaufEingangKante) ||
           (ecke == m_DurchlaufAusgangEcke && kante == m_DurchlaufAusgangKante);
}

// BestimmeDurchgang takes nonzero entries as evidence of a walk, so entries left from an earlier
// walk would influence the choice of passage.
void CSubBlockOutl::ClearTabellen() {
    for (int c = 0; c < 4; ++c) {
        for (int e = 0; e < 4; ++e) {
            m_EingangTabelle[c][e] = 0;
            m_AusgangTabelle[c][e] = 0;
        }
    }
}

void CSubBlockOutl::GetKantenPaar(int16_t& paarKante, int16_t& querKante) const {
    paarKante = -1;
    querKante = -1;
    // A known start corner fixes both edges and takes precedence over the corners of the pass.
    if (HasStartEcke()) {
        const int16_t c = GetStartEckeBits();
        paarKante = GetGegenKantenPaar(c);
        querKante = GetQuerKante(c);
        return;
    }
    const int16_t a = m_DurchlaufEingangEcke;
    const int16_t b = m_DurchlaufAusgangEcke;
    if (!IsEcke(a) || !IsEcke(b)) {
        return;
    }
    // An edge is reported only if entry and exit corner agree on it. The two tests are
    // independent, so one result can be set while the other stays -1.
    if (GetGegenKantenPaar(a) == GetGegenKantenPaar(b)) {
        paarKante = GetGegenKantenPaar(a);
    }
    if (GetQuerKante(a) == GetQuerKante(b)) {
        querKante = GetQuerKante(a);
    }
}

// ---- Junctions ----

bool CSubBlockVerzweigung::IsGueltig() const {
    return !m_GeradeA.IsEmpty() && !m_GeradeB.IsEmpty() && !m_ZweigA.IsEmpty() &&
           !m_ZweigB.IsEmpty() && IsEcke(m_EckeA) && IsEcke(m_EckeB) && m_Durchgang >= -1 &&
           m_Durchgang <= 1;
}

// Side 0 is searched first and wins if a block is on both sides. Null and unknown blocks give -1.
int CSubBlockVerzweigung::GetSeite(const CSubBlockOutl* block) const {
    for (int seite = 0; seite < 2; ++seite) {
        if (Haelt(Gerade(seite), block) || Haelt(Zweig(seite), block)) {
            return seite;
        }
    }
    return -1;
}

// Looks at the straight lists only; a block that is only in a branch list has a side in GetSeite
// but is not contained here.
bool CSubBlockVerzweigung::Enthaelt(const CSubBlockOutl* block) const {
    return Haelt(m_GeradeA, block) || Haelt(m_GeradeB, block);
}

// Tries the evidence in falling order: the given block as the last one unchained, then chain
// corners, then the walk tables. If none decides, m_Durchgang keeps its former value.
void CSubBlockVerzweigung::BestimmeDurchgang(const CSubBlockOutl* block) {
    if (!IsGueltig()) {
        return;
    }
    // With exactly one block in each of the four lists the passage is not derived here, and the
    // value already set stands.
    if (m_GeradeA.GetCount() == 1 && m_GeradeB.GetCount() == 1 && m_ZweigA.GetCount() == 1 &&
        m_ZweigB.GetCount() == 1) {
        return;
    }
    // Whether a side still holds an unchained sub-block, and whether one of
    // its sub-blocks has its chain corner at the side's corner.
    bool offen[2] = {false, false};
    bool eckeAmKnoten[2] = {false, false};
    bool tabelleAmKnoten[2] = {false, false};
    bool andereVerkettet = true;
    for (int seite = 0; seite < 2; ++seite) {
        const int16_t ecke = seite == 0 ? m_EckeA : m_EckeB;
        for (const auto* liste : {&Gerade(seite), &Zweig(seite)}) {
            for (POSITION pos = liste->GetHeadPosition(); pos != nullptr;) {
                const CSubBlockOutl* b = liste->GetNext(pos);
                if (!b->IsVerkettet()) {
                    offen[seite] = true;
                    // The given block may itself be unchained; only the others can rule out the
                    // shortcut below. With a null block, every unchained one counts.
                    if (b != block) {
                        andereVerkettet = false;
                    }
                }
                if (b->IsStartEcke(ecke)) {
                    eckeAmKnoten[seite] = true;
                }
                if (ecke >= 0 && ecke < 4) {
                    for (int kante = 0; kante < 4; ++kante) {
                        if (b->m_EingangTabelle[ecke][kante] != 0 ||
                            b->m_AusgangTabelle[ecke][kante] != 0) {
                            tabelleAmKnoten[seite] = true;
                        }
                    }
                }
            }
        }
    }
    // All other blocks are chained, so the given block's side becomes the passage. If the block is
    // not part of this junction, GetSeite makes it -1.
    if (block != nullptr && andereVerkettet) {
        m_Durchgang = int16_t(GetSeite(block));
        return;
    }
    // While blocks remain unchained the evidence is incomplete, so an earlier decision is
    // withdrawn.
    if (offen[0] || offen[1]) {
        m_Durchgang = -1;
        return;
    }
    // The second side is side 0 in the byte tables' reading: a chain corner
    // on side a makes it the passage side, else one on side b.
    if (eckeAmKnoten[0] != eckeAmKnoten[1]) {
        m_Durchgang = eckeAmKnoten[0] ? 0 : 1;
        return;
    }
    // Otherwise the side that a walk entered or left at the junction's
    // corner, as the byte tables recorded it.
    if (tabelleAmKnoten[0] != tabelleAmKnoten[1]) {
        m_Durchgang = tabelleAmKnoten[0] ? 0 : 1;
    }
}

// ---- CSubBlockListOutl ----

CSubBlockListOutl::~CSubBlockListOutl() {
    Reset();
}

// Clears just the start and next block pointers; the end and passage pointers and the junctions
// are left to Reset.
void CSubBlockListOutl::DeleteAll() {
    LoescheAlle(*this);
    m_pStartBlock = nullptr;
    m_pNaechsterBlock = nullptr;
}

void CSubBlockListOutl::Reset() {
    DeleteAll();
    LoescheAlle(m_Verzweigungen);
    while (!m_GespeicherteWege.IsEmpty()) {
        delete m_GespeicherteWege.RemoveTail();
    }
    m_StartEcke = -1;
    m_StartPos = -1.0;
    m_pEndBlock = nullptr;
    m_EndPos = -1.0;
    m_pDurchgangEnde = nullptr;
    m_DurchgangEndeEcke = -1;
    m_DurchgangEndePos = -1.0;
    m_pDurchgangZiel = nullptr;
    m_DurchgangZielPos = -1.0;
    m_bVerbinden = 0;
    m_bWegeGespeichert = 0;
}

// Unlinks the block, clears the list's own pointers to it and deletes it. Neighbour slots of other
// blocks and the junctions' lists are not updated here.
void CSubBlockListOutl::RemoveAt(POSITION pos) {
    if (pos == nullptr) {
        return;
    }
    // The block has to be fetched first, because the position is no longer valid after the
    // removal.
    CSubBlockOutl* block = GetAt(pos);
    // The qualified call reaches the base class; an unqualified one would call this method again.
    CObList::RemoveAt(pos);
    for (CSubBlockOutl** p : {&m_pStartBlock, &m_pEndBlock, &m_pDurchgangEnde,
                              &m_pDurchgangZiel, &m_pNaechsterBlock}) {
        if (*p == block) {
            *p = nullptr;
        }
    }
    delete block;
}

// Returns the first match in list order, or null if no block has the number.
CSubBlockOutl* CSubBlockListOutl::FindNummer(int32_t nummer) const {
    for (POSITION pos = GetHeadPosition(); pos != nullptr;) {
        CSubBlockOutl* b = GetNext(pos);
        if (b->m_Nummer == nummer) {
            return b;
        }
    }
    return nullptr;
}

void CSubBlockListOutl::ClearBesucht() {
    for (POSITION pos = GetHeadPosition(); pos != nullptr;) {
        // Masks out this one bit, so the row order, its lock and the other flags survive.
        GetNext(pos)->m_Flags &= ~uint32_t(CSubBlockOutl::Besucht);
    }
}

void CSubBlockListOutl::ClearVerkettet() {
    for (POSITION pos = GetHeadPosition(); pos != nullptr;) {
        // Makes the blocks count as open again for BestimmeDurchgang.
        GetNext(pos)->m_Flags &= ~uint32_t(CSubBlockOutl::Verkettet);
    }
}

void CSubBlockListOutl::ClearWortListen() {
    for (POSITION pos = GetHeadPosition(); pos != nullptr;) {
        GetNext(pos)->m_Gruppen.RemoveAll();
    }
}

void CSubBlockListOutl::ResetArbeitsdaten() {
    for (POSITION pos = GetHeadPosition(); pos != nullptr;) {
        GetNext(pos)->ResetArbeitsdaten();
    }
}

// Returns the first junction in list order that holds the block on either side. The side is
// optional for the caller and is set to -1 when nothing is found.
CSubBlockVerzweigung* CSubBlockListOutl::FindKnoten(const CSubBlockOutl* block, int* seite) const {
    for (POSITION pos = m_Verzweigungen.GetHeadPosition(); pos != nullptr;) {
        CSubBlockVerzweigung* k = m_Verzweigungen.GetNext(pos);
        const int s = k->GetSeite(block);
        if (s >= 0) {
            if (seite != nullptr) {
                *seite = s;
            }
            return k;
        }
    }
    if (seite != nullptr) {
        *seite = -1;
    }
    return nullptr;
}

// Checks every junction rather than using FindKnoten, since two blocks may share a junction that
// is not the first one for either. They may be on the same side or on different ones.
bool CSubBlockListOutl::IsGleicherKnoten(const CSubBlockOutl* a, const CSubBlockOutl* b) const {
    for (POSITION pos = m_Verzweigungen.GetHeadPosition(); pos != nullptr;) {
        const CSubBlockVerzweigung* k = m_Verzweigungen.GetNext(pos);
        if (k->GetSeite(a) >= 0 && k->GetSeite(b) >= 0) {
            return true;
        }
    }
    return false;
}

bool CSubBlockListOutl::IsDurchgangSeite(const CSubBlockOutl* block) const {
    int seite = -1;
    const CSubBlockVerzweigung* k = FindKnoten(block, &seite);
    return k != nullptr && k->m_Durchgang >= 0 && k->m_Durchgang == seite;
}

// Not the negation of IsDurchgangSeite: without a junction, or with the passage undecided at -1,
// both return false.
bool CSubBlockListOutl::IsNichtDurchgangSeite(const CSubBlockOutl* block) const {
    int seite = -1;
    const CSubBlockVerzweigung* k = FindKnoten(block, &seite);
    return k != nullptr && k->m_Durchgang >= 0 && k->m_Durchgang != seite;
}

bool CSubBlockListOutl::IsKnotenKante(const CSubBlockOutl* block, int16_t querKante) const {
    int seite = -1;
    const CSubBlockVerzweigung* k = FindKnoten(block, &seite);
    if (k == nullptr) {
        return false;
    }
    // Each side has its own junction corner, so the block's side selects which corner's cross edge
    // is compared.
    const int16_t ecke = seite == 0 ? k->m_EckeA : k->m_EckeB;
    return IsEcke(ecke) && GetQuerKante(ecke) == querKante;
}

void CSubBlockListOutl::BestimmeDurchgaenge() {
    for (POSITION pos = m_Verzweigungen.GetHeadPosition(); pos != nullptr;) {
        // Null switches off the shortcut for a last unchained block, so junctions are judged by
        // their blocks' marks alone.
        m_Verzweigungen.GetNext(pos)->BestimmeDurchgang(nullptr);
    }
}

// Updates only the first junction that holds the block; without one, nothing happens.
void CSubBlockListOutl::BestimmeDurchgang(const CSubBlockOutl* block) {
    if (CSubBlockVerzweigung* k = FindKnoten(block, nullptr)) {
        k->BestimmeDurchgang(block);
    }
}
