#pragma once
// "Conveyance Pipe Linkages": the one modeless window that lists the conveyance pipes as rows of
// two pump sites, adds, deletes and edits them, pairs sites by name, and highlights the nodes of
// chosen pipes in the graphics window. Cell edits reach the pipe set at once; OK replaces its
// pipes by the rows.
#include <string>
#include <vector>

#include "uikit/sheet/ui/GridNotifyHandler.h"
#include "uikit/ui/ColourPickerNotices.h"
#include "uikit/ui/DialogZELT.h"

class CSpreadSheetZELT;

class CDlgMagicPipeLinkages : public CDialogZELT, public GridNotifyHandler, public ColourPickerParent {
 public:
  enum {
    IDD_PIPE_LINKAGES = 4559, IDC_FRAME = 3125, IDC_AUTO_POPULATE = 16, IDC_GRID = 3021, IDC_NEW = 124,
    IDC_DELETE = 17, IDC_DELETE_ALL = 1007, IDC_COLOR_FRAME = 3180, IDC_COLOR_1D = 3166, IDC_COLOR_2D = 3167,
    IDC_COLOR_3D = 3168, IDC_LABEL_1D = 3177, IDC_LABEL_2D = 3178, IDC_LABEL_3D = 3179, IDC_TEXT = 24,
    IDC_REFRESH = 3183,
  };
  enum { COLUMN_ID = 1, COLUMN_DISPLAY = 2, COLUMN_SITE1 = 3, COLUMN_SITE2 = 4 };

  explicit CDlgMagicPipeLinkages(QWidget* parent = nullptr);
  ~CDlgMagicPipeLinkages() override;

  void OnAutoPopulate();
  void OnRefreshDisplay();
  // Row r (1-based) was toggled in the "Display" column.
  void OnToggleDisplay(int row);
  // An edit of a site cell of row r ended.
  void OnEndEdit(int row, int column);
  void OnNewRow();
  void OnDeleteRow();
  void OnDeleteAll();
  CSpreadSheetZELT* Grid() const { return m_grid; }

  void OnOK() override;
  void OnCancel() override;
  int OnGridNotify(QWidget* grid, int code, int row, int column) override;
  void OnColourPickerNotice(ColourPickerNotice notice, uint32_t colour, int controlId) override;

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(CDataExchange& dx) override;

 private:
  void setUpGrid();
  void appendRow(const std::string& id, const std::string& site1, const std::string& site2);
  void layOutGrid();
  void closeWindow();

  CSpreadSheetZELT* m_grid;
  std::vector<std::string> m_siteNames;  // the choices of the site columns, ascending
};

// The open window, or null.
CDlgMagicPipeLinkages* wsPipeLinkageDialog();
// The command: opens the window once while the pipe set has a site besides the outside one, else
// says why not.
void wsShowPipeLinkageDialog();
