#pragma once
// The stream package dialog: the list dialog with seven values per reach, each reach's segment
// and reach number, a sheet of the segments with their inflow in the period shown, and the
// "Calculate stage" box that locks the stages and inflows.
#include "models/modflow/packages/StreamEdit.h"
#include "models/modflow/packages/ui/CDlgMFSourceSink.h"

class CDlgMFStreams : public CDlgMFSourceSink {
 public:
  enum { IDC_SEGMENTS = 3046, IDC_CALCULATE_STAGE = 2796 };
  enum { COLUMN_SEGMENT = 6, COLUMN_REACH = 7, COLUMN_STAGE = 8 };

  explicit CDlgMFStreams(QWidget* parent = nullptr);

  void SetCalculateStage(bool on) { m_calculateStage = on; }
  bool GetCalculateStage() const { return m_calculateStage; }
  CSpreadSheetZELT* SegmentSheet() const { return m_segments; }

 protected:
  bool OnInitDialog() override;
  void SetupSheet(int firstValueColumn) override;
  void GetValueNames(std::vector<std::string>& names) override;
  void OnSegmentEndEdit(int row, int column) override;
  void ShowPeriodValues() override;
  void UpdateControls() override;
  void DeleteAll() override;

 private:
  EStreamEdit& Stream() const { return static_cast<EStreamEdit&>(*m_edit); }
  void ShowSegmentFlow(int row);

  CSpreadSheetZELT* m_segments;
  CToggleBoxZELT* m_calculateBox;
  bool m_calculateStage = false;
};
