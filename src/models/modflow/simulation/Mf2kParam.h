#pragma once
// The MODFLOW-2000 parameters of a simulation. A parameter names one zone of a flow property or a
// boundary condition: every cell or condition whose value is the parameter's key (a negative
// integer) belongs to it, and the package writers write the parameter's definition in place of the
// raw values. The simulation holds the list in its order, which is the order of the parameter file,
// of the parameter dialog's rows and of the run-value table; the list operations below walk it in
// that order.
#include <cstdio>
#include <list>
#include <memory>
#include <string>
#include <vector>

class ETreeItem;

class EInterpOptions;
class gnRandomGenerator;
class EMf2kParam;
class EMfSimulation;
using mfparameterlist = std::list<EMf2kParam>;

// The parameter types: indices into the type table (HK 0 ... GHB 12).
enum {
  kParamHK = 0, kParamHANI = 1, kParamVK = 2, kParamVANI = 3, kParamSS = 4, kParamSY = 5, kParamHFB = 6,
  kParamRIV = 7, kParamRecharge = 8, kParamWELL = 9, kParamDRN = 10, kParamET = 11, kParamGHB = 12,
  kParamTypeCount = 13
};
// Multiplier kinds.
enum { kArrayTypeNone = 0, kArrayTypeSingle = 1, kArrayTypeMultiple = 2 };
// Run options of the simulation (its run method).
enum { kRunForward = 0, kRunSensitivity = 1, kRunEstimation = 2, kRunStochastic = 3, kRunStochasticInverse = 4 };

// The name of the type table; "param" outside 0..12.
const char* mfGetParamTypeName(int type);
// The type of a PARTYP as an imported file writes it: an exact match in the table (letter case
// counting), else HK.
int mfParamTypeFromName(const std::string& name);
// The type name of the simulation's parameter of that name (any case); "" when there is none.
std::string mfGetParamTypeOfName(const std::string& name);
// The data set nodes an item gives the runs of a "Mult. Arrays" parameter, in their order: the item
// itself when it is a data set, else every data set below it in tree order; none for no item.
std::vector<ETreeItem*> mfRealizationDataSetsOf(ETreeItem* item);

// The fields that EMf2kParam::Set replaces and EMf2kParam::Get gives back.
struct mf2kparamfields {
  std::string name;
  int key = -1;
  int type = 0;
  double value = 0.0, max = 100.0, min = 1.0e-10;
  bool analyze = false, solve = false, randomize = false, logTransform = false;
  double bscal = 1.0;
  bool usesPilotPoints = false;
  int distribution = 0;
  double stdDev = 1.95;
  int numSegments = 1;
  std::string tiedName;
  int arrayType = kArrayTypeNone;
  std::string treePath;
  int scatterIndex = -1;
};

class EMf2kParam {
 public:
  // Name, type and key; start and current value the value; every other field its default.
  EMf2kParam(const std::string& name, int type, int key, double value);
  // Every field with the pilot-point set-up; the copy is tied to nothing (ties are by reference
  // into one list, so a copied list resolves them again by name).
  EMf2kParam(const EMf2kParam& other);
  EMf2kParam& operator=(const EMf2kParam& other);
  ~EMf2kParam();

  // Replaces the fields; the value goes to start and current value, the standard deviation only
  // when above 0. The tie is cleared; the tied name waits for ResolveTiedNames.
  void Set(const mf2kparamfields& fields);
  // The fields, the start value as the value.
  mf2kparamfields Get() const;
  // Type name, "_" and the absolute key: key -10 of HK gives HK_10.
  static std::string DefaultName(int type, int key);
  void SetDefaultName();
  // The array type, "Mult. Arrays" counting as "Single Array" under a forward run.
  int GetEffectiveArrayType(int runOption) const;
  EInterpOptions& PilotPoints() { return *pilotPoints; }
  const EInterpOptions& PilotPoints() const { return *pilotPoints; }
  void SetPilotPoints(const EInterpOptions& options);
  // Count run values of a stochastic option (StochasticValues.h): zeros for a parameter that does
  // not randomize; else drawn from its distribution on [min, max] around the start value (their
  // logarithms under log transform), independently or segment by segment with the runs beyond
  // whole segments left 0.
  void GenerateRunValues(int option, int count, std::vector<double>& values, gnRandomGenerator& generator) const;

  std::string name = "param";
  int key = -1;
  int type = 0;
  double max = 100.0, min = 1.0e-10;
  bool logTransform = false;
  double bscal = 1.0;
  int distribution = 0;  // 0 normal, else uniform
  double stdDev = 1.95;  // of the logarithm under log transform; only a value above 0 is stored
  int numSegments = 1;
  int arrayType = kArrayTypeNone;
  std::string treePath;  // the multiplier data set (single) or folder of data sets (multiple)
  bool analyze = false, solve = false, randomize = false;
  double currentValue = 0.0;  // what the next written model uses
  double startValue = 0.0;    // the user's value, the mean of stochastic sampling
  bool usesPilotPoints = false;
  int scatterIndex = -1;  // -1: not yet assigned
  std::string tiedName;   // only between reading the file and resolving the ties
  const EMf2kParam* tiedTo = nullptr;  // a parameter of the same list
  bool used = false;  // the last package write wrote a line for it

