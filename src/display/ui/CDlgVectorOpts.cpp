/*
 * Builds the controls in the constructor, loads them from m_options when the dialog opens and
 * writes them back to m_options on OK. In between, the controls hold the edits, while
 * UpdateEnabling keeps dependent boxes and fields consistent after each click and UpdateSuffix
 * follows the typed count. The caller reads the result from the public m_options after the dialog
 * has closed.
 */
#include "display/ui/CDlgVectorOpts.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <climits>

#include "display/ui/VectorArrowPicture.h"
#include "uikit/ui/CheckButtonsZELT.h"
#include "uikit/ui/EditZELTFloat.h"
#include "uikit/ui/EditZELTInt.h"
#include "uikit/ui/KitControl.h"

namespace {

constexpr int kTemplate = 4282;
enum {
  IDC_HEAD_WIDTH = 9, IDC_HEAD_LENGTH = 12, IDC_STEM_WIDTH = 15, IDC_VARY_LENGTH = 18, IDC_RATIO = 19,
  IDC_VARY_COLOR = 21, IDC_EVERY_NTH = 22, IDC_NTH = 23, IDC_SUFFIX = 24, IDC_RANGE_MIN = 26,
  IDC_AUTO_RATIO = 27, IDC_RANGE_MAX = 32, IDC_AUTO_LENGTH = 33, IDC_LENGTH = 34, IDC_SPECIFIED_RANGE = 36,
  IDC_TIME_STEP_RANGE = 37, IDC_HELP = 56565
};

void setValue(CEditZELTFloat* edit, double value) { edit->SetDouble(value, -1); }

}  // namespace

// Only creates and arranges the controls; their values come later, in OnInitDialog. The widgets
// are children in the dialog's Qt tree, which deletes them with the dialog, so there is no delete
// here.
CDlgVectorOpts::CDlgVectorOpts(const vectoroptionsrec& options, QWidget* parent)
    : CDialogZELT(kTemplate, parent),
      m_options(options),
      m_autoLength(new CToggleBoxZELT("Auto-compute length", IDC_AUTO_LENGTH, this)),
      m_timeStepRange(new CToggleBoxZELT("Use each timestep's max and min", IDC_TIME_STEP_RANGE, this)),
      m_varyLength(new CToggleBoxZELT("Vary length (a) according to\nmagnitude", IDC_VARY_LENGTH, this)),
      m_autoRatio(new CToggleBoxZELT("Auto-compute scaling ratio", IDC_AUTO_RATIO, this)),
      m_varyColor(new CToggleBoxZELT("Vary color according to magnitude", IDC_VARY_COLOR, this)),
      m_everyNth(new CToggleBoxZELT("Display every", IDC_EVERY_NTH, this)),
      m_specifiedRange(new CToggleBoxZELT("Color specified range", IDC_SPECIFIED_RANGE, this)),
      m_length(new CEditZELTFloat(IDC_LENGTH, this)),
      m_headWidth(new CEditZELTFloat(IDC_HEAD_WIDTH, this)),
      m_headLength(new CEditZELTFloat(IDC_HEAD_LENGTH, this)),
      m_stemWidth(new CEditZELTFloat(IDC_STEM_WIDTH, this)),
      m_ratio(new CEditZELTFloat(IDC_RATIO, this)),
      m_rangeMin(new CEditZELTFloat(IDC_RANGE_MIN, this)),
      m_rangeMax(new CEditZELTFloat(IDC_RANGE_MAX, this)),
      m_nth(new CEditZELTInt(IDC_NTH, this)),
      m_suffix(new QLabel(this)) {
  setWindowTitle("Vector Options");
  setKitControlId(m_suffix, IDC_SUFFIX);
  // 2 is the smallest step that leaves any vector out; a step of 1 would mean every vector.
  m_nth->SetIntRange(2, INT_MAX);

  auto* shape = new QGroupBox("Vector shape", this);
  auto* shapeRow = new QHBoxLayout(shape);
  auto* shapeForm = new QFormLayout;
  shapeRow->addLayout(shapeForm);
  // The letters of the shape fields name the marks of this sketch.
  shapeRow->addWidget(new VectorArrowPicture(shape), 0, Qt::AlignTop);
  shapeForm->addRow(m_autoLength);
  shapeForm->addRow("(a) Length (world coordinates):", m_length);
  shapeForm->addRow("(b) Head width (%a):", m_headWidth);
  shapeForm->addRow("(c) Head length (%a):", m_headLength);
  shapeForm->addRow("(d) Stem width (%a):", m_stemWidth);

  auto* magnitude = new QGroupBox("Magnitude", this);
  auto* magnitudeForm = new QFormLayout(magnitude);
  magnitudeForm->addRow(m_varyLength);
  magnitudeForm->addRow(m_autoRatio);
  magnitudeForm->addRow("Scaling ratio:", m_ratio);
  magnitudeForm->addRow(m_varyColor);
  magnitudeForm->addRow(m_timeStepRange);
  magnitudeForm->addRow(m_specifiedRange);
  magnitudeForm->addRow("Min magnitude:", m_rangeMin);
  magnitudeForm->addRow("Max magnitude:", m_rangeMax);

  auto* density = new QGroupBox("Density", this);
  auto* densityRow = new QHBoxLayout(density);
  densityRow->addWidget(m_everyNth);
  densityRow->addWidget(m_nth);
  densityRow->addWidget(m_suffix);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  // 1 and 2 are the usual Windows ids of the OK and Cancel buttons.
  setKitControlId(buttons->button(QDialogButtonBox::Ok), 1);
  setKitControlId(buttons->button(QDialogButtonBox::Cancel), 2);
  QPushButton* help = buttons->addButton("Help...", QDialogButtonBox::HelpRole);
  setKitControlId(help, IDC_HELP);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(shape);
  layout->addWidget(magnitude);
  layout->addWidget(density);
  layout->addWidget(buttons);

  // Uses clicked, which Qt emits for user action but not for setChecked. UpdateEnabling can
  // therefore clear a box without triggering itself again.
  for (CToggleBoxZELT* box : {m_autoLength, m_timeStepRange, m_varyLength, m_autoRatio, m_everyNth, m_varyColor,
                              m_specifiedRange})
    connect(box, &QCheckBox::clicked, this, &CDlgVectorOpts::UpdateEnabling);
  connect(m_nth, &QLineEdit::textChanged, this, &CDlgVectorOpts::UpdateSuffix);
}

