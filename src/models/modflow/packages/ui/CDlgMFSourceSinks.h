#pragma once
// The sources/sinks sheet of the selected 3D grid cells: seven pages (well, specified head, drain,
// river, general head, recharge, evapotranspiration) over one ESourceSinkSheetData; OK hands the
// pages' entries to ApplyToModel.
#include <memory>
#include <vector>

#include "models/modflow/packages/SourceSinkSheet.h"
#include "uikit/ui/DialogZELT.h"

class CDlgMFSourceSinksTab;
class CTabDialogZELT;
struct gridcellrec;

class CDlgMFSourceSinks : public CDialogZELT {
 public:
  enum { IDC_TABS = 2577 };
  explicit CDlgMFSourceSinks(const std::vector<gridcellrec*>& cells, QWidget* parent = nullptr);
  ~CDlgMFSourceSinks() override;

  ESourceSinkSheetData& Data() { return m_data; }
  CDlgMFSourceSinksTab* Page(int kind) const { return m_pages[kind]; }
  CTabDialogZELT* Tabs() const { return m_tabs; }
  bool ApplyToModel() const { return m_data.ApplyToModel(); }

 protected:
  bool OnInitDialog() override;

 private:
  ESourceSinkSheetData m_data;
  CTabDialogZELT* m_tabs;
  CDlgMFSourceSinksTab* m_pages[kSourceSinkPages] = {};
};
