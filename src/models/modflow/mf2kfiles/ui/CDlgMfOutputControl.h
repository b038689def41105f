#pragma once
// "MODFLOW Output Control": which results the simulation prints and saves and which side files it
// writes; at least one of the global and list files stays chosen.
#include "uikit/ui/DialogZELT.h"

class EMfSimulation;
struct mfoutputrec;

class CDlgMfOutputControl : public CDialogZELT {
 public:
  CDlgMfOutputControl(EMfSimulation& simulation, mfoutputrec& output, QWidget* parent = nullptr);

  void OnOutputFileClicked(int id);
  void OnLinkFileClicked();
  void OnBinaryClicked();
  void OnReset();

 protected:
  bool OnInitDialog() override;
  void OnOK() override;

 private:
  void check(int id, bool on);

  EMfSimulation& m_simulation;
  mfoutputrec& m_output;
};

// The Output Control... command: nothing without a simulation; OK marks the project modified.
void mfEditOutputControl();
