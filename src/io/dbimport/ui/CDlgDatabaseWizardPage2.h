#pragma once
// "Database Import Wizard - Step 2 of 4": pick, name, describe and write the saved query to run.
#include <string>

#include "uikit/ui/PropertyPageZELT.h"

class CButtonZELT;
class CListCtrlZELT;
class QueryTextEdit;
struct odqueryrec;
struct odsessionrec;

class CDlgDatabaseWizardPage2 : public CPropertyPageZELT {
 public:
  explicit CDlgDatabaseWizardPage2(QWidget* parent = nullptr);

  bool OnSetActive() override;
  int OnWizardNext() override;

  void OnNew();
  void OnCopy();
  void OnDelete();
  // "Import...": the file chosen by the user, read onto a new list that is added or replaces.
  void OnImport();
  // What "Import..." does once a file is chosen; false when it could not be read.
  bool ImportQueryFile(const std::string& fileName);

  CListCtrlZELT* Queries() const { return m_queries; }
  CListCtrlZELT* Tables() const { return m_tables; }
  CListCtrlZELT* Columns() const { return m_columns; }
  QueryTextEdit* Description() const { return m_description; }
  QueryTextEdit* Statement() const { return m_statement; }
  CButtonZELT* CopyButton() const { return m_copy; }
  CButtonZELT* DeleteButton() const { return m_delete; }

 private:
  void StoreEdits();
  void ShowQuery(const odqueryrec* query);
  void OnQuerySelected(int item);
  void OnLabelEdited();
  void OnTableSelected(int item);
  void EnableQueryControls(bool on);
  void RefillQueries();
  void SetButtons(bool haveQueries);

  CListCtrlZELT* m_queries;
  CButtonZELT* m_new;
  CButtonZELT* m_copy;
  CButtonZELT* m_delete;
  CButtonZELT* m_import;
  CListCtrlZELT* m_tables;
  CListCtrlZELT* m_columns;
  QueryTextEdit* m_description;
  QueryTextEdit* m_statement;
};
