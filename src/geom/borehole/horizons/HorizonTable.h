#pragma once
// The horizon table: one column per borehole and one row per horizon, top row first, the bottom row
// last. Each borehole's named contacts sit in the rows of their horizons and empty cells mark the
// horizons a borehole lacks. The Horizons editor edits it and the optimiser searches over it; it
// refers to borehole and contact records it never owns, so they must outlive it.
#include <functional>
#include <set>
#include <vector>

struct boreholerec;
struct contactrec;

// Reserved values of cells and row descriptors.
inline constexpr double HT_EMPTY_VALUE = -9999999.0;
inline constexpr int HT_EMPTY_ID = -9999999;
inline constexpr double HT_ROW_NEW = -9999999.0;
inline constexpr double HT_ROW_VALID = -9999998.0;
inline constexpr double HT_ROW_INVALID = -9999997.0;
inline constexpr double HT_ROW_BOTTOM = -9999996.0;
inline constexpr int HT_BOTTOM_MARKER = -9999995;

// One cell of a column (a contact's elevation, HGU and horizon ID) or the descriptor of one row
// (status in value, the HGU its cells agree on, its horizon ID).
struct EHorizonCell {
  double value = HT_EMPTY_VALUE;
  int hguId = -1;
  int horizonId = HT_EMPTY_ID;
  int group = -1;
  contactrec* contact = nullptr;

  bool IsEmpty() const { return horizonId == HT_EMPTY_ID; }
  static EHorizonCell Empty(int hguId) { return {HT_EMPTY_VALUE, hguId, HT_EMPTY_ID, -1, nullptr}; }
  static EHorizonCell NewRow() { return {HT_ROW_NEW, -1, 0, -1, nullptr}; }
};

struct EHorizonColumn {
  std::vector<EHorizonCell> cells;  // exactly one per row
  boreholerec* borehole = nullptr;

  // Fills the column from its borehole against the rows' horizon IDs.
  void Build(boreholerec* hole, const std::vector<EHorizonCell>& rows);
  // Writes the cells' horizon IDs back into the borehole's contacts (never its bottom contact).
  void ApplyToContacts() const;
};

struct EAutoHorSettings;

class EHorizonTable {
 public:
  EHorizonTable() = default;

  void Build(const std::vector<boreholerec*>& holes);
  bool Initialize();
  // Clears bottom markers, then marks (or zeroes) every bottom contact and gives it the HGU ID of the
  // contact above.
  void MarkBottomContacts(bool mark);

  // --- Operations shared by the editor and the optimiser (HorizonTableOperations.cpp)
  bool Validate(std::vector<std::set<int>>* rowHgus = nullptr, int window = -1);
  int Tidy();
  bool SetRowId(int row, int id);
  bool InsertRows(int index, int count);
  bool DeleteRows(int index, int count);
  std::vector<int> GroupColumns(int row, int first, int last) const;
  // Positions are (column, row).
  bool MoveCellUp(int& column, int& row, bool noInsert);
  bool MoveCellDown(int column, int row, bool noInsert);
  bool MergeRowDown(int row);
  bool MergeRowUp(int row);
  bool Compact();
  bool PushDownOtherHgus(int column, int row, bool useRowHgu);
  bool SameLayout(const EHorizonTable& other) const;
  void Evaluate(EAutoHorSettings& settings, int window = -1);

  int RowCount() const { return static_cast<int>(rows.size()); }

  unsigned char valid = 0;
  std::vector<boreholerec*> boreholes;
  std::vector<EHorizonColumn> columns;
  std::vector<EHorizonCell> rows;
  std::vector<std::set<contactrec*>> groups;
  double error = -1.0;
  std::set<boreholerec*> problems;

 private:
  void ClearRepeatedHorizonIds();
  bool OrderHorizons();
  bool InsertGapRows();
  // 0 failure, 1 contacts were given their group's horizon ID, 2 nothing changed.
  int AssignHorizonsFromXSects();
  void AssignCellGroups();
  int FindRow(int horizonId, int from) const;
  EHorizonCell& Cell(int column, int row) { return columns[column].cells[row]; }
};

// What the table needs of the borehole cross sections, installed by their module: whether there are
// any, the checker (which shows its own report; true when it found nothing) and the grouping of the
// contacts the sections join (false when a section's connection misses a contact).
struct bhXSectHorizonSource {
  std::function<bool()> exist;
  std::function<bool()> check;
  std::function<bool(std::vector<std::set<contactrec*>>& groups)> group;
};
void bhSetXSectHorizonSource(bhXSectHorizonSource source);

// True when the contact separates two soils of one hydrogeologic unit (it has contacts above and
// below, and the HGU ID of the one above).
bool bhIsWithinHguRegion(const contactrec* contact);

struct EAutoHorPair {
  boreholerec* boreholeA = nullptr;
  boreholerec* boreholeB = nullptr;
  double distance = 0.0;
  // Where the two columns were last found: the search at every evaluation then costs nothing while
  // the columns keep their places.
  int columnA = -1, columnB = -1;
};

// The settings of one auto-assignment: the borehole preferences' block, then the last evaluation.
struct EAutoHorSettings {
  int rowsPerLift = 0;
  int rowsOverlapped = 0;
  int setsRetained = 0;
  int vertexSpacingOption = 0;
  double averageSlope = 0.0;
  double gapWeight = 0.0;
  double slopeWeight = 0.0;
  double maxLensRatio = 0.0;
  double spacingRatio = 0.0;
  unsigned char slopeFromTips = 0;
  int gaps = 0;
  int startFromScratch = 1;
  double slopes = 0.0;
  unsigned char evalValid = 0;
  std::vector<EAutoHorPair> pairs;

  void ComputeSlopes(const std::vector<EHorizonColumn>& columns);
};
