#pragma once
// Cross sections of the model: planar cuts through the solids, the 3D mesh or the 3D grid. Each
// section holds a chain of layers, one triangle list per material or cut surface, newest first. All
// sections of the project sit in one program-wide singly linked list, newest first; sections are made
// only by xsNewXSection and destroyed only by xsDeleteXSection (or the deletes that call it).
#include <functional>
#include <string>

#include "base/geom/Point3d.h"
#include "platform/Guid.h"

class ETreeItem;
struct trilistrec;
struct contourlistrec;
struct contourlabelrec;

// Where a section was cut.
enum : int { XSECT_SOLID = 0, XSECT_MESH = 1, XSECT_GRID = 2 };
// Bit of xsectrec::flags while the section is in the selected-sections list.
enum : unsigned char { XSECT_SELECTED = 0x8 };

struct xlayerrec {
  explicit xlayerrec(xlayerrec* nextLayer) : next(nextLayer) {}
  xlayerrec* next;
  trilistrec* sectionList = nullptr;  // owned
  int materialId = -1;
  trilistrec* arrowList = nullptr;  // the vector arrows drawn for the layer; owned
  unsigned char normalsReady = 0;   // the face display has computed the section list's normals
};

struct xsectrec {
  xsectrec();
  ~xsectrec();
  xsectrec(const xsectrec&) = delete;
  xsectrec& operator=(const xsectrec&) = delete;

  unsigned char flags = 0;
  xsectrec* next = nullptr;
  xlayerrec* layers = nullptr;
  Point3d centre{0, 0, 0};
  unsigned char visible = 1;
  int sourceKind = XSECT_SOLID;
  unsigned char reserved = 0;
  contourlabelrec* contourLabels = nullptr;  // owned
  contourlistrec* contourList = nullptr;     // owned
  int displayFlags = 0;                      // stale display lists
  ETreeItem* treeItem = nullptr;             // owned by the explorer
  Guid guid;
  std::string name;
};

// --- The list
xsectrec* xsGetFirstXSection();
int xsGetXSectionCount();

// A new section at the head of the list with every display list stale, and its explorer node when
// asked. Null after an out-of-memory report.
xsectrec* xsNewXSection(unsigned char makeTreeItem, int sourceKind);
// A-A', B-B', ... Z-Z', then AA-AA', BB-BB', ...: the first name no section of the list has.
std::string xsMakeUniqueXSectionName(const xsectrec* head);
// Stores the name cleaned by the explorer's naming rule and gives it to the tree item.
void xsSetXSectionName(xsectrec* section, const std::string& text);
void xsSetXSectionVisible(xsectrec* section, unsigned char visible, unsigned char updateTree);
// Makes the section's node under the cross-section folder of its module root; null when none was made.
ETreeItem* xsCreateXSectionTreeItem(xsectrec* section);

// A new layer whose next is the given one; null after an out-of-memory report.
xlayerrec* xsNewXLayer(xlayerrec* next);
// Frees every layer of the chain with its lists and nulls the head.
void xsFreeXLayers(xlayerrec*& first);

// Unlinks, destroys and nulls the section (its node and an emptied folder go too); nothing for a
// section that is not in the list.
void xsDeleteXSection(xsectrec*& section);
void xsDeleteSelectedXSections();
void xsDeleteAllXSections();
// The sections cut from one source (solids, the 3D mesh or the 3D grid), with their nodes; the others
// keep their order. A deleted mesh or grid takes its sections with it.
void xsDeleteXSectionsOfKind(int sourceKind);
// The sections cut through the 3D grid: a change of the grid's geometry leaves them lying where the
// cells no longer are.
void xsDeleteGridCrossSections();

bool xsHaveSolidXSections();
bool xsHaveMeshXSections();
bool xsHaveGridXSections();

// Every display list of every section stale.
void xsSetAllXSectionDisplayFlags();
// After sections were read: when the first one was cut from the 3D mesh or grid, that source
// refreshes its active data set, so the sections cut from it show it.
void xsRefreshSourceOfFirstXSection();

// --- Links to the modules above the records
struct XSectTreeItemLink {
  // Makes the section's node and returns it, or null.
  std::function<ETreeItem*(xsectrec& section)> create;
  // Makes the node forget its section; called before the node is deleted.
  std::function<void(ETreeItem* item)> detach;
};
void xsSetTreeItemLink(XSectTreeItemLink link);
// The display's forced rebuild of a section's lists, so a deleted section leaves the graphics.
void xsSetDisplayListRebuild(std::function<void(xsectrec& section)> rebuild);
// The contour code frees the section's contour labels and contour list.
void xsSetContourRelease(std::function<void(xsectrec& section)> release);

// Empties the list and the selection (a new project; tests).
void xsResetXSectionModule();
