#pragma once
// The MODFLOW simulation record and the global state that marks a simulation as present. The
// record is a leading parameter-estimation part followed by the simulation's own fields; importers
// construct it and rely on every field starting at the value given here. Fields that no MODFLOW
// data-model routine reads keep neutral names; their option dialogs give them their meaning.
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "base/numerics/Random.h"
#include "data/RefTime.h"
#include "models/modflow/griddata/ArrayRecords.h"
#include "models/modflow/simulation/KeyArrayFiles.h"
#include "models/modflow/simulation/Parameters.h"

class ETreeItem;
class functionlisttype;

// The stochastic run's methods (EMfSimulation::sto1): where its realizations come from.
enum mfStochasticMethod : int { kStochasticParameters = 0, kStochasticMaterialSets = 1, kStochasticHufSets = 2 };

struct mfgmgsettings {
  double innerResidual = 0.001, outerResidual = 0.001, damping = 0.5, relaxation = 1.0;
  int maxOuterIterations = 50, maxInnerIterations = 50;
  int smoothing = 0;    // 0 ILU, 1 SGS
  int dampingKind = 0;  // 0 constant, 1 adaptive
  int coarsening = 0;
  int further = 4;
};

struct mflmgsettings {
  double values[3] = {3.2, 2.2, 5.4};
  int switchValue = 1;
  int accelerationType = 0;
  double acceleration = 1.0, maxAcceleration = 1.0, minAcceleration = 0.2;
  int maxOuterIterations = 25, maxInnerIterations = 50;
  double budgetClosure = 0.01;
  int printing = 0;
};

struct mfparameterestimation {
  int option1 = 0, option2 = 0;
  std::unique_ptr<std::vector<std::string>> parameters;  // null: no parameter file
  std::vector<int> growable;
  std::set<int> ordered;
  bool flag6 = true, flag7 = false;
  int maxIterations = 500;
  double maxChange = 2.0, closure = 0.01, secondClosure = 0.0;
  bool suppressScreen = false, changeOfLogValues = true, printEigenvalues = false;
  int printInterval = 0;  // 0 first and last iteration, 1 every iteration
  int noptmax = 20, nphistp = 3, maxreliter = 3;
  double phiredstp = 0.005;
  int nrelpar = 3;
  double relparstp = 0.005, nphinored = 5.0, facparmax = 5.0;
  int imdercalc = 0;
  bool icov = true, icor = true, ieig = true;
  double regulThird = 0.0, regulFirst = 0.001, regulSecond = 0.0011;  // FRACPHIM, PHIMLIM, PHIMACCEPT
  double priorpow = 1.0;
  bool aui = false;
  bool scratchSensitivities = true;  // IUHEAD 150
};

// An object named on the "STO" card: its key, a text and a number.
struct mfstoobject {
  std::string key, text;
  int number = 0;
};

// A named multiplier or zone array of the parameters, over the grid's rows and columns.
struct mfnamedarray {
  std::string name;
  mfmatrix values;
};

// A named set of real arrays of the simulation, looked up by name when multiplier arrays are written.
struct mfarrayset {
  std::string name;
  std::vector<std::vector<double>> arrays;
};

// What the preparation of a stochastic run leaves for its end: the realisations' super files in run
// order, the seed drawn, and the tree paths of the material set and the HUF set that were current
// (empty when none); and, for the set methods, the tree path of the set the next realisation runs on.
struct mfstochasticrun {
  std::vector<std::string> realisationFiles;
  double seed = 0.0;
  std::string currentMaterialSet, currentHufSet;
  std::string runSet;
};

struct mfnamefile;

// One parameter's entry in an ASP list: uses pilot points, interpolates in log space (1.0 or 0.0),
// key, min and max.
struct mfasprecord {
  double pilot = 0.0, log = 0.0, key = 0.0, min = 0.0, max = 0.0;
};

class EMfSimulation {
 public:
  // The name loses its extension; the simulation reference time is reset.
  explicit EMfSimulation(const std::string& name);
  ~EMfSimulation();
  EMfSimulation(const EMfSimulation&) = delete;
  EMfSimulation& operator=(const EMfSimulation&) = delete;

