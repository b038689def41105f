/*
 * Writes the 3D mesh as a text card file: header, titles, elements, nodes and an end card. The
 * mesh is sorted by id first, and the cards then follow the order of its linked lists.
 */
#include "models/femwater/FemwaterGeometryFile.h"

#include "base/Messages.h"
#include "base/progress/Progress.h"
#include "core/files/CardFiles.h"
#include "geom/mesh/record/MeshIdSorts.h"
#include "geom/mesh/record/MeshRecord.h"
#include "models/femwater/FemwaterRecord.h"

namespace {

constexpr std::size_t kHexahedronNodes = 8;

// The default covers every count other than 4, 5 and 6, in step with the test for a hexahedron
// card in writeElement.
const char* elementCard(int nodeCount) {
  switch (nodeCount) {
    case 4: return "GE4";
    case 5: return "GE5";
    case 6: return "GE6";
    default: return "GE8";
  }
}

// Sorts the mesh's own lists, so the new order outlasts the export. A failed sort only warns, and
// the file is still written.
void sortById(meshrec& mesh) {
  bool failed = false;
  daSortNodesById(mesh.nodes, &failed);
  if (failed)
    utMessage(MSG_WARNING,
              "There was not enough memory to sort node list.  Nodes may not appear in file in sorted order.");
  failed = false;
  daSortElementsById(mesh.elements, &failed);
  if (failed)
    utMessage(MSG_WARNING,
              "There was not enough memory to sort element list.  Elements may not appear in file in sorted order.");
}

void writeElement(std::FILE* file, const elementrec& e) {
  // A hexahedron card always has eight node fields: a shape of another count gets 0 in the rest.
  const bool hexahedronCard = e.numNodes != 4 && e.numNodes != 5 && e.numNodes != 6;
  const std::size_t fields = hexahedronCard ? kHexahedronNodes : static_cast<std::size_t>(e.numNodes);
  std::fprintf(file, "%s %5d ", elementCard(e.numNodes), e.id);
  for (std::size_t i = 0; i < fields; ++i) {
    // A node that is absent or beyond the stored list is written as id 0, which keeps the number
    // of fields right. An element with three stored nodes becomes a GE8 card with three ids and
    // five zeros before its material.
    const noderec* n = i < e.nodes.size() ? e.nodes[i] : nullptr;
    std::fprintf(file, "%5d ", n ? n->id : 0);
  }
  std::fprintf(file, "%5d\n", e.material);
}

}  // namespace

void fwWriteGeometryTitles(std::FILE* file) {
  const femwaterrec& r = fwRecord();
  for (int i = 0; i < 3; ++i) std::fprintf(file, "T%d  %s\n", i + 1, r.geometryTitles[i].c_str());
}

bool fwWriteGeometryFile(const std::string& path) {
  CardFile file = daOpenCardFileForWriting(path);
  if (!file) return false;
  EWaitCursor busy;
  busy.Begin();
  meshrec& mesh = me3DMesh();
  sortById(mesh);
  std::FILE* out = file.get();
  std::fputs("3DFEMGEO\n", out);
  fwWriteGeometryTitles(out);
  for (const elementrec* e = mesh.elements.head; e; e = e->next) writeElement(out, *e);
  for (const noderec* n = mesh.nodes.first.get(); n; n = n->next.get())
    std::fprintf(out, "GN %5d %s %s %s\n", n->id, daFormatCardReal(n->x).c_str(), daFormatCardReal(n->y).c_str(),
                 daFormatCardReal(n->z).c_str());
  std::fputs("END\n", out);
  // Buffered output may fail only when it is flushed, so the result of the close decides whether
  // the export succeeded.
  return daCloseCardFile(file);
}
