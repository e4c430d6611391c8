#include "document/ansicht/basis/DibDC.h"

IMPLEMENT_DYNCREATE(CDibDC, CDC)
