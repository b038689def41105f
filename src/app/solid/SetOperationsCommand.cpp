/*
 * Runs a set operation over the selected solids and turns non-empty results into new solids. Two
 * solids are combined once, with the switch exchanging the operands. With three or more the switch
 * picks the scheme: off chains all of them into one result, on combines each later solid with the
 * first and gives one result apiece. An input's triangle list is read before the input may be
 * deleted.
 */
#include "app/solid/SetOperationsCommand.h"

#include <utility>
#include <vector>

#include "app/solid/SolidPrimitives.h"
#include "base/Messages.h"
#include "core/geometry/TriList.h"
#include "core/project/ProjectState.h"
#include "data/materials/MaterialList.h"
#include "geom/solid/records/Solid.h"
#include "geom/solid/records/SolidSelection.h"
#include "geom/solid/setops/SetOperations.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

std::function<bool(SetOpsValues&)> setOpsDialog;

// The operation on two lists into a new list; null when the lists cannot be read or allocated.
trilistrec* combine(trilistrec* first, trilistrec* second, int operation) {
  trilistrec* result = soInitTriList();
  // A null operand comes from an earlier failed step of a chain as well, so one failure carries
  // through to the end and adds no solid.
  if (!result || !first || !second) {
    soFreeTriList(result);
    return nullptr;
  }
  sgPerformOperation(first, second, operation, result);
  return result;
}

// A result with points becomes a solid (the list is taken over); one without is freed.
void addResult(trilistrec* result, const std::string& name) {
  if (!result) return;
  if (result->numPoints == 0) {
    soFreeTriList(result);
    return;
  }
  spAddPrimitiveSolid(name, result);
}

void deleteIf(bool wanted, solidrec* solid) {
  if (wanted) soDeleteSolid(solid);
}

// Every other selected solid against the first: one result per solid, named after it.
void combineEachWithFirst(const std::vector<solidrec*>& solids, const SetOpsValues& values) {
  solidrec* first = solids.front();
  for (size_t i = 1; i < solids.size(); ++i) {
    solidrec* each = solids[i];
    // Here each is operand 1 and first is operand 2. For a difference over A, B, C this gives B -
    // A and C - A, the former named "B.New Solid" by default. The first solid is read in every
    // round, so it can go only after the loop.
    addResult(combine(soGetSolidTriList(each), soGetSolidTriList(first), values.operation),
              each->name + "." + values.name);
    seRemoveSolidFromSelection(each);
    deleteIf(values.deleteFirst, each);
  }
  seRemoveSolidFromSelection(first);
  deleteIf(values.deleteSecond, first);
  seClearSelectedSolids(true);
}

// The running result against each further selected solid in turn: one result at the end.
void combineInChain(const std::vector<solidrec*>& solids, const SetOpsValues& values) {
  solidrec* first = solids.front();
  // This list is borrowed from the first solid, so ownsRunning stays false until a combined list
  // replaces it. A difference over A, B, C gives (A - B) - C.
  trilistrec* running = soGetSolidTriList(first);
  bool ownsRunning = false;
  for (size_t i = 1; i < solids.size(); ++i) {
    solidrec* each = solids[i];
    trilistrec* next = combine(running, soGetSolidTriList(each), values.operation);
    if (ownsRunning) soFreeTriList(running);
    running = next;
    ownsRunning = true;
    // The first solid's list has been read by now and running no longer points to it, so the solid
    // may go.
    if (i == 1) {
      seRemoveSolidFromSelection(first);
      deleteIf(values.deleteFirst, first);
    }
    seRemoveSolidFromSelection(each);
    deleteIf(values.deleteSecond, each);
  }
  addResult(running, values.name);
  seClearSelectedSolids(true);
}

}  // namespace

void soSetSetOpsDialog(std::function<bool(SetOpsValues&)> dialog) { setOpsDialog = std::move(dialog); }

void soSetOperationsCommand() {
  // A local copy, so taking solids out of the selection later does not disturb the loops over it.
  const std::vector<solidrec*> solids = seSelectedSolids();
  if (solids.size() < 2) {
    utMessage(MSG_WARNING, "You must select at least two solids first.");
    return;
  }
  SetOpsValues values;
  values.firstName = solids[0]->name;
  values.secondName = solids[1]->name;
  mlSetDefaultMaterialId(solids[0]->material);
  if (!setOpsDialog || !setOpsDialog(values)) return;
  utWaitCursor(1);
  if (solids.size() == 2) {
    solidrec* first = values.switched ? solids[1] : solids[0];
    solidrec* second = values.switched ? solids[0] : solids[1];
    addResult(combine(soGetSolidTriList(first), soGetSolidTriList(second), values.operation), values.name);
    // The selection is emptied before the deletions, so that it holds no solid that is about to
    // go.
    seClearSelectedSolids(true);
    deleteIf(values.deleteFirst, first);
    deleteIf(values.deleteSecond, second);
  } else if (values.switched) {
    combineEachWithFirst(solids, values);
  } else {
    combineInChain(solids, values);
  }
  utWaitCursor(0);
  setProjectModifiedFlags(0x1, 1);
  drRequestRedraw(0);
}
