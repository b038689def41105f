#include "edit/selection/MarkerPicking.h"

#include <cmath>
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

IntPoint2d roundedScreenPoint(const Point3d& world) {
  double sx, sy;
  maWorldToScreen(world, &sx, &sy);
  return {static_cast<int>(std::lround(sx)), static_cast<int>(std::lround(sy))};
}

// The closest-marker search over objects given in list order with their marker and name; the
// index of the object picked, or -1. question is the text with "%s" for the name.
template <class Object, class Centre, class Name>
int findClosestMarker(int x, int y, const std::vector<Object*>& objects, Centre centre, Name name, bool ask,
                      const char* questionText) {
  if (objects.empty()) return -1;
  const double px = maScreenToViewX(x), py = maScreenToViewY(y);
  const double tx = std::fabs(kMarkerTolerance / maGetScaleX()), ty = std::fabs(kMarkerTolerance / maGetScaleY());
  int chosen = -1;
  double best = 0.0;
  for (size_t i = 0; i < objects.size(); ++i) {
    const Point3d v = maWorldToViewCopy(centre(*objects[i]), true);
    if (std::fabs(v.x - px) > tx || std::fabs(v.y - py) > ty) continue;
    const double d = (v.x - px) * (v.x - px) + (v.y - py) * (v.y - py);
    if (chosen < 0 || d < best) chosen = static_cast<int>(i), best = d;
  }
  if (chosen < 0 || objects.size() < 2 || !ask) return chosen;
  const IntPoint2d at = roundedScreenPoint(centre(*objects[chosen]));
  std::vector<int> coincident;  // latest in the list first
  for (size_t i = 0; i < objects.size(); ++i) {
    const IntPoint2d p = roundedScreenPoint(centre(*objects[i]));
    if (p.x == at.x && p.y == at.y) coincident.insert(coincident.begin(), static_cast<int>(i));
  }
  if (coincident.size() < 2) return chosen;
  const std::string text = questionText;
  for (int index : coincident) {
    std::string asked = text;
    asked.replace(asked.find("%s"), 2, name(*objects[index]));
    MessageBoxRequest question;
    question.text = asked, question.caption = ouApplicationName();
    question.icon = MessageIcon::Question, question.buttons = MessageButtons::YesNo;
    if (ouMessageBox(question) == IDYES) {
      setProjectModifiedFlags(0x1, 1);
      return index;
    }
  }
  return -1;
}

}  // namespace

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
  if (makeActive) scSetActiveScatterSet(list, set);
}

void seFindClosestSolid(int x, int y, solidrec*& solid, bool& found) {
  const std::vector<solidrec*> solids = soGetSolids();
  const int index = findClosestMarker(
      x, y, solids, [](const solidrec& s) { return s.centroid; }, [](const solidrec& s) { return s.name; }, true,
      "Coincident solids picked, do you want \"%s\"?");
  found = index >= 0;
  solid = found ? solids[index] : nullptr;
}
