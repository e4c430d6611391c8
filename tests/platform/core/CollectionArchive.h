#pragma once
// In-memory archives for the collection tests.

#include "support/ArchiveBytes.h"

namespace collection_test {

using test_support::Bytes;
using test_support::Join;
using test_support::LoadBytes;
using test_support::StoreBytes;
using test_support::Text;

}  // namespace collection_test
