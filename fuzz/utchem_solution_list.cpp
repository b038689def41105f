// The UTCHEM solution list and super file readers on mutated files: the names of the "DATA" lines
// and the last used REFTIME card. Any file may name nothing; none may crash a reader, make it hang or
// keep more than a bounded line in memory.
#include <cstdio>
#include <string>

#include "FuzzInput.h"
#include "data/OpenFile.h"
#include "models/utchem/UtchemSolutionList.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string path = fuzzInputFile(data, size);
  if (FilePtr list = openFile(path, "rb")) {
    for (const std::string& name : chReadSolutionListNames(list.get()))
      if (name.size() > kChSolutionLineLimit) __builtin_trap();
  }
  if (FilePtr superFile = openFile(path, "rb")) chReadSuperFileRefTime(superFile.get());
  return 0;
}
