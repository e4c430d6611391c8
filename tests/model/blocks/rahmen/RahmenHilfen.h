#pragma once
// The frame block's test surroundings: the question texts, frames on
// rectangle contours, and a short description of an object list.

#include <gtest/gtest.h>

#include <string>

#include "../buchstabe/BuchstabeHilfen.h"
#include "model/DataList.h"
#include "model/blocks/rahmen/RahmenBaustein.h"
#include "model/funktionen/SonderObject.h"

namespace rahmen_test {

// The frame's questions 2280 and 2281 are the letter's texts.
using RahmenUmgebung = buchstabe_test::BuchstabeUmgebung;

// A closed rectangle contour from (x0, y0) to (x1, y1), its four corners
// marked, starting at the first corner.
inline CSFloatVectArray Rechteck(int x0, int y0, int x1, int y1) {
    constexpr uint16_t ecke = PointKind::Straight | PointKind::Closed | PointKind::Corner;
    CSFloatVectArray k;
    k.Add(CSFloatVect(x0, y0, ecke));
    k.Add(CSFloatVect(x1, y0, ecke));
    k.Add(CSFloatVect(x1, y1, ecke));
    k.Add(CSFloatVect(x0, y1, ecke));
    k.Add(CSFloatVect(x0, y0, ecke));
    return k;
}

// A frame on the rectangle contour of its library rectangle with the
// element flags and needle word, built.
inline void Fuelle(CRahmenBaustein& frame, int x0, int y0, int x1, int y1, BYTE elements,
                   WORD needleWord) {
    frame.GetRahmenKontur().Copy(Rechteck(x0, y0, x1, y1));
    frame.SetRahmenRect(int16_t(x0), int16_t(y0), int16_t(x1), int16_t(y1));
    frame.SetElementFlags(elements);
    frame.SetBorderNeedle(needleWord & 0xFF);
    frame.SetFillNeedle(needleWord >> 8);
    frame.UpdateFrameCorners();
    frame.BuildFrame();
}

// The object list in short: "W3/5" a needle change into 3 from 5, "S1/0"
// a needle status, "F5" another function by its code, "stitches" raw
// stitches, "fill", "satin", "run", "?" anything else.
inline std::string Liste(const CRahmenBaustein& frame) {
    std::string s;
    const CDataList& objects = *frame.GetDataList();
    for (POSITION pos = objects.GetHeadPosition(); pos != nullptr;) {
        const CDataObject* object = objects.GetNext(pos);
        if (!s.empty()) {
            s += ' ';
        }
        switch (object->GetTyp()) {
            case kObjektSonder: {
                const auto* f = static_cast<const CSonderObject*>(object);
                if (f->GetFunktion() == 3 || f->GetFunktion() == 2) {
                    s += f->GetFunktion() == 3 ? "W" : "S";
                    s += std::to_string(f->GetParameter()) + "/" + std::to_string(f->GetWert());
                } else {
                    s += "F" + std::to_string(f->GetFunktion());
                }
                break;
            }
            case kObjektStich:
                s += "stitches";
                break;
            case kObjektOutline:
                s += "fill";
                break;
            case kObjektSegment:
                s += "satin";
                break;
            case kObjektRunning:
                s += "run";
                break;
            default:
                s += "?";
        }
    }
    return s;
}

// The letter's scripted answer serves the frame's questions too.
using buchstabe_test::Antwort;

}  // namespace rahmen_test
