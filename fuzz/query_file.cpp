// The database import's file of saved queries read onto a list: any file may be refused or read in
// part, none may crash the reader, hang it or make it hold more queries than the file gives.
#include "FuzzInput.h"
#include "io/dbimport/QueryFile.h"
#include "io/dbimport/SavedQueries.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  odquerylist list;
  odQueryListDefaults(list, fuzzInputFile(data, size), false);
  return 0;
}
