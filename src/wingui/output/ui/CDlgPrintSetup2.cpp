/*
 * Lets the user choose paper, source and orientation and writes the choices into the layout that
 * the sheet's pages share. OnInitDialog has to fill the lists first, since later steps look papers
 * up by combo index. A change of paper or orientation goes into the layout at once and then
 * through Refresh, which refits the picture and redraws the preview. The paper and source codes
 * wait for OnOK.
 */
#include "wingui/output/ui/CDlgPrintSetup2.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QRadioButton>

#include "uikit/ui/KitControl.h"

namespace {

// A sheet of paper upright or on its side.
QPixmap orientationPicture(bool landscape) {
  QPixmap picture(40, 40);
  // A new pixmap holds undefined pixels until it is filled.
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  painter.setPen(Qt::black);
  painter.setBrush(Qt::white);
  painter.drawRect(landscape ? QRect(3, 10, 33, 22) : QRect(10, 3, 22, 33));
  return picture;
}

// The first match wins when codes repeat; -1 lets the caller go on to its next choice.
template <typename Entry>
int indexOfCode(const std::vector<Entry>& entries, int code) {
  for (size_t i = 0; i < entries.size(); ++i)
    if (entries[i].code == code) return static_cast<int>(i);
  return -1;
}

}  // namespace

CDlgPrintSetup2::CDlgPrintSetup2(drPrintSetupContext* context, QWidget* parent)
    : CPrintSetupPage(3379, "&Paper Size", context, parent),
      m_paperCombo(new QComboBox(this)),
      m_sourceCombo(new QComboBox(this)),
      m_portrait(new QRadioButton("Portrait", this)),
      m_landscape(new QRadioButton("Landscape", this)),
      m_orientationPicture(new QLabel(this)),
      m_paperWidth(new QLabel(this)),
      m_paperHeight(new QLabel(this)) {
  setKitControlId(m_paperCombo, IDC_PAPER_SIZE);
  setKitControlId(m_sourceCombo, IDC_PAPER_SOURCE);
  setKitControlId(m_portrait, IDC_PORTRAIT);
  setKitControlId(m_landscape, IDC_LANDSCAPE);
  setKitControlId(m_orientationPicture, IDC_ORIENTATION_PICTURE);
  setKitControlId(m_paperWidth, IDC_PAPER_WIDTH);
  setKitControlId(m_paperHeight, IDC_PAPER_HEIGHT);
  QGridLayout* grid = Controls();
  grid->addWidget(new QLabel("Size:", this), 0, 0);
  grid->addWidget(m_paperCombo, 0, 1, 1, 3);
  grid->addWidget(new QLabel("Source:", this), 1, 0);
  grid->addWidget(m_sourceCombo, 1, 1, 1, 3);
  grid->addWidget(m_orientationPicture, 2, 0, 2, 1);
  grid->addWidget(m_portrait, 2, 1);
  grid->addWidget(m_landscape, 3, 1);
  grid->addWidget(new QLabel("Width:", this), 2, 2);
  grid->addWidget(m_paperWidth, 2, 3);
  grid->addWidget(new QLabel("Height:", this), 3, 2);
  grid->addWidget(m_paperHeight, 3, 3);
  // currentIndexChanged also fires for changes made in code, so OnPaperChanged checks m_filling.
  // setChecked does not raise clicked, so ShowOrientation can set the buttons without coming back
  // into SetOrientation.
  connect(m_paperCombo, &QComboBox::currentIndexChanged, this, [this] { OnPaperChanged(); });
  connect(m_portrait, &QRadioButton::clicked, this, [this] { SetOrientation(0); });
  connect(m_landscape, &QRadioButton::clicked, this, [this] { SetOrientation(1); });
}

