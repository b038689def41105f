/*
 * Looks for faults in a tetrahedralization by walking its list. The consistency check first
 * gathers the tetrahedra around each vertex into one map of corner bits, then compares every
 * listed tetrahedron with that map, with its neighbours and with the stored count. The two
 * counting functions rest on the neighbour links and read a missing neighbour as the hull, so
 * their results mean something only where those links agree.
 */
#include "geom/tin/tetra/TetraCheck.h"

#include <algorithm>
#include <iterator>
#include <unordered_map>
#include <unordered_set>

#include "geom/tin/VertexList.h"
#include "geom/tin/tetra/FaceLists.h"
#include "geom/tin/tetra/TetraPredicates.h"
#include "geom/tin/tetra/TetraRecords.h"

namespace {

// For every tetrahedron, a bit for each corner around which it is reached: each vertex's tetrahedra
// are gathered once, not once for each tetrahedron of it, which made a check of 10^5 tetrahedra take
// minutes.
std::unordered_map<const tetrarec*, unsigned> cornersReached(const tetralistrec& tetras) {
  std::unordered_map<const tetrarec*, unsigned> reached;
  reached.reserve(std::size_t(std::max(tetras.count, 0)));
  std::unordered_set<const vertexrec*> gathered;
  std::vector<tetrarec*> around;
  for (const tetrarec* t = tetras.head; t; t = t->next)
    for (const vertexrec* v : t->vertex) {
      if (!gathered.insert(v).second) continue;
      taTetrasAroundVertex(v, around);
      for (const tetrarec* u : around)
        for (int i = 0; i < 4; ++i)
          if (u->vertex[i] == v) reached[u] |= 1u << i;
    }
  return reached;
}

// The other tetrahedron holds the face of t the other way round and points back across it.
bool sharesFaceBack(const tetrarec* t, int face) {
  const tetrarec* n = t->neighbor[face];
  vertexrec* v[3];
  taGetFaceVertices(t, face, v);
  // Every face of n that points to t is tried, since n may name t more than once. For a face p, q,
  // r of t, n must list r, q, p or a rotation of it: q, p, r or p, r, q.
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
  const auto reached = cornersReached(tetras);
  int count = 0;
  for (const tetrarec* t = tetras.head; t; t = t->next, ++count) {
    const std::string name = "tetrahedron " + std::to_string(t->id);
    if (taTetraVolume(t) <= 0) faults.push_back(name + " has no positive volume");
    const auto at = reached.find(t);
    // A tetrahedron that no vertex walk came to is absent from the map and gets 0, so all four
    // corners are reported; with binary 1011 only corner 2 would be.
    const unsigned corners = at == reached.end() ? 0u : at->second;
    for (int i = 0; i < 4; ++i) {
      if (!(corners >> i & 1u)) faults.push_back(name + " is missing from its vertex " + std::to_string(i));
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
      // far stays null when both tetrahedra have the same four vertices, and such a pair is not
      // counted.
      const vertexrec* far = nullptr;
      for (const vertexrec* v : n->vertex)
        if (std::find(std::begin(t->vertex), std::end(t->vertex), v) == std::end(t->vertex)) far = v;
      if (far && taInSphere(taVertexLocation(t->vertex[0]), taVertexLocation(t->vertex[1]),
                            taVertexLocation(t->vertex[2]), taVertexLocation(t->vertex[3]), taVertexLocation(far)) > 0)
        ++faults;
    }
  return faults;
}

long long taCountReflexHullEdges(const tetralistrec& tetras) {
  long long faults = 0;
  for (tetrarec* t = tetras.head; t; t = t->next)
    for (int f = 0; f < 4; ++f) {
      if (t->neighbor[f]) continue;
      vertexrec* face[3];
      taGetFaceVertices(t, f, face);
      // The hull face across each edge, reached by turning about it through the tetrahedra.
      for (const vertexrec* corner : face) {
        tetrarec* other = nullptr;
        int otherFace = -1;
        // A turn that finds no hull face counts as one fault, and there is then no second face to
        // compare.
        if (!faWalkToHullFace(t, f, corner, other, otherFace)) {
          ++faults;
          continue;
        }
        vertexrec* beside[3];
        taGetFaceVertices(other, otherFace, beside);
        for (const vertexrec* v : beside)
          if (std::find(std::begin(face), std::end(face), v) == std::end(face) &&
              taPointBeyondFace(t, f, taVertexLocation(v)))
            ++faults;
      }
    }
  return faults;
}
