// Reads arbitrary bytes as a stored list of numbers (fringe, gradient and edge
// sequences come from design files as such texts). Besides not crashing:
// every number comes from one comma-separated piece, and the text form is a
// fixed point after one round, so that saving a list that was read does not
// drift: format, read and format again give the same text.

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "plenmora/records/NumberLists.h"

namespace {

void Require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const CString text(reinterpret_cast<const char*>(data), int(size));
    CDoubleArray numbers;
    ParseDoubleList(text, numbers);
    INT_PTR pieces = 1;
    for (size_t i = 0; i < size; ++i) {
        pieces += data[i] == ',' ? 1 : 0;
    }
    Require(numbers.GetSize() <= pieces);

    CString once;
    FormatDoubleList(numbers, once);
    CDoubleArray reread;
    ParseDoubleList(once, reread);
    Require(reread.GetSize() == numbers.GetSize());
    CString twice;
    FormatDoubleList(reread, twice);
    Require(twice == once);
    return 0;
}