  bool UsesLPF() const { return usesLpf; }
  bool UsesHUF() const { return usesHuf; }
  // BCF is the flow package whenever neither LPF nor HUF is: an imported BCF keeps its own unit.
  bool UsesBCF() const { return !usesLpf && !usesHuf; }
  // Not flagged steady state, and some stress period of the model data is transient.
  bool IsTransient() const;
  // The bits of the cell properties a layer (from 1) uses under the flow package: 0x4 primary
  // storage, 0x8 transmissivity, 0x10 hydraulic conductivity, 0x20 bottom, 0x40 leakance, 0x80
  // secondary storage, 0x100 top, 0x200 wet/dry, 0x400 horizontal k, 0x800 vertical k, 0x1000
  // specific storage, 0x2000 specific yield, 0x4000 horizontal anisotropy, 0x8000 vertical anisotropy.
  unsigned GetLayerPropertyMask(int layer) const;
  // The dataset list exists and holds a dataset: the zone-budget ids come first.
  bool HasZoneBudgetIds() const;

  mfparameterestimation estimation;
  mfgmgsettings gmg;
  mflmgsettings lmg;
  bool freeFormatArrays = true;
  std::unique_ptr<functionlisttype> datasets;  // holds the zone-budget dataset
  bool useBinary = false;
  int fourValues[4] = {0, 0, 0, 0};
  std::string name;
  // The flow-transport link file of an imported super file's MT3D card; its unit is kept negated.
  int transportLinkUnit = 0;
  std::string transportLinkFile;
  int steadyState = 1;
  std::string string44, string45;
  mfstoobject stoObjects[2];
  int runMethod = 0;
  bool runFlags[3] = {false, false, false};
  bool usesLpf = true, usesHuf = false;
  bool inverseModel = true, secondInverseModel = false;
  // Stochastic options: sto1 the method (0 parameters, 1 material sets, 2 HUF sets), sto2 the
  // sampling, sto3 the number of realisations, sto4 only save solutions; stoObjects[0] and [1] hold
  // the material-set and HUF-set folder paths.
  int sto3 = 50, sto1 = 0, sto2 = 0;
  bool sto4 = true;
  std::vector<int> growable60;
  double groupWeights[6] = {1.0, 1.0, 1.0, 1.0, 1.0, 1.0};
  bool printHeads = false, saveHeads = true, printDrawdown = false, saveDrawdown = false;
  bool outputAtLastStepOnly = false;
  bool listOutputFile = true;
  bool flag68 = false;
  bool standardLinkHeader = true;
  // Raised by an import, cleared by Map -> MODFLOW: the map's features do not yet know the cells
  // whose computed fluxes they would show.
  bool mapLinkPending = false;
  int computeObsFlow = 1;
  int sensitivityArrayUnit = 1;  // non-zero: binary sensitivity arrays are saved (the default)
  int sensitivityArrayText = 0;  // non-zero: sensitivity arrays are printed to a text file
  int echoArrays = -1;  // -1 off, 0 on
  bool flag72 = false;
  std::vector<int> riverObservations, drainObservations, generalHeadObservations;
  std::vector<std::unique_ptr<int>> owned76, owned77, owned78;

  std::vector<mfnamedarray> multiplierArrays, zoneArrays;
  std::vector<mfarrayset> arraySets;
  mfparameterlist parameters;
  // The values of the stochastic runs: one row per parameter in list order, one value per run (run 1
  // first); a row of a parameter that does not randomize holds zeros.
  std::vector<std::vector<double>> runValues;
  mfstochasticrun stochasticRun;
  // The key arrays behind the multiplier arrays of the last package set written, which the
  // realisations of a stochastic run rewrite (WriteRealizationMultArrays).
  mfkeyarrayfiles keyArrayFiles;
  // Draws the run values; seeded from the recorded seed (stochasticRun.seed) when the parameters are
  // edited, so that the same set of runs can be drawn again.
  gnRandomGenerator randomGenerator;