bool CDlgVectorOpts::OnInitDialog() {
  CDialogZELT::OnInitDialog();
  const vectoroptionsrec& o = m_options;
  m_autoLength->setChecked(o.autoComputeLength);
  m_timeStepRange->setChecked(o.timeStepRange);
  m_varyLength->setChecked(o.varyLengthWithMagnitude);
  m_autoRatio->setChecked(o.autoComputeScalingRatio);
  m_varyColor->setChecked(o.varyColorWithMagnitude);
  m_everyNth->setChecked(o.displayEveryNth);
  m_specifiedRange->setChecked(o.colorSpecifiedRange);
  setValue(m_length, o.length);
  setValue(m_headWidth, o.headWidth);
  setValue(m_headLength, o.headLength);
  setValue(m_stemWidth, o.stemWidth);
  setValue(m_ratio, o.scalingRatio);
  setValue(m_rangeMin, o.rangeMin);
  setValue(m_rangeMax, o.rangeMax);
  m_nth->SetInt(o.nthValue);
  // The setChecked calls above emit no clicked signal, so the enabling has to be worked out once
  // here, after all boxes are set.
  UpdateEnabling();
  // Called directly because textChanged is not emitted when the number set equals the text already
  // in the field.
  UpdateSuffix();
  return true;
}

// The order matters: the specified-range box gets its final state first, because the min and max
// fields are enabled from it.
void CDlgVectorOpts::UpdateEnabling() {
  m_length->setEnabled(!m_autoLength->isChecked());
  if (m_timeStepRange->isChecked()) m_specifiedRange->setChecked(false);
  // A specified range makes sense only when colour varies by magnitude and the range is not taken
  // from each timestep. If the options arrive with all three flags on, the specified range is
  // cleared here, its two fields are disabled, and OK stores it as false.
  const bool rangeChoosable = m_varyColor->isChecked() && !m_timeStepRange->isChecked();
  m_specifiedRange->setEnabled(rangeChoosable);
  // Clearing the box as well as disabling it keeps OnOK from storing a range choice that the user
  // can no longer see as available.
  if (!rangeChoosable) m_specifiedRange->setChecked(false);
  m_rangeMin->setEnabled(m_specifiedRange->isChecked());
  m_rangeMax->setEnabled(m_specifiedRange->isChecked());
  // Unlike the specified-range box, this one keeps its tick while disabled, so switching the
  // varying length off and on again restores the earlier choice.
  m_autoRatio->setEnabled(m_varyLength->isChecked());
  // The ratio can be typed only with varying length on and automatic scaling off; either condition
  // failing disables it.
  m_ratio->setEnabled(m_varyLength->isChecked() && !m_autoRatio->isChecked());
  m_nth->setEnabled(m_everyNth->isChecked());
}

// Runs on each change of the text, so the number may be half typed; the suffix is made from
// whatever GetInt returns at that moment.
void CDlgVectorOpts::UpdateSuffix() { m_suffix->setText(QString::fromStdString(arVectorOrdinalText(m_nth->GetInt()))); }

// Stores disabled fields too: a length typed before automatic length was ticked is still kept in
// the options. The copy is complete before the base class handles OK, so the caller finds all the
// edits in m_options.
void CDlgVectorOpts::OnOK() {
  vectoroptionsrec& o = m_options;
  o.autoComputeLength = m_autoLength->isChecked();
  o.timeStepRange = m_timeStepRange->isChecked();
  o.varyLengthWithMagnitude = m_varyLength->isChecked();
  o.autoComputeScalingRatio = m_autoRatio->isChecked();
  o.varyColorWithMagnitude = m_varyColor->isChecked();
  o.displayEveryNth = m_everyNth->isChecked();
  o.colorSpecifiedRange = m_specifiedRange->isChecked();
  o.length = m_length->GetDouble();
  o.headWidth = m_headWidth->GetDouble();
  o.headLength = m_headLength->GetDouble();
  o.stemWidth = m_stemWidth->GetDouble();
  o.scalingRatio = m_ratio->GetDouble();
  o.rangeMin = m_rangeMin->GetDouble();
  o.rangeMax = m_rangeMax->GetDouble();
  o.nthValue = m_nth->GetInt();
  CDialogZELT::OnOK();
}
