#pragma once
// Boreholes and the project's borehole list. A borehole is a named hole with its contacts from the
// top down (each contact starts the segment below it, whose soil, HGU and horizon IDs it carries),
// an optional water-table elevation and optional sample points whose values live in the sample
// datasets (SampleData.h). The list is singly linked in creation order and owns its boreholes; a
// borehole owns its contacts, which are linked both ways so that selections and cross sections can
// hold a contact and walk from it. All of it runs on the UI thread, unlocked.
#include <set>
#include <string>
#include <vector>

#include "base/geom/Point3d.h"
#include "platform/Guid.h"

class ETreeItem;
class functionlisttype;
struct boreholerec;

// Bits of the flags bytes.
enum : unsigned char { BH_SELECTED = 0x20, CONTACT_SELECTED = 0x40 };

// Bits of boreholerec::rebuildFlags, one per display list ("%s" is the borehole's GUID text).
enum : unsigned {
  BH_LIST_SEGMENTS = 0x01,       // "BH_%s_faces"
  BH_LIST_NAMES = 0x02,          // "BH_%s_names"
  BH_LIST_HORIZONS = 0x04,       // "BH_%s_horz"
  BH_LIST_WATER_TABLE = 0x10,    // "BH_%s_wt"
  BH_LIST_SAMPLE_POINTS = 0x20,  // "BH_%s_pts"
  BH_LIST_SAMPLE_LINES = 0x40,   // "BH_%s_lines"
  BH_REBUILD_ALL = 0xFFFFFFFFu,
};

struct contactrec {
  double x = 0.0, y = 0.0, z = 0.0;
  boreholerec* borehole = nullptr;  // the owner
  contactrec* above = nullptr;      // null for the top contact
  contactrec* below = nullptr;      // null for the bottom contact
  int horizonId = 0;                // 0: none
  unsigned char flags = 0;
  int soilId = -1;  // material of the segment below the contact
  int hguId = -1;   // hydrogeologic unit of the segment below the contact

  // The HGU ID while the display shows HGUs, else the soil ID.
  int GetDisplayId() const;
  // Sets the soil and the HGU ID to the same value.
  void SetIds(int id) { soilId = hguId = id; }
};

struct boreholerec {
  boreholerec();
  ~boreholerec();
  boreholerec(const boreholerec&) = delete;
  boreholerec& operator=(const boreholerec&) = delete;

  void GetName(std::string& name) const { name = this->name; }
  const std::string& Name() const { return name; }
  // Stores the cleaned name. With a tree item, the explorer renames it too: with unique set, it
  // makes the name unique among the item's siblings and the borehole takes that name.
  void SetName(const std::string& text, bool unique);
  // Stores the flag; with updateTree, the tree item's check box follows.
  void SetVisible(bool visible, bool updateTree);
  void GetGuid(Guid& out) const { out = guid; }
  void SetGuid(const Guid& value) { guid = value; }
  // True when every contact lies at the borehole's plan location within the relative gmTolerance.
  bool IsVertical() const;
  int SampleCount() const { return static_cast<int>(samplePoints.size()); }

  // The display pass's steps for this borehole: each list is recorded when forced or when its bit
  // is set, its option on and the borehole visible, then shown or hidden. Throw DispException.
  void DisplayAll(unsigned char force);
  void DisplaySegments(unsigned char force);
  void DisplayNames(unsigned char force);
  void DisplayWaterTable(unsigned char force);
  void DisplayHorizonIds(unsigned char force);
  void DisplaySamplePoints(unsigned char force);
  void DisplaySampleLines(unsigned char force);
  // The sample data plot in pixels (SampleDataPlot.h), on every pass; the force flag is not needed.
  void DisplaySamplePlot(unsigned char force);

  boreholerec* next = nullptr;
  unsigned char flags = 0;
  Guid guid;
  int hasWaterTable = 0;
  double waterTableElevation = 0.0;
  Point3d top;                        // the first contact's point
  Point3d bottom;                     // the last contact's point
  contactrec* contacts = nullptr;     // the top contact; owned
  std::vector<Point3d> samplePoints;  // highest first
  std::vector<float> sampleValues;    // the active sample dataset's values at the points
  bool ownsDisplayLists = true;       // working copies of the editor clear it
  std::string name;
  bool visible = true;
  ETreeItem* treeItem = nullptr;           // owned by the explorer
  unsigned rebuildFlags = BH_REBUILD_ALL;  // display lists to record again
  // The GUID text the display lists are named by, kept with the GUID it was formatted from so a
  // display pass with nothing stale formats nothing.
  mutable std::string listKey;
  mutable Guid listKeyGuid;
  int firstSampleIndex = -1;  // position of the first sample point in the sample datasets
};

