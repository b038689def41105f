#pragma once
// What the two conversions of GIS point layers into 2D scatter sets share: the label field, the
// fields that become datasets, the reading of a value, and the new set itself. Each point keeps the
// place of the feature it was made from, so that every value lands on its own feature's point also
// when features without coordinates were passed over.
#include <cstddef>
#include <string>
#include <vector>

struct scatterrec;

// The field taken for labels: the first whose lower-case name holds "name" or "label"; -1 for none.
int scLabelField(const std::vector<std::string>& fields);
// A field's value as a real; -999 when the text does not read as one.
double scGisFieldValue(const std::string& text);
// The fields made into datasets, in field order: those whose text in the first feature is not
// empty and reads as a number. Later features are not looked at.
std::vector<int> scNumericGisFields(const std::vector<std::string>& firstFeatureTexts);

// The 2D set a GIS point conversion makes, fed one feature at a time in feature order. Start comes
// first; the other calls work on the set it made.
class GisScatterSetBuilder {
 public:
  // conversion: the routine an out-of-memory report names.
  explicit GisScatterSetBuilder(const char* conversion) : conversion_(conversion) {}

  // The new active 2D set with its node, named after the layer (an empty name keeps the default
  // one). False when it cannot be made.
  bool Start(const std::string& name);
  // The next feature's point at x, y, z with the next id and the label. False, after the report,
  // when out of memory.
  bool AddPoint(double x, double y, double z, const std::string& label);
  // The next feature has no point: it takes no id and gives no values.
  void SkipFeature() { pointOfFeature_.push_back(-1); }
  // After the last feature: the points stand in feature order.
  void EndPoints();

  // One value per point, each -999 until its feature's value is put in.
  std::vector<float> NoValues() const;
  // Stores the value of the feature at that place in feature order on its point; a feature passed
  // over or beyond the last one read is left out.
  void PutValue(std::vector<float>& values, std::size_t feature, double value) const;
  // The field's dataset of one step at time 0 from one value per point, its node under the set's.
  void AddDataSet(const std::string& name, std::vector<float> values);
  // The set takes its active dataset's values, its centre and, as z, the active values; then the
  // main window is asked to redraw.
  void Finish();

  scatterrec* Set() const { return set_; }

 private:
  const char* conversion_;
  scatterrec* set_ = nullptr;
  std::vector<int> pointOfFeature_;  // by feature order: the point's index, -1 for none
  int points_ = 0;
};
