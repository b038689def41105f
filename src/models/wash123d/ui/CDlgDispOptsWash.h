#pragma once
// "WASH123D": the pages of the 1D, 2D and 3D mesh display options for the symbols and value labels
// of the WASH123D boundary conditions. Each page edits a copy of its group of the options; OK marks
// the groups whose lists must be built again: the 3D page its own, the 2D and 1D pages all three.
#include <vector>

#include "display/ui/DisplayOptionsKinds.h"
#include "geom/grid/ui/ModelSymbolsPage.h"
#include "models/wash123d/WashBcDisplayOptions.h"

// One row: a check box (id) and its style button (id + kWsButtonOffset) for one attribute.
struct WsBcPageRow {
  int checkId;
  const char* text;
  EDispAtt* (*member)(void* group);
};
inline constexpr int kWsButtonOffset = 50;

template <class Group>
class CDlgDispOptsWashPage : public CDlgModelSymbolsPage {
 public:
  // Copies the group into the page, or the page's copy back into it.
  void ExchangeRecord(DisplayOptionsDirection direction, Group& group);

  Group m_options;

 protected:
  // The frame captions go between the rows as headings (rows without a member); "Check All" and
  // "Check None" act on the listed check boxes, or on every one.
  CDlgDispOptsWashPage(int templateId, QWidget* parent, int moduleKind, std::vector<WsBcPageRow> rows,
                       std::vector<int> checkAllIds);
  void DoDataExchange(CDataExchange& dx) override;
  bool OnInitDialog() override;

 private:
  std::vector<WsBcPageRow> m_rows;
};

class CDlgDispOptsWash3D : public CDlgDispOptsWashPage<EWs3DBcDisplayOptions> {
 public:
  enum {
    IDD_DISPOPTS_WASH3D = 486, IDC_WELL = 3301, IDC_WELL_SUPER_NODE, IDC_HEAD, IDC_EQUIV_HEAD, IDC_SPEC_FLUX,
    IDC_VAR_FLUX, IDC_ENFORCED_HEAD, IDC_ENFORCED_HEAD_INIT, IDC_XSECT, IDC_WELL_CONC, IDC_SPEC_CONC, IDC_MASS_FLUX,
    IDC_VAR_CONC, IDC_BC_VALUES, IDC_RADIUS = 2821,
  };
  explicit CDlgDispOptsWash3D(QWidget* parent = nullptr);

 protected:
  void DoDataExchange(CDataExchange& dx) override;
  void OnOK() override;
};

class CDlgDispOptsWash2D : public CDlgDispOptsWashPage<EWs2DBcDisplayOptions> {
 public:
  enum {
    IDD_DISPOPTS_WASH2D = 4554, IDC_RAIN = 3201, IDC_ET, IDC_SOURCE_SINK, IDC_STAGE, IDC_DEPTH, IDC_STAGE_TIDAL,
    IDC_DEPTH_TIDAL, IDC_UPSTREAM, IDC_DOWNSTREAM, IDC_RIVER, IDC_XSECT, IDC_DOWNSTREAM_VARIABLE, IDC_VARIABLE,
    IDC_BC_VALUES,
  };
  explicit CDlgDispOptsWash2D(QWidget* parent = nullptr);

 protected:
  void OnOK() override;
};

class CDlgDispOptsWash1D : public CDlgDispOptsWashPage<EWs1DBcDisplayOptions> {
 public:
  enum {
    IDD_DISPOPTS_WASH1D = 4557, IDC_RAIN = 3101, IDC_ET, IDC_SOURCE_SINK, IDC_STAGE, IDC_DEPTH, IDC_UPFLOW,
    IDC_DOWNFLOW, IDC_STAGE_TIDAL, IDC_DEPTH_TIDAL, IDC_DEAD_END, IDC_BC_VALUES,
  };
  explicit CDlgDispOptsWash1D(QWidget* parent = nullptr);

 protected:
  void OnOK() override;
};

// The pages among the display options of the 1D, 2D and 3D meshes while a simulation exists.
void wsInstallDisplayOptionsPages();
