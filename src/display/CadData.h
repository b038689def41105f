#pragma once
// The program's one CAD drawing, read from a DXF file or recorded by Display > Convert to CAD, with
// the flags the program keeps beside it. There is at most one; every routine below works on it and
// does nothing (false, empty) when there is none.
#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/geom/Point3d.h"
#include "display/DxfDrawing.h"
#include "display/DxfStrokes.h"

// The kinds of entity a conversion to model data skips and counts.
inline constexpr std::size_t kCadUnconvertedKinds = 21;

class ECADData {
 public:
  // A new empty drawing of Release 14, set up.
  ECADData();
  // A drawing read from a file, set up.
  explicit ECADData(dxDrawing drawing);

  bool display = true;     // the drawing is shown
  bool forceR14 = false;   // saved as Release 14 whatever its own version
  dxDrawing drawing;
  std::string solidLineType;  // the first line type of the drawing's table
  double xmin = 0, ymin = 0, zmin = 0, xmax = 0, ymax = 0, zmax = 0;
  bool extentsDirty = true;
  // The entities as strokes, made again after the drawing or its layer table changed.
  std::vector<dxStroke> strokes;
  bool strokesDirty = true;
  // Entities the last conversion to model data skipped, by kind.
  std::array<int, kCadUnconvertedKinds> unconverted{};

 private:
  // The line type "DASHED" and the point style PDMODE 32, PDSIZE -2.0 of recorded drawings.
  void setUp();
  void addDashedLineType();
};

// Null when there is no CAD data.
ECADData* dxGetCADDataObject();
// Replaces the CAD data (null: none) without a redraw request.
void dxSetCADData(std::unique_ptr<ECADData> data);

bool dxHaveCADData();
// Replaces any CAD data by a new empty drawing; true.
bool dxNewCADData();
// Deletes the CAD data and requests a redraw of graphics window 0.
void dxDeleteCADData();
// The drawing the recorder writes into: the CAD data's, made new when there is none.
dxDrawing& dxGetCADData();
// Whether the drawing may be recorded into: true for a Release 14 drawing; for any other the user
// is asked, and OK forces Release 14 on saving.
bool dxConfirmVersionChange();
// True without CAD data.
bool dxGetCADDisplay();
void dxSetCADDisplay(bool display);

// The CAD module's layer dialog "CAD -> TIN": the user ticks layers and may change the TIN name; the
// points (x, y, z) of the ticked layers' entities come back. False with no CAD data or on Cancel.
using CadTinPointsRequest = std::function<bool(std::vector<Point3d>& points, std::string& tinName)>;
// The CAD module installs the dialog; without it no layer points can be had.
void dxSetLayerPointsForTinRequest(CadTinPointsRequest request);
bool dxGetLayerPointsForTin(std::vector<Point3d>& points, std::string& tinName);
