#pragma once
// The conversion object shared by the horizons conversions (to solids, to a 3D mesh): it collects the
// horizons of the boreholes and TINs, samples every horizon surface at the vertices of one TIN, the
// primary TIN, makes the stack of surfaces cross-free and extrudes it into a layered wedge mesh.
// Surface 0 is the lowest ("Horizon Bottom"), the last one the top ("Horizon Top"); a larger horizon
// id lies above a smaller one. Every step stops the conversion by throwing HorException.
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "app/horizons/HorizonsOptions.h"
#include "base/geom/Point3d.h"

class ETreeItem;
class coveragerec;
class functionrec;
struct boreholerec;
struct elementrec;
struct fpolyrec;
struct meshrec;
struct noderec;
struct scatterrec;
struct tinrec;
struct tintrianglerec;

// The message "Abort" means the failing step has already told the user, or there is nothing to tell.
class HorException : public std::exception {
 public:
  explicit HorException(const char* text) : message_(text ? text : "") {}
  explicit HorException(std::string text) : message_(std::move(text)) {}
  const char* what() const noexcept override { return message_.c_str(); }
  bool IsAbort() const { return message_ == kAbort; }
  static constexpr const char* kAbort = "Abort";

 private:
  std::string message_;
};

// The current horizon id of the bottom and the top surface.
inline constexpr int kHorizonBottomId = -9999999;
inline constexpr int kHorizonTopId = -9999998;

// One point of a surface's interpolation points; points closer than gmTolerance in x and y are one.
struct HorizonPointLess {
  bool operator()(const Point3d& a, const Point3d& b) const;
};
using HorizonPointSet = std::set<Point3d, HorizonPointLess>;

// The ratio of an edge's squared length to that of the unsplit TIN edge it was cut from, by the
// edge's two vertex ids (smaller first); an edge never cut has no entry.
using HorizonSplitEdgeMap = std::map<std::pair<int, int>, double>;

// Element mark bits of the layered mesh.
enum : unsigned char { HOR_MARK_BOREHOLE = 1, HOR_MARK_PINCHED = 2, HOR_MARK_VISITED = 4 };

using HorizonElementBoreholes = std::map<int, const boreholerec*>;

class EHorizons {
 public:
  EHorizons();
  virtual ~EHorizons();
  EHorizons(const EHorizons&) = delete;
  EHorizons& operator=(const EHorizons&) = delete;

  // Called whenever a surface value inside a horizon polygon has been stored; nothing here.
  virtual void AdjustLayerCell(int row, int column);

  // The solids wizard on a copy of the remembered options; on Finish the copy becomes both the
  // remembered options and this conversion's. True when it was finished.
  bool RunSolidsWizard(EHorizonsOptions& persistent);
  // The same for the mesh wizard and the HUF wizard.
  bool RunMeshWizard(EHorizonsOptions& persistent);
  bool RunHUFWizard(EHorizonsOptions& persistent);

  // --- Collecting the horizons
  std::vector<ETreeItem*> GetUsedBoreholes() const;
  std::vector<ETreeItem*> GetUsedTins() const;
  bool CollectHorizons();
  // One material per horizon from the materials of its contacts and TINs; false when the user
  // abandoned the choice. A horizon without material throws.
  bool AssignHorizonMaterials(const std::map<int, std::set<int>>& materials);

  // --- Sampling the surfaces
  bool BuildHorizonScatterSet();
  bool BuildSurfacePoints(functionrec& horizonDataSet, scatterrec*& temporarySet);
  bool FillBoundaryRow(const std::vector<Point3d>& points, const std::string& surfaceName, int row, int count);
  bool InterpolateTinToPoints(tinrec* tin, const std::vector<Point3d>& points, int row, const std::string& name,
                              int count);
  void StoreSurfaceRow(const std::vector<Point3d>& points, const std::vector<float>& values, int row, int firstIndex);
  // --- The horizons conceptual model: a horizon's coverage limits its layer to its polygons. Inside
  // them a row takes its values, outside it lies on the running top, and on their edges it meets the
  // running top except along arcs marked "Outside Boundary".
  // The coverage of the conceptual model that carries the horizon id, or null.
  const coveragerec* FindHorizonCoverage(int horizonId) const;
  // Makes the current horizon's coverage current and adds its inner arcs' points at the running top.
  bool AddCoverageEdgePoints(HorizonPointSet& points);
  // The points of the current coverage's arcs that are not outside-boundary arcs.
  void CollectInnerArcPoints(HorizonPointSet& points) const;
  // The polygon's outside-boundary arcs as polylines, and the nodes where its loops change between
  // outside-boundary and inner arcs.
  void CollectOutsideBoundaryArcs(const fpolyrec* polygon, std::vector<std::vector<Point3d>>& polylines,
                                  std::vector<Point3d>& transitionNodes) const;

