#pragma once
// The base of property sheets and wizards: thread guard, hints for its own buttons, an optional
// Help button for the active page's topic, and no Apply button unless asked.
#include <QDialog>
#include <QString>

#include "uikit/ControlHints.h"
#include "uikit/ui/KitControl.h"

class CPropertyPageZELT;
class CTabDialogZELT;

enum PropertySheetOptions { SHEET_APPLY_BUTTON = 0x1, SHEET_HELP_BUTTON = 0x2 };

class CPropertySheetZELT : public QDialog, public KitHintHost {
 public:
  CPropertySheetZELT(const QString& caption, unsigned options, QWidget* parent = nullptr, int startPage = 0);

  void AddPage(CPropertyPageZELT* page);
  // 1 OK, 2 Cancel; 3 at once, showing nothing, off the UI thread.
  virtual int DoModal();
  int GetActiveIndex() const;
  CPropertyPageZELT* GetActivePage() const;

  void controlHovered(int controlId) override;

  int m_nLastActivePage = -1;
  int m_bHelpButton;

 protected:
  void showEvent(QShowEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void accept() override;
  void reject() override;

 private:
  void OnHelp();

  CTabDialogZELT* m_tabs;
  bool m_attached = false;
};
