#include "geom/tin/tetra/TetraCheck.h"

#include <algorithm>
#include <iterator>

#include "geom/tin/VertexList.h"
#include "geom/tin/tetra/TetraPredicates.h"
#include "geom/tin/tetra/TetraRecords.h"

namespace {

// The tetrahedron is among those reached around its vertex.
bool linkedAt(const vertexrec* v, const tetrarec* t) {
  std::vector<tetrarec*> around;
  taTetrasAroundVertex(v, around);
  return std::find(around.begin(), around.end(), t) != around.end();
}

// The other tetrahedron holds the face of t the other way round and points back across it.
bool sharesFaceBack(const tetrarec* t, int face) {
  const tetrarec* n = t->neighbor[face];
  vertexrec* v[3];
  taGetFaceVertices(t, face, v);
  for (int f = 0; f < 4; ++f) {
    if (n->neighbor[f] != t) continue;
    vertexrec* w[3];
    taGetFaceVertices(n, f, w);
    for (int r = 0; r < 3; ++r)
      if (w[r] == v[2] && w[(r + 1) % 3] == v[1] && w[(r + 2) % 3] == v[0]) return true;
  }
  return false;
}

}  // namespace

std::vector<std::string> taCheckTetrahedralization(const tetralistrec& tetras) {
  std::vector<std::string> faults;
  int count = 0;
  for (const tetrarec* t = tetras.head; t; t = t->next, ++count) {
    const std::string name = "tetrahedron " + std::to_string(t->id);
    if (taTetraVolume(t) <= 0) faults.push_back(name + " has no positive volume");
    for (int i = 0; i < 4; ++i) {
      if (!linkedAt(t->vertex[i], t)) faults.push_back(name + " is missing from its vertex " + std::to_string(i));
      if (t->neighbor[i] && !sharesFaceBack(t, i))
        faults.push_back(name + " and its neighbour across face " + std::to_string(i) + " disagree");
    }
  }
  if (count != tetras.count) faults.push_back("the list holds " + std::to_string(count) + " tetrahedra, not " +
                                              std::to_string(tetras.count));
  return faults;
}

long long taCountNonDelaunayFaces(const tetralistrec& tetras) {
  long long faults = 0;
  for (const tetrarec* t = tetras.head; t; t = t->next)
    for (const tetrarec* n : t->neighbor) {
      if (!n) continue;
      const vertexrec* far = nullptr;
      for (const vertexrec* v : n->vertex)
        if (std::find(std::begin(t->vertex), std::end(t->vertex), v) == std::end(t->vertex)) far = v;
      if (far && taInSphere(taVertexLocation(t->vertex[0]), taVertexLocation(t->vertex[1]),
                            taVertexLocation(t->vertex[2]), taVertexLocation(t->vertex[3]), taVertexLocation(far)) > 0)
        ++faults;
    }
  return faults;
}
