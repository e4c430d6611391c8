/*
 * Makes the device context creatable at run time through its class object.
 */
#include "document/ansicht/DibDC.h"

IMPLEMENT_DYNCREATE(CDibDC, CDC)
