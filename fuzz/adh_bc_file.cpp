// The ADH boundary-condition file reader on mutated ".adb" files, over a 3D mesh of one hexahedron
// (nodes 1 to 8) whose node flags are sized to it. Any card may be refused; none may crash the reader
// or write a flag byte outside the flags.
#include <cstdio>
#include <string>

#include "FuzzInput.h"
#include "data/NodeList.h"
#include "geom/mesh/record/MeshRecord.h"
#include "models/adh/AdhBcFile.h"
#include "models/adh/AdhSimulation.h"
#include "plots/series/XYSeries.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool built = [] {
    meshrec& mesh = me3DMesh();
    for (int i = 0; i < 8; ++i) noNewNode(&mesh.nodes, true, false);
    mesh.UpdateIds();
    return true;
  }();
  (void)built;
  adSimulation() = adhsimrec{};
  adSimulation().exists = true;
  adReinitNodeFlags();
  adiReadADHBCFile(fuzzInputFile(data, size));
  adSimulation() = adhsimrec{};
  xyDeleteAllSeries();
  return 0;
}
