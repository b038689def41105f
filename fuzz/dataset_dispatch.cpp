// The dataset files read by path: any kind the input tells, the ASCII dataset file finding its object and
// the older text files going to the current module's mesh; none may crash or allocate beyond the file.
#include "FuzzMesh.h"
#include "core/shell/CurrentModule.h"
#include "data/tree/ProjectTree.h"
#include "io/datafiles/dataset/DatasetFileDispatch.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzzMeshTarget();
  tnSetCurrentModule(MODULE_2DMESH);
  daReadDatasetFile(fuzzInputFile(data, size), nullptr);
  emptyMesh();
  ptResetTree();
  return 0;
}
