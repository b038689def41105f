/*
 * Works out the menu flags from the given facts alone, so the same facts give the same flags.
 * Items start disabled and are enabled through conditions that narrow from any TIN, to some TIN to
 * act on, to a single one.
 */
#include "app/tin/TinMenuState.h"

TinMenuState tnBuildTinMenuState(const TinMenuFacts& facts) {
  TinMenuState state;
  state.newTin = true;
  state.tinSettings = true;
  const bool exist = facts.tinsExist;
  state.lockAllVertices = exist;
  state.vertexStringsToArcs = exist && facts.vertexStringsSelected;
  state.addBreaklines = exist && facts.vertexStringsSelected;
  state.snapVerticesToTin = exist && facts.verticesSelected;

  const bool someTin = exist && (facts.selectedTins > 0 || facts.activeTinExists);
  state.triangulate = someTin;
  state.duplicate = someTin;
  state.tinToExtrudedSolid = someTin;
  state.subdivideTin = someTin;
  state.tinTo2DScatterPoints = someTin;
  state.tinBoundaryToPolygon = someTin;

  // An active TIN settles the choice: three selected TINs pass with an active one and fail
  // without.
  const bool oneTin = someTin && (facts.selectedTins == 1 || facts.activeTinExists);
  state.makeActive = oneTin;
  state.selectBoundaryTriangles = oneTin;
  state.tinTo2DMesh = oneTin;
  state.tinThiessenToPolygons = oneTin;

  // Here the active TIN does not count, only the selection.
  state.fillBetweenTinsToSolid = facts.selectedTins > 1;
  state.intersectTins = facts.selectedTins > 1;
  state.fillBetweenTinsTo3DMesh = facts.selectedTins == 2 && facts.mesh2dExists;
  state.tinContoursToArcs = exist && facts.tinContoursShown;
  return state;
}
