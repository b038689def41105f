#pragma once
// "Import USGS DEMs": the DEM files of one import in a list, the elevation unit, the thinning factor,
// smoothing, and the clip region in four edits and as a rectangle over a map of the DEMs' coverage.
// The DEMs and the clip region live in the import state, so they outlive the dialog.
#include <string>
#include <vector>

#include "io/datafiles/dem/import/DemImportState.h"
#include "uikit/ui/DialogZELT.h"

class CButtonZELT;
class CCanvasWindowZELT;
class CEditZELTFloat;
class CEditZELTInt;
class CListBoxZELT;
class CRadioButtonZELT;
class CToggleBoxZELT;
class QLabel;

class CDlgDEMImport : public CDialogZELT {
 public:
  CDlgDEMImport(int type, const std::string& folder, const std::vector<std::string>& names, QWidget* parent = nullptr);

  int type;
  std::string folder;
  std::vector<std::string> names;
  int selected = 0;
  int thinning = 1;
  int elevationUnitsChoice = 0;  // 0 meters, 1 feet
  std::vector<std::string> listNames;
  bool initialFiles = true;
  bool smoothOnImport = true;
  int actualType = DEM_USGS;

  // The texts of the point counts, as shown.
  std::string TotalPointsText() const;
  std::string ClippedPointsText() const;

 protected:
  bool OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;
  void OnResize(int dx, int dy) override;
  void OnCanvasDraw(int controlId, int width, int height, QPainter* painter, CCanvasWindowZELT* canvas) override;
  void OnCanvasButtonDown(int controlId, int x, int y, mouseeventrec* event) override;
  void OnCanvasButtonUp(int controlId, int x, int y, mouseeventrec* event) override;
  void OnCanvasDrag(int controlId, int x, int y, mouseeventrec* event) override;

 private:
  void OnAdd();
  void OnDelete();
  void OnEncloseAll();
  void OnSelChange();
  void OnBoundaryKillFocus();
  void OnThinningKillFocus();
  void UpdatePointCounts();
  void ScaleCanvas();
  void ClearUnitLabels();
  void ShowClipRegion();
  void FillList();
  void SetUnitRadios();
  void Redraw();
  std::string ListText(const demrec& dem, const std::string& name) const;

  // World to canvas pixels, y upwards from the canvas bottom.
  struct CanvasScale {
    double scale = 1.0, xOffset = 5.0, yOffset = 5.0, xmin = 0.0, ymin = 0.0;
    double left = 0.0, right = 0.0, bottom = 0.0, top = 0.0;  // the clip rectangle's pixel edges
  } m_scale;
  struct ClipDrag {
    bool left = false, right = false, bottom = false, top = false, whole = false;
    int lastX = 0, lastY = 0;
    bool Any() const { return left || right || bottom || top || whole; }
  } m_drag;
  struct SavedState {
    bool held = false;
    std::vector<demrec> dems;
    std::vector<dtedfilerec> dtedFiles;
    std::vector<DtedHeader> dtedHeaders;
    std::vector<std::string> listNames;
  } m_saved;
  bool m_closing = false;

  CListBoxZELT* m_list;
  CButtonZELT *m_add, *m_delete, *m_smoothOptions, *m_encloseAll;
  CRadioButtonZELT *m_meters, *m_feet;
  CEditZELTInt* m_thinning;
  CToggleBoxZELT* m_smooth;
  CEditZELTFloat *m_north, *m_west, *m_east, *m_south;
  std::vector<QLabel*> m_unitLabels;
  CCanvasWindowZELT* m_canvas;
  QLabel *m_total, *m_clipped;
};
