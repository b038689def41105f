#pragma once
// How the grids are drawn: the 2D and 3D grid display options and the particle display options
// shown on the 3D grid, one global record each, kept in the settings store. Exchange modes: 0 reset
// and read every key (an absent key keeps the default), 1 write, 2 reset only.
#include <map>

#include "core/drawing/DispAtt.h"
#include "wingui/draw/Colors.h"

// Cell edge colouring.
enum : int { kCellEdgesAuto = 0, kCellEdgesSpecified = 1, kCellEdgesMaterial = 2 };
// Cell face colouring.
enum : int { kFacesByData = 0, kFacesByMaterial = 1 };
// Contour type of the 3D grid.
enum : int { kLayerContours = 0, kGridContours = 1 };

struct grid3ddisprec {
  bool trueLayerDisplay = true;
  int triadSize = 50;
  unsigned char contourType = kLayerContours;
  int cellEdgeColoring = kCellEdgesAuto;
  unsigned char cellFaceColoring = kFacesByData;
  EDispAttPoint node;
  EDispAttLine cells;
  EDispAttFontKVX cellNumber;
  EDispAttFontKVX nodeNumber;
  EDispAttLine layerBoundary;
  EDispAttLine gridShell;
  EDispAttLine inactiveCell;
  EDispAttFontKVX ijkIndicesFill;
  EDispAttLine ijkOrientation;
  EDispAttFontKVX ijkFont;
  EDispAttFontKVX scalarValue;
  EDispAtt vectors;
  EDispAtt gridContours;
  EDispAtt faces;
  EDispAtt isosurfaces;
  EDispAtt textureMap;

  grid3ddisprec();
  void SetDefaults();
  // Every attribute but Faces and Display Isosurfaces.
  void SetDirty(bool dirty);
};

struct grid2ddisprec {
  int cellEdgeColoring = kCellEdgesAuto;
  int triadSize = 50;
  EDispAttPoint node;
  EDispAttLine cell;
  EDispAttFontKVX cellNumber;
  EDispAttFontKVX nodeNumber;
  EDispAttLine gridBoundary;
  EDispAttLine inactiveCell;
  EDispAttFontKVX ijIndices;
  EDispAttLine ijOrientation;
  EDispAttFontKVX ijText;
  EDispAttFontKVX scalarValue;
  EDispAtt vectors;
  EDispAtt displayContours;
  EDispAtt cellMaterials;
  EDispAtt textureMap;

  void SetDefaults();
  // Every attribute but Display Cell Materials.
  void SetDirty(bool dirty);
};

struct ptdisprec {
  EDispAttSymbol startingLocations;
  EDispAttSymbol endingLocations;
  EDispAttSymbol particles;
  EDispAttLine pathlines;
  EDispAttLine directionArrows;
  EDispAttLine captureZoneBoundary;
  EDispAttFill captureZoneFill;
  EDispAttFontKVX startingLocationIndices;
  int pathlineColorOption = 0;
  int arrowLength = 10;
  double arrowTimeInterval = 1000.0;
  int delineationOption = 0;
  int boundaryColorOption = 0;
  int polyFillColorOption = 0;
  bool autoComputeColors = true;
  std::map<int, drColor> autoZoneColors;
  std::map<int, drColor> userZoneColors;
  double thinTriangleRatio = 0.98;
  bool particleDataChanged = false;
  bool autoUpdate = true;

  ptdisprec();
  void Exchange(int mode);
  // Does nothing when dirty is false.
  void SetDirty(bool dirty);
  // The automatic table: every zone code of the 3D grid (|IBOUND| of the MODFLOW simulation, 0 left
  // out) in ascending order along the colour ramp from its start; the user table gains the new codes
  // (black) and loses the codes no cell has.
  void ComputeZoneCodeColors();
  // From the automatic table when colours are computed, else the user table; black when absent.
  drColor GetZoneCodeColor(int code) const;
};

extern grid2ddisprec gd2DGridDisp;
extern grid3ddisprec gd3DGridDisp;
extern ptdisprec gdParticleDisp;

void gdExchange2DGridDispOpts(int mode);
void gdExchange3DGridDispOpts(int mode);
// A MODFLOW simulation exists and "True Layer Display" is on.
bool gdIsTrueLayerDisplay();
// After a solution was read: the 3D grid contours its active dataset (layer contours, when contours
// were off), rebuilt at the next redraw.
void gdContour3DGrid();
