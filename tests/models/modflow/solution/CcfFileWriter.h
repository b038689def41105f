#pragma once
// Budget files as MODFLOW writes them, plain or COMPACT BUDGET, little- or big-endian, with or
// without Fortran record markers.
#include <cstdint>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "base/io/ByteOrder.h"

class CcfFileWriter {
 public:
  CcfFileWriter(bool markers, bool bigEndian) : markers_(markers), big_(bigEndian) {}

  // A plain record: the header and a full array of nlay x nrow x ncol values.
  void Full(int kstp, int kper, const std::string& label, int ncol, int nrow, int nlay, const std::vector<float>& v) {
    header(kstp, kper, label, ncol, nrow, nlay);
    begin();
    for (float f : v) real(f);
    end();
  }
  // A plain record with markers whose data is split after `first` values into two sub-records;
  // the second one's markers carry the continuation bit.
  void Split(int kstp, int kper, const std::string& label, int ncol, int nrow, int nlay, const std::vector<float>& v,
             std::size_t first) {
    header(kstp, kper, label, ncol, nrow, nlay);
    for (std::size_t part = 0; part < 2; ++part) {
      const std::size_t from = part == 0 ? 0 : first, to = part == 0 ? first : v.size();
      const std::uint32_t length = static_cast<std::uint32_t>(4 * (to - from)) | (part == 0 ? 0u : 0x80000000u);
      word(length);
      for (std::size_t n = from; n < to; ++n) real(v[n]);
      word(length);
    }
  }
  // A compact record's two headers (the layer count written negative).
  void CompactHeader(int kstp, int kper, const std::string& label, int ncol, int nrow, int nlay, int type) {
    header(kstp, kper, label, ncol, nrow, -nlay);
    begin();
    word(type), real(1.0f), real(1.0f), real(1.0f);
    end();
  }
  void Array(const std::vector<float>& v) {
    begin();
    for (float f : v) real(f);
    end();
  }
  void IntArray(const std::vector<int>& v) {
    begin();
    for (int i : v) word(static_cast<std::uint32_t>(i));
    end();
  }
  // Type 2: the count, then one record per entry of a cell number and a value.
  void List(const std::vector<std::pair<int, float>>& entries) {
    Count(static_cast<int>(entries.size()));
    for (const auto& [cell, value] : entries) {
      begin();
      word(static_cast<std::uint32_t>(cell)), real(value);
      end();
    }
  }
  // Type 5 with one auxiliary value named "IFACE".
  void AuxList(const std::vector<std::pair<int, float>>& entries) {
    Count(2);
    begin();
    text("IFACE");
    end();
    Count(static_cast<int>(entries.size()));
    for (const auto& [cell, value] : entries) {
      begin();
      word(static_cast<std::uint32_t>(cell)), real(value), real(0.0f);
      end();
    }
  }
  void Count(int n) {
    begin();
    word(static_cast<std::uint32_t>(n));
    end();
  }
  void Save(const std::string& path, std::size_t shortBy = 0) const {
    std::ofstream(path, std::ios::binary).write(bytes_.data(), static_cast<std::streamsize>(bytes_.size() - shortBy));
  }
  std::vector<char>& Bytes() { return bytes_; }

 private:
  void header(int kstp, int kper, const std::string& label, int ncol, int nrow, int nlay) {
    begin();
    word(kstp), word(kper);
    text(label);
    word(ncol), word(nrow), word(static_cast<std::uint32_t>(nlay));
    end();
  }
  void text(const std::string& label) {
    const std::string padded = std::string(16 - label.size(), ' ') + label;
    bytes_.insert(bytes_.end(), padded.begin(), padded.end());
  }
  // Markers are patched in when the record ends.
  void begin() {
    start_ = bytes_.size();
    if (markers_) word(0);
  }
  void end() {
    if (!markers_) return;
    const std::uint32_t length = static_cast<std::uint32_t>(bytes_.size() - start_ - 4);
    std::uint32_t v = big_ ? ioSwap32(length) : length;
    std::memcpy(bytes_.data() + start_, &v, 4);
    word(length);
  }
  void word(std::uint32_t v) {
    if (big_) v = ioSwap32(v);
    for (int b = 0; b < 4; ++b) bytes_.push_back(static_cast<char>((v >> (8 * b)) & 0xFF));
  }
  void real(float f) {
    std::uint32_t v;
    std::memcpy(&v, &f, 4);
    word(v);
  }

  bool markers_, big_;
  std::size_t start_ = 0;
  std::vector<char> bytes_;
};
