#pragma once
// The Views page: the film's key views as markers on a time line of its frames, the selected view's
// six numbers in a grid, and buttons that take the current graphics view or show the edited one.
// Its ticks, markers and frame count are set up once, when the page is first shown.
#include <vector>

#include "app/animation/ui/PageAnimateStep.h"
#include "plots/animation/CameraView.h"

class CSpreadSheetZELT;
class CTimeLineCtrlAnim;

class CPageAnimateCamera : public CPageAnimateStep {
 public:
  explicit CPageAnimateCamera(CSheetAnimate* sheet);

  CTimeLineCtrlAnim* TimeLine() const { return m_timeLine; }
  // The key view the marker stands for; -1 for none.
  int ViewOfMarker(int marker) const;
  int SelectedView() const { return m_selected; }

  // Marker edits, from the time line.
  void SelectView(int marker);
  void AddView(int marker, int frame);
  void MoveView(int marker, int frame);
  // The only key view stays (with an error); any other goes.
  void RemoveView(int marker);
  // The grid's numbers into the working view and the selected key view.
  void CommitGrid();
  void UpdateControls();

  bool OnSetActive() override;
  int OnWizardBack() override;
  bool OnWizardFinish() override;

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(CDataExchange& dx) override;

 private:
  // Markers for the key views whose frame lies below the tick count, in key-view order.
  void RebuildMarkers();
  void SetFrameTicks(int frames);
  void FillGrid();
  void OnFrameCountChanged();
  void OnUpdateSelectedView();
  void OnUpdateDisplay();

  CTimeLineCtrlAnim* m_timeLine;
  CSpreadSheetZELT* m_grid;
  int m_selected = -1;
  ECameraView m_working;
  std::vector<double> m_ticks;
  std::vector<int> m_markerViews;  // key view of each marker
  bool m_initialised = false;
};
