#pragma once
// The base of property sheets and wizards: thread guard, hints for its own buttons, an optional
// Help button for the active page's topic, and no Apply button unless asked. A wizard shows its
// pages one at a time, without tabs, with Back, Next and Finish in place of OK.
#include <QDialog>
#include <QString>

#include "uikit/ControlHints.h"
#include "uikit/ui/KitControl.h"

class CPropertyPageZELT;
class CTabDialogZELT;

enum PropertySheetOptions { SHEET_APPLY_BUTTON = 0x1, SHEET_HELP_BUTTON = 0x2, SHEET_WIZARD = 0x20 };
// The wizard buttons that SetWizardButtons enables.
enum WizardButtons { WIZARD_BACK = 0x1, WIZARD_NEXT = 0x2, WIZARD_FINISH = 0x4 };
// What DoModal answers when a wizard ends with Finish; also the Finish button's id.
constexpr int ID_WIZFINISH = 12325;
constexpr int IDC_WIZARD_BACK = 12323, IDC_WIZARD_NEXT = 12324, IDC_WIZARD_FINISH = ID_WIZFINISH;

class CPropertySheetZELT : public QDialog, public KitHintHost {
 public:
  CPropertySheetZELT(const QString& caption, unsigned options, QWidget* parent = nullptr, int startPage = 0);

  void AddPage(CPropertyPageZELT* page);
  // 1 OK, 2 Cancel, ID_WIZFINISH for a wizard's Finish; 3 at once, showing nothing, off the UI thread.
  virtual int DoModal();
  int GetActiveIndex() const;
  CPropertyPageZELT* GetActivePage() const;
  // Shows the page (it hears OnSetActive).
  void SetActivePage(int index);
  // Wizards: the buttons enabled from now on (WizardButtons bits).
  void SetWizardButtons(unsigned buttons);
  // Wizards: the Back, Next and Finish buttons, as if clicked.
  void PressBack();
  void PressNext();
  void PressFinish();

  void controlHovered(int controlId) override;

  int m_nLastActivePage = -1;
  int m_bHelpButton;

 protected:
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void accept() override;
  void reject() override;

 private:
  void OnHelp();
  // Moves by step pages when the page's handler answered 0 and did not move itself.
  void StepPage(int answer, int from, int step);

  CTabDialogZELT* m_tabs;
  bool m_wizard;
  QWidget* m_back = nullptr;
  QWidget* m_next = nullptr;
  QWidget* m_finish = nullptr;
  bool m_attached = false;
};

// The sheet a page stands in; null for a page outside any sheet.
CPropertySheetZELT* kitSheetOf(const QWidget* page);
