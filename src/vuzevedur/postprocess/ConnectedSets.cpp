/*
 * Keeps connectivity as a union-find: the map gives each pixel a set number, parents lead to a
 * root, and only the root's live flag counts. NeueMenge must run before Nimm or NimmLauf, which
 * write to the map it creates.
 */
#include "vuzevedur/postprocess/ConnectedSets.h"

void CVerbundeneMengen::Vergiss() {
    if (m_Oben.size() <= 1) {
        return;
    }
    // Numbering restarts at 1, so a number left in the map would put its pixel into a new,
    // unrelated set.
    m_Mengen->Clear();
    m_Oben.assign(1, 0);
    m_Lebt.assign(1, 0);
}

int32_t CVerbundeneMengen::Wurzel(int32_t set) {
    int32_t root = set;
    while (m_Oben[size_t(root)] != root) {
        root = m_Oben[size_t(root)];
    }
    while (m_Oben[size_t(set)] != root) {
        const int32_t next = m_Oben[size_t(set)];
        m_Oben[size_t(set)] = root;
        set = next;
    }
    return root;
}

int32_t CVerbundeneMengen::LebendeWurzel(int32_t set) {
    const int32_t root = Wurzel(set);
    return m_Lebt[size_t(root)] != 0 ? root : 0;
}

void CVerbundeneMengen::PixelWechselt(CPixelPos p) {
    const int32_t root = Menge(p);
    if (root != 0) {
        // One flag ends every set joined under this root; their pixels keep their numbers, but
        // LebendeWurzel now gives 0.
        m_Lebt[size_t(root)] = 0;
    }
}

int32_t CVerbundeneMengen::NeueMenge() {
    if (!m_Mengen) {
        // Forgetting the sets clears the whole map, which makes every page.
        m_Mengen = std::make_unique<CRegionMap>(m_Width, m_Height, EBlockNutzung::Ganz);
    }
    if (m_Oben.empty()) {
        m_Oben.push_back(0);
        m_Lebt.push_back(0);
    }
    const auto set = int32_t(m_Oben.size());
    m_Oben.push_back(set);
    m_Lebt.push_back(1);
    return set;
}

void CVerbundeneMengen::Nimm(CPixelPos p, int32_t set) {
    m_Mengen->At(p.x, p.y) = set;
}

void CVerbundeneMengen::NimmLauf(int y, int from, int to, int32_t set) {
    int32_t* row = &m_Mengen->At(0, y);
    std::fill(row + from, row + to, set);
}

// `set` must be a root: with 1 already under 2, Verbinde(2, 1) would close a cycle and Wurzel
// would never end.
void CVerbundeneMengen::Verbinde(int32_t older, int32_t set) {
    const int32_t root = Wurzel(older);
    if (root != set) {
        m_Oben[size_t(root)] = set;
    }
}
