#pragma once
// The animation wizard: a modeless wizard over its own copy of the film-loop options. It shows only
// the pages the chosen kinds of animation need; Finish puts the copy back, records the film and
// plays it, Cancel changes nothing. At most one is open at a time.
#include "geom/animation/AnimationOpts.h"
#include "uikit/ui/PropertySheetZELT.h"

class CPageAnimateOpts;
class CPageAnimateDataSets;
class CPageAnimateParticles;
class CPageAnimateXSects;
class CPageAnimateFlowTrace;
class CPageAnimateCamera;

enum AnimatePage { ANIMATE_OPTIONS, ANIMATE_DATA_SETS, ANIMATE_PARTICLES, ANIMATE_XSECTS, ANIMATE_FLOW_TRACE, ANIMATE_VIEWS };

class CSheetAnimate : public CPropertySheetZELT {
 public:
  CSheetAnimate(const EAnimationOpts& options, QWidget* parent);
  ~CSheetAnimate() override;

  EAnimationOpts& Options() { return m_options; }
  // Show the page that Next or Back from the page leads to, with its wizard buttons; the page shown,
  // or -1 when the wizard stays where it is.
  int GetNextPage(int from);
  int GetPrevPage(int from);
  // After the active page committed its controls: the options go back to the program, the wizard
  // closes, and the film is recorded, closed and played.
  void OnFinish();

  CPageAnimateCamera* CameraPage() const { return m_camera; }

 private:
  // The kind page that Next from the Options page takes; -1 for none.
  int KindPage() const;
  void Show(int page, unsigned buttons);

  EAnimationOpts m_options;
  CPageAnimateOpts* m_opts;
  CPageAnimateDataSets* m_dataSets;
  CPageAnimateParticles* m_particles;
  CPageAnimateXSects* m_xsects;
  CPageAnimateFlowTrace* m_flowTrace;
  CPageAnimateCamera* m_camera;
};

extern CSheetAnimate* flAnimationWizard;

// Display > Animate...: opens the wizard for the current module; nothing while one is open.
void flAnimate();
