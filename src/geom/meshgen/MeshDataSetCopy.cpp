#include "geom/meshgen/MeshDataSetCopy.h"

#include "base/Messages.h"
#include "data/DataSetCopy.h"
#include "data/DataSetList.h"
#include "geom/mesh/record/MeshRecord.h"
#include "geom/mesh/record/NodeActiveValues.h"
#include "platform/MessageBoxes.h"

namespace {

void warnCopyFailed(const char* kind, const std::string& what) {
  ouBeep();
  utMessage(MSG_WARNING, std::string("Error copying ") + kind + " data set(s) to new " + what + ". (" + what +
                             " created without " + kind + " data sets)");
}

}  // namespace

void bmiCopyDataSetsToMesh(meshrec& mesh, const MeshDataSetSource& source, const std::string& what) {
  if (source.scalars && source.scalars->count() > 0) {
    mesh.nodes.scalarDataSets.Clear();
    if (!fnCopyScalarFunctionList(mesh.nodes.scalarDataSets, *source.scalars, source.nd, source.nc, source.kind,
                                  mesh.moduleKind, source.parent))
      warnCopyFailed("scalar", what);
    noSetNodeScalarsFromActiveFunction(&mesh);
  }
  if (source.vectors && source.vectors->count() > 0) {
    mesh.nodes.vectorDataSets.Clear();
    if (!fnCopyVectorFunctionList(mesh.nodes.vectorDataSets, *source.vectors, source.nd, source.nc, source.kind,
                                  mesh.moduleKind))
      warnCopyFailed("vector", what);
    noSetNodeVectorsFromActiveFunction(&mesh);
  }
}
