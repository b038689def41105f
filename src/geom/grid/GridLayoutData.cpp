/*
 * Clears the project-tree items tied to the 3D grid's cell layout: material sets first, then
 * whatever the edit observers drop, then solutions.
 */
#include "geom/grid/GridLayoutData.h"

#include <vector>

#include "data/tree/TreeKinds.h"
#include "data/tree/TreeLookups.h"
#include "data/tree/TreePaths.h"
#include "data/tree/TreeServices.h"
#include "geom/grid/GridEditObservers.h"

void geiDeleteGridSolutions() {
  ETreeItem* root = ptGetModuleRoot(MK_GRID3D);
  if (!root) return;
  // The items are gathered before the first deletion, so the tree does not change while it is
  // searched.
  std::vector<ETreeItem*> solutions;
  ptFindItemsOfKind(root, TI_SOLUTION, solutions);
  for (ETreeItem* item : solutions) ptDeleteItemAndObject(item, false);
}

void mlDeleteGridMaterialSets() {
  ETreeItem* folder = ptGet3DGridMatFolder();
  if (!folder) return;
  // The default set is applied while the folder still exists.
  ptActivateMaterialSet(ptGetDefaultMaterialSet());
  std::vector<ETreeItem*> simulations;
  ptGetMaterialSetSimItems(simulations);
  for (ETreeItem* sim : simulations) ptDeleteItemAndObject(sim, false);
  ptDeleteItemAndObject(folder, false);
}

void geiDeleteCellLayoutData(bool keepHuf) {
  mlDeleteGridMaterialSets();
  fdiGridLayoutDropping(keepHuf);
  geiDeleteGridSolutions();
}