  // The parameter file (ParamFile.cpp). Writing: basePath + ".param"; false when it cannot be made.
  bool WriteParamFile(const std::string& basePath) const;
  // Reads the open parameter file into the list; false on an unknown keyword or an unreadable number,
  // the parameters stored so far staying in the list.
  bool ReadParamFile(std::FILE* file);
  // The sensitivity-process lines of the parameters of the type that the last package write defined
  // (used); count grows by their number.
  void WriteSenLinesForType(std::FILE* file, int type, int& count) const;
  // The estimation files (SenPesFiles.cpp in the package files); false when the file cannot be
  // made. The SEN file's ISENALL is -1 with noSensitivities (a realisation's run).
  bool WritePesFile(const std::string& path) const;
  bool WriteSenFile(const std::string& path, bool noSensitivities) const;
  // The SEN lines of an LPF type (VK with VANI) or of RCH (8) or ET (11), and their catch-all line
  // where the keys cover some of the property's values but not all; count grows by the lines.
  void WriteSenLinesForLpfType(std::FILE* file, int type, int& count) const;
  void WriteSenLinesForRchEt(std::FILE* file, int type, int& count) const;
  // The PEST input files (PestFiles.cpp in the package files); false when the file cannot be made.
  bool WriteMf2PestFile(const std::string& path) const;
  // Fills one list of ASP records per layer (HK parameters) and per stress period (RCH parameters)
  // when the lists are given; false, building nothing, when no ASP file is to be written.
  bool BuildAspRecords(std::vector<std::vector<mfasprecord>>* layers,
                       std::vector<std::vector<mfasprecord>>* periods) const;
  // True also when no ASP file is to be written.
  bool WriteAspFile(const std::string& path) const;
  // One regularisation equation per pair of active pilot points of every solved pilot-point parameter,
  // weighted by their distance; true also when there is nothing to write, false when a parameter's
  // pilot-point set is missing (no file made) or the file cannot be made.
  bool WritePriorInfoFile(const std::string& path) const;
  // Some parameter with pilot points is solved for.
  bool IsRegularisation() const;
  // Key to effective array type (Mf2kParam::GetEffectiveArrayType) of every parameter of the type, in
  // list order; the map is emptied first.
  void GetArrayTypesByKey(int type, std::map<int, int>& types) const;
  // Rewrites, for a realisation (from 0) of a stochastic run, the kept key arrays "KHLAY%d" of the
  // layers and "RCHLAY%d" of the stress periods as multiplier arrays without a new MULT entry: a cell
  // of an HK or RCH parameter's key takes that parameter's value of the realisation, 1.0 when it has
  // none (RealizationMultArrays.cpp in the package files). Names without a kept array are skipped.
  void WriteRealizationMultArrays(int realization);
  // The importer's readers of the name file's "PES" and "SEN" entries: true without an entry; false
  // for a file that ends early or holds a non-number where a number is due, which changes nothing.
  // Success sets the PES or SEN flag. A SEN line gives a parameter its ISENS as both the analyze and
  // the solve flag, except one whose key is among the kept keys: that one keeps the two it has.
  bool ImportPes(const mfnamefile& table);
  bool ImportSen(const mfnamefile& table, const std::set<int>& keptFlagKeys = {});
  // The "OBS" entry: its OUTNAM and ISCALS line must read; true without an entry. The observations
  // themselves live in the map's observation coverages, from which every export writes them.
  bool ImportOBS(const mfnamefile& table);
  // The "MNW" entry switches the multi-node well package on; its file is not read. Always true.
  bool ReadMNWEntry(const mfnamefile& table);
  // The name file's "LAK" entry into new lake data, LAK switched on; true without an entry. On a
  // failure the lake data go (LakImport.cpp in the MODFLOW-2000 importers).
  bool ImportLAK(const mfnamefile& table);
  // The "HUF" (or "HUF2") entry into new HUF data, the simulation switched to HUF; false without an
  // entry. On a failure the simulation keeps the HUF data it had (HufFileReader.cpp in the package
  // files).
  bool ImportHUF(const mfnamefile& table);
  // The EVT parameter definitions (EtParams.cpp in the package files): per ET parameter key, and -999
  // for active cells of ordinary rates, the stress periods in which an active cell carries it, with
  // the parameters' names and values, the definition lines and NPEVT. rates holds the writer's rate
  // array of each period (rows of columns, flattened); a transient simulation writes no definitions
  // and gets the parameters' values in those arrays, the model keeping its keys.
  void BuildEtParams(std::map<int, std::set<int>>& clusters, std::map<int, std::pair<std::string, double>>& names,
                     std::vector<std::string>& lines, int& npevt, std::vector<std::vector<double>>& rates) const;
  // Parameters dialog on a copy of the list and the run values; OK replaces both, marks the MODFLOW
  // arrays out of date and the project modified. Nothing while no dialog is installed.
  void EditParameters();
  // The number of stochastic runs: 0 without parameters, the segment product under Latin Hypercube
  // sampling, else the stored number of instances.
  int GetRunCount() const;
  // The stochastic source folders named on the "STO" card, by tree path: "Empty" means none. A path
  // stays when the project holds a folder of sets there, else the first such folder is chosen; with
  // none at all a run on that kind of set loses its stochastic flag and goes back to parameter
  // randomization. Run once the project's tree is read.
  void CheckMaterialSetName();
  void CheckHufSetName();

