/*
 * Lets the user set how many particles a cell gets and where they lie, working on its own copy of
 * the distribution. The edits hold the counts throughout: the slider writes into them, and the
 * total, the preview and OnOK read from them. The constructor builds and connects the controls,
 * OnInitDialog fills them, and until that is done updatePreview does nothing. After that, changes
 * to the controls run through updatePreview, which repaints the canvases by way of OnCanvasDraw.
 * The user's choices reach the record in OnOK.
 */
#include "models/modpath/data/ui/CDlgGenParticles.h"

#include <algorithm>

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include "uikit/ui/CanvasWindowZELT.h"
#include "uikit/ui/CheckButtonsZELT.h"
#include "uikit/ui/ComboBoxZELT.h"
#include "uikit/ui/DialogButtons.h"
#include "uikit/ui/DialogItems.h"
#include "uikit/ui/EditZELTInt.h"
#include "uikit/ui/SliderCtrlZELT.h"
#include "uikit/ui/SpinButtonCtrlZELT.h"
#include "uikit/ui/StaticZELT.h"

namespace {

enum {
  IDD_GEN_PARTICLES = 3390, IDC_COUNT = 2182, IDC_SLIDER = 2180, IDC_DISTRIBUTION = 2222, IDC_MORE_OPTIONS = 2181,
  IDC_PREVIEW = 86, IDC_LEGEND = 87, IDC_LEGEND_FRAME = 2223,
};

// Edit and spin ids of the 15 counts, in record order.
constexpr int kEditIds[kParticleCounts] = {10, 12, 14, 25, 29, 61, 62, 35, 36, 63, 64, 44, 45, 65, 66};
// Position n belongs to position n of kEditIds; OnInitDialog pairs the two by index.
constexpr int kSpinIds[kParticleCounts] = {2179, 1924, 1929, 1920, 1921, 1922, 1923, 1925,
                                           1926, 1927, 1928, 1930, 1931, 1932, 1933};
// The first count of each frame: within the cell, then faces 1 to 6.
struct Frame {
  const char* title;
  int first, count;
  const char* labels[3];
};
// Each first equals the sum of the counts before it, so the frames cover positions 0 to 14 once
// and the constructor fills every edit and spin slot that the later loops use.
constexpr Frame kFrames[] = {{"Within cell", 0, 3, {"NX:", "NY:", "NZ:"}}, {"Face 1", 3, 2, {"NY:", "NZ:"}},
                             {"Face 2", 5, 2, {"NY:", "NZ:"}},              {"Face 3", 7, 2, {"NX:", "NZ:"}},
                             {"Face 4", 9, 2, {"NX:", "NZ:"}},              {"Face 5", 11, 2, {"NX:", "NY:"}},
                             {"Face 6", 13, 2, {"NX:", "NY:"}}};
constexpr int kMaxCount = 100;

// The oblique view of one cell in a canvas: the front face spans 0.1..0.7 of the width and
// 0.3..0.9 of the height, the back face sits 0.2 of each further right and up.
struct CellView {
  double w, h;
  // Coordinates run from 0 to 1 inside the cell, with y going into the picture. Canvas heights
  // grow downwards, hence the subtraction: the centre (0.5, 0.5, 0.5) lands in the middle of the
  // canvas, the corner (1, 1, 1) at 0.9 of the width and 0.1 of the height. Values slightly
  // outside 0..1 place the legend's labels beside the cell.
  QPointF at(double x, double y, double z) const {
    return {w * (0.1 + 0.6 * x + 0.2 * y), h * (0.9 - 0.6 * z - 0.2 * y)};
  }
};

void drawCell(QPainter& p, const CellView& v) {
  const QPen solid(Qt::black, 1), dashed(Qt::gray, 1, Qt::DashLine);
  auto edge = [&](double x0, double y0, double z0, double x1, double y1, double z1, bool hidden) {
    p.setPen(hidden ? dashed : solid);
    p.drawLine(v.at(x0, y0, z0), v.at(x1, y1, z1));
  };
  // The three edges meeting at the hidden back-bottom-left corner are dashed.
  edge(0, 1, 0, 1, 1, 0, true), edge(0, 1, 0, 0, 1, 1, true), edge(0, 0, 0, 0, 1, 0, true);
  // The remaining nine of the twelve edges, drawn last so that they lie on top where they cross a
  // dashed one.
  for (auto [x0, y0, z0, x1, y1, z1] :
       {std::array<double, 6>{0, 0, 0, 1, 0, 0}, {1, 0, 0, 1, 0, 1}, {1, 0, 1, 0, 0, 1}, {0, 0, 1, 0, 0, 0},
        {1, 0, 0, 1, 1, 0}, {1, 1, 0, 1, 1, 1}, {1, 0, 1, 1, 1, 1}, {0, 0, 1, 0, 1, 1}, {0, 1, 1, 1, 1, 1}})
    edge(x0, y0, z0, x1, y1, z1, false);
}

}  // namespace

