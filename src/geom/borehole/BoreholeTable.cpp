/*
 * Turns mapped table rows into boreholes and writes boreholes back as tab-delimited text. The
 * import converts a row, rejects points it has already read, then finds or creates the borehole by
 * name and adds the contact. A map from name to borehole carries the state between rows and covers
 * this import alone, so boreholes already in the project are not looked up in it. Ends and contact
 * order are settled after the last row, because rows may come in any order and may switch between
 * boreholes.
 */
#include "geom/borehole/BoreholeTable.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <map>

#include <set>

#include "base/Messages.h"
#include "base/io/TokenReader.h"
#include "base/progress/Progress.h"
#include "core/files/CardFiles.h"
#include "core/view/DataExtents.h"
#include "data/tree/FolderItems.h"
#include "data/tree/TreeServices.h"
#include "geom/borehole/Borehole.h"
#include "geom/borehole/BoreholeLinks.h"
#include "geom/borehole/SampleData.h"

namespace {

constexpr int kBoreholeRootSlot = 2;

bool mapped(const std::vector<std::string>& mapping, const char* name) {
  return std::find(mapping.begin(), mapping.end(), name) != mapping.end();
}

// One row's contact; false when a field does not convert.
struct RowContact {
  std::string name;
  double x = 0.0, y = 0.0, z = 0.0;
  int soil = 0, hgu = 0, horizon = 0;
};

// Walks mapping and fields in parallel up to the shorter of the two, so a value missing at the end
// of a short row keeps its zero. A column with an unknown name, such as the unmapped one, is
// passed over without conversion.
bool readRow(const std::vector<std::string>& fields, const std::vector<std::string>& mapping, RowContact& row) {
  bool soil = false, hgu = false;
  for (std::size_t i = 0; i < mapping.size() && i < fields.size(); ++i) {
    const std::string& column = mapping[i];
    std::string text = fields[i];
    if (column == "Name") {
      text.erase(std::remove(text.begin(), text.end(), '"'), text.end());
      row.name = text;
      continue;
    }
    double* real = column == "X" ? &row.x : column == "Y" ? &row.y : column == "Z" ? &row.z : nullptr;
    int* integer = column == "Soil ID" ? &row.soil : column == "HGU ID" ? &row.hgu : column == "Horizon ID" ? &row.horizon : nullptr;
    if (real && !ioReadDouble(text, *real)) return false;
    if (integer && !ioReadInt(text, *integer)) return false;
    soil = soil || column == "Soil ID";
    hgu = hgu || column == "HGU ID";
  }
  // An ID that was not read takes the value of the other: with HGU ID 4 and no soil column, both
  // become 4. If neither was read, both stay 0.
  if (!soil) row.soil = row.hgu;
  if (!hgu) row.hgu = row.soil;
  return true;
}

// All three coordinates must lie within tolerance, so contacts stacked at one X, Y are different
// points as long as their z differs by more than the z tolerance.
bool samePoint(const contactrec& c, const RowContact& row) {
  const double xy = GetXYTolerance(), z = gmToleranceZ;
  return std::fabs(c.x - row.x) <= xy && std::fabs(c.y - row.y) <= xy && std::fabs(c.z - row.z) <= z;
}

// Compares with the contacts of all boreholes of this import, whatever their name, so the cost of
// a row grows with the number of contacts read so far.
bool pointAlreadyRead(const std::map<std::string, boreholerec*>& created, const RowContact& row) {
  for (const auto& [name, b] : created)
    for (const contactrec* c = b->contacts; c; c = c->below)
      if (samePoint(*c, row)) return true;
  return false;
}

void finishBorehole(boreholerec* b) {
  if (!b->contacts) return;
  double top = b->contacts->z, bottom = top;
  // The contacts are not sorted yet, so both ends need a full scan: elevations 10, 25, 5 give top
  // 25 and bottom 5. X and Y of both ends come from the contact that heads the list before
  // sorting.
  for (const contactrec* c = b->contacts; c; c = c->below) top = std::max(top, c->z), bottom = std::min(bottom, c->z);
  b->top = {b->contacts->x, b->contacts->y, top};
  b->bottom = {b->contacts->x, b->contacts->y, bottom};
  bhSortContacts(b);
}

}  // namespace

