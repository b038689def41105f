#include "uikit/ui/FileDialogZELTTemplate.h"

#include <QComboBox>
#include <QLineEdit>
#include <filesystem>
#include <utility>

#include "base/io/ProgramFolders.h"

CFileDialogZELTTemplate::CFileDialogZELTTemplate(const std::string& title, bool open, bool multiple,
                                                 const std::string& filter, int* filterIndex, std::string* folder,
                                                 std::vector<std::string>* names, bool overwritePrompt, QWidget* parent)
    : QFileDialog(parent, QString::fromStdString(title)),
      m_open(open),
      m_types(parseFileFilter(filter)),
      m_pFilterIndex(filterIndex),
      m_pFolder(folder),
      m_pNames(names) {
  // Qt's own dialog: the same on every desktop and drivable by tests.
  setOption(QFileDialog::DontUseNativeDialog);
  setAcceptMode(open ? AcceptOpen : AcceptSave);
  setFileMode(open ? (multiple ? ExistingFiles : ExistingFile) : AnyFile);
  if (!overwritePrompt) setOption(QFileDialog::DontConfirmOverwrite);
  QStringList nameFilters;
  for (const FileTypeFilter& type : m_types) nameFilters << QString::fromStdString(qtNameFilter(type));
  setNameFilters(nameFilters);
  // A working folder that has been removed leaves the dialog where Qt starts it.
  std::error_code noFolder;
  const std::string current = std::filesystem::current_path(noFolder).string();
  const std::string start = folder && !folder->empty() ? *folder : current.empty() ? "" : current + "/";
  if (!start.empty()) setDirectory(QString::fromStdString(start));
  if (filterIndex && *filterIndex >= 0 && *filterIndex < nameFilters.size()) selectNameFilter(nameFilters[*filterIndex]);
  if (names && names->size() == 1) selectFile(QString::fromStdString(names->front()));
  OnTypeChange(selectedNameFilter());
  connect(this, &QFileDialog::filterSelected, this, &CFileDialogZELTTemplate::OnTypeChange);
  auto* nameBox = findChild<QLineEdit*>("fileNameEdit");
  // A file picked in the list fills the name box as typing does.
  if (nameBox) connect(nameBox, &QLineEdit::textChanged, this, [this] { OnFileNameChange(); });
  // The box as it was before Qt puts the new type's first pattern on the typed name.
  if (auto* types = findChild<QComboBox*>("fileTypeCombo"); types && nameBox)
    connect(types, &QComboBox::currentIndexChanged, this, [this, nameBox] {
      m_nameBeforeTypeChange = nameBox->text();
      m_typeChanging = true;
    });
}

void CFileDialogZELTTemplate::OnTypeChange(const QString& nameFilter) {
  const int index = nameFilters().indexOf(nameFilter);
  if (index < 0 || index >= static_cast<int>(m_types.size())) return;
  m_strPattern = m_types[index].patterns;
  m_strExt = filterExtension(m_strPattern);
  if (m_pFilterIndex) *m_pFilterIndex = index;
  if (m_open) return;
  const std::string defaultExt = saveDefaultExtension(m_strPattern);
  setDefaultSuffix(QString::fromStdString(defaultExt));
  auto* nameBox = findChild<QLineEdit*>("fileNameEdit");
  if (!nameBox) return;
  // The typed name takes the new type's extension; a type without one (all files) leaves it as
  // typed, never "name.*".
  const QString typed = std::exchange(m_typeChanging, false) ? m_nameBeforeTypeChange : nameBox->text();
  const QString fixed =
      defaultExt.empty() ? typed : QString::fromStdString(fixSaveFileName(typed.toStdString(), defaultExt, m_strPattern));
  if (fixed != nameBox->text()) nameBox->setText(fixed);
}

int CFileDialogZELTTemplate::DoModal() {
  if (exec() != QDialog::Accepted) return 0;
  std::vector<std::string> paths;
  for (const QString& path : selectedFiles()) paths.push_back(path.toStdString());
  FileDialogResult result = splitChosenFiles(paths);
  if (m_pNames) *m_pNames = std::move(result.names);
  if (m_pFolder) *m_pFolder = result.folder;
  ouSetCurrentDirectory(result.folder);  // a folder that vanished meanwhile leaves the current directory
  return 1;
}