  // --- Crossing surfaces
  bool IntersectSurfaces(int surfaceCount, bool buildWorking2DMesh);
  bool SplitCrossingTriangle(tinrec* tin, tintrianglerec* triangle, int crossingCode, const float lower[3],
                             const float upper[3], int lowerRow, int upperRow, HorizonSplitEdgeMap& splitEdges);

  // --- The layered mesh
  bool ExtrudeSolids();
  bool BuildLayeredMesh(HorizonElementBoreholes& boreholes);
  bool SetLayerElevations(int nodeCount, const HorizonElementBoreholes& boreholes, bool useBoreholes);
  // The horizon material of element layer e (0 on top: the largest horizon id's), -1 for a layer left
  // over without a horizon.
  int LayerMaterial(int elementLayer) const;

  // Fields the steps share (public: the steps of several files and the tests read them).
  std::map<int, int> horizonPositions;  // horizon id -> position among the non-zero ids
  std::map<int, int> horizonMaterials;  // horizon id -> material id
  Point3d offset{0, 0, 0};              // subtracted from the primary TIN while surfaces are intersected
  tinrec* primaryTin = nullptr;
  tinrec* topTin = nullptr;
  tinrec* bottomTin = nullptr;
  tinrec* workTin = nullptr;                // owned
  scatterrec* horizonScatterSet = nullptr;  // owned, in the 2D scatter list but not in the tree
  std::unique_ptr<meshrec> saved2DMesh;     // the user's 2D mesh while the global one is scratch
  bool working2DMesh = false;
  bool working3DMesh = false;
  std::vector<std::vector<float>> surfaces;  // row per surface, value per primary TIN vertex
  std::vector<float> runningTop;
  EHorizonsOptions options;
  std::vector<std::vector<elementrec*>> elementLayers;  // layer 0 on top
  std::vector<std::vector<noderec*>> nodeLayers;
  const coveragerec* currentCoverage = nullptr;
  int currentHorizonId = 0;
  std::vector<const boreholerec*> usedBoreholes;  // in the order of GetUsedBoreholes
  std::vector<tinrec*> horizonTins;

 protected:
  void DeleteHorizonScatterSet();
  // A wizard on a copy of the remembered options; on Finish the copy becomes both the remembered
  // options and this conversion's, and the project counts as modified.
  bool RunWizard(const std::function<bool(EHorizonsOptions&)>& wizard, EHorizonsOptions& persistent);
};

// The borehole (TIN) items the options choose: none when they are not used, else all below the module
// root, or below the chosen folder while its path resolves.
std::vector<ETreeItem*> bhiChosenBoreholes(const EHorizonsOptions& options);
std::vector<ETreeItem*> bhiChosenTins(const EHorizonsOptions& options);
// The TIN whose explorer node lies at the path below the TIN root; null when none does.
tinrec* bhiFindTinByPath(const std::string& path);
// The mesh conversion's check of the 2D mesh it builds on: every node in an element, triangles only.
void bhiCheck2DMeshForHorizons();
// The interpolation of the surfaces onto the primary TIN; n is the surface count.
bool bhiInterpolateToPrimaryTin(EHorizons& horizons, int& n);
// The same onto the points, with no primary TIN: n rows of one value per point, each horizon row
// raised to the one below it and every row lowered to the top where it lies higher.
bool bhiInterpolateToPoints(EHorizons& horizons, const std::vector<Point3d>& points, int& n);
// The breadth-first fill of the layered mesh over side faces from the seed (marked visited too);
// reached elements are appended to the list when one is given.
void bhiMarkConnectedElements(elementrec* seed, std::vector<elementrec*>* reached);

// The horizon material chooser: the horizon id and its material names (ascending ids) in, the chosen
// index out; false when the user cancels. The window layer installs the "Select Material" list.
void bhSetHorizonMaterialChooser(
    std::function<bool(int horizonId, const std::vector<std::string>& names, int& chosen)>);