  // The stochastic options dialog on the method, sampling, count, only-save flag and the material
  // and HUF set paths; OK stores them and marks the project modified.
  void EditStochasticOptions();
  // Writes basePath + ".mfo" from the flags (one per realisation, emptied afterwards) and the run
  // dialog's elapsed text; false, after a warning, when the file cannot be made.
  bool WriteStochasticResults(std::vector<int>& convergedFlags, const std::string& elapsed);
  // Puts the model back as it was before the runs: the randomized parameters' start values, or
  // (unless keepRunState) the material or HUF set current before them. False when a stored set path
  // finds no tree item.
  bool RestoreAfterStochasticRuns(bool keepRunState);
  // The realisations of a stochastic run, through the preparer of StochasticPreparation.cpp in the
  // runs (the stochastic run sets below unless a test installs its own): their number, false when
  // they cannot be prepared; and the super file of realisation n (from 1), false when its files
  // could not be written.
  bool PrepareStochasticRuns(int& count);
  bool PrepareStochasticRun(int realisation, std::string& superFile, bool advanceSet);
  // The stochastic run sets (StochasticRunSets.cpp in the runs). Prepares the realisations and gives
  // their number: parameter randomization checks the run-value table (drawn again, after a warning,
  // when out of date) and writes every realisation's package set under the base path + "%03d",
  // unless only solutions are saved; the set methods start at the first set of their folder. False
  // after a warning, or silently when a set folder is not found.
  bool mfExportStochasticRuns(int& count);
  // The super file of run (from 1): the realisation's listed set, or, when only solutions are saved,
  // the simulation's own after writing the run's values and numbered outputs; the set methods write
  // the run's set, first making the next set current when advance is set. False when run is not a
  // realisation, its set is gone or its files could not be written.
  bool mfGetStochasticRunSuperFile(int run, std::string& name, bool advance);
  // The run collections, appended in list order (ParameterCollections.cpp in the runs): the names
  // PEST and MODFLOW-2000 report (a pilot-point parameter gives "sc%dv%d" per point of its set, none
  // when the set is missing), their current values one to one (the values emptied first), and the
  // parameters whose values come from arrays: stored array type "Mult. Arrays", and under a
  // stochastic simulation also the randomizing ones.
  void CollectEstimatedParameterNames(std::vector<std::string>& names) const;
  void GetCurrentParameterValues(std::vector<double>& values) const;
  void CollectArrayParameters(std::vector<const EMf2kParam*>& records) const;
  // Copies the first array set whose name equals the name in any case; false when there is none.
  bool FindArraySet(const std::string& setName, mfarrayset& set) const;

