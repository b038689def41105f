#pragma once
// TINs and the TIN list. Every TIN of the project is one tinrec in one program-wide singly linked
// list, newest first; the list owns its records and each record owns its vertices, triangles and
// display caches. This module also keeps the active TIN, the point-location hint and the "Lock All
// Vertices" switch. Records are made only by tnNewTin and destroyed only by tnDeleteTin (or the
// deletes that call it). All of it runs on the UI thread, unlocked.
#include <memory>
#include <string>
#include <vector>

#include "geom/tin/TriangleRecords.h"
#include "geom/tin/VertexList.h"
#include "platform/Guid.h"

class ETreeItem;
class functionrec;
struct trilistrec;

// A display cache kept with a TIN between drawings (contour loops, contour-label positions); the
// display derives its records from it. Caches are never shared between TINs.
class ETinDisplayCache {
 public:
  virtual ~ETinDisplayCache() = default;
};

// Bits of tinrec::flags.
enum : unsigned char { TIN_VISIBLE = 0x2, TIN_SELECTED = 0x4 };

// Bits of tinrec::rebuildFlags, one per display list of the TIN ("%s" is the TIN's GUID text).
enum : unsigned {
  TIN_REBUILD_TRIANGLES = 0x1,         // "TIN_%s_tri"
  TIN_REBUILD_FILLED_CONTOURS = 0x2,   // "TIN_%s_fcontour"
  TIN_REBUILD_CONTOUR_LINES = 0x4,     // "TIN_%s_lcontour"
  TIN_REBUILD_CIRCUMCIRCLES = 0x8,     // "TIN_%s_circs"
  TIN_REBUILD_BOUNDARY = 0x10,         // "TIN_%s_bound"
  TIN_REBUILD_VECTORS = 0x20,          // "TIN_%s_vect_aro"
  TIN_REBUILD_POLYGONS = 0x40,         // "TIN_%s_polyg"
  TIN_REBUILD_VERTICES = 0x80,         // "TIN_%s_vert"
  TIN_REBUILD_VERTEX_NUMBERS = 0x100,  // "TIN_%s_vert_num"
  TIN_REBUILD_SCALARS = 0x200,         // "TIN_%s_scal"
  TIN_REBUILD_CONTOUR_LABELS = 0x400,  // "TIN_%s_contr_lbl"
  TIN_REBUILD_FACES = 0x800,           // "TIN_%s_faces"
  TIN_REBUILD_TEXTURE = 0x1000,        // "tin_%s_TextureMap"
  TIN_REBUILD_ALL = 0xFFFFFFFFu,
};

struct tinrec {
  tinrec();
  ~tinrec();
  tinrec(const tinrec&) = delete;
  tinrec& operator=(const tinrec&) = delete;

  std::string GetName() const { return name; }

  tinrec* next = nullptr;  // next (older) TIN of the list
  int materialId = 0;
  Point3d centroid{0, 0, 0};  // mean of the vertices, kept by the display after reads and builds
  vertexlistrec vertices;
  trianglelistrec triangles;
  std::unique_ptr<ETinDisplayCache> contours;       // contour loops of the active scalar dataset
  std::unique_ptr<ETinDisplayCache> contourLabels;  // contour-label positions
  trilistrec* arrowGeometry = nullptr;              // vector arrows; owned
  std::string name;                                 // unique among the TINs when it was given
  unsigned char flags = TIN_VISIBLE;
  ETreeItem* treeItem = nullptr;  // the TIN's explorer node (owned by the explorer), or null
  Guid guid;
  int horizonId = 0;
  unsigned rebuildFlags = TIN_REBUILD_ALL;
};

// --- The list
tinrec* tnGetFirstTin();
int tnGetTinCount();
// Every TIN in list order.
std::vector<tinrec*> tnGetTins();
// Puts the given TINs (members of the list) after all others, in the order given: readers keep the
// TINs of a file in file order behind the TINs that were there before.
void tnMoveTinsToEnd(const std::vector<tinrec*>& tins);