CDlgGenParticles::CDlgGenParticles(const mpParticleDistribution& distribution, QWidget* parent)
    : CDialogZELT(IDD_GEN_PARTICLES, parent),
      record(distribution),
      m_count(new CStaticZELT(IDC_COUNT, this)),
      m_slider(new CSliderCtrlZELT(IDC_SLIDER, this)),
      m_distribution(new CComboBoxZELT(IDC_DISTRIBUTION, this)),
      m_distributionLabel(new QLabel("Distribute particles:", this)),
      m_moreOptions(new CToggleBoxZELT("More options", IDC_MORE_OPTIONS, this)),
      m_countsPanel(new QWidget(this)),
      m_legendFrame(new QGroupBox("Legend", this)),
      m_preview(new CCanvasWindowZELT(IDC_PREVIEW, this)),
      m_legend(new CCanvasWindowZELT(IDC_LEGEND, this)) {
  setWindowTitle("Generate Particles");
  m_slider->setOrientation(Qt::Horizontal);
  // Replaced by the computed total at the first updatePreview.
  m_count->setText("10000");
  auto* countRow = new QHBoxLayout;
  countRow->addWidget(new QLabel("Number of particles:", this));
  countRow->addWidget(m_count);
  countRow->addStretch();
  auto* distributionRow = new QHBoxLayout;
  distributionRow->addWidget(m_distributionLabel);
  distributionRow->addWidget(m_distribution, 1);
  auto* counts = new QGridLayout(m_countsPanel);
  counts->setContentsMargins(0, 0, 0, 0);
  int frameIndex = 0;
  for (const Frame& f : kFrames) {
    auto* box = new QGroupBox(f.title, m_countsPanel);
    auto* grid = new QGridLayout(box);
    for (int c = 0; c < f.count; ++c) {
      const int n = f.first + c;
      // Stored by record position, not by frame, so that m_edits[n] and counts[n] mean the same
      // count everywhere.
      m_edits[static_cast<size_t>(n)] = new CEditZELTInt(kEditIds[n], box);
      m_spins[static_cast<size_t>(n)] = new CSpinButtonCtrlZELT(kSpinIds[n], box);
      grid->addWidget(new QLabel(f.labels[c], box), c, 0);
      grid->addWidget(m_edits[static_cast<size_t>(n)], c, 1);
      grid->addWidget(m_spins[static_cast<size_t>(n)], c, 2);
    }
    // Two frames a row: frame 3 goes to row 1, column 1, and frame 6 stands alone in row 3.
    counts->addWidget(box, frameIndex / 2, frameIndex % 2);
    ++frameIndex;
  }
  setKitControlId(m_legendFrame, IDC_LEGEND_FRAME);
  (new QVBoxLayout(m_legendFrame))->addWidget(m_legend);
  m_preview->setMinimumSize(160, 160);
  m_legend->setMinimumSize(120, 120);
  auto* left = new QVBoxLayout;
  left->addLayout(countRow);
  left->addWidget(m_preview, 1);
  left->addWidget(m_slider);
  left->addLayout(distributionRow);
  left->addWidget(m_moreOptions);
  auto* right = new QVBoxLayout;
  right->addWidget(m_legendFrame);
  right->addWidget(m_countsPanel);
  right->addStretch();
  auto* body = new QHBoxLayout;
  body->addLayout(left, 1);
  body->addLayout(right);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(body);
  layout->addLayout(kitOkCancelRow(this));
  connect(m_slider, &QSlider::valueChanged, this, [this] { updatePreview(); });
  // Also runs while OnInitDialog fills the box. applyEnabling can work by then, as the edits exist
  // since the constructor, and updatePreview returns at once.
  connect(m_distribution, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] {
    applyEnabling();
    updatePreview();
  });
  connect(m_moreOptions, &QCheckBox::toggled, this, [this] {
    applyMoreOptions();
    applyEnabling();
    updatePreview();
  });
  for (CEditZELTInt* edit : m_edits)
    connect(edit, &QLineEdit::textChanged, this, [this] {
      // Without this test each count that updatePreview writes would start it again, with only
      // part of the new counts in place.
      if (!m_writingCounts) updatePreview();
    });
}

