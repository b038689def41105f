/*
 * Writes a mesh as text cards: elements first, then nodes, then an optional block of shown flags.
 * A mesh with a subdomain store is handed to that store; otherwise meWriteMeshCards sorts the
 * mesh's own lists by id and walks them directly. The card names passed in decide which element
 * shapes reach the file, so one routine serves both the 2D and the 3D form.
 */
#include "geom/mesh/record/MeshCards.h"

#include "base/Messages.h"
#include "core/files/CardFiles.h"
#include "geom/mesh/record/MeshIdSorts.h"
#include "geom/mesh/record/MeshRecord.h"
#include "geom/mesh/record/SubdomainManager.h"

namespace {

constexpr int kFlagsPerLine = 40;

// The two sorts are tried independently, so a failed node sort still leaves the elements sorted.
// The mesh's own lists are relinked, and the new order stays after writing.
void sortForWriting(meshrec& mesh) {
  bool failed = false;
  daSortNodesById(mesh.nodes, &failed);
  if (failed)
    utMessage(MSG_WARNING, "There was not enough memory to sort node list. Nodes may not appear in file in sorted order.");
  daSortElementsById(mesh.elements, &failed);
  if (failed)
    utMessage(MSG_WARNING,
              "There was not enough memory to sort element list. Elements may not appear in file in sorted order.");
}

bool anyHidden(const elementlisttype& elements) {
  for (const elementrec* e = elements.head; e; e = e->next)
    if (!(e->flags & ELEMENT_SHOWN)) return true;
  return false;
}

}  // namespace

// With the 2D names, 5 nodes give the blank shape5 and 7 nodes give the static blank; callers need
// only test for empty.
const std::string& MeshCardNames::ForNodeCount(int n) const {
  static const std::string none;
  switch (n) {
    case 3: return triangle3;
    case 4: return quad4;
    case 5: return shape5;
    case 6: return shape6;
    case 8: return quad8;
    default: return none;
  }
}

const MeshCardNames& meMesh2DCardNames() {
  static const MeshCardNames names{"E3T", "E4Q", "E6T", "E8Q", "", "ND"};
  return names;
}

// The values follow the member declaration order, where shape5 comes after quad8, so E5P stands
// behind E8H. The quad4 member holds the four-node E4T here.
const MeshCardNames& meMesh3DCardNames() {
  static const MeshCardNames names{"", "E4T", "E6W", "E8H", "E5P", "ND"};
  return names;
}

bool meWriteMeshCards(std::FILE* file, meshrec& mesh, const MeshCardNames& names, bool hiddenSection) {
  if (names.node.empty()) return true;
  // The hidden pieces live only in the store, so the store writes every piece's lines.
  if (mesh.subdomains)
    return mesh.subdomains->StoreLoaded(mesh, &mesh.elements) && mesh.subdomains->WriteCards(file, names, names.node);
  sortForWriting(mesh);
  for (const elementrec* e = mesh.elements.head; e; e = e->next) {
    const std::string& card = names.ForNodeCount(e->numNodes);
    if (card.empty()) continue;
    std::fprintf(file, "%s %5d ", card.c_str(), e->id);
    // A missing node is written as 0, which keeps the material in its column.
    for (const noderec* n : e->nodes) std::fprintf(file, "%5d ", n ? n->id : 0);
    std::fprintf(file, "%5d\n", e->material);
  }
  for (const noderec* n = mesh.nodes.first.get(); n; n = n->next.get())
    std::fprintf(file, "%s %5d %s %s %s\n", names.node.c_str(), n->id, daFormatCardReal(n->x).c_str(),
                 daFormatCardReal(n->y).c_str(), daFormatCardReal(n->z).c_str());
  if (hiddenSection && anyHidden(mesh.elements)) {
    std::fputs("HIDDEN\n", file);
    int written = 0;
    for (const elementrec* e = mesh.elements.head; e; e = e->next, ++written) {
      // The break comes before elements 40, 80 and so on, counted from 0; the test on zero avoids
      // a blank line after HIDDEN.
      if (written > 0 && written % kFlagsPerLine == 0) std::fputc('\n', file);
      std::fprintf(file, "%d ", (e->flags & ELEMENT_SHOWN) ? 1 : 0);
    }
  }
  return std::ferror(file) == 0;
}
