#pragma once
// The enable flags of the TINs menu, rebuilt on every update from what the project holds.

// What the flags are decided from. Facts of subsystems that are not there yet stay false.
struct TinMenuFacts {
  bool tinsExist = false;
  int selectedTins = 0;  // in the explorer when the menu is the explorer's, else in the graphics
  bool activeTinExists = false;
  bool vertexStringsSelected = false;
  bool verticesSelected = false;
  bool mesh2dExists = false;
  bool tinContoursShown = false;
};

// One flag per item, in the menu record's order.
struct TinMenuState {
  bool newTin = false;
  bool makeActive = false;
  bool duplicate = false;
  bool triangulate = false;
  bool tinTo2DScatterPoints = false;
  bool tinTo2DMesh = false;
  bool tinToExtrudedSolid = false;
  bool fillBetweenTinsToSolid = false;
  bool fillBetweenTinsTo3DMesh = false;
  bool tinBoundaryToPolygon = false;
  bool tinThiessenToPolygons = false;
  bool vertexStringsToArcs = false;
  bool lockAllVertices = false;
  bool addBreaklines = false;
  bool snapVerticesToTin = false;
  bool subdivideTin = false;
  bool tinSettings = false;
  bool selectBoundaryTriangles = false;
  bool intersectTins = false;
  bool tinContoursToArcs = false;
};

TinMenuState tnBuildTinMenuState(const TinMenuFacts& facts);
