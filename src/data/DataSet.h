#pragma once
// A dataset: named scalar or vector values on the nodes or cells of one data object, given for one
// or more time steps. Memory holds only the step records; each value request reads the step again
// from where the load mode says the values live (the dataset's own binary file for modes 0 and 2).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/TimeStep.h"
#include "data/VectorValue.h"
#include "platform/Guid.h"

class EDataSetNode;
class functionlisttype;

// The none value of times, minima, maxima and reference times.
constexpr double DATASET_NONE = -9999999.0;
constexpr int DATASET_NONE_INT = -9999999;

// Value kinds of functionrec::valueKind.
enum DataSetValueKind { VALUE_KIND_UNKNOWN = -1, VALUE_KIND_SCALAR = 1000, VALUE_KIND_VECTOR = 2000 };
// Load modes of functionrec::loadMode.
enum DataSetLoadMode { LOAD_FILE_BACKED = 0, LOAD_ZOPA_BACKED = 1, LOAD_SOLUTION_BACKED = 2 };

class EDataSet {
 public:
  virtual ~EDataSet() = default;

  std::string GetName() const { return name_; }
  // Appends the time of every step (raw times, not dates).
  virtual void GetTimes(std::vector<double>& times) = 0;
  // DATASET_NONE for a missing step; never loads.
  virtual double GetTime(int step) const = 0;
  double GetRefTime() const { return refTime_; }
  virtual int GetCurrentTimestep() { return currentTimestep_; }
  virtual double GetTimestepMax(int step) const = 0;
  virtual double GetTimestepMin(int step) const = 0;
  int GetNumValues() const { return numValues_; }
  int GetNumActive() const { return numActive_; }
  virtual int GetNumTimesteps() { return numTimesteps_; }
  // Replace the outputs with the step's values and activity flags (empty when the step has none).
  // A step below 0 reads step 0. False, with both outputs empty, when the values cannot be read.
  virtual bool GetVectorValues(int step, std::vector<EVector3f>& values, std::vector<unsigned char>& active) = 0;
  virtual bool GetScalarValues(int step, std::vector<float>& values, std::vector<unsigned char>& active) = 0;
  virtual void SetName(const std::string& text) = 0;
  virtual timesteprec* SetTime(int step, double time) = 0;
  void SetRefTime(double time) { refTime_ = time; }
  virtual void SetCurrentTimestep(int step) = 0;
  virtual timesteprec* SetTimestepMax(int step, double value) = 0;
  virtual timesteprec* SetTimestepMin(int step, double value) = 0;
  void SetNumValues(int n) { numValues_ = n; }
  void SetNumActive(int n) { numActive_ = n; }
  void SetNumTimesteps(int n) { numTimesteps_ = n; }

  // A film frame's values, shown by the modules in place of the current step until freed.
  void SetAnimationValues(const std::vector<float>& values, const std::vector<unsigned char>& active);
  void SetAnimationVectors(const std::vector<EVector3f>& values, const std::vector<unsigned char>& active);
  void FreeAnimationValues();
  // What the modules show: the film frame's values while installed, else the current step's.
  bool GetShownScalarValues(std::vector<float>& values, std::vector<unsigned char>& active);
  bool GetShownVectorValues(std::vector<EVector3f>& values, std::vector<unsigned char>& active);

 protected:
  std::string name_;
  int numTimesteps_ = 0;
  int currentTimestep_ = 0;
  double refTime_ = DATASET_NONE;
  int numValues_ = 0;
  int numActive_ = 0;

 private:
  std::vector<float> animationValues_;
  std::vector<EVector3f> animationVectors_;
  std::vector<unsigned char> animationActive_;
};

class functionrec : public EDataSet {
 public:
  functionrec();
  ~functionrec() override;
  functionrec(const functionrec&) = delete;
  functionrec& operator=(const functionrec&) = delete;

  // --- EDataSet
  void GetTimes(std::vector<double>& times) override { GetTimes(times, false); }
  double GetTime(int step) const override;
  int GetCurrentTimestep() override;
  double GetTimestepMax(int step) const override;
  double GetTimestepMin(int step) const override;
  int GetNumTimesteps() override;
  bool GetVectorValues(int step, std::vector<EVector3f>& values, std::vector<unsigned char>& active) override;
  bool GetScalarValues(int step, std::vector<float>& values, std::vector<unsigned char>& active) override;
  void SetName(const std::string& text) override;
  timesteprec* SetTime(int step, double time) override;
  void SetCurrentTimestep(int step) override { currentTimestep_ = step; }
  timesteprec* SetTimestepMax(int step, double value) override;
  timesteprec* SetTimestepMin(int step, double value) override;

  // --- Time steps
  // Appends a fresh step record and counts it; null (reported) when it cannot be allocated.
  timesteprec* NewTimeStep();
  // Loads the step records of a ZOPA- or solution-backed dataset that has none in memory.
  void EnsureTimesteps();
  // Reads the step records of a ZOPA-backed dataset from its group; false (marked unreadable) when
  // the file or group cannot be read.
  bool LoadZopaHeader();
  timesteprec* GetTimestep(int step) const;
  int GetTimestepIndex(const timesteprec* record) const;
  int SetCurrentTimestepRecord(const timesteprec* record);
  // With asDate and a reference time: the reference date plus the step time (current time unit).
  double GetTimestepTime(int step, bool asDate) const;
  void GetTimes(std::vector<double>& times, bool asDates);
  // One label per step: the step time, or its date when asked for and a reference time exists.
  void GetTimestepLabels(std::vector<std::string>& labels, bool asDates);
  // First step whose time equals the given one within 2^-23 relative; -1 when none.
  int FindTimestepIndex(double time);
  // Nearest step; the first of equally near ones. Null without steps.
  timesteprec* FindNearestTimestep(double time);
  int FindNearestTimestepIndex(double time);
  void SetTimestepFilePos(int step, std::int64_t position);
  std::int64_t GetTimestepFilePos(int step) const;  // -1 for a missing step
  void DeleteTimesteps();
  int NumTimestepRecords() const { return static_cast<int>(timesteps_.size()); }
  void SortTimesteps();