// --- The project's list
boreholerec*& bhGetBoreholeList();
// The borehole of the list with this GUID, or null.
boreholerec* bhFindBoreholeByGuid(const Guid& guid);

// --- Creating
// Appends a new borehole to the list, named "borehole (1)" made unique in the name set (the set takes the
// name) or, without a set, among the list's names; with makeTreeItem, its tree item goes under the
// parent (null: the "Boreholes" folder). False after an out-of-memory report.
bool bhNewBorehole(boreholerec*& head, boreholerec*& created, bool makeTreeItem, ETreeItem* parent,
                   std::set<std::string>* names, bool insertionFlag);
// A contact with the defaults, owned by the borehole but not linked.
bool bhNewContact(contactrec*& contact, boreholerec* borehole);
// Appends a contact below the bottom contact; the top and bottom points are left alone.
contactrec* bhAddContact(boreholerec* borehole, double x, double y, double z, int soilId, int hguId, int horizonId);
// Unlinks and frees the contact; the top or bottom point follows a new top or bottom contact. Every
// list of the borehole is recorded again.
void bhDeleteContact(contactrec* contact);
// Copies the source into the destination moved so that its top lands on (x, y, z); the name gets
// " copy" (made unique among its tree item's siblings). The destination keeps its GUID and, until
// the sample datasets are copied, shares the source's sample range.
bool bhiCopyBorehole(double x, double y, double z, const boreholerec* source, boreholerec*& destination);
// Appends to the destination a copy of every source borehole at its place, with its name, GUID and
// tree item pointer; the copies draw through their sources' lists and own none. False at the first
// failure.
bool bhCopyBoreholeList(boreholerec*& destination, boreholerec*& source);

// --- Contacts
// 1 when the second contact lies higher than the first by more than the z tolerance.
int bhCompareContactElevations(const contactrec* first, const contactrec* second);
// Orders the contacts top down (only when needed), drops contacts that repeat an elevation and sets
// the top and bottom points.
void bhSortContacts(boreholerec* borehole);
// Sets the top and bottom points from the first and last contacts.
void bhSetEndPoints(boreholerec* borehole);
void bhiFreeContactList(contactrec*& head);
int bhCountBoreholeContacts(const boreholerec* borehole);
// The contact at the row of a contact table (1: the top one), or null.
contactrec* bhGetContactAtRow(const boreholerec* borehole, int row);

// --- Deleting
// Frees the contacts and sample arrays and cuts the borehole's values out of the sample datasets
// (all of them deleted when it held every sample point). The list is the project's.
void bhiDeleteBorehole(boreholerec*& borehole, boreholerec* head, functionlisttype* datasets);
// Unlinks, cleans up, deletes the tree item and frees the borehole.
void bhDeleteBorehole(boreholerec* borehole, boreholerec*& head, functionlisttype* datasets);
// Frees every borehole of the list with its tree item (no sample-dataset work); the head is nulled.
void bhDeleteBoreholeList(boreholerec*& head);
// Deletes the boreholes whose contact is in the selection (one contact per borehole).
void bhDeleteSelectedBoreholes(const std::vector<contactrec*>& selection, boreholerec*& head,
                               functionlisttype* datasets);
// Empties the project's boreholes and sample datasets (a new project).
void bhDeleteAllBoreholes();
// True when the top and bottom elevations differ; otherwise the name and false.
bool bhHasVerticalExtent(const boreholerec* borehole, std::string& name);
// Deletes the boreholes without vertical extent and names them in one warning.
void bhDeleteSingleContactBoreholes(boreholerec*& head, functionlisttype* datasets);

// --- Queries
// The box of all contacts; false (and the box inverted at the largest reals) when there is none.
bool bhGetContactExtents(const boreholerec* head, double& minX, double& minY, double& minZ, double& maxX, double& maxY,
                         double& maxZ);
int bhCountContacts(const boreholerec* head);
// The material of the segment below the contact, as the boreholes show it (HGU or soil ID).
int bhGetContactMaterial(const contactrec* contact);
int bhCountBoreholes(const boreholerec* head);

// "Lock All Boreholes": while set (as at start-up) boreholes and contacts cannot be dragged.
void bhSetLockAllBoreholes(bool locked);
bool bhGetLockAllBoreholes();