  // --- List operations, in list order.
  static EMf2kParam* FindByKey(mfparameterlist& list, int key);
  static bool IsKeyUnused(const mfparameterlist& list, int key);
  // Without regard to case.
  static EMf2kParam* FindByName(mfparameterlist& list, const std::string& name);
  static const EMf2kParam* FindByName(const mfparameterlist& list, const std::string& name);
  // The first parameter whose key equals the real value within |value - key| <= |value + key| x 2^-52.
  static bool FindNameByKeyValue(const mfparameterlist& list, double value, std::string& name);
  static void Append(mfparameterlist& list, const EMf2kParam& record);
  static int Count(const mfparameterlist& list);
  static void RemoveAt(mfparameterlist& list, int index);
  // Ties by name (none when absent), the tied names emptied.
  static void ResolveTiedNames(mfparameterlist& list);
  static void AddNamesWithoutPilotPoints(const mfparameterlist& list, std::vector<std::string>& names);
  // One more than the largest scatter index, at least 1.
  static int GetNextScatterIndex(const mfparameterlist& list);
  static int CountArrayOrRandomized(const mfparameterlist& list, int runOption);
  // The fewest realisation data sets of the "Mult. Arrays" parameters; the largest int without one.
  static int GetMinDataSetCount(const mfparameterlist& list, int runOption);
  // Under a stochastic simulation the product of the randomizing parameters' segments, else 1.
  static int GetSegmentProduct(const mfparameterlist& list, int runOption);
  // Per parameter of the type: HK, HANI, VK, SS and SY count 0 when their key is nowhere in the
  // model's data of the type, else their pilot points or 1; other types count 1.
  static int CountEstimatedValues(const mfparameterlist& list, int type);
  // Types HK to SY: one per parameter to count, its pilot points or 1 to values.
  static void CountFlowParams(const mfparameterlist& list, int& count, int& values);
  // The barriers whose hydraulic characteristic is an HFB parameter's key, over the list.
  static int CountHfbCells(const mfparameterlist& list);
  static void CollectByType(mfparameterlist& list, int type, std::vector<EMf2kParam*>& out);
  static void CollectPilotPoint(mfparameterlist& list, std::vector<EMf2kParam*>& out);
  static void CollectPilotPointSolved(mfparameterlist& list, std::vector<EMf2kParam*>& out);
  // Each parameter's current value for the run (from 0): the run-value table's entry under a
  // stochastic simulation for a randomizing parameter without "Mult. Arrays", else its start value.
  // Parameters are numbered from firstIndex for the table's rows.
  static void SetRunValues(mfparameterlist& list, const EMfSimulation& simulation, int run, int firstIndex);
  // The values of a "Mult. Arrays" (or single-array) parameter in a realisation (from 0), one per grid
  // cell: the current step of the dataset its tree path names, or of the realisation's dataset among
  // those below the folder it names (tree order). False for a parameter without array values, a path
  // naming nothing, a folder of too few datasets or a step without values.
  bool GetRealizationArray(std::vector<float>& values, int realization) const;
  // The data set nodes the tree path gives the realisations, in their order: the node itself when it
  // is a data set, else every data set below it in tree order; none when the path names nothing.
  std::vector<ETreeItem*> GetRealizationDataSets() const;
  // Empties the values, then gives the current value, or for a parameter with pilot points the value
  // of each point of its set in the set's order (nothing when the set is missing; 0.0 for a point
  // without a value). Defined with the run collections (ParameterCollections.cpp in the runs).
  void GetCurrentValues(std::vector<double>& values) const;
  // The sensitivity-process line of one parameter; parameters with pilot points write nothing.
  void WriteSenLine(std::FILE* file, int runOption) const;
  // The line of one of its pilot points, named as the package files name it, with the point's value;
  // only a free point (active and not fixed) is sensitive.
  void WritePilotPointSenLine(std::FILE* file, int runOption, const std::string& pointName, double value,
                              bool freePoint) const;

  // --- Parameter-definition writers of the list packages (defined with their package files):
  // each writes the definitions of the list's parameters of its type and returns the number of
  // parameter list lines written. Per stress period, linesPerPeriod counts the lines and
  // paramsPerPeriod the parameters with a line; mapIdNumbers is the comment block's order.
  static int WriteRivLines(mfparameterlist& list, std::FILE* file, std::vector<int>& linesPerPeriod,
                           std::vector<int>& paramsPerPeriod, const std::vector<std::string>& mapIdNumbers);
  static int WriteDrnLines(mfparameterlist& list, std::FILE* file, std::vector<int>& linesPerPeriod,
                           std::vector<int>& paramsPerPeriod, const std::vector<std::string>& mapIdNumbers);
  static int WriteGhbLines(mfparameterlist& list, std::FILE* file, std::vector<int>& linesPerPeriod,
                           std::vector<int>& paramsPerPeriod, const std::vector<std::string>& mapIdNumbers);
  static int WriteWelLines(mfparameterlist& list, std::FILE* file, std::vector<int>& linesPerPeriod);
  // Records each HFB parameter's key at the position of its name, then appends the name.
  static void WriteHfbLines(mfparameterlist& list, std::FILE* file, std::vector<double>& keys,
                            std::vector<std::string>& names);

 private:
  // Analyzed under a sensitivity run, solved under an estimation run.
  bool IsSensitive(int runOption) const;
  void WriteSenLineAs(std::FILE* file, const std::string& lineName, bool sensitive, double value) const;

  std::unique_ptr<EInterpOptions> pilotPoints;
};