bool CDlgGenParticles::OnInitDialog() {
  const bool result = CDialogZELT::OnInitDialog();
  // The range comes before the value because a QSlider clamps a value to the range it has at that
  // moment.
  m_slider->setRange(1, kSliderPositions);
  m_slider->setValue(record.sliderPosition);
  // The entries stand in the order of the distribution codes, since the index of the box is used
  // as the code.
  for (const char* entry : {"Within cell", "On cell faces", "On water table surface"}) m_distribution->AddString(entry);
  m_distribution->setCurrentIndex(record.distribution >= 0 && record.distribution <= 2 ? record.distribution
                                                                                        : kOnWaterTable);
  m_distribution->setVisible(record.allowDistributionChoice != 0);
  m_distributionLabel->setVisible(record.allowDistributionChoice != 0);
  if (!record.allowMoreOptions) {
    m_moreOptions->setVisible(false);
    // Cleared as well as hidden: a set option would otherwise open the counts panel with no box to
    // close it.
    record.moreOptions = 0;
  }
  m_moreOptions->setChecked(record.moreOptions != 0);
  const mpParticleCounts counts = record.Counts();
  for (int n = 0; n < kParticleCounts; ++n) {
    dlgPairControls(this, kEditIds[n], kSpinIds[n]);
    m_edits[static_cast<size_t>(n)]->SetIntRange(0, kMaxCount);
    m_spins[static_cast<size_t>(n)]->SetRange(0, kMaxCount);
    m_spins[static_cast<size_t>(n)]->SetPos(counts[static_cast<size_t>(n)]);
    m_edits[static_cast<size_t>(n)]->SetInt(counts[static_cast<size_t>(n)]);
  }
  applyMoreOptions();
  applyEnabling();
  // Set only now that the edits hold the record's counts; an earlier refresh would have read edits
  // not yet filled.
  m_initialised = true;
  updatePreview();
  return result;
}

void CDlgGenParticles::applyEnabling() {
  const int d = m_distribution->currentIndex();
  for (int n = 0; n < kParticleCounts; ++n) {
    // Positions 0 to 2 belong to the inside of the cell, 3 to 14 to its faces, and 13 and 14 to
    // face 6, the top, whose counts also serve the water table. Counts that do not apply are
    // disabled but keep their numbers.
    const bool within = n < 3, top = n >= 13;
    const bool on = d == kWithinCell ? within : d == kOnCellFaces ? !within : top;
    m_edits[static_cast<size_t>(n)]->setEnabled(on);
    m_spins[static_cast<size_t>(n)]->setEnabled(on);
  }
}

void CDlgGenParticles::applyMoreOptions() {
  const bool more = m_moreOptions->isChecked();
  // The counts are edited one by one with "More options", else the slider sets them; the legend of
  // the face numbers goes with the counts.
  m_countsPanel->setVisible(more);
  m_legendFrame->setVisible(more);
  m_slider->setVisible(!more || !record.allowDistributionChoice);
  adjustSize();
}

mpParticleCounts CDlgGenParticles::editedCounts() const {
  mpParticleCounts counts{};
  for (int n = 0; n < kParticleCounts; ++n) counts[static_cast<size_t>(n)] = m_edits[static_cast<size_t>(n)]->GetInt();
  return counts;
}

void CDlgGenParticles::updatePreview() {
  if (!m_initialised) return;
  const int d = m_distribution->currentIndex();
  if (!m_moreOptions->isChecked()) {
    // Works on a copy, so the record keeps its counts until OnOK. The edited counts go in first,
    // so that a count mpiCountsFromSlider does not set keeps its present number.
    mpParticleDistribution derived = record;
    derived.SetCounts(editedCounts());
    mpiCountsFromSlider(m_slider->value(), d, derived);
    const mpParticleCounts counts = derived.Counts();
    m_writingCounts = true;
    for (int n = 0; n < kParticleCounts; ++n) m_edits[static_cast<size_t>(n)]->SetInt(counts[static_cast<size_t>(n)]);
    m_writingCounts = false;
  }
  // The edits are read again here, so the total fits typed and slider-made counts alike.
  m_count->setText(QString::number(mpiParticleCount(d, editedCounts())));
  m_preview->update();
  m_legend->update();
}

