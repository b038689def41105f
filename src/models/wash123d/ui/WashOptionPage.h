#pragma once
// A tab page of the WASH123D option dialogs made of rows bound to the fields of the page's copy of
// its record: check boxes, option-name lists (stored as their texts), real and integer edits.
#include <QGridLayout>
#include <string>
#include <vector>

#include "models/wash123d/WashOptionCodes.h"
#include "uikit/ui/PropertyPageZELT.h"

class CWsOptionPage : public CPropertyPageZELT {
 public:
  CWsOptionPage(int templateId, const char* caption, QWidget* parent = nullptr);

  // Each row gets the next control id of the page and returns it.
  int AddCheck(const char* text, bool& field);
  // The table's texts in ascending order of their codes; the field's text is selected, the first
  // item when the table does not hold it (the field keeps its text until the user chooses).
  int AddCombo(const char* label, const EWsOptionTable& table, std::string& field);
  int AddReal(const char* label, double& field, int unitsId = 0);
  int AddInt(const char* label, std::int32_t& field);
  // Rows after this go into a group box with the title.
  void BeginGroup(const char* title);

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(CDataExchange& dx) override;
  // Called when a list's choice changed, after the field took it.
  virtual void OnComboChanged(int id) {}
  virtual void UpdateControls() {}

 private:
  struct Binding {
    int id;
    char kind;  // 'c' check, 'l' list, 'r' real, 'i' integer
    void* field;
    const EWsOptionTable* table;
  };
  int next() { return m_nextId++; }

  std::vector<Binding> m_bindings;
  QGridLayout* m_grid;
  QGridLayout* m_pageGrid;
  int m_nextId = 1001;
};
