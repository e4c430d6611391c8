#pragma once
// The design view's wizard run: the program points CEdit_View at it.

#include "platform/core/Rect.h"

class CDibImage;
class CEdit_Doc;
struct KivoAssistentErgebnis;

// Runs CKivoConversion on the picture in the rectangle and hands its
// results over; what DoWizard answered.
int RunKivoAssistent(CEdit_Doc* doc, const CDibImage& bild, const CRect& rechteck,
                     KivoAssistentErgebnis& ergebnis);
void RegisterKivoAssistent();