  // The run mode the three run flags encode: 1, 2, 4, 3 or 0.
  int RunMode() const;
  // The flags of a run mode: 0 none, 1 sensitivity, 2 and estimation, 3 stochastic, 4 all three
  // with the inverse model.
  void SetRunMode(int mode);
  // Stores the run method and, for 0 to 4, the flags it gives; a stochastic inverse run takes its
  // realizations from material sets, or from HUF sets under the HUF. Another value changes no flag.
  void SetRunMethod(int value);
  // The packages dialog; on OK the package switches, flow package and solver are applied: records of
  // packages switched off go, those switched on are made. Returns 0.
  int EditPackages();
  // The base path the simulation's files are written under.
  std::string GetBasePath() const { return name; }
  // Head observations, or flow observations of a drain, river, general-head or specified-head
  // package in use.
  bool HasObservations(int value) const;
  // MODFLOW-2000 runs the PES process only beside observations: without them a simulation that
  // estimates parameters is written as a forward run, without the SEN and PES processes.
  bool WritesForwardRunForLackOfObservations() const { return runFlags[1] && !HasObservations(0); }
  // "NONE" (any case) fills with 1.0, "ALL" with -9999.0; else the named array (any case) is copied
  // in; an unknown name leaves the array as it is.
  void FillMultiplierArray(const std::string& name, mfmatrix& array) const;
  void FillZoneArray(const std::string& name, mfmatrix& array) const;
  // The first multiplier or zone array of the name (any case); null when there is none.
  const mfmatrix* GetMultiplierArray(const std::string& name) const;
  const mfmatrix* GetZoneArray(const std::string& name) const;
  // Copies the multiplier array of the name with its name; false when there is none.
  bool CopyMultiplierArray(const std::string& name, mfnamedarray& array) const;

  // The MODFLOW-2000 import (in the MODFLOW-2000 importer). ImportNameFile reads the name file and
  // runs the package importers in their fixed order; a name file without a DIS entry goes to the
  // MODFLOW-88/96 importer. Every failure is thrown as ioError with the failing step's message.
  bool ImportNameFile(const std::string& path, const std::string& folder);
  // Each reads its entry of the table: DIS and BAS6 are required (a warning and false without
  // them), MULT and ZONE succeed without theirs, LPF answers false without its entry.
  bool ImportDIS(const mfnamefile& table);
  bool ImportMULT(const mfnamefile& table);
  bool ImportZONE(const mfnamefile& table);
  bool ImportBAS6(const mfnamefile& table);
  bool ImportLPF(const mfnamefile& table);
  // The "BCF6" entry, the simulation switched to BCF: false without one or for a file that does not
  // read (mostly after "Problem reading BCF file"); the cells change only once the whole file has read.
  bool ImportBCF6(const mfnamefile& table);
  // The "RCH" and "EVT" entries: the option, the parameter definitions (key values in the period-1
  // rates, one record per name) and every stress period's arrays and reuse flags; true without an
  // entry, false, without a message, when the file does not read. What was stored stays.
  bool ImportRCH(const mfnamefile& table);
  bool ImportEVT(const mfnamefile& table);
};

// The folders of sets of a kind (material-set or HUF simulation folders) below the 3D grid's root,
// in tree order: the folders a stochastic run can take its sets from.
std::vector<ETreeItem*> mfGetStochasticSetFolders(int kind);

// The parameters dialog, installed by its owner: edits the list and run values in place, true on OK.
void mfSetParametersDialog(
    std::function<bool(mfparameterlist& parameters, std::vector<std::vector<double>>& runValues)> dialog);
bool mfHasParametersDialog();

// The current simulation; null when none.
std::unique_ptr<EMfSimulation>& mfSimulation();
// The path without its extension becomes the simulation's base path; nothing without a simulation.
void mfSetSimulationBasePath(const std::string& path);
// Set by the basic package's initialiser, cleared when it is deleted.
bool& mfModflowPresent();
// Set by the writer once the simulation's files are written; cleared by New and Delete.
bool& mfFilesWritten();
// The simulation's reference time, with whether it is used.
reftimerec& mfReferenceTime();
// 1900-01-01 00:00:00, not used.
void mfResetReferenceTime();
