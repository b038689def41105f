/*
 * Finds the object whose marker lies closest to a click and lets the user decide between markers
 * on one pixel. Each typed finder hands the centres and names of its objects to the shared search
 * and turns the returned index back into a pointer, or null for -1. The pick routines for TINs and
 * scatter sets build on the finders and then change the selection. Closeness is measured in view
 * coordinates, coincidence in whole screen pixels.
 */
#include "edit/selection/MarkerPicking.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "core/project/ProjectState.h"
#include "core/shell/CurrentModule.h"
#include "core/shell/ToolIds.h"
#include "core/view/ViewRecord.h"
#include "core/view/ViewTransform.h"
#include "edit/selection/ScatterSetSelection.h"
#include "edit/selection/TinSelections.h"
#include "geom/scatter/ScatterSet.h"
#include "geom/solid/records/Solid.h"
#include "geom/tin/Tin.h"
#include "platform/MessageBoxes.h"

namespace {

constexpr double kMarkerTolerance = 20.0;  // pixels

// Markers coincide when both rounded coordinates agree: x values 10.4 and 9.6 both give 10,
// whereas 10.4 and 10.6 give 10 and 11 although they are closer.
IntPoint2d roundedScreenPoint(const Point3d& world) {
  double sx, sy;
  maWorldToScreen(world, &sx, &sy);
  return {static_cast<int>(std::lround(sx)), static_cast<int>(std::lround(sy))};
}

// The search over objects of one list, each with its marker and its name.
template <class Object, class Centre, class Name>
int findClosestMarker(int x, int y, const std::vector<Object*>& objects, Centre centre, Name name, bool ask,
                      const char* questionText) {
  // Markers keep the order of the objects, so an index from the search fits both lists; the name
  // callback relies on it.
  std::vector<Point3d> markers;
  for (const Object* object : objects) markers.push_back(centre(*object));
  return seiFindClosestMarker(x, y, markers, kMarkerTolerance, ask, questionText,
                              [&](std::size_t i) { return std::string(name(*objects[i])); });
}

}  // namespace

int seiFindClosestMarker(int x, int y, const std::vector<Point3d>& markers, double pixels, bool ask,
                         const std::string& question, const std::function<std::string(std::size_t)>& name) {
  if (markers.empty()) return -1;
  const double px = maScreenToViewX(x), py = maScreenToViewY(y);
  // Pixels become view units for each axis separately: 20 pixels at a scale of 4 reach 5 units.
  // fabs keeps the reach positive under a negative scale.
  const double tx = std::fabs(pixels / maGetScaleX()), ty = std::fabs(pixels / maGetScaleY());
  int chosen = -1;
  double best = 0.0;
  for (size_t i = 0; i < markers.size(); ++i) {
    const Point3d v = maWorldToViewCopy(markers[i], true);
    if (std::fabs(v.x - px) > tx || std::fabs(v.y - py) > ty) continue;
    const double d = (v.x - px) * (v.x - px) + (v.y - py) * (v.y - py);
    // chosen < 0 admits the first marker in reach, since best means nothing until then.
    if (chosen < 0 || d < best) chosen = static_cast<int>(i), best = d;
  }
  if (chosen < 0 || markers.size() < 2 || !ask) return chosen;
  const IntPoint2d at = roundedScreenPoint(markers[chosen]);
  // The chosen marker finds itself too, so a size below 2 means it stands alone. With 0, 2 and 5
  // on one pixel the questions come as 5, 2, 0.
  std::vector<int> coincident;  // latest in the list first
  for (size_t i = 0; i < markers.size(); ++i) {
    const IntPoint2d p = roundedScreenPoint(markers[i]);
    if (p.x == at.x && p.y == at.y) coincident.insert(coincident.begin(), static_cast<int>(i));
  }
  if (coincident.size() < 2) return chosen;
  for (int index : coincident) {
    std::string asked = question;
    // The question must hold "%s": if find fails, replace throws std::out_of_range. A fresh copy
    // is filled each round because the placeholder is used up.
    asked.replace(asked.find("%s"), 2, name(index));
    MessageBoxRequest box;
    box.text = asked, box.caption = ouApplicationName();
    box.icon = MessageIcon::Question, box.buttons = MessageButtons::YesNo;
    if (ouMessageBox(box) == IDYES) {
      setProjectModifiedFlags(0x1, 1);
      return index;
    }
  }
  return -1;
}

void seiFindClosestTin(int x, int y, tinrec*& tin, bool& found, bool ask) {
  const std::vector<tinrec*> tins = tnGetTins();
  const int index = findClosestMarker(
      x, y, tins, [](const tinrec& t) { return t.centroid; }, [](const tinrec& t) { return t.name; }, ask,
      "Coincident TINs picked, do you want \"%s\"?");
  found = index >= 0;
  tin = found ? tins[index] : nullptr;
}

void sePickTin(int x, int y, bool makeActive) {
  tinrec* tin = nullptr;
  bool found = false;
  seiFindClosestTin(x, y, tin, found, true);
  if (found) seInsertTinIntoSelectedTins(tin, false, makeActive);
}

void seFindClosestScatteredDataSet(int x, int y, const scatterlisttype& list, scatterrec*& set, bool& found) {
  const std::vector<scatterrec*> sets = scGetScatterSets(list);
  const int index = findClosestMarker(
      x, y, sets, [](const scatterrec& s) { return s.center; }, [](const scatterrec& s) { return s.name; }, true,
      "Coincident scattered data sets picked, do you want \"%s\"?");
  found = index >= 0;
  set = found ? sets[index] : nullptr;
}

void sePickScatteredDataSet(int x, int y, bool makeActive) {
  const int tool = tnGetCurrentTool();
  if (tool != kToolSelectScatterSet2D && tool != kToolSelectScatterSets3D) return;
  scatterlisttype& list = tool == kToolSelectScatterSet2D ? scGet2DScatterList() : scGet3DScatterList();
  scatterrec* set = nullptr;
  bool found = false;
  seFindClosestScatteredDataSet(x, y, list, set, found);
  if (!found) return;
  seToggleScatterSet(set, true);
  // The set becomes active whichever way its mark was just flipped.
  if (makeActive) scSetActiveScatterSetOfTool(set);
}

void seFindClosestSolid(int x, int y, solidrec*& solid, bool& found) {
  const std::vector<solidrec*> solids = soGetSolids();
  const int index = findClosestMarker(
      x, y, solids, [](const solidrec& s) { return s.GetCentre(); }, [](const solidrec& s) { return s.name; }, true,
      "Coincident solids picked, do you want \"%s\"?");
  found = index >= 0;
  solid = found ? solids[index] : nullptr;
}
