#pragma once
// The choices of the horizons wizards: which inputs carry the horizons, where the top and the bottom
// of the surface stack come from, how to interpolate and what to build. The program keeps one
// record per conversion for the whole run; a wizard edits a copy and the conversion gets a copy.
#include <map>
#include <string>

// Where the top or the bottom surface comes from.
enum : int { HOR_FROM_BOREHOLES = 0, HOR_FROM_TIN = 1, HOR_FROM_CONSTANT = 2 };
enum : int { HOR_IDW = 0, HOR_NATURAL_NEIGHBOR = 1, HOR_EXPERT = 2 };
enum : int { HOR_ALL_ITEMS = 0, HOR_SELECTED_FOLDER = 1 };

struct EHorizonsOptions {
  int topMode = HOR_FROM_BOREHOLES;
  int bottomMode = HOR_FROM_BOREHOLES;
  int interpolationMethod = HOR_IDW;
  int boreholeSelection = HOR_ALL_ITEMS;
  int tinSelection = HOR_ALL_ITEMS;
  int nodalFunction = 0;  // 0 constant, 1 gradient plane, 2 quadratic
  bool useBoreholeCrossSections = true;
  bool representImplicitly = false;
  bool useConceptualModel = true;
  bool useBoreholes = true;
  bool useHorizonTins = true;
  bool putInNewFolder = true;
  bool intersectSurfaces = true;
  double topConstant = 100.0;
  double bottomConstant = 0.0;
  // Tree items named by the names from just below their module root down, joined by backslashes.
  std::string topTinPath, bottomTinPath, primaryTinPath, conceptualModelPath, boreholeFolderPath, tinFolderPath;
  std::string newFolderName = "solids";
  std::string meshingCoveragePath;
  int use2DMesh = 1;
  int subdivisionMode = 0;  // 0 target layer thickness, 1 number of layers
  bool useMinimumThickness = false;
  bool subdivideMaterialLayers = false;
  bool refineElements = false;
  int refinementMode = 0;
  double minimumThickness = 2.0;
  std::map<int, int> materialRows;              // table row -> material id
  std::map<int, double> maximumLayerThickness;  // material id -> "Max layer thickness"
  std::map<int, int> layerCounts;               // material id -> "Number of layers"
};

// The records the three conversions remember between runs.
EHorizonsOptions& bhSolidsHorizonsOptions();
EHorizonsOptions& bhMeshHorizonsOptions();
EHorizonsOptions& bhHufHorizonsOptions();
