#pragma once
// What the sources/sinks sheet of the selected cells edits: per page (0 well, 1 specified head,
// 2 drain, 3 river, 4 general head, 5 recharge, 6 evapotranspiration) one entry per boundary
// condition on a selected cell, or per selected cell on the two areal pages. Nothing reaches the
// store before ApplyToModel.
#include <string>
#include <vector>

struct gridcellrec;

inline constexpr int kSourceSinkPages = 7;
inline constexpr int kRechargePage = 5, kEtPage = 6;

// One row of a page: the cell id (from 1) and up to four value lists, one value per stress period.
struct SourceSinkEntry {
  int cellId = 0;
  std::vector<std::vector<double>> lists;
};

struct SourceSinkPageData {
  int kind = 0;
  std::vector<SourceSinkEntry> entries;
  int current = -1;
  // Kinds 0-4: parallel to the entries.
  std::vector<std::string> names, mapIds;
  std::vector<int> iface;
  std::vector<double> factors;

  bool IsListPage() const { return kind < kRechargePage; }
  // New (0): an entry per selected cell; Delete (1): the current one; Delete All (2).
  void EditCommand(int command, const std::vector<int>& selectedIds, int numPeriods);
};

// The list BC type index of a list page, -1 for the areal pages.
int mfSourceSinkBcType(int kind);
// The page's list holding the layer (recharge 1, ET 3), -1 elsewhere.
int mfSourceSinkLayerList(int kind);
// Whether the areal page's layer list is used: the package's option 2.
bool mfSourceSinkUsesLayer(int kind);
// Whether the areal page's package is switched on (IUNIT entry and package record).
bool mfSourceSinkArealOn(int kind);

class ESourceSinkSheetData {
 public:
  // The pages of the given cells read from the store.
  explicit ESourceSinkSheetData(const std::vector<gridcellrec*>& cells);

  const std::vector<int>& SelectedIds() const { return selectedIds; }
  int NumPeriods() const { return numPeriods; }
  SourceSinkPageData& Page(int kind) { return pages[kind]; }
  const SourceSinkPageData& Page(int kind) const { return pages[kind]; }
  // The first page with entries, else the well page.
  int FirstPageWithEntries() const;
  // The nper + 1 period boundaries the curves run over: dates from the simulation's reference time
  // when it is used (dates then true), else times from 0.
  std::vector<double> PeriodTimes(bool* dates) const;

  // The selected cells' list BCs replaced by the pages' entries on working copies that are written
  // back only when every one was built; the areal values then. A failed write restores the objects
  // and the selected cells' areal values written before it. Package records and IUNIT entries of the
  // BCs that now have cells, and the use-last flags, follow.
  bool ApplyToModel() const;

 private:
  std::vector<int> selectedIds;
  int numPeriods = 0;
  SourceSinkPageData pages[kSourceSinkPages];
};