  // --- Working arrays handed over by editors, used instead of the current step on refresh
  void SetWorkingArrays(const std::vector<float>& values, const std::vector<unsigned char>& active);
  void SetWorkingVectorArrays(const std::vector<EVector3f>& values, const std::vector<unsigned char>& active);
  void GetWorkingVectorArrays(std::vector<EVector3f>& values, std::vector<unsigned char>& active) const;
  bool HasWorkingVectorValues() const { return !workingVectorValues_.empty(); }
  const std::vector<float>& WorkingValues() const { return workingValues_; }
  const std::vector<unsigned char>& WorkingActivity() const { return workingActivity_; }

  // --- Tree link
  // Links both ways: the node's dataset becomes this one.
  EDataSetNode* SetTreeItem(EDataSetNode* item);
  EDataSetNode* GetTreeItem() const { return treeItem_; }
  // A dataset made to take another's place takes over its node: the explorer shows it where the
  // other stood, under its name. The other keeps no node.
  void TakeTreeItemOf(functionrec& replaced);
  void DeleteTreeItem();
  // True when this is the active dataset of the list that owns its tree node.
  bool IsActive() const;

  const std::string& GetFilePath() const { return filePath_; }
  void SetFilePath(const std::string& path) { filePath_ = path; }

  // --- Values
  // Float64 values of a file written with 8-byte floats (the "double dataset").
  bool GetScalarValuesDouble(int step, std::vector<double>& values, std::vector<unsigned char>& active);
  // One value (index from 1) and its activity flag (1 when the step has no flags).
  bool GetScalarDatum(int step, int index, float& value, unsigned char* active);
  bool GetScalarDatumDouble(int step, int index, double& value, unsigned char* active);
  // Overwrites count values (and their flags, when the step carries flags) from index (from 1) in
  // the backing file; the file keeps its length. False for datasets that are not file-backed.
  // A ZOPA-backed dataset of floats becomes file-backed first; one of integers is written into its
  // ZOPA file.
  bool SetScalarDatum(int step, int index, const float* values, int count, const unsigned char* active);

  // For a dataset of the 3D grid: clamps every step that reaches beyond the dataset's range (which
  // the caller sets to the range wanted) into it, writing the clamped steps at the end of the
  // dataset's file, then makes the dataset's range that of its steps.
  void TruncatetoMinMax();

  // --- ZOPA
  // Copies a ZOPA-backed dataset step by step into a binary file of its own and makes it file-backed.
  // False after a report, the dataset still ZOPA-backed.
  bool ConvertToFileBacked();
  // Save the dataset as a scalar (vector) dataset group under parent, an open ZOPA group (hid_t);
  // an empty name means the dataset's own. False when a step cannot be read or the file written.
  bool WriteToZopa(std::int64_t parent, const std::string& name, bool writeActive, int compression);
  bool WriteVectorToZopa(std::int64_t parent, int compression, bool writeActive, const std::string& name);

  // --- Solution-backed datasets
  // The reader that fills a solution-backed dataset on first need (set by the solution reader).
  using SolutionLoader = std::function<void(functionrec&)>;
  void SetSolutionLoader(SolutionLoader loader) { solutionLoader_ = std::move(loader); }
  bool LoadFromSolution();

  // Records the dataset as unreadable: listed once for the user, kept in the project.
  void MarkUnreadable();

  // Record fields, as every creator and reader fills them.
  std::unique_ptr<functionrec> next;   // next dataset of the owner's list
  double maximum;                      // over all steps
  double minimum;
  int headerTag = 0;                   // written on card 150 of vector headers
  std::string groupPath;               // ZOPA group of a ZOPA-backed dataset, from the file's root
  int id = DATASET_NONE_INT;
  int valueKind = VALUE_KIND_UNKNOWN;
  Guid guid;
  int loadMode = LOAD_FILE_BACKED;
  int dataCode = 0;                    // what a solution reader says the dataset holds
  bool floatValues = false;            // ZOPA-backed: the group holds floats
  bool loading = false;                // the solution loader runs
  bool reportFailure = true;           // cleared once the dataset has been reported unreadable
  bool unreadable = false;             // its values could not be read or are not finite
  bool loadedFinite = false;           // the solution loader saw every value finite: no check after

 private:
  bool ReadStep(int step, const timesteprec*& record);
  // One step read from the binary file (modes 0 and 2); a failure marks the dataset unreadable.
  template <typename Value>
  bool ReadFileStep(int step, std::vector<Value>& values, std::vector<unsigned char>& active);
  bool LoadIfSolutionBacked();

  std::string filePath_;
  EDataSetNode* treeItem_ = nullptr;
  std::vector<std::unique_ptr<timesteprec>> timesteps_;
  std::vector<float> workingValues_;
  std::vector<EVector3f> workingVectorValues_;
  std::vector<unsigned char> workingActivity_;
  SolutionLoader solutionLoader_;
};

// A step's label in the time-step lists: its time as a number, or with asDates and a reference time
// the date and time it stands for, in the user's short-date and time formats.
std::string fnFormatTimestepLabel(double time, double refTime, bool asDates);
// True with two or more steps. A save moves each dataset into the project file and drops its step
// records: they are read from there again first.
bool fnIsTransient(functionrec* dataset);
void fnSortTimesteps(functionrec* dataset);