// --- Records
// Every field to its initial value: visible, name "tin (1)", default material, all rebuild bits,
// a new GUID, no vertices, triangles or caches.
void tnInitTin(tinrec& tin);
// A new TIN at the front of the list with the proposed name made unique among the TINs, and, when
// asked, its explorer node under the parent (null: the TIN root). Null after an out-of-memory report.
tinrec* tnNewTin(bool createTreeItem, ETreeItem* parent, const std::string& proposedName);
// Sets the name cleaned by the explorer's naming rule and gives it to the tree item.
void tnSetTinName(tinrec* tin, const char* name);
// Makes the TIN's explorer node under the parent (null: the TIN root), once the tree-item module
// has installed its maker (TinTreeItemLink.h).
void tnCreateTinTreeItem(tinrec* tin, ETreeItem* parent);
// A copy (vertices, triangles made counter-clockwise, visibility, centroid, horizon, material, an
// elevation dataset; no other datasets, no caches) named as the source made unique, under the parent.
// Null after a report; a half-built copy is deleted.
tinrec* tnCopyTin(tinrec* source, ETreeItem* parent);
// Frees, unlinks and destroys the TIN and nulls the pointer; the active TIN moves to the first TIN
// when it was this one. The TIN must be in the list.
void tnDeleteTin(tinrec*& tin);
void tnDeleteSelectedTins();
void tnDeleteAllTins();
// Frees the vertices, triangles and caches (unselecting the triangles first) but keeps the record,
// and marks every display list of the TIN for rebuilding.
void tnFreeTinData(tinrec& tin);

// --- The active TIN
void tnSetActiveTin(tinrec* tin);
// With none active, the first TIN becomes active (null for an empty list).
tinrec* tnGetActiveTin();
// Whether a TIN is active, without making one active as tnGetActiveTin does.
bool tnHasActiveTin();
void tnSetActiveTinByIndex(int index);
tinrec* tnGetTinByIndex(int index);
// The first TIN with the GUID the text denotes, or null.
tinrec* tnFindTinByGuid(const std::string& guidText);
// "Make Active": warns unless exactly one TIN is selected, else makes that one active.
void tnMakeSelectedTinActive();
// When the TIN is the active one: the first selected TIN, else the first TIN, becomes active.
void tnReplaceActiveTin(tinrec* tin);
// After the TIN left the selection: with no active TIN the first becomes active; then as above.
void tnActivateAfterUnselect(tinrec* tin);
// The TINs' names in list order, the active one's followed by " (active)"; returns its position.
int tnGetTinNameList(std::vector<std::string>& names);

// The dataset's current values become the z of the TIN's vertices (null TIN: the active one);
// nothing without a dataset or a current step.
void tnApplyElevationDataset(functionrec* dataset, tinrec* tin);

// --- Visibility, switches and rebuild bits
void tnSetTinVisible(tinrec* tin, bool visible, bool updateTree);
void tnSetLockAllVertices(unsigned char on);
unsigned char tnGetLockAllVertices();
// Full precision (the default) makes the TIN card writer print vertex coordinates with 15 significant
// digits; off, with the 7 of a single-precision value.
void tnSetWritePrecision(bool fullPrecision);
bool tnGetWritePrecision();
bool tnTestRebuildFlag(tinrec& tin, unsigned bit);
void tnSetAllRebuildFlags(bool on);
void tnSetTinTreeItem(tinrec* tin, ETreeItem* item);
// Detaches and deletes the TIN's explorer node; the explorer's result (false without a node).
bool tnDeleteTinTreeItem(tinrec* tin);

// --- The point-location hint: the triangle at which the last point search in a TIN ended
void tnSetPointLocationHint(tintrianglerec* triangle);
tintrianglerec* tnGetPointLocationHint();
// Also makes the trTinAccess searches forget their remembered triangle.
void tnClearPointLocationHint();

// Whether the triangle's plan holds (x, y), borders included.
bool tnTriangleHolds(const tintrianglerec& triangle, double x, double y);
// The first triangle whose plan holds (x, y), borders included, or null.
tintrianglerec* tnFindTriangleContaining(const tinrec& tin, double x, double y);

// --- Walks across edges (surface walker and mesh generation)
// The first triangle of P's in which Q follows P, with both corner indexes; false (null) when none.
bool tnFindTriangleAcrossEdge(const vertexrec* p, const vertexrec* q, tintrianglerec*& triangle, int& indexP,
                              int& indexQ);
// The vertex's neighbour along the TIN boundary; null for a vertex without triangles or inside.
vertexrec* tnNextBoundaryVertex(const vertexrec* vertex);

// Empties the list and puts the module state back to program start (a new project; tests).
void tnResetTinModule();
