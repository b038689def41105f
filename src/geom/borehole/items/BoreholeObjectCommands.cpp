/*
 * Works on the global borehole list: a duplicate is placed by the view's size and the tops already
 * taken, an export passes the chosen file to one of two writers, and the ID copy walks each
 * borehole's contacts. The card-file writer sits in a static and has to be set before a card
 * export can write anything. Duplicating and ID copying ask for a redraw and mark the project
 * modified only once a change has been made.
 */
#include "geom/borehole/items/BoreholeObjectCommands.h"

#include <cmath>
#include <filesystem>
#include <set>
#include <utility>

#include "base/geom/Point3d.h"
#include "core/files/FileDialogs.h"
#include "core/files/FileFilters.h"
#include "core/project/ProjectState.h"
#include "core/view/ViewTransform.h"
#include "geom/borehole/Borehole.h"
#include "geom/borehole/BoreholeTable.h"
#include "geom/borehole/SampleData.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

constexpr unsigned kEditModifiedFlag = 1;
constexpr int kTabDelimited = 0;

// Built on first use, so it can be set during start-up whatever the order of static
// initialisation.
BoreholeCardWriter& cardWriter() {
  static BoreholeCardWriter writer;
  return writer;
}

}  // namespace

void bhSetBoreholeCardWriter(BoreholeCardWriter writer) { cardWriter() = std::move(writer); }

double bhViewDiagonal() {
  double minX, minY, minZ, maxX, maxY, maxZ;
  maGetViewExtents(&minX, &minY, &minZ, &maxX, &maxY, &maxZ);
  return std::hypot(maxX - minX, maxY - minY);
}

// With a diagonal of 1000 the shift is 100 and the step 10: a bottom at (0, 0) gives (100, 100),
// or (110, 100) if a top is there already. Tops are compared exactly, so one a hair away does not
// count as taken.
Point3d bhFindDuplicateLocation(const boreholerec* borehole, double diagonal, const boreholerec* head) {
  const double d = 0.1 * diagonal;
  const double shift = d > 0.0 ? d : 10.0;
  Point3d place{borehole->bottom.x + shift, borehole->bottom.y + shift, borehole->top.z};
  std::set<std::pair<double, double>> tops;
  for (const boreholerec* b = head; b; b = b->next) tops.insert({b->top.x, b->top.y});
  // A view without extent would give a step of 0 and never leave a taken place.
  const double step = d > 0.0 ? 0.1 * d : 1.0;
  while (tops.count({place.x, place.y})) place.x += step;
  return place;
}

boreholerec* bhDuplicateBorehole(boreholerec* borehole, ETreeItem* parent) {
  // Found before the new borehole is made, so only the boreholes already there count as taken.
  const Point3d place = bhFindDuplicateLocation(borehole, bhViewDiagonal(), bhGetBoreholeList());
  boreholerec*& head = bhGetBoreholeList();
  boreholerec* copy = nullptr;
  if (!bhNewBorehole(head, copy, true, parent, nullptr, false)) return nullptr;
  if (!bhiCopyBorehole(place.x, place.y, place.z, borehole, copy) ||
      !bhiCopyBoreholeDataSets(copy, head, bhGetSampleDataSets())) {
    // A half-made copy would share the source's sample slice.
    copy->samplePoints.clear();
    copy->firstSampleIndex = -1;
    bhDeleteBorehole(copy, head, nullptr);
    return nullptr;
  }
  setProjectModifiedFlags(0x73F, 1);
  drRequestRedraw(0);
  return copy;
}

void bhExportBoreholes(const std::string& suggestedName, const std::vector<boreholerec*>& boreholes) {
  std::string folder;
  std::string chosen = suggestedName + ".txt";
  int kind = kTabDelimited;
  if (!fiGetSaveFileName("Export Boreholes", folder, chosen, FI_BOREHOLE_EXPORT, &kind)) return;
  if (boreholes.empty()) return;
  const std::string path = (std::filesystem::path(folder) / chosen).string();
  bool failed = false;
  if (kind == kTabDelimited)
    bhWriteBoreholeText(failed, path, boreholes);
  else if (cardWriter())
    cardWriter()(failed, path, boreholes, true);
}

void bhCopySoilAndHguIds(int direction) {
  bool changed = false;
  for (boreholerec* b = bhGetBoreholeList(); b; b = b->next) {
    bool boreholeChanged = false;
    for (contactrec* c = b->contacts; c; c = c->below) {
      if (c->hguId == c->soilId) continue;
      if (direction == 0)
        c->hguId = c->soilId;
      else
        c->soilId = c->hguId;
      boreholeChanged = true;
    }
    // Sets all bits, and only where a contact changed, so the other boreholes are not marked for
    // rebuilding.
    if (boreholeChanged) b->rebuildFlags = -1;
    changed = changed || boreholeChanged;
  }
  if (!changed) return;
  drRequestRedraw(0);
  setProjectModifiedFlags(kEditModifiedFlag, 1);
}
