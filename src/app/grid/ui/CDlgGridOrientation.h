#pragma once
// "Grid Orientation": for each index direction i, j and k the world axis it runs along and whether
// the index increases or decreases along it. The three directions always keep three different axes;
// a 2D grid has no k direction and neither i nor j may run along z.
#include <array>

#include "uikit/ui/DialogZELT.h"

class CRadioButtonZELT;

class CDlgGridOrientation : public CDialogZELT {
 public:
  CDlgGridOrientation(int iAxisIndex, int iDecrease, int jAxisIndex, int jDecrease, int kAxisIndex, int kDecrease,
                      bool is2D, QWidget* parent = nullptr);

  int iAxisIndex, iDecrease, jAxisIndex, jDecrease, kAxisIndex, kDecrease;
  unsigned char is2D;

  void OnIAxisX() { onAxis(0, 0); }
  void OnIAxisY() { onAxis(0, 1); }
  void OnIAxisZ() { onAxis(0, 2); }
  void OnJAxisX() { onAxis(1, 0); }
  void OnJAxisY() { onAxis(1, 1); }
  void OnJAxisZ() { onAxis(1, 2); }
  void OnKAxisX() { onAxis(2, 0); }
  void OnKAxisY() { onAxis(2, 1); }
  void OnKAxisZ() { onAxis(2, 2); }

 protected:
  bool OnInitDialog() override;
  void OnOK() override;

 private:
  struct Direction {
    CRadioButtonZELT *increase, *decrease;
    std::array<CRadioButtonZELT*, 3> axes;
  };
  void onAxis(int direction, int axis);
  void readControls();
  void writeControls();
  int* axisField(int direction);
  int* decreaseField(int direction);

  std::array<Direction, 3> m_directions;
};
