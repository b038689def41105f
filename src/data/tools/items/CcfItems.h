#pragma once
// Cell-by-cell flow records in the explorer: the node of a MODFLOW flow file inside its solution
// folder, the table of its values and the scalar datasets made from its flow terms.
#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/attributes/AttTable.h"
#include "data/tree/TreeItem.h"

constexpr int CCF_TERM_COUNT = 16;
constexpr int MENU_CCF = 670;
enum CcfCommand { CMD_CCF_GENERATE_VECTORS = 38373, CMD_CCF_TO_DATASETS = 38374 };

// "Storage", "Constant heads", ... "Front" for terms 0 to 15; empty outside.
std::string mfGetCCFTermName(int term);

// A flow record of the 3D grid's flow store, read lazily from its file by the MODFLOW reader.
class ECcfRecord {
 public:
  virtual ~ECcfRecord() = default;
  virtual std::string GetName() const = 0;
  virtual bool IsRead() const = 0;
  // Reads the file into the record; a file that cannot be read leaves it without values.
  virtual void Read() = 0;
  virtual int GetNumTimesteps() const = 0;
  virtual double GetTime(int step) const = 0;
  virtual int GetCurrentTimestep() const = 0;
  virtual void SetCurrentTimestep(int step) = 0;
  virtual double GetRefTime() const = 0;
  virtual bool HasTerm(int term) const = 0;
  // One value per cell of the grid for the term and step; empty when the record has none.
  virtual std::vector<float> GetTermValues(int term, int step) const = 0;
  // Inflows (positive) and outflows (negative) of the selected cells at the current step, a cell's
  // inflows and outflows of one term kept apart; bit i of mask for each term present. The number of
  // selected cells.
  virtual int mfSumSelectedCellsBudget(std::array<double, CCF_TERM_COUNT>& in, std::array<double, CCF_TERM_COUNT>& out,
                                  unsigned& mask) const = 0;
  // Inflows and outflows (both positive) of the zone's cells at the step, and the face flows
  // exchanged with each neighbouring zone. The number of cells of the zone.
  virtual int mfSumZoneBudget(std::array<double, CCF_TERM_COUNT>& in, std::array<double, CCF_TERM_COUNT>& out,
                                  std::map<int, double>& inflowFrom, std::map<int, double>& outflowTo,
                                  unsigned& mask, int zone, int step) const = 0;
};

// The 3D grid's flow store and what the flow code needs of the grid.
class ECcfStore {
 public:
  virtual ~ECcfStore() = default;
  // The record particle tracking uses (null: none); the store marks its particles out of date.
  virtual void SetCurrent(ECcfRecord* record) = 0;
  // Unlinks and frees the record; when it was current the first remaining one becomes current.
  virtual void Delete(ECcfRecord* record) = 0;
  // Cell counts in the grid's current numbering order.
  virtual void GetDimensions(int& a, int& b, int& c) const = 0;
  // Cell counted from 1, layer by layer.
  virtual bool IsCellActive(int cell) const = 0;
};
// The 3D grid registers its store (null: none); a new project forgets it.
void fnSetCcfStore(ECcfStore* store);
ECcfStore* fnGetCcfStore();

// The step a time-step choice on a flow node stands for: the current step of a one-step record
// whatever n, else step n; -1 for a null record or past the last step.
int fnGetCcfTimestep(const ECcfRecord* record, int n);

// The values table of a record's current step, all columns text: "id", "k", "i", "j", "Active" and
// one column per term present; one row per cell, k outermost.
EAttTable fnBuildCcfTable(ECcfRecord& record, const ECcfStore& store);

class ETreeItemCcfFunc : public ETreeItemKVX {
 public:
  // reserved is kept for the tree file; every creator passes 0.
  ETreeItemCcfFunc(ECcfRecord* record, int reserved);
  ~ETreeItemCcfFunc() override;

  ECcfRecord* GetRecord() const { return m_record; }
  void SetRecord(ECcfRecord* record) { m_record = record; }

  ETreeItem* GetActiveHandle(int moduleKind) const override;
  void SetActiveHandle(int moduleKind, ETreeItem* entry) override;
  void GetIcons(int& normal, int& active) const override { normal = 9, active = 20; }
  std::string GetName() const override;
  std::string GetTypeTag() const override { return "TICCFFUNC"; }
  // The menu needs the record's terms: the file is read first.
  int GetContextMenuId() const override;
  void MakeActive() override;
  void DeleteObject() override;
  void* GetObject() const override { return m_record; }
  // The values table of the current step in the flow-values dialog.
  void ViewValues();
  // Reads the record's file the first time it is needed. The reader drops a record whose file does
  // not fit, and its node with it: false then, and the caller must not touch the node again.
  bool ReadRecord() const;
  // True while the node reads its record: a record dropped then leaves the node in the tree until
  // the event that used it is over.
  bool IsReading() const { return m_reading; }

 private:
  ECcfRecord* m_record;
  int m_reserved;
  mutable bool m_reading = false;
  // Expires with the node, so that a read can tell whether the node outlived it.
  std::shared_ptr<const bool> m_alive = std::make_shared<const bool>(true);
};

// One scalar dataset of the 3D grid per term present, terms 15 down to 0, under the node's parent
// (the grid's root when it has none). Each step's range covers that step and all earlier ones.
// The number of datasets made.
int fnCcfToDataSets(ETreeItemCcfFunc& node);
