#pragma once
// The plot wizard's first page: the plot types with the selected one's description, the reason it
// cannot be made now, and a preview plot of it; it sets the wizard's buttons, records the chosen
// type in gPlotWizardType, goes on to the type's own page, or makes a type that has none on Finish.
#include <memory>
#include <string>
#include <vector>

#include "plots/factory/PlotTypeEntries.h"
#include "uikit/ui/PropertyPageZELT.h"

class CListBoxZELT;
class EPlot;

// The type name of the plot being set up, for the pages after the first.
extern std::string gPlotWizardType;

class CDlgPlotWiz1 : public CPropertyPageZELT {
 public:
  explicit CDlgPlotWiz1(QWidget* parent = nullptr);
  ~CDlgPlotWiz1() override;

  bool OnSetActive() override;
  int OnWizardNext() override;
  bool OnWizardFinish() override;
  void OnSelChangeType();
  virtual void ShowPreview();

  // The entries shown, in list order; empty until the page is first shown.
  const std::vector<EPlotTypeEntry>& Entries() const { return m_entries; }
  CListBoxZELT* TypeList() const { return m_list; }
  EPlot* Preview() const { return m_preview.get(); }
  void BuildPlotTypeList();
  void AddUnavailableReasons();

 protected:
  bool OnInitDialog() override;

 private:
  const EPlotTypeEntry* Selected() const;
  // Texts, buttons, the recorded type and the preview of the selected entry.
  void ShowEntry();
  // The sheet's wizard buttons, set once the sheet has finished its own handling.
  void PostButtons(unsigned buttons);

  CListBoxZELT* m_list;
  std::vector<EPlotTypeEntry> m_entries;
  std::unique_ptr<EPlot> m_preview;  // freed before the next one is drawn and with the page
};
