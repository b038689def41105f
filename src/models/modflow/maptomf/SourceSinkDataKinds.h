#pragma once
// The attribute sets by the feature's "Type": which values, series and TINs each reads.
#include <map>
#include <memory>
#include <string>

#include "models/modflow/maptomf/SourceSinkData.h"

class EMFSSDataSHead : public EMFSSData {
 public:
  void Read(int kind, int id, ECovAtts& atts) override;
};

class EMFSSDataRiv : public EMFSSData {
 public:
  void Read(int kind, int id, ECovAtts& atts) override;
};

class EMFSSDataDrn : public EMFSSData {
 public:
  void Read(int kind, int id, ECovAtts& atts) override;
};

class EMFSSDataGHead : public EMFSSData {
 public:
  void Read(int kind, int id, ECovAtts& atts) override;
};

// "Flow rate" of a point; on other features it stays 0.
class EMFSSDataWell : public EMFSSData {
 public:
  void Read(int kind, int id, ECovAtts& atts) override;
};

// A stream arc's reach and segment attributes; other features read nothing.
class EMFSSDataStr : public EMFSSData {
 public:
  void Read(int kind, int id, ECovAtts& atts) override;
};

// "Flow rate" of an arc or polygon, shared by length or area; on points it stays 0.
class EMFSSDataSFlow : public EMFSSData {
 public:
  void Read(int kind, int id, ECovAtts& atts) override;
};

class EMFSSDataSFace : public EMFSSData {
 public:
  void Read(int kind, int id, ECovAtts& atts) override;
};

// Heads a MODAEM model computed, by 1-based cell id; any name asks for the current cell's head.
class EMFSSDataAEMHead : public EMFSSData {
 public:
  void Read(int kind, int id, ECovAtts& atts) override;
  bool GetValue(const std::string& name, double& value, double position) override;
  void SetHeadTable(const std::map<int, double>& heads) override;

 private:
  std::map<int, double> heads_;
};

// Lakes take their values from the table themselves: every query answers false.
class EMFSSDataLak : public EMFSSData {
 public:
  void Read(int kind, int id, ECovAtts& atts) override;
};

// The set of the class the type names; null for a type without one ("NONE", "barrier", ...).
std::unique_ptr<EMFSSData> mfiMakeSourceSinkData(const std::string& type);
