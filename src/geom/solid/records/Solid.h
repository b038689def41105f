#pragma once
// Solids and the solid list. A solid is a closed, outward-facing triangulated body with a name, a
// material, a GUID, the layering attributes of the solids-to-MODFLOW conversion, cached measures, a
// visibility flag and a node in the project explorer. Every solid of the project sits in one
// program-wide singly linked list, in creation order; solids are made only by soNewSolid and
// destroyed only by soDeleteSolid. Names need not be unique: solids are told apart by GUID.
#include <functional>
#include <string>
#include <vector>

#include "base/geom/Point3d.h"
#include "geom/solid/records/TriListRef.h"
#include "platform/Guid.h"

class ETreeItem;
struct trilistrec;

// Bits of solidrec::displayFlags: stale display lists.
enum : unsigned { SOLID_EDGES_LIST = 0x1, SOLID_FACES_LIST = 0x2, SOLID_ALL_LISTS = 0xFFFFFFFFu };
// Bit of solidrec::selectionFlags while the solid is in the selected-solids list.
enum : unsigned char { SOLID_SELECTED = 0x1 };
// The marker of a measure not read from a file: it is computed from the triangles.
inline constexpr double kSolidMeasureUnknown = -9999999.0;

struct solidrec {
  solidrec(std::string fileName, std::string groupPath);
  ~solidrec();
  solidrec(const solidrec&) = delete;
  solidrec& operator=(const solidrec&) = delete;

  std::string GetName() const { return name; }
  // The middle of the solid's box: where its marker sits and where it is picked.
  Point3d GetCentre() const { return {(min.x + max.x) / 2.0, (min.y + max.y) / 2.0, (min.z + max.z) / 2.0}; }

  solidrec* next = nullptr;
  int material = 1;
  int beginLayer = 1;
  int endLayer = 1;  // not less than beginLayer
  double topCellBias = 0.8;         // share of the solid's thickness in a column taken by its top cell
  double minCellThickness = 0.1;    // thinnest cell the layering makes inside the solid
  int useTopCellBias = 0;
  unsigned char selectionFlags = 0;
  Guid guid;
  Point3d centroid;         // mean of the list's points
  double volume = -1.0;     // negative: not yet computed
  double area = 0.0;
  Point3d max, min;         // the list's extents
  trilistref triangles;
  std::string name;
  unsigned char visible = 1;
  ETreeItem* treeItem = nullptr;  // the explorer node (owned by the explorer), or null
  unsigned displayFlags = SOLID_ALL_LISTS;
};

// --- The list
solidrec* soGetFirstSolid();
int soGetSolidCount();
std::vector<solidrec*> soGetSolids();

// --- Records
// A new solid at the end of the list named "new solid", with its explorer node under the parent
// (null: the Solids root) when asked. The file name and group path say where its triangles are
// stored (empty for a solid that lives in memory). Null after an out-of-memory report.
solidrec* soNewSolid(bool makeTreeItem, const std::string& fileName, const std::string& groupPath,
                     ETreeItem* parent);
// Stores the name cleaned of / \ ! * ? " < > |; a name that is empty or blank becomes a new GUID's
// text. Renames the explorer node.
void soSetSolidName(solidrec* solid, const std::string& name);
// Unlinks and destroys the solid (its stored triangles are forgotten, its node deleted, its lists
// emptied), takes it out of the selection and nulls the pointer; the new count.
int soDeleteSolid(solidrec*& solid);
void soDeleteSelectedSolids();
// Clears the selections, then deletes every solid from the head.
void soDeleteAllSolids();

// --- Triangles and measures
// The solid's list, loaded when needed; null when it has none or it cannot be loaded (the user is
// told once per solid).
trilistrec* soGetSolidTriList(solidrec* solid);
// Frees the list in memory and takes the new one; the stored place stays.
void soSetSolidTriList(solidrec* solid, trilistrec* list);
// Recomputes centroid, volume, area and extents from the list.
void soUpdateSolidMeasures(solidrec* solid);
double soGetSolidVolume(solidrec* solid);
// Stores the value when above 0, else the computed volume.
void soSetSolidVolume(solidrec* solid, double volume);
int soGetSolidPointCount(solidrec* solid);
int soGetSolidTriangleCount(solidrec* solid);
Point3d soGetSolidMin(solidrec* solid);
Point3d soGetSolidMax(solidrec* solid);

// --- Visibility and display
void soSetSolidVisible(solidrec* solid, bool visible, bool updateTree);
void soSetSolidDisplayFlags(solidrec* solid, unsigned mask, bool set);
// Through the drawing layer's rebuild test: every bit reads stale while rebuild-all is on.
bool soTestSolidDisplayFlag(solidrec* solid, unsigned bit);
void soSetAllSolidDisplayFlags();

// --- Links to the modules above the records
struct SolidTreeItemLink {
  // Makes the solid's node under the parent (null: the Solids root) and returns it, or null.
  std::function<ETreeItem*(solidrec& solid, ETreeItem* parent)> create;
  // Makes the node forget its solid; called before the node is deleted.
  std::function<void(ETreeItem* item)> detach;
};
void soSetTreeItemLink(SolidTreeItemLink link);
// The display's rebuild of a solid's lists with force, so a solid that loses its triangles
// disappears from the graphics.
void soSetDisplayListRebuild(std::function<void(solidrec& solid)> rebuild);
