/*
 * Appends a record's variograms to an open file as a run of 32-bit codes, most of them followed by
 * their values. The entry function frames the section with 300 and 435 and passes the sample
 * variograms, then the nested structures, to helpers that bracket an item with its own start and
 * end code. All bytes go through one writer object that remembers a failure, so the outcome is
 * asked for once, at the end.
 */
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>

#include "geom/scatter/kriging/KrigingData.h"
#include "io/datafiles/variogram/VariogramFile.h"

namespace {

// The section in the writing machine's byte order, as the reader expects of a file without reversal.
class BinarySectionWriter {
 public:
  explicit BinarySectionWriter(std::FILE* file) : file_(file) {}

  void Code(std::int32_t code) { Put(&code, sizeof code); }
  void Int(std::int32_t code, std::int32_t value) {
    Code(code);
    Put(&value, sizeof value);
  }
  void Real(std::int32_t code, double value) {
    Code(code);
    RealValue(value);
  }
  void RealValue(double value) { Put(&value, sizeof value); }
  // A name keeps its NUL in the 40-byte field, so it is cut to 39 characters.
  void Name(std::int32_t code, const std::string& name) {
    char bytes[40] = {};
    std::memcpy(bytes, name.data(), std::min(name.size(), sizeof bytes - 1));
    Code(code);
    Put(bytes, sizeof bytes);
  }
  bool Ok() const { return ok_; }

 private:
  // Once a write comes up short, ok_ stays false and the later calls write nothing more.
  void Put(const void* bytes, std::size_t size) { ok_ = ok_ && std::fwrite(bytes, 1, size, file_) == size; }

  std::FILE* file_;
  bool ok_ = true;
};

void writeSample(BinarySectionWriter& out, const EExpVariogram& v) {
  out.Code(305);
  out.Name(310, v.name);
  out.Int(315, v.variogramType);
  out.Int(320, static_cast<std::int32_t>(v.gammaValues.size()));
  for (std::size_t i = 0; i < v.gammaValues.size(); ++i) {
    // The pairs carry no code of their own: a reader knows their number only from the count after
    // 320. A missing distance is therefore written as 0.0 and not left out.
    out.RealValue(v.gammaValues[i]);
    out.RealValue(i < v.distances.size() ? v.distances[i] : 0.0);
  }
  // The first element must spell out std::pair, because the list's type is deduced from it and the
  // bare braces convert to that type.
  for (auto [code, value] : {std::pair{325, v.azimuth}, {330, v.azimuthTolerance}, {335, v.azimuthBandwidth},
                             {340, v.dip}, {345, v.dipTolerance}, {350, v.dipBandwidth}}) out.Real(code, value);
  out.Int(355, v.numLags);
  out.Real(360, v.lagDistance);
  out.Real(365, v.lagTolerance);
  out.Code(370);
}

void writeStructure(BinarySectionWriter& out, const EVariogramStructure& s) {
  out.Code(375);
  out.Name(380, s.name);
  out.Int(385, s.modelType);
  for (auto [code, value] : {std::pair{390, s.azimuth}, {395, s.dip}, {400, s.plunge}, {405, s.nugget},
                             {410, s.contribution}, {415, s.range}, {420, s.anis1}, {425, s.anis2}})
    out.Real(code, value);
  out.Code(430);
}

}  // namespace

bool daWriteBinaryVariograms(std::FILE* file, const EKrigingData& data) {
  if (data.expVariograms.empty() && data.structures.empty()) return true;
  BinarySectionWriter out(file);
  out.Code(300);
  for (const auto& sample : data.expVariograms) writeSample(out, *sample);
  for (const auto& structure : data.structures) writeStructure(out, *structure);
  out.Code(435);
  return out.Ok();
}
