/*
 * Passes each grid edit on to the models through a table with one observer per GridModel. The
 * fdiGrid functions each hand one callback member and its arguments to tellAll, which calls it on
 * the observers that have it.
 */
#include "geom/grid/GridEditObservers.h"

#include <array>
#include <utility>

namespace {

// Indexed by the GridModel value, so Count has to stay last in the enumeration; slots start with
// empty callbacks.
std::array<GridEditObserver, static_cast<size_t>(GridModel::Count)> observers;

template <typename Callback, typename... Args>
void tellAll(Callback GridEditObserver::*callback, const Args&... args) {
  // The calls are synchronous, and an exception from one callback keeps the later models from
  // being told.
  for (const GridEditObserver& o : observers)
    if (o.*callback) (o.*callback)(args...);
}

}  // namespace

void fdiSetGridEditObserver(GridModel model, GridEditObserver observer) {
  // Replaces the model's whole observer, including callbacks the new one leaves empty.
  observers[static_cast<size_t>(model)] = std::move(observer);
}

void fdiGridCellsRenumbered(const std::vector<int>& oldIds, const std::vector<GridCellCopy>& copies) {
  tellAll(&GridEditObserver::cellsRenumbered, oldIds, copies);
}

void fdiGridDeleted() { tellAll(&GridEditObserver::gridDeleted); }

void fdiGridLayoutDropping(bool layerInsertion) { tellAll(&GridEditObserver::layoutDropping, layerInsertion); }

void fdiGridSliceInserted(int direction, int slice) { tellAll(&GridEditObserver::sliceInserted, direction, slice); }

void fdiGridSlicesMerging(int direction, int first, int last, const std::vector<int>& goingCellIds) {
  tellAll(&GridEditObserver::slicesMerging, direction, first, last, goingCellIds);
}

void fdiGridSlicesMerged(int direction, int first, int last) {
  tellAll(&GridEditObserver::slicesMerged, direction, first, last);
}

void fdiResetGridEditObservers() {
  for (GridEditObserver& o : observers) o = {};
}
