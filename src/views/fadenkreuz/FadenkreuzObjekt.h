#pragma once
// The cross-hair the design views keep, made by the cross-hair figure.

#include <memory>

#include "views/edit/FadenkreuzObjekt.h"

std::unique_ptr<CFadenkreuzObjekt> ErzeugeFadenkreuzObjekt();