bool bhCheckBoreholeColumns(const std::vector<std::string>& mapping, std::string& error) {
  const bool name = mapped(mapping, "Name");
  // One of the two IDs is enough, because the row reader copies it into the other.
  const bool ids = mapped(mapping, "Soil ID") || mapped(mapping, "HGU ID");
  const bool xyz = mapped(mapping, "X") && mapped(mapping, "Y") && mapped(mapping, "Z");
  if (name && ids && xyz) return false;
  if (!name) error += "You must include the borehole name with each contact.  ";
  if (!ids) error += "You must define an HGU type and/or Soil type.  ";
  if (!xyz) error += "You must define X, Y, and Z for each contact.";
  return true;
}

void bhImportBoreholeDataTable(const BoreholeTableRows& table, const std::vector<std::string>& mapping,
                               const BoreholeTableOptions& options) {
  EWaitCursor wait;
  ETreeItem* parent = nullptr;
  if (options.newFolder && ptGetOrCreateRootItem(kBoreholeRootSlot)) {
    // The parent stays null when no folder is wanted or none could be made, and the import goes on
    // with it.
    parent = ptNewFolder(bhGetTreeItemLink().folder ? bhGetTreeItemLink().folder() : nullptr, false);
    if (parent) ptRenameItem(parent, options.folderName);
  }
  boreholerec*& head = bhGetBoreholeList();
  std::map<std::string, boreholerec*> created;
  std::set<std::string> warned;
  // The borehole that took the last accepted row, which is the one given up when a later row does
  // not convert. For rows A, B, A and then a bad one, A is deleted and B is kept.
  boreholerec* filling = nullptr;
  for (std::size_t r = 0; r < table.rows.size(); ++r) {
    const int line = table.firstLineNumber + static_cast<int>(r);
    RowContact row;
    if (!readRow(table.rows[r], mapping, row)) {
      char text[160];
      std::snprintf(text, sizeof text, "An error has occurred in line %d.  The rest of the file will not be imported.", line);
      utMessage(MSG_ERROR, text);
      // The borehole the previous rows were filling goes; the ones before it are finished below.
      if (filling) {
        // The entry must leave the map before the borehole is freed, or the finishing loop below
        // would follow a dangling pointer.
        std::erase_if(created, [&](const auto& entry) { return entry.second == filling; });
        bhDeleteBorehole(filling, head, &bhGetSampleDataSets());
      }
      break;
    }
    // Tested before the name is looked up, so a repeated point under a new name creates no empty
    // borehole.
    if (pointAlreadyRead(created, row)) {
      if (warned.insert(row.name).second) {
        char text[512];
        std::snprintf(text, sizeof text,
                      "One of two problems have occured.  Either the borehole %s has the same X,Y coordinates as "
                      "another borehole, or a duplicate X,Y,Z point was encountered.  The error ocurred on line %d."
                      "  Point will be ignored.",
                      row.name.c_str(), line);
        utMessage(MSG_WARNING, text);
      }
      continue;
    }
    // A new name inserts a null entry, and the reference lets the creation fill it in place.
    boreholerec*& b = created[row.name];
    if (!b) {
      if (!bhNewBorehole(head, b, true, parent, nullptr, false)) {
        // Removes the null entry, which the finishing loop would otherwise dereference.
        created.erase(row.name);
        break;
      }
      b->SetName(row.name, true);
    }
    bhAddContact(b, row.x, row.y, row.z, row.soil, row.hgu, row.horizon);
    filling = b;
  }
  for (auto& [name, b] : created) finishBorehole(b);
  // Comes after the finishing loop, because the map still holds plain pointers to the new
  // boreholes and a deletion here would not remove them from it.
  bhDeleteSingleContactBoreholes(head, &bhGetSampleDataSets());
}

void bhWriteBoreholeText(bool& failed, const std::string& path, const std::vector<boreholerec*>& boreholes) {
  CardFile file = daOpenCardFileForWriting(path);
  if (!file) {
    failed = true;
    return;
  }
  std::fputs("Name\tX\tY\tZ\tSoilID\tHGUID\tHorizonID\n", file.get());
  for (const boreholerec* b : boreholes) {
    for (const contactrec* c = b->contacts; c; c = c->below) {
      std::fprintf(file.get(), "%s\t%s\t%s\t%s\t%d\t%d\t%d\n", b->name.c_str(), daFormatCardReal(c->x).c_str(),
                   daFormatCardReal(c->y).c_str(), daFormatCardReal(c->z).c_str(), c->soilId, c->hguId, c->horizonId);
    }
  }
  // A full disk shows only when the buffered lines reach it: the export is not taken as written.
  if (!daCloseCardFileOrReport(file, path)) failed = true;
}
