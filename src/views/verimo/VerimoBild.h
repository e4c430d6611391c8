#pragma once
// A realistic picture of a design view's page: the display library's
// renderer set up for a device context's clip box, handed to the drawing
// context, then copied onto the device.

#include <memory>

#include "views/schablone/SchabloneView.h"

std::unique_ptr<CSchabloneView::IVerimoBild> ErzeugeVerimoBild(CDC* dc, const CSchabloneView::VerimoWerte& werte,
                                                              const COLORREF* farben);