bool CDlgPrintSetup2::OnInitDialog() {
  // Adding the first item already moves a combo's index from -1 to 0; the flag keeps that from
  // overwriting the layout's paper size.
  m_filling = true;
  const std::string& printer = Layout().printerName;
  m_papers = drSortedPapers(printer);
  m_sources = drSortedSources(printer);
  for (const drPaper& paper : m_papers) m_paperCombo->addItem(QString::fromStdString(paper.name));
  for (const drPaperSource& source : m_sources) m_sourceCombo->addItem(QString::fromStdString(source.name));
  // The layout's own choice first, else the printer's default, else the first entry.
  drPrinterAccess* access = drPrinters();
  int paper = indexOfCode(m_papers, Layout().paperCode);
  if (paper < 0 && access) paper = indexOfCode(m_papers, access->defaultPaper(printer));
  int source = indexOfCode(m_sources, Layout().paperSource);
  if (source < 0 && access) source = indexOfCode(m_sources, access->defaultSource(printer));
  // A code found nowhere is still -1 and becomes entry 0. An empty list stays at -1, no selection,
  // which OnOK skips.
  m_paperCombo->setCurrentIndex(m_papers.empty() ? -1 : std::max(paper, 0));
  m_sourceCombo->setCurrentIndex(m_sources.empty() ? -1 : std::max(source, 0));
  m_filling = false;
  return CPrintSetupPage::OnInitDialog();
}

bool CDlgPrintSetup2::OnSetActive() {
  const bool result = CPrintSetupPage::OnSetActive();
  // The orientation comes from the sheet's sides, not from the stored flag: 8.5 wide by 11 high
  // gives 0, 11 by 8.5 gives 1, and equal sides count as landscape.
  m_nOrientation = Layout().paperHeight > Layout().paperWidth ? 0 : 1;
  Layout().landscape = m_nOrientation == 1;
  ShowOrientation();
  Refresh();
  return result;
}

void CDlgPrintSetup2::ShowOrientation() {
  m_portrait->setChecked(m_nOrientation == 0);
  m_landscape->setChecked(m_nOrientation == 1);
  m_orientationPicture->setPixmap(orientationPicture(m_nOrientation == 1));
}

void CDlgPrintSetup2::Refresh() {
  drPrintSettings& s = Layout();
  // Without a printer resolution nothing can be fitted, so the layout, the size texts and the
  // preview stay as they are.
  if (m_context->printer.resolution <= 0) return;
  drRefreshPaperLayout(&s, m_context->printer, m_context->worldWidth);
  ShowPictureSize();
  const int index = m_paperCombo->currentIndex();
  if (index >= 0 && index < static_cast<int>(m_papers.size())) {
    const drPaper& paper = m_papers[index];
    const bool portrait = m_portrait->isChecked();
    const double u = drUnitsPerInch(s);
    // Listed sizes are upright and in inches, and are turned here for landscape: 8.5 by 11 with u
    // = 1 then shows width 11 and height 8.5.
    m_paperWidth->setText(QString::fromStdString(drLengthText(s, (portrait ? paper.width : paper.height) * u)));
    m_paperHeight->setText(QString::fromStdString(drLengthText(s, (portrait ? paper.height : paper.width) * u)));
  }
  RedrawPreview();
}

void CDlgPrintSetup2::OnPaperChanged() {
  if (m_filling) return;
  const int index = m_paperCombo->currentIndex();
  if (index < 0 || index >= static_cast<int>(m_papers.size())) return;
  const drPaper& paper = m_papers[index];
  // The flag follows the buttons before the new sides go in, which are passed upright.
  Layout().landscape = !m_portrait->isChecked();
  drSetPaper(&Layout(), paper.width, paper.height);
  Refresh();
}

// The source combo has no change handler, so its choice reaches the layout only here.
void CDlgPrintSetup2::OnOK() {
  // A page never shown has empty lists and leaves the layout's choices alone.
  const int paper = m_paperCombo->currentIndex();
  if (paper >= 0 && paper < static_cast<int>(m_papers.size())) Layout().paperCode = m_papers[paper].code;
  const int source = m_sourceCombo->currentIndex();
  if (source >= 0 && source < static_cast<int>(m_sources.size())) Layout().paperSource = m_sources[source].code;
  CPrintSetupPage::OnOK();
}

void CDlgPrintSetup2::SetOrientation(int orientation) {
  // A click on the button already checked raises clicked too and must not turn the paper again.
  if (m_nOrientation == orientation) return;
  m_nOrientation = orientation;
  // Refresh reads the portrait button for its size texts, so the buttons have to be right before
  // it runs.
  ShowOrientation();
  drSetOrientation(&Layout(), orientation == 1);
  Refresh();
}
