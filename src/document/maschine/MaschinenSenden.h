#pragma once
// Sending a design to the machine: its machine stitch file goes into the
// current target of the machine link, the next slot of the machine's ring
// buffer ("ZAVI1_nn.K00", the write index advanced under the INI lock) or a
// machine folder. The design document calls this through its machine-link
// hook; the result is 0 or the document's save status code.
#include "document/EditDoc.h"

int SendeMaschinenDatei(const CString& name, CEdit_Doc::MaschinenDateiSchreiber schreibe, void* kontext);

// The machine folder's file name of a design: the name without the
// characters a file name cannot hold; empty when nothing is left.
CString MaschinenDateiName(const CString& name);
