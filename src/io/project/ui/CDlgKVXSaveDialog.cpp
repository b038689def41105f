#include "io/project/ui/CDlgKVXSaveDialog.h"

#include <QGridLayout>

#include "io/project/ui/CDlgSaveOptionsImage.h"
#include "io/project/ui/CDlgSaveOptionsZOPA.h"
#include "uikit/ui/ButtonZELT.h"

namespace {

enum { IDC_OPTIONS = 2302 };

bool isImageExtension(const std::string& extension) {
  return extension == "bmp" || extension == "jpg" || extension == "png" || extension == "tif";
}

bool isZopaExtension(const std::string& extension) { return extension == "h5" || extension == "kvj"; }

}  // namespace

CDlgKVXSaveDialog::CDlgKVXSaveDialog(const std::string& title, const std::string& filter, int* filterIndex,
                                     std::string* folder, std::vector<std::string>* names, QWidget* parent)
    : CFileDialogZELTTemplate(title, false, false, filter, filterIndex, folder, names, true, parent),
      m_options(new CButtonZELT("Options...", IDC_OPTIONS, this)) {
  if (auto* grid = qobject_cast<QGridLayout*>(layout()))
    grid->addWidget(m_options, grid->rowCount(), grid->columnCount() - 1, Qt::AlignRight);
  connect(m_options, &QPushButton::clicked, this, [this] { OnOptions(); });
  OnTypeChange(selectedNameFilter());
}

void CDlgKVXSaveDialog::OnTypeChange(const QString& nameFilter) {
  CFileDialogZELTTemplate::OnTypeChange(nameFilter);
  if (m_options) m_options->setEnabled(isImageExtension(CurrentExtension()) || isZopaExtension(CurrentExtension()));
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
