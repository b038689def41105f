/*
 * Lets the user pick a layer's transparency with a slider and a live percentage label.
 * giRunTransparency passes the starting value in, and the dialog keeps it in m_percent until OnOK
 * replaces it with the slider's position, so any other way out leaves the caller's number alone.
 */
#include "gis/map/ui/CDlgArcGISTransparency.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "uikit/ui/DialogButtons.h"
#include "uikit/ui/KitControl.h"
#include "uikit/ui/SliderCtrlZELT.h"

namespace {
enum { IDD_LAYER_TRANSPARENCY = 506, IDC_TRANSPARENCY = 1451, IDC_TRANSPARENCY_TEXT = 2124 };
}  // namespace

CDlgArcGISTransparency::CDlgArcGISTransparency(int percent, QWidget* parent)
    : CDialogZELT(IDD_LAYER_TRANSPARENCY, parent), m_percent(percent),
      m_trackbar(new CSliderCtrlZELT(IDC_TRANSPARENCY, this)), m_label(new QLabel(this)) {
  setWindowTitle("Layer Transparency");
  m_trackbar->setOrientation(Qt::Horizontal);
  setKitControlId(m_label, IDC_TRANSPARENCY_TEXT);
  auto* row = new QHBoxLayout;
  row->addWidget(m_trackbar, 1);
  row->addWidget(m_label);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(row);
  layout->addLayout(kitOkCancelRow(this));
  // Dragging, keyboard input and setValue all come through this signal, so the label follows the
  // slider.
  connect(m_trackbar, &QSlider::valueChanged, this, [this] { ShowPercent(); });
}

bool CDlgArcGISTransparency::OnInitDialog() {
  CDialogZELT::OnInitDialog();
  // The range has to come first: a QSlider starts with a maximum of 99 and would cut a value of
  // 100 down to it.
  m_trackbar->setRange(0, 100);
  m_trackbar->setValue(m_percent);
  // Needed although the signal is connected: setValue emits nothing when the value stays the same,
  // as with 0 percent on a new slider.
  ShowPercent();
  return true;
}

void CDlgArcGISTransparency::ShowPercent() { m_label->setText(QString::asprintf("%d %%", m_trackbar->value())); }

void CDlgArcGISTransparency::OnOK() {
  // Stored before the base class ends the dialog, so that Transparency() has the new value once
  // DoModal returns.
  m_percent = m_trackbar->value();
  CDialogZELT::OnOK();
}

bool giRunTransparency(int& percent) {
  CDlgArcGISTransparency dialog(percent);
  if (dialog.DoModal() != 1) return false;
  percent = dialog.Transparency();
  return true;
}
