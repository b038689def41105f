#pragma once
// Borehole cross sections: a vertical panel between two vertical boreholes whose stratigraphy is a
// map coverage drawn in the panel plane (x along the section, y elevation). The program keeps one
// list of sections, in creation order, and one list of selected sections, newest first. A record
// owns its panel coverage and its filled faces; the boreholes and the explorer node are borrowed.
// All of it runs on the UI thread.
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "platform/Guid.h"

class ETreeItem;
class coveragerec;
struct boreholerec;
struct materialzone;

// Bits of dirtyBits and listBits.
enum : unsigned { BX_LIST_EDGES = 0x1, BX_LIST_FACES = 0x2, BX_REBUILD_ALL = 0xFFFFFFFFu };

struct bhxsectrec {
  // bxInitXSect's fresh state.
  bhxsectrec();
  // Every field is copied; the panel and the faces are deep-copied, the tree item pointer is shared.
  bhxsectrec(const bhxsectrec& other);
  bhxsectrec& operator=(const bhxsectrec& other);
  // Frees the panel and the faces; named lists that held something are recorded empty.
  ~bhxsectrec();

  unsigned char facesValid = 0;          // zones were built from the current panel polygons
  std::unique_ptr<materialzone> zones;   // one zone per material, triangle lists in world coordinates
  int zoneCount = 0;
  unsigned char selected = 0;            // bit 0: in the selected list
  Guid guid;                             // names the display lists and the project-file group
  std::string name;                      // "left-right"; empty without boreholes
  unsigned char visible = 1;
  unsigned dirtyBits = BX_REBUILD_ALL;   // lists to record again
  unsigned listBits = 0;                 // lists that hold something
  ETreeItem* treeItem = nullptr;
  boreholerec* leftHole = nullptr;
  boreholerec* rightHole = nullptr;
  coveragerec* panel = nullptr;          // owned
  double hScale = 1.0;
  double vScale = 1.0;
  unsigned char mirrored = 0;            // the editor shows it with the boreholes swapped
};

using bhxsectlist = std::list<bhxsectrec>;

// --- The program's lists
bhxsectlist& bxGetXSectList();
std::vector<bhxsectrec*>& bxGetSelectedXSects();
// A new project: every section and its node go.
void bxResetXSects();

// --- One record
// Back to the fresh state: new GUID, no boreholes, a new empty panel, scales 1, no faces, visible.
void bxInitXSect(bhxsectrec& record);
// The fresh state with the two boreholes and the name "left-right".
void bxNewXSect(bhxsectrec& record, boreholerec* left, boreholerec* right);
// The name "left-right" from the names the record's boreholes carry now.
void bxNameAfterBoreholes(bhxsectrec& record);
void bxSetXSectName(bhxsectrec& record, const std::string& text);
std::string bxGetXSectName(const bhxsectrec& record);
// Makes, names and inserts the explorer node when the record has none.
ETreeItem* bxEnsureTreeItem(bhxsectrec& record);
void bxSetXSectVisible(bhxsectrec& record, bool on, bool updateTree);
// Deletes the record from the program's list (nothing when it is not there) with its node.
void bxDeleteXSect(bhxsectrec* record);

// --- Sections and boreholes
// Deletes the sections that end at the borehole. With sections, no quiet flag and a prefix, asks
// prefix + " will delete all attached cross sections. Continue?" first; 0 after Cancel, else the
// number deleted.
int bxDeleteBoreholeXSects(const Guid& borehole, const std::string& prefix, bool quiet);
// True when a record of the list joins the two boreholes in either order (compared by GUID).
bool bxXSectExists(const bhxsectlist& list, const boreholerec* a, const boreholerec* b);
// Keeps the first of the records that join the same boreholes in the same order.
void bxRemoveDuplicateXSects(bhxsectlist& list);
// Deletes every node of the list, then every record.
void bxDiscardXSectList(bhxsectlist& list);
boreholerec* bhGetBoreholeByGuid(const Guid& guid);

// --- The selected list
// Selects an unselected record (drawn highlighted); with toggle a selected one is unselected.
void bxInsertXSectIntoSelected(bhxsectrec* record, bool toggle);
void bxClearSelectedXSects();
void bxSelectAllXSects();