void CDlgGenParticles::OnCanvasDraw(int controlId, int width, int height, QPainter* painter, CCanvasWindowZELT*) {
  QPainter& p = *painter;
  p.setRenderHint(QPainter::Antialiasing);
  const CellView view{static_cast<double>(width), static_cast<double>(height)};
  drawCell(p, view);
  if (controlId == IDC_LEGEND) {
    p.setPen(Qt::black);
    const auto label = [&](double x, double y, double z, const char* text) { p.drawText(view.at(x, y, z), text); };
    label(1.05, 0, 0, "x"), label(1.05, 1.05, 0, "y"), label(0, 0, 1.05, "z");
    // Faces 1 and 2 lie at x = 0 and 1, 3 and 4 at y = 0 and 1, 5 and 6 at z = 0 and 1. The
    // faceDots calls below and the frame titles use the same numbering and have to stay in step.
    label(-0.1, 0.5, 0.5, "1"), label(1.02, 0.5, 0.5, "2"), label(0.5, 0.0, 0.45, "3");
    label(0.5, 1.0, 0.6, "4"), label(0.5, 0.5, -0.12, "5"), label(0.5, 0.5, 1.08, "6");
    return;
  }
  // Dots at k / (n + 1) of each edge, one per particle of the distribution.
  const int d = m_distribution->currentIndex();
  const mpParticleCounts c = editedCounts();
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::red);
  // k starts at 0: three particles sit at 0.25, 0.5 and 0.75, a single one at 0.5, and none falls
  // on an edge.
  const auto at = [](int k, int n) { return static_cast<double>(k + 1) / (n + 1); };
  const auto dot = [&](double x, double y, double z) { p.drawEllipse(view.at(x, y, z), 2.0, 2.0); };
  // Holds the axis fixed (0 x, 1 y, 2 z) at value and spreads inner times outer dots over the
  // other two: 2 and 3 give six dots, and a 0 in either leaves the face empty.
  const auto faceDots = [&](int fixed, double value, int inner, int innerAxis, int outer, int outerAxis) {
    for (int b = 0; b < outer; ++b)
      for (int a = 0; a < inner; ++a) {
        double xyz[3];
        xyz[fixed] = value, xyz[innerAxis] = at(a, inner), xyz[outerAxis] = at(b, outer);
        dot(xyz[0], xyz[1], xyz[2]);
      }
  };
  if (d == kWithinCell) {
    for (int k = 0; k < c[2]; ++k)
      for (int j = 0; j < c[1]; ++j)
        for (int i = 0; i < c[0]; ++i) dot(at(i, c[0]), at(j, c[1]), at(k, c[2]));
    return;
  }
  if (d == kOnCellFaces) {
    // The positions follow kFrames: c[3] is NY and c[4] is NZ of face 1, so each count has to go
    // with the axis its label names.
    faceDots(0, 0.0, c[3], 1, c[4], 2), faceDots(0, 1.0, c[5], 1, c[6], 2);
    faceDots(1, 0.0, c[7], 0, c[8], 2), faceDots(1, 1.0, c[9], 0, c[10], 2);
    faceDots(2, 0.0, c[11], 0, c[12], 1);
  }
  // Reached by both remaining distributions: face 6 completes the cell faces and is all that the
  // water table shows.
  faceDots(2, 1.0, c[13], 0, c[14], 1);
}

void CDlgGenParticles::OnOK() {
  record.distribution = m_distribution->currentIndex();
  record.moreOptions = m_moreOptions->isChecked() ? 1 : 0;
  record.sliderPosition = m_slider->value();
  mpParticleCounts counts = editedCounts();
  // Keeps the record within the limits whatever number an edit returns: 150 is saved as 100, a
  // negative one as 0.
  for (int& n : counts) n = std::clamp(n, 0, kMaxCount);
  record.SetCounts(counts);
  CDialogZELT::OnOK();
}
