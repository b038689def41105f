/*
 * Adds an import check box to the kit's open dialog and mirrors its state in m_bImport on every
 * toggle; each change of file type decides again whether the box shows.
 */
#include "io/project/ui/CDlgKVXOpenDialog.h"

#include <QGridLayout>

#include "uikit/ui/CheckButtonsZELT.h"

namespace {

enum { IDC_IMPORT = 3041 };

}  // namespace

CDlgKVXOpenDialog::CDlgKVXOpenDialog(const std::string& title, const std::string& filter, int* filterIndex,
                                     std::string* folder, std::vector<std::string>* names, bool multiple,
                                     QWidget* parent)
    : CFileDialogZELTTemplate(title, true, multiple, filter, filterIndex, folder, names, true, parent),
      m_import(new CToggleBoxZELT("Import into current project", IDC_IMPORT, this)) {
  if (auto* grid = qobject_cast<QGridLayout*>(layout())) grid->addWidget(m_import, grid->rowCount(), 0, 1, -1);
  m_import->setChecked(m_bImport != 0);
  connect(m_import, &QCheckBox::toggled, this, [this] { OnImportClicked(); });
  // A virtual call made while the base constructor runs cannot reach this class's override, so the
  // box's visibility for the initially selected type is settled here, once m_import exists.
  OnTypeChange(selectedNameFilter());
}

void CDlgKVXOpenDialog::OnTypeChange(const QString& nameFilter) {
  CFileDialogZELTTemplate::OnTypeChange(nameFilter);
  // Only a project can be added to the open one.
  if (m_import) m_import->setVisible(CurrentExtension() == "kvj");
}

void CDlgKVXOpenDialog::OnImportClicked() { m_bImport = m_import->isChecked() ? 1 : 0; }
