#pragma once
// What the borehole editor works on: a copy of every project borehole (same name and GUID) and of
// the sample datasets, edited freely. Commit puts the copies in place of the project's boreholes,
// handing them the project boreholes' explorer nodes; Discard drops them and leaves the project as
// it was. Contacts are addressed by row: 1 is the top contact, 0 means no row.
#include <map>

#include "data/DataSetList.h"

class ETreeItem;
struct boreholerec;
struct contactrec;

class EBoreholeEditSession {
 public:
  // Copies the project's sample datasets.
  EBoreholeEditSession();
  // Discards what was not committed.
  ~EBoreholeEditSession();
  EBoreholeEditSession(const EBoreholeEditSession&) = delete;
  EBoreholeEditSession& operator=(const EBoreholeEditSession&) = delete;

  // The working copy of a project borehole, appended to the working list.
  boreholerec* AddCopy(const boreholerec* project);
  boreholerec* Boreholes() const { return working_; }
  functionlisttype& DataSets() { return datasets_; }
  // The project borehole a working one replaces (a new one replaces itself), or null.
  const boreholerec* ProjectBorehole(const boreholerec* working) const;

  // Before every change of a borehole's contacts: asks before the change deletes the sections that
  // end at the borehole (false when declined), then marks the display attributes dirty.
  bool AllowChange(const boreholerec* working);
  // A contact above the row's contact (halfway to the one above, or 10 above a top contact), or,
  // with no row, 10 below the bottom contact with IDs 2. Null after an out-of-memory report.
  contactrec* InsertContact(boreholerec* borehole, int row);
  // Deletes the row's contact, or the bottom one with no row; a borehole of two contacts or fewer
  // keeps them with the error "There must be at least two contacts per borehole.".
  bool DeleteContact(boreholerec* borehole, int row);
  // Refused (false) unless the contacts stay strictly descending; the top or bottom point follows.
  bool SetContactZ(contactrec* contact, double z);

  // A borehole of two contacts, (0, 0, 0) with IDs 1 and (0, 0, -10) with IDs 2, named by the next
  // free default name of the working list; its node goes under the folder at Commit.
  boreholerec* NewHole(ETreeItem* folder);
  // A copy beside the borehole (see bhFindDuplicateLocation) with its own sample values; its node
  // goes under the folder at Commit.
  boreholerec* CopyHole(boreholerec* borehole, ETreeItem* folder, double viewDiagonal);
  void DeleteHole(boreholerec* borehole);

  // The copies become the project's boreholes (the sections that ended at a project borehole end at
  // its copy) and their datasets its sample datasets.
  void Commit();
  // The copies go; every project borehole is drawn again.
  void Discard();

 private:
  boreholerec* working_ = nullptr;
  functionlisttype datasets_;
  std::map<boreholerec*, const boreholerec*> copies_;  // working -> project (new ones: themselves)
  std::map<boreholerec*, ETreeItem*> folders_;         // boreholes made here -> their explorer folder
  bool open_ = true;
};
