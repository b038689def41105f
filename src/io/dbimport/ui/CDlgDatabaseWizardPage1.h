#pragma once
// "Database Import Wizard - Step 1 of 4": connect to a data source and look at its tables.
#include "uikit/ui/PropertyPageZELT.h"

class CButtonZELT;
class CListCtrlZELT;
class CStaticZELT;

class CDlgDatabaseWizardPage1 : public CPropertyPageZELT {
 public:
  explicit CDlgDatabaseWizardPage1(QWidget* parent = nullptr);

  bool OnSetActive() override;
  // "Connect to Database...".
  void OnConnect();

  CButtonZELT* ConnectButton() const { return m_connect; }
  CListCtrlZELT* Tables() const { return m_tables; }
  CListCtrlZELT* Columns() const { return m_columns; }
  CStaticZELT* ConnectedTo() const { return m_connectedTo; }
  CStaticZELT* RowCount() const { return m_rowCount; }

 private:
  void OnTableSelected(int item);
  void ClearDisplay();
  void EndWizard();

  CButtonZELT* m_connect;
  CStaticZELT* m_connectedTo;
  CListCtrlZELT* m_tables;
  CListCtrlZELT* m_columns;
  CStaticZELT* m_rowCount;
};
