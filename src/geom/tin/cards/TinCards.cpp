#include "geom/tin/cards/TinCards.h"

#include <string>
#include <unordered_map>

#include "base/text/FormatReal.h"
#include "base/text/GuidText.h"
#include "geom/tin/Tin.h"
#include "geom/tin/TriangleListHelpers.h"

namespace {

// The 1-based place of every vertex line. Ids are places in a sound TIN; when they are not (a
// vertex was removed without renumbering), the places are looked up, so triangles never point at
// the wrong line and the ids the datasets use stay as they are.
class VertexPlaces {
 public:
  explicit VertexPlaces(const vertexlistrec& vertices) {
    int place = 1;
    for (const vertexrec* v = vertices.head; v && idsArePlaces_; v = v->next, ++place) idsArePlaces_ = v->id == place;
    if (idsArePlaces_) return;
    place = 1;
    for (const vertexrec* v = vertices.head; v; v = v->next) places_[v] = place++;
  }
  int operator()(const vertexrec* vertex) const { return idsArePlaces_ ? vertex->id : places_.at(vertex); }

 private:
  bool idsArePlaces_ = true;
  std::unordered_map<const vertexrec*, int> places_;
};

}  // namespace

void tnWriteTinCards(tinrec* tin, std::FILE* file, int id) {
  if (!tin || !file) return;
  std::fputs("BEGT\n", file);
  if (tnGetActiveTin() == tin) std::fputs("ACTIVETIN\n", file);
  if (!(tin->flags & TIN_VISIBLE)) std::fputs("HIDDEN\n", file);
  std::fprintf(file, "ID  %d\n", id);
  std::fprintf(file, "TNAM \"%s\"\n", tin->name.c_str());
  std::fprintf(file, "THORID \"%d\"\n", tin->horizonId);
  std::fprintf(file, "MAT %d\n", tin->materialId);
  std::fprintf(file, "GUID %s\n", utGuidToText(tin->guid).c_str());
  std::fprintf(file, "VERT %d\n", tin->vertices.count);
  vrSortVertexList(tin->vertices);
  const int locked = tnGetLockAllVertices() ? 1 : 0;
  const int digits = tnGetWritePrecision() ? 15 : 7;
  auto coordinate = [digits](double value) { return ouFormatReal(value, -1, digits, 0); };
  for (const vertexrec* v = tin->vertices.head; v; v = v->next) {
    std::fprintf(file, "%s\t%s\t%s\t%d\n", coordinate(v->x).c_str(), coordinate(v->y).c_str(), coordinate(v->z).c_str(),
                 locked);
  }
  trRenumberTriangles(&tin->triangles);
  std::fprintf(file, "TRI %d\n", tin->triangles.count);
  const VertexPlaces place(tin->vertices);
  for (const tintrianglerec* t = tin->triangles.head; t; t = t->next)
    std::fprintf(file, "%d\t%d\t%d\n", place(t->corner[0]), place(t->corner[1]), place(t->corner[2]));
  std::fputs("ENDT\n", file);
}
