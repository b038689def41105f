/*
 * Stores the file, the preview table and the options for the mapping page and creates its grid;
 * the setters redraw nothing, so the derived page has to build its view from them.
 */
#include "io/textimport/ui/CDlgTextImportWiz2Base.h"

#include "uikit/sheet/ui/SpreadSheetZELT.h"
#include "uikit/ui/KitControl.h"

CDlgTextImportWiz2Base::CDlgTextImportWiz2Base(int templateId, QWidget* parent)
    : CPropertyPageZELT(templateId, parent), m_grid(new CSpreadSheetZELT(this)) {
  setKitControlId(m_grid, 2381);
}

void CDlgTextImportWiz2Base::SetFile(const std::string& fileName, const std::string& baseName, std::FILE* file) {
  m_fileName = fileName;
  if (!baseName.empty()) m_baseName = baseName;
  // Only the pointer is kept; the caller must hold the file open.
  m_file = file;
}

void CDlgTextImportWiz2Base::SetPreviewTable(const std::vector<std::vector<std::string>>& table,
                                             const ETextImportOptions& options) {
  m_table = table;
  m_options = options;
}
