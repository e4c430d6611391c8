#pragma once
// The tablet the design views keep, made by the shell's tablet.

#include <memory>

#include "views/edit/TablettObjekt.h"

std::unique_ptr<CTablettObjekt> ErzeugeTablettObjekt();
