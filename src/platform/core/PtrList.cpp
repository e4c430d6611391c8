#include "platform/core/PtrList.h"

IMPLEMENT_DYNAMIC(CPtrList, CObject)
