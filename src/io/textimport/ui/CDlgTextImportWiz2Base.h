#pragma once
// The data of the column-mapping page that both import wizards fill: the kinds, the preview table,
// the header texts and the mapping being built.
#include <cstdio>
#include <string>
#include <vector>

#include "io/textimport/ImportMapping.h"
#include "uikit/ui/PropertyPageZELT.h"

class CSpreadSheetZELT;

class CDlgTextImportWiz2Base : public CPropertyPageZELT {
 public:
  CDlgTextImportWiz2Base(int templateId, QWidget* parent);

  void SetKinds(const std::vector<EImportDataType>& kinds) { m_kinds = kinds; }
  // The file name, the base name (kept when empty) and the open file.
  void SetFile(const std::string& fileName, const std::string& baseName, std::FILE* file);
  virtual void SetPreviewTable(const std::vector<std::vector<std::string>>& table, const ETextImportOptions& options);
  // Column types kept from an earlier import, given to the columns on activation in place of the
  // guess; none when empty.
  void SetStoredMapping(const std::vector<std::string>& types) { m_storedTypes = types; }
  const ETextImportMapping& Mapping() const { return m_mapping; }
  CSpreadSheetZELT* Grid() const { return m_grid; }

 protected:
  virtual void SetupGrid() {}
  virtual void FillGrid() {}
  virtual bool ReadHeaderRow() { return true; }
  virtual void InitializePage() {}

  CSpreadSheetZELT* m_grid;
  std::vector<std::string> m_headers;
  std::vector<std::string> m_storedTypes;
  std::vector<EImportDataType> m_kinds;
  ETextImportMapping m_mapping;
  std::string m_fileName, m_baseName;
  std::vector<std::vector<std::string>> m_table;
  ETextImportOptions m_options;
  std::FILE* m_file = nullptr;
};
