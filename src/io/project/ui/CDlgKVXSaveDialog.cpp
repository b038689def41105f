#include "io/project/ui/CDlgKVXSaveDialog.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QTableWidget>

#include "base/text/PathParts.h"
#include "io/project/groups/ModelFiles.h"
#include "io/project/ui/CDlgSaveOptionsImage.h"
#include "io/project/ui/CDlgSaveOptionsZOPA.h"
#include "uikit/ui/ButtonZELT.h"
#include "uikit/ui/CheckButtonsZELT.h"
#include "uikit/ui/KitControl.h"

namespace {

enum { IDC_OPTIONS = 2302, IDC_IN_PROJECT_FOLDER = 2246, IDC_MODELS = 1783 };

bool isImageExtension(const std::string& extension) {
  return extension == "bmp" || extension == "jpg" || extension == "png" || extension == "tif";
}

bool isZopaExtension(const std::string& extension) { return extension == "h5" || extension == "kvj"; }

}  // namespace

CDlgKVXSaveDialog::CDlgKVXSaveDialog(const std::string& title, const std::string& filter, int* filterIndex,
                                     std::string* folder, std::vector<std::string>* names, SaveDialogModels* models,
                                     QWidget* parent)
    : CFileDialogZELTTemplate(title, false, false, filter, filterIndex, folder, names, true, parent),
      m_options(new CButtonZELT("Options...", IDC_OPTIONS, this)),
      m_pModels(models) {
  auto* grid = qobject_cast<QGridLayout*>(layout());
  if (grid) grid->addWidget(m_options, grid->rowCount(), grid->columnCount() - 1, Qt::AlignRight);
  connect(m_options, &QPushButton::clicked, this, [this] { OnOptions(); });
  if (models && !models->names.empty()) {
    m_shownPaths = models->paths;
    m_inProjectFolder =
        new CToggleBoxZELT("Save simulations in project folder using project filename", IDC_IN_PROJECT_FOLDER, this);
    m_inProjectFolder->setChecked(models->inProjectFolder);
    m_models = new QTableWidget(static_cast<int>(models->names.size()), 2, this);
    setKitControlId(m_models, IDC_MODELS);
    m_models->horizontalHeader()->hide();
    m_models->verticalHeader()->hide();
    m_models->horizontalHeader()->setStretchLastSection(true);
    m_models->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_models->setFocusPolicy(Qt::NoFocus);
    for (int row = 0; row < m_models->rowCount(); ++row)
      m_models->setItem(row, 0, new QTableWidgetItem(QString::fromStdString(models->names[row])));
    if (grid) {
      grid->addWidget(m_inProjectFolder, grid->rowCount(), 0, 1, -1);
      grid->addWidget(m_models, grid->rowCount(), 0, 1, -1);
    }
    connect(m_inProjectFolder, &QCheckBox::toggled, this, [this] { OnSaveInProjectFolder(); });
    connect(this, &QFileDialog::directoryEntered, this, [this] { UpdateModelFileNames(); });
    OnSaveInProjectFolder();
  }
  OnTypeChange(selectedNameFilter());
}

int CDlgKVXSaveDialog::DoModal() {
  if (!CFileDialogZELTTemplate::DoModal()) return 0;
  if (m_inProjectFolder) {
    m_pModels->inProjectFolder = m_inProjectFolder->isChecked();
    m_pModels->paths = m_shownPaths;
  }
  return 1;
}

void CDlgKVXSaveDialog::OnFileNameChange() { UpdateModelFileNames(); }

void CDlgKVXSaveDialog::OnTypeChange(const QString& nameFilter) {
  CFileDialogZELTTemplate::OnTypeChange(nameFilter);
  if (m_options) m_options->setEnabled(isImageExtension(CurrentExtension()) || isZopaExtension(CurrentExtension()));
  // The model files go with a project only.
  const bool project = CurrentExtension() == "kvj";
  if (m_inProjectFolder) m_inProjectFolder->setVisible(project);
  if (m_models) m_models->setVisible(project);
}

void CDlgKVXSaveDialog::OnOptions() {
  const std::string& extension = CurrentExtension();
  if (isImageExtension(extension)) {
    CDlgSaveOptionsImage dialog(extension, this);
    dialog.DoModal();
  } else if (isZopaExtension(extension)) {
    CDlgSaveOptionsZOPA dialog(extension, this);
    dialog.DoModal();
  }
}

void CDlgKVXSaveDialog::OnSaveInProjectFolder() {
  if (!m_inProjectFolder->isChecked()) m_shownPaths = m_pModels->paths;
  UpdateModelFileNames();
  for (int row = 0; row < m_models->rowCount(); ++row)
    m_models->setItem(row, 1, new QTableWidgetItem(QString::fromStdString(m_shownPaths[row])));
}

void CDlgKVXSaveDialog::UpdateModelFileNames() {
  if (!m_inProjectFolder || !m_inProjectFolder->isChecked()) return;
  const auto* nameBox = findChild<QLineEdit*>("fileNameEdit");
  std::string name = nameBox ? nameBox->text().toStdString() : std::string();
  const std::string folder = directory().absolutePath().toStdString();
  for (std::size_t row = 0; row < m_shownPaths.size(); ++row) {
    // An empty name takes the base name of the first row, which then serves every row.
    m_shownPaths[row] = daModelSubfolderPath(folder, name, m_pModels->names[row], m_shownPaths[row]);
    if (name.empty()) name = ouGetFileName(m_shownPaths[row]);
    if (auto* item = m_models->item(static_cast<int>(row), 1))
      item->setText(QString::fromStdString(m_shownPaths[row]));
  }
}
