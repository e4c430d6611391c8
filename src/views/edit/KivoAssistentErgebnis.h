#pragma once
// What the automatic digitizing wizard hands to the design view's command
// when it ends: the optimised picture, its drawing lines and its design
// blocks (owned until taken), and the offset that moves them from the
// picture's own coordinates into its place in the design.

#include "model/blocks/liste/BausteinList.h"
#include "pictures/DibImage.h"
#include "platform/core/Rect.h"

struct KivoAssistentErgebnis {
    KivoAssistentErgebnis() = default;
    ~KivoAssistentErgebnis() {
        m_Zeichnung.DeleteAll();
        m_Bausteine.DeleteAll();
    }
    KivoAssistentErgebnis(const KivoAssistentErgebnis&) = delete;
    KivoAssistentErgebnis& operator=(const KivoAssistentErgebnis&) = delete;

    // Whether page 1 produced a picture (m_OptimiertesBild then holds it).
    bool m_bOptimiert = false;
    CDibImage m_OptimiertesBild;
    CBausteinList m_Zeichnung;  // the contour blocks
    CBausteinList m_Bausteine;  // the stitch blocks
    CPoint m_Versatz{0, 0};
};
