// Saving a dataset with all its steps as a dataset group of a ZOPA file.
#include <algorithm>
#include <cfloat>
#include <type_traits>
#include <utility>

#include "data/DataSet.h"
#include "data/DatasetGroupExtras.h"
#include "data/ZopaDataSetGroup.h"
#include "zopa/ZQChecked.h"
#include "zopa/ZQCheckedDatasets.h"
#include "zopa/ZQStrings.h"
#include "zopa/ZQexception.h"

static_assert(std::is_same_v<hid_t, std::int64_t>, "ZOPA groups are passed as 64-bit identifiers");

namespace {

// Step ranges that were never set (+-DBL_MAX) do not fit a float; they are stored as the float limits.
float storedLimit(double value) { return static_cast<float>(std::clamp(value, -double(FLT_MAX), double(FLT_MAX))); }

// Writes the steps' activity rows so that row i is always step i: a group holds either no rows or
// one per step, so steps without flags get an all-active row once any step carries flags.
class ActivityRows {
 public:
  ActivityRows(hid_t group, int numActive) : group_(group), allActive_(numActive, 1) {}
  void write(int step, const std::vector<unsigned char>& flags) {
    if (flags.empty() && written_ == 0) return;
    while (written_ < step) put(allActive_);
    put(flags.empty() ? allActive_ : flags);
  }

 private:
  void put(const std::vector<unsigned char>& row) {
    zqWriteActivityTimestep(group_, static_cast<int>(row.size()), row.data());
    ++written_;
  }
  hid_t group_;
  std::vector<unsigned char> allActive_;
  int written_ = 0;
};

// The common part of both groups: identity, reference time, then every step through writeStep,
// which reads the step (false when it cannot) and writes its values. Throws ZQFileError.
template <typename WriteStep>
bool writeDataSetGroup(functionrec& dataset, hid_t group, bool writeActive, WriteStep writeStep) {
  int current = dataset.GetCurrentTimestep();
  if (writeActive) zqWriteIntArray(group, "Active Function", 1, &current, -1);
  zqWriteIntArray(group, "Id", 1, &dataset.id, -1);
  zqWriteReftime(group, dataset.GetRefTime());
  ActivityRows activity(group, dataset.GetNumActive());
  std::vector<unsigned char> flags;
  for (int step = 0; step < dataset.NumTimestepRecords(); ++step) {
    if (!writeStep(step, flags)) return false;
    activity.write(step, flags);
  }
  return true;
}

template <typename CreateGroup, typename WriteContent>
bool writeGroup(CreateGroup create, WriteContent content) {
  hid_t group = -1;
  try {
    create(&group);
    const bool written = content(group);
    zqCloseGroup(std::exchange(group, -1));
    return written;
  } catch (const ZQFileError&) {
    if (group >= 0) H5Gclose(group);
    return false;
  }
}

}  // namespace

bool functionrec::WriteToZopa(std::int64_t parent, const std::string& name, bool writeActive, int compression) {
  EnsureTimesteps();
  const std::string groupName = name.empty() ? name_ : name;
  std::vector<float> values;
  return writeGroup(
      [&](hid_t* group) { zqCreateScalarDataset(parent, groupName.c_str(), "None", "None", compression, group); },
      [&](hid_t group) {
        zqWriteString(group, "Name", name_);
        const bool written =
            writeDataSetGroup(*this, group, writeActive, [&](int step, std::vector<unsigned char>& flags) {
              if (!GetScalarValues(step, values, flags)) return false;
              const timesteprec& record = *GetTimestep(step);
              zqWriteScalarTimestepMinMax(group, record.time, static_cast<int>(values.size()), values.data(),
                                          storedLimit(record.minimum), storedLimit(record.maximum));
              return true;
            });
        // The steps' kriging options go wherever the dataset goes: the project file or an export.
        const auto& writeExtras = daGetScalarDatasetGroupExtras().write;
        if (written && writeExtras) writeExtras(group, *this, compression);
        return written;
      });
}

bool functionrec::WriteVectorToZopa(std::int64_t parent, int compression, bool writeActive, const std::string& name) {
  EnsureTimesteps();
  const std::string groupName = name.empty() ? name_ : name;
  std::vector<EVector3f> values;
  std::vector<float> components;
  return writeGroup(
      [&](hid_t* group) { zqCreateVectorDataset(parent, groupName.c_str(), "None", "None", compression, group); },
      [&](hid_t group) {
        return writeDataSetGroup(*this, group, writeActive, [&](int step, std::vector<unsigned char>& flags) {
          if (!GetVectorValues(step, values, flags)) return false;
          components.clear();
          for (const EVector3f& v : values) components.insert(components.end(), {v.x, v.y, v.z});
          const timesteprec& record = *GetTimestep(step);
          zqWriteVectorTimestepMinMax(group, record.time, static_cast<int>(values.size()), 3, components.data(),
                                      storedLimit(record.minimum), storedLimit(record.maximum));
          return true;
        });
      });
}
