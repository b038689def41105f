#pragma once
// The packages of a simulation as the global options dialog chooses them, and the questions about
// observations that the MODFLOW-2000 writers ask. The dialogs involved belong to the options code,
// which installs them here; until then the packages dialog answers Cancel.
#include <functional>
#include <string>
#include <vector>

enum { kFlowLpf = 0, kFlowBcf = 1, kFlowHuf = 2 };

// What the packages dialog shows and gives back.
struct mfpackagechoices {
  int flowPackage = kFlowLpf;
  int solver = 0;  // 0 SIP, 1 PCG2, 2 SSOR, 3 GMG, 4 LMG
  bool basic = true;
  bool river = false, lake = false, drain = false, generalHead = false, well = false, barrier = false,
       stream = false, specHead = false, recharge = false, et = false, mnw = false;
  bool parameterEstimation = false;
  int inverseModel = 0;  // 0 none, 1 first, 2 second
};
// True on OK, the choices changed.
void mfSetPackagesDialog(std::function<bool(mfpackagechoices& choices)> dialog);
bool mfRunPackagesDialog(mfpackagechoices& choices);

// The run-mode radios of the global options dialog: the checked mode (0 "Forward Run" to 4
// "Stochastic Inverse Model") and whether sensitivity and estimation can be chosen.
struct mfrunmoderadios {
  int checked = 0;
  bool sensitivityEnabled = true, estimationEnabled = true;
};
// "Packages...": the packages, then the run mode of the flags, stored and shown; with BCF the
// sensitivity and estimation modes are off and disabled.
void mfGlobalOptionsPackages(mfrunmoderadios& radios);

// The stress periods dialog with its option bits; true on OK. Installed by its owner.
void mfSetStressPeriodsDialog(std::function<bool(int options)> dialog);
// The stress periods dialog; bit 0 of the flags set: opened from the transport dialog. OK marks the
// project modified (bit 1) and sets bit 1 of the flags, so that the opener knows the periods changed.
void mfEditStressPeriods(int& flags);
// "Stress Periods..." of the global options: the dialog with option bit 2 set and bit 0 clear; true
// on OK.
bool mfGlobalOptionsStressPeriods();

// The observation tests of the conceptual model, installed by their owners: head observations, and
// flow observations of a boundary condition known by its labels.
struct ObservationTests {
  std::function<bool(int value)> headObservations;
  std::function<bool(const std::vector<std::string>& labels)> flowObservations;
};
void mfSetObservationTests(ObservationTests tests);
bool mfHasHeadObservations(int value);
// Flow observations of the boundary condition known by these labels.
bool mfHasFlowObservations(const std::vector<std::string>& labels);
