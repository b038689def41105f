/*
 * Sends a chart's picture to the clipboard, an image file or a printer. The choices live in
 * destination, format and fileName, which DoDataExchange moves to and from the controls; OnOK
 * reads them and runs the matching output. Clipboard and file use a bitmap of the widget's present
 * size, while printing paints the chart afresh onto the page. The dialog holds a reference to the
 * chart, which must outlive it.
 */
#include "plots/widget/ui/CDlgChartExport.h"

#include <QClipboard>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QRadioButton>
#include <QVBoxLayout>

#include "base/Messages.h"
#include "core/files/FileDialogs.h"
#include "core/files/FileFilters.h"
#include "plots/widget/ui/PlotWidget.h"
#include "uikit/ui/ButtonZELT.h"
#include "uikit/ui/ComboBoxZELT.h"
#include "uikit/ui/DialogButtons.h"
#include "uikit/ui/DialogItems.h"
#include "uikit/ui/EditZELT.h"
#include "uikit/ui/KitControl.h"
#include "uikit/ui/LabelledField.h"

namespace {

enum {
  IDD_CHART_EXPORT = 4211,
  // The three ids must stay consecutive and in the order of Destination, since the constructor
  // adds 0, 1 and 2 to the first.
  IDC_CLIPBOARD = 101, IDC_IMAGE_FILE, IDC_PRINTER,
  IDC_FORMAT = 110, IDC_FILE_NAME, IDC_BROWSE,
};

// Combo index, Format value and both arrays share one order: index 1 is Jpeg, shown as JPEG and
// written as JPG.
const char* const kFormats[] = {"PNG", "JPEG", "BMP"};
const char* const kFormatNames[] = {"PNG", "JPG", "BMP"};  // as QImage names its writers

}  // namespace

CDlgChartExport::CDlgChartExport(CPlotWidget& chart, QWidget* parent)
    : CDialogZELT(IDD_CHART_EXPORT, parent), m_chart(chart) {
  setWindowTitle("Export/Print");
  auto* where = new QGroupBox("Export to", this);
  auto* choices = new QVBoxLayout(where);
  const char* destinations[] = {"Clipboard", "Image file", "Printer"};
  for (int i = 0; i < 3; ++i) {
    auto* radio = new QRadioButton(destinations[i], where);
    setKitControlId(radio, IDC_CLIPBOARD + i);
    choices->addWidget(radio);
  }
  auto* formats = new CComboBoxZELT(IDC_FORMAT, this);
  for (const char* f : kFormats) formats->addItem(f);
  auto* file = new QHBoxLayout;
  file->addWidget(kitLabelledField(this, "File:", new CEditZELT(IDC_FILE_NAME, this)), 1);
  auto* browse = new CButtonZELT("Browse...", IDC_BROWSE, this);
  file->addWidget(browse);
  connect(browse, &QPushButton::clicked, this, [this] { Browse(); });

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(where);
  layout->addWidget(kitLabelledField(this, "Format:", formats));
  layout->addLayout(file);
  layout->addLayout(kitHelpOkCancelRow(this));
}

void CDlgChartExport::DoDataExchange(CDataExchange& dx) {
  CDialogZELT::DoDataExchange(dx);
  dlgDDXRadio(dx, IDC_CLIPBOARD, destination);
  if (auto* formats = dynamic_cast<QComboBox*>(kitDialogItem(this, IDC_FORMAT))) {
    if (dx.m_bSaveAndValidate)
      format = formats->currentIndex();
    else
      formats->setCurrentIndex(format);
  }
  dlgDDXText(dx, IDC_FILE_NAME, fileName);
}

void CDlgChartExport::Browse() {
  // Reading the controls first keeps a format already chosen, which UpdateData(false) below would
  // otherwise overwrite with the old member.
  if (!UpdateData(true)) return;
  std::string folder, name = fileName;
  if (!fiGetSaveFileName("Export", folder, name, FI_ALL_FILES, nullptr)) return;
  fileName = folder + name;
  // Picking a file implies exporting to one, so the radio choice moves there too.
  destination = ImageFile;
  UpdateData(false);
}

bool CDlgChartExport::SaveImage() const {
  const QImage image = m_chart.RenderImage(m_chart.size());
  // An index outside 0 to 2, such as the combo's -1 for no selection, falls back to PNG.
  const int f = format >= Png && format <= Bmp ? format : Png;
  if (!fileName.empty() && image.save(QString::fromStdString(fileName), kFormatNames[f])) return true;
  utMessage(0, "Could not write file.");
  return false;
}

void CDlgChartExport::Print() {
  QPrinter printer;
  QPrintDialog dialog(&printer, this);
  if (dialog.exec() != QDialog::Accepted) return;
  QPainter painter(&printer);
  CPlotWidget::Paint(painter, painter.viewport(), m_chart.Data());
}

void CDlgChartExport::OnOK() {
  if (!UpdateData(true)) return;
  switch (destination) {
    case ImageFile:
      // A failed write leaves the dialog open, so another name can be tried.
      if (!SaveImage()) return;
      break;
    case Printer:
      Print();
      break;
    default:
      QGuiApplication::clipboard()->setImage(m_chart.RenderImage(m_chart.size()));
      break;
  }
  EndDialog(1);
}
