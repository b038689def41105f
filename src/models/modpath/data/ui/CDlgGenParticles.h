#pragma once
// "Generate Particles": how many particles go into each selected cell and where (within the cell,
// on its faces, on the water table surface), by a slider or, with "More options", count by count,
// with a preview of one cell.
#include <array>

#include "models/modpath/data/CellParticles.h"
#include "uikit/ui/DialogZELT.h"

class CCanvasWindowZELT;
class CComboBoxZELT;
class CEditZELTInt;
class CSliderCtrlZELT;
class CSpinButtonCtrlZELT;
class CStaticZELT;
class CToggleBoxZELT;
class QLabel;

class CDlgGenParticles : public CDialogZELT {
 public:
  explicit CDlgGenParticles(const mpParticleDistribution& distribution, QWidget* parent = nullptr);

  // The dialog's copy; after OK it holds the result.
  mpParticleDistribution record;

 protected:
  bool OnInitDialog() override;
  void OnOK() override;
  void OnCanvasDraw(int controlId, int width, int height, QPainter* painter, CCanvasWindowZELT* canvas) override;

 private:
  void applyEnabling();
  void applyMoreOptions();
  // Slider-derived counts into the edits (without "More options"), then the count and the preview.
  void updatePreview();
  mpParticleCounts editedCounts() const;

  CStaticZELT* m_count;
  CSliderCtrlZELT* m_slider;
  CComboBoxZELT* m_distribution;
  QLabel* m_distributionLabel;
  CToggleBoxZELT* m_moreOptions;
  QWidget* m_countsPanel;
  QWidget* m_legendFrame;
  std::array<CEditZELTInt*, kParticleCounts> m_edits{};
  std::array<CSpinButtonCtrlZELT*, kParticleCounts> m_spins{};
  CCanvasWindowZELT* m_preview;
  CCanvasWindowZELT* m_legend;
  bool m_initialised = false;
  bool m_writingCounts = false;
};
