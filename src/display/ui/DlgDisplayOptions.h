#pragma once
// The "Display Options" dialog: a list of the object kinds present in the project and the general
// entries; the selected entry's tab control holds its pages. Below the list sit the z
// magnification, the background colour and the triad. Pages edit copies; records change on OK.
#include <memory>
#include <string>
#include <vector>

#include "display/GeneralDisplay.h"
#include "display/ui/DisplayOptionsKinds.h"
#include "uikit/ui/DialogZELT.h"

class CListCtrlZELT;
class CTabDialogZELT;
class QStackedWidget;

class CDlgDisplayOptions : public CDialogZELT {
 public:
  // The kind selects the first entry (module kinds 0 to 11, 12 for cross sections; any other value
  // " Drawing Grid"); the page code the first page of its tab.
  CDlgDisplayOptions(int kind, int pageCode, QWidget* parent = nullptr);
  ~CDlgDisplayOptions() override;

  // Every entry's pages, then the dialog's own fields, with the general display record. From the
  // dialog, a changed z magnification sets the rebuild-all switch.
  void ExchangeRecords(DisplayOptionsDirection direction);
  // The list's texts in order, and the entry shown.
  std::vector<std::string> ListTexts() const;
  std::string ShownText() const;
  // Shows the tab of the list's selected entry.
  void ShowSelectedTab();
  CTabDialogZELT* TabOf(const std::string& text) const;
  CListCtrlZELT* KindList() const { return m_list; }

  generaldisplayrec m_general;

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(CDataExchange& dx) override;
  void OnResize(int dx, int dy) override;

 private:
  struct Entry {
    int kind;
    std::string text;
    std::unique_ptr<DisplayOptionsPages> pages;
    CTabDialogZELT* tab;
  };
  void enableTriadControls();
  void growToThePages();

  std::vector<Entry> m_entries;
  int m_initialKind;
  CListCtrlZELT* m_list;
  QStackedWidget* m_tabs;
};

// Runs the dialog on the UI thread; on OK every record takes its page's values, the general
// settings and the lighting are applied, the project is marked modified and window 0 redrawn.
// Graphics window 0 is current afterwards whatever the answer. 1 after OK, 0 after Cancel.
int dpDisplayOptions(int kind, int pageCode);
