/*
 * Runs the solver through the base run dialog and turns its output into progress: each line is
 * listed, and a line containing "Solving" advances both the step count and the bar.
 */
#include "models/art3d/ui/CDlgART3DForwardWrap.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QProgressBar>
#include <QVBoxLayout>

#include "uikit/ui/ButtonZELT.h"

namespace {

enum { IDD_ART3D_FORWARD = 4294, IDC_LIST = 107, IDC_ABORT_CLOSE = 2166, kElapsedTimer = 219, kRemainingTimer = 227 };
constexpr int kPageLines = 14;

}  // namespace

CDlgART3DForwardWrap::CDlgART3DForwardWrap(const std::string& executable, const std::string& simulationFile,
                                           int numSteps, QWidget* parent)
    : CDlgART3DRun(IDD_ART3D_FORWARD, true, executable, simulationFile, IDC_ABORT_CLOSE, IDC_LIST, parent),
      m_numSteps(numSteps) {
  setWindowTitle("ART3D Forward Run");
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(m_lines, 1);
  layout->addLayout(NewTimesRow());
  layout->addWidget(m_bar);
  AddClosingRows(layout);
  resize(520, 420);
}

bool CDlgART3DForwardWrap::OnInitDialog() {
  CDialogZELT::OnInitDialog();
  m_button->setText("Abort");
  // Progress is set up before the child starts, so the first output line already finds it running.
  StartProgress(kElapsedTimer, kRemainingTimer, m_numSteps);
  StartChild();
  return true;
}

void CDlgART3DForwardWrap::OnOutputLine(const std::string& text) {
  ListLine(text, kPageLines);
  if (text.find("Solving") == std::string::npos) return;
  m_progress.Step(1);
  ++m_solved;
  // The bar stops at its maximum while m_solved keeps counting: with a maximum of 10, an eleventh
  // match leaves the bar at 10 and SolvedSteps() at 11.
  m_bar->setValue(std::min(m_solved, m_bar->maximum()));
}
