/*
 * Lets the user edit copies of two image preferences. The constructor takes the copies from
 * prefsrec(), OnInitDialog sets the limits and fills the controls, and DoDataExchange ties each
 * copy to its edit field. OnOK puts the copies back into the shared record, so other code sees no
 * change while the dialog is open.
 */
#include "io/project/ui/CDlgSaveOptionsImage.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "core/prefs/Preferences.h"
#include "uikit/ui/DialogButtons.h"
#include "uikit/ui/DialogItems.h"
#include "uikit/ui/EditZELTInt.h"
#include "uikit/ui/SliderCtrlZELT.h"

namespace {

enum {
  IDD_SAVE_OPTIONS_IMAGE = 4688, IDC_SCALE = 2837, IDC_COMPRESSION_LABEL = 3196, IDC_SLIDER = 3194,
  IDC_COMPRESSION = 3195,
};
// Digits after the decimal point in the exchange of the scale factor.
constexpr int kScaleDecimals = 2;

}  // namespace

CDlgSaveOptionsImage::CDlgSaveOptionsImage(const std::string& extension, QWidget* parent)
    : CDialogZELT(IDD_SAVE_OPTIONS_IMAGE, parent),
      m_dScale(prefsrec().images.copyBitmapScale),
      m_nJpegCompression(prefsrec().images.jpegCompression),
      m_extension(extension),
      m_scale(new CEditZELTFloat(IDC_SCALE, this)),
      m_slider(new CSliderCtrlZELT(IDC_SLIDER, this)),
      m_compression(new CEditZELTInt(IDC_COMPRESSION, this)) {
  setWindowTitle("Save Options");
  m_slider->setOrientation(Qt::Horizontal);
  auto* compressionLabel = new QLabel("JPEG compression:", this);
  setKitControlId(compressionLabel, IDC_COMPRESSION_LABEL);
  auto* form = new QFormLayout;
  form->addRow("Image scale factor:", m_scale);
  auto* compressionRow = new QHBoxLayout;
  compressionRow->addWidget(m_slider, 1);
  compressionRow->addWidget(m_compression);
  form->addRow(compressionLabel, compressionRow);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addLayout(kitOkCancelRow(this));
}

bool CDlgSaveOptionsImage::OnInitDialog() {
  CDialogZELT::OnInitDialog();
  // Only JPEG files are compressed.
  const bool jpeg = m_extension == "jpg";
  // The test is exact, so the caller passes "jpg" in lower case and without a dot; for other
  // extensions the label, slider and field are disabled together, and the scale stays editable.
  for (int id : {int(IDC_COMPRESSION_LABEL), int(IDC_SLIDER), int(IDC_COMPRESSION)}) dlgEnableItem(this, id, jpeg);
  m_scale->SetDoubleRange(0.1, 10.0);
  m_slider->setRange(0, 100);
  m_compression->SetIntRange(0, 100);
  dlgPairControls(this, IDC_COMPRESSION, IDC_SLIDER);
  UpdateData(false);
  // DoDataExchange covers the edit field but not the slider, so the slider gets its starting
  // position here, after its range is set.
  m_slider->setValue(m_nJpegCompression);
  return true;
}

void CDlgSaveOptionsImage::DoDataExchange(CDataExchange& dx) {
  CDialogZELT::DoDataExchange(dx);
  dlgDDXDouble(dx, IDC_SCALE, m_dScale, kScaleDecimals);
  dlgDDXInt(dx, IDC_COMPRESSION, m_nJpegCompression);
}

void CDlgSaveOptionsImage::OnOK() {
  CDialogZELT::OnOK();
  // A result other than 1, Qt's accepted code, means that the base class did not close the dialog
  // with OK, and the preferences must then stay as they are.
  if (result() != 1) return;
  ImagesCadPreferences& images = prefsrec().images;
  images.copyBitmapScale = m_dScale;
  images.jpegCompression = m_nJpegCompression;
  ExchangePreferences(prefsrec(), 1);
}
