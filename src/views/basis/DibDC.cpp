#include "views/basis/DibDC.h"

IMPLEMENT_DYNCREATE(CDibDC, CDC)
