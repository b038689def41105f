#include "io/project/ui/CDlgKVXSaveDialog.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <filesystem>
#include <map>

#include "base/io/ShortenPath.h"
#include "base/text/LowerCase.h"
#include "base/text/PathParts.h"
#include "core/files/FileDialogs.h"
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

// The dialog kind whose file types a model's Browse offers, by the model's exact name as the save
// list gives it (the WASH123D simulation is listed as "WASH123").
int modelFileDialogKind(const std::string& model) {
  static const std::map<std::string, int> kinds = {
      {"MODFLOW", 26}, {"MT3DMS", 28},  {"SEAM3D", 32},   {"RT3D", 30},    {"UTCHEM", 37},
      {"ART3D", 43},   {"SEEP2D", 23},  {"FEMWATER", 19}, {"WASH123", 52}, {"ADH", 54}};
  const auto kind = kinds.find(model);
  return kind == kinds.end() ? 26 : kind->second;
}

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
    m_chosenPaths = models->paths;
    m_shownPaths = models->paths;
    m_inProjectFolder =
        new CToggleBoxZELT("Save simulations in project folder using project filename", IDC_IN_PROJECT_FOLDER, this);
    m_inProjectFolder->setChecked(models->inProjectFolder);
    m_models = new QTableWidget(static_cast<int>(models->names.size()), 3, this);
    setKitControlId(m_models, IDC_MODELS);
    m_models->horizontalHeader()->hide();
    m_models->verticalHeader()->hide();
    m_models->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    m_models->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    m_models->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Fixed);
    m_models->setColumnWidth(2, 80);
    m_models->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_models->setFocusPolicy(Qt::NoFocus);
    // The list only shows; a click marks no cell.
    m_models->setSelectionMode(QAbstractItemView::NoSelection);
    for (int row = 0; row < m_models->rowCount(); ++row) {
      m_models->setItem(row, 0, new QTableWidgetItem(QString::fromStdString(models->names[row])));
      auto* browse = new QPushButton("Browse...", m_models);
      connect(browse, &QPushButton::clicked, this, [this, row] { OnBrowseModelFile(row); });
      m_models->setCellWidget(row, 2, browse);
    }
    if (grid) {
      grid->addWidget(m_inProjectFolder, grid->rowCount(), 0, 1, -1);
      grid->addWidget(m_models, grid->rowCount(), 0, 1, -1);
    }
    connect(m_inProjectFolder, &QCheckBox::toggled, this, [this] { OnSaveInProjectFolder(); });
    connect(this, &QFileDialog::directoryEntered, this, [this] { UpdateModelFileNames(); });
    // The paths are shortened to the column, which gets its width only as the dialog is laid out.
    connect(m_models->horizontalHeader(), &QHeaderView::sectionResized, this, [this](int column) {
      if (column == 1) ShowModelPaths();
    });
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
  const bool inProjectFolder = m_inProjectFolder->isChecked();
  if (!inProjectFolder) m_shownPaths = m_chosenPaths;
  for (int row = 0; row < m_models->rowCount(); ++row) {
    m_models->setItem(row, 1, new QTableWidgetItem);
    // The paths are never typed in; they are chosen with Browse while the project folder does not decide.
    m_models->item(row, 1)->setFlags(Qt::ItemIsSelectable);
    if (QWidget* browse = m_models->cellWidget(row, 2)) browse->setEnabled(!inProjectFolder);
  }
  UpdateModelFileNames();
  ShowModelPaths();
}

void CDlgKVXSaveDialog::OnBrowseModelFile(int row) {
  const std::string& path = m_shownPaths[row];
  std::string folder = ouGetFilePath(path);
  std::string name = ouGetFileName(path);
  // A folder that is gone starts the dialog in its nearest existing parent.
  std::error_code error;
  while (!folder.empty() && !std::filesystem::is_directory(folder, error)) {
    const std::size_t cut = lastPathSeparator(folder.substr(0, folder.size() - 1));
    if (cut == std::string::npos) break;
    folder.resize(cut + 1);
  }
  int filterIndex = 0;
  if (!fiGetSaveFileName("Save", folder, name, modelFileDialogKind(m_pModels->names[row]), &filterIndex)) return;
  if (!folder.empty() && !isPathSeparator(folder.back())) folder += PATH_SEPARATOR;
  m_chosenPaths[row] = m_shownPaths[row] = folder + name;
  ShowModelPaths();
}

void CDlgKVXSaveDialog::UpdateModelFileNames() {
  if (!m_inProjectFolder || !m_inProjectFolder->isChecked()) return;
  const auto* nameBox = findChild<QLineEdit*>("fileNameEdit");
  std::string name = nameBox ? nameBox->text().toStdString() : std::string();
  std::string folder = directory().absolutePath().toStdString();
  // The name field repeats the folder while the user walks the folders: it names no project yet.
  if (utLowerCase(name) == utLowerCase(folder)) name.clear();
  if (!folder.empty() && !isPathSeparator(folder.back())) folder += PATH_SEPARATOR;
  if (utLowerCase(name) == utLowerCase(folder)) name.clear();
  // Two backslashes begin a network path that is still being typed.
  if (name == "\\\\") return;
  for (std::size_t row = 0; row < m_shownPaths.size(); ++row) {
    // An empty name takes the base name of the first row, which then serves every row.
    m_shownPaths[row] = daModelSubfolderPath(folder, name, m_pModels->names[row], m_shownPaths[row]);
    if (name.empty()) name = ouGetFileName(m_shownPaths[row]);
  }
  ShowModelPaths();
}

void CDlgKVXSaveDialog::ShowModelPaths() {
  for (std::size_t row = 0; row < m_shownPaths.size(); ++row)
    if (auto* item = m_models->item(static_cast<int>(row), 1)) item->setText(ShortenedToColumn(m_shownPaths[row]));
}

QString CDlgKVXSaveDialog::ShortenedToColumn(const std::string& path) const {
  // A long path keeps its start and its file name, which tell the folders apart, and loses its middle.
  const QFontMetrics metrics(m_models->font());
  const int width = m_models->columnWidth(1) - 2 * metrics.averageCharWidth();
  return QString::fromStdString(ioShortenPath(path, [&](const std::string& text) {
    return metrics.horizontalAdvance(QString::fromStdString(text)) <= width;
  }));
}
