/*
 * Turns the contacts of the used boreholes into a 2D scatter set, with one point per borehole at
 * its top and one dataset per surface that holds the surface's elevation at those points. Contacts
 * are walked from the top down into rows that run from the lowest surface to the highest, and the
 * rows then become datasets. horizonPositions and usedBoreholes must be filled beforehand. The
 * surface interpolation later reads the horizon ids back from the dataset names.
 */
#include <climits>

#include "app/horizons/HorizonDataSets.h"
#include "app/horizons/Horizons.h"
#include "base/Messages.h"
#include "geom/borehole/Borehole.h"
#include "geom/scatter/ScatterSet.h"
#include "geom/tin/VertexList.h"

namespace {

// Every non-zero id of the map strictly between low and high, in ascending order.
std::vector<int> idsBetween(const std::map<int, int>& positions, int low, int high) {
  std::vector<int> ids;
  for (const auto& [id, position] : positions)
    if (id != 0 && id > low && id < high) ids.push_back(id);
  return ids;
}

}  // namespace

bool EHorizons::BuildHorizonScatterSet() {
  const bool bottomFromBoreholes = options.bottomMode == HOR_FROM_BOREHOLES;
  const bool topFromBoreholes = options.topMode == HOR_FROM_BOREHOLES;
  const int horizonCount = static_cast<int>(horizonPositions.size()) - (horizonPositions.count(0) ? 1 : 0);
  const int s = horizonCount + (topFromBoreholes ? 1 : 0) + (bottomFromBoreholes ? 1 : 0);
  if (s < 1) {
    utMessage(MSG_WARNING, "No horizons. Aborting");
    throw HorException(HorException::kAbort);
  }
  DeleteHorizonScatterSet();
  horizonScatterSet = scCreateScatterSet(scGet2DScatterList(), false);
  if (!horizonScatterSet) throw HorException(HorException::kAbort);
  scSetScatterSetName(horizonScatterSet, options.representImplicitly ? "Horizons, implicit" : "Horizons, nonimplicit");

  const std::vector<const boreholerec*> boreholes =
      options.useBoreholes ? usedBoreholes : std::vector<const boreholerec*>{};
  for (const boreholerec* b : boreholes) {
    vertexrec* point = nullptr;
    if (!vrAddVertex(horizonScatterSet->points, point, true)) throw HorException(HorException::kAbort);
    point->x = b->top.x, point->y = b->top.y, point->z = b->top.z;
  }

  const size_t points = boreholes.size();
  std::vector<std::vector<float>> elevation(s, std::vector<float>(points, 0.0f));
  std::vector<std::vector<unsigned char>> active(s, std::vector<unsigned char>(points, 1));
  const int firstHorizonRow = bottomFromBoreholes ? 1 : 0;
  // A bottom taken from the boreholes occupies row 0 and shifts the horizons up by one, so
  // position 2 lies in row 3. An id without a position makes at() throw std::out_of_range.
  auto rowOf = [&](int id) { return horizonPositions.at(id) + firstHorizonRow; };
  auto missing = [&](int id, size_t b, double z) {
    if (options.representImplicitly)
      elevation[rowOf(id)][b] = static_cast<float>(z);
    else
      active[rowOf(id)][b] = 0;
  };
  for (size_t b = 0; b < points; ++b) {
    // INT_MAX stands for no horizon met yet. With ids 1 to 4 and contacts 4 at z 100 and 2 at z
    // 80, id 3 is found missing at the second contact and id 1 after it, as the last. Both get 80
    // when represented implicitly, else they are inactive at this borehole.
    int idAbove = INT_MAX;
    for (const contactrec* c = boreholes[b]->contacts; c; c = c->below) {
      const int h = c->horizonId;
      const bool last = c->below == nullptr, first = c->above == nullptr;
      if (h != 0) elevation[rowOf(h)][b] = static_cast<float>(c->z);
      if (last && bottomFromBoreholes) elevation[0][b] = static_cast<float>(c->z);
      if (first && topFromBoreholes) elevation[s - 1][b] = static_cast<float>(c->z);
      if (h != 0)
        for (int id : idsBetween(horizonPositions, h, idAbove)) missing(id, b, c->z);
      if (last)
        for (int id : idsBetween(horizonPositions, INT_MIN, h != 0 ? h : idAbove)) missing(id, b, c->z);
      if (h != 0) idAbove = h;
    }
  }

  // Names are handed out in ascending id order, so they match the rows only while positions also
  // rise with the id, starting at 0.
  std::vector<int> horizonIds;
  for (const auto& [id, position] : horizonPositions)
    if (id != 0) horizonIds.push_back(id);
  for (int i = 0; i < s; ++i) {
    std::string name;
    if (i == 0 && bottomFromBoreholes)
      name = "Horizon Bottom";
    else if (i == s - 1 && topFromBoreholes)
      name = "Horizon Top";
    else
      name = "Horizon " + std::to_string(horizonIds[i - firstHorizonRow]);
    if (!bhiAddHorizonDataSet(*horizonScatterSet, name, elevation[i], active[i]))
      throw HorException(HorException::kAbort);
  }
  return true;
}
