#pragma once
// Small data files of the coordinate conversion written by the tests: state-plane parameter files
// and NADCON / HPGN / VERTCON grids, little- or big-endian.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "gis/coords/CoordState.h"
#include "gis/coords/DatumShift.h"
#include "gis/coords/StatePlaneSetup.h"
#include "gis/coords/VerticalShift.h"
#include "platform/RecordingUserInterface.h"

namespace coordfiles {

class ByteWriter {
 public:
  explicit ByteWriter(bool bigEndian) : big_(bigEndian) {}
  void raw(const void* data, std::size_t n) {
    const auto* p = static_cast<const unsigned char*>(data);
    if (!big_) {
      bytes.insert(bytes.end(), p, p + n);
    } else {
      for (std::size_t i = n; i > 0; --i) bytes.push_back(p[i - 1]);
    }
  }
  void i32(std::int32_t v) { raw(&v, 4); }
  void f32(float v) { raw(&v, 4); }
  void f64(double v) { raw(&v, 8); }
  void text(const std::string& s, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) bytes.push_back(i < s.size() ? static_cast<unsigned char>(s[i]) : 0);
  }
  void padTo(std::size_t size) { bytes.resize(size, 0); }
  void save(const std::string& path) const {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  std::vector<unsigned char> bytes;

 private:
  bool big_;
};

// One zone of a parameter file: projection id and p0..p8 (angles as DDDMMSS.SS).
struct ZoneParameters {
  int id = 0;
  std::array<double, 9> p{};
};

inline void writeStatePlaneFile(const std::string& path, const std::map<int, ZoneParameters>& zones, bool bigEndian) {
  ByteWriter w(bigEndian);
  for (int position = 0; position < 134; ++position) {
    const std::size_t start = w.bytes.size();
    const auto it = zones.find(position);
    w.text("zone " + std::to_string(position), 32);
    w.i32(it == zones.end() ? 0 : it->second.id);
    for (int i = 0; i < 9; ++i) w.f64(it == zones.end() ? 0.0 : it->second.p[static_cast<std::size_t>(i)]);
    w.padTo(start + 432);
  }
  w.save(path);
}

struct GridSpec {
  int nc = 24, nr = 6;
  float xmin = -100.0f, dx = 1.0f, ymin = 30.0f, dy = 1.0f;
  int rowStride = 1;  // some NADCON areas keep every fourth record
};

// A grid file whose value at row r, column c (both from 1) is value(r, c).
inline void writeGridFile(const std::string& path, const GridSpec& g, const std::function<float(int, int)>& value,
                          bool bigEndian) {
  ByteWriter w(bigEndian);
  w.text("test grid", 64);
  w.i32(g.nc);
  w.i32(g.nr);
  w.i32(1);
  w.f32(g.xmin);
  w.f32(g.dx);
  w.f32(g.ymin);
  w.f32(g.dy);
  w.f32(0.0f);
  const std::size_t record = 4u * static_cast<std::size_t>(g.nc + 1);
  w.padTo(record * static_cast<std::size_t>(g.rowStride) * static_cast<std::size_t>(g.nr + 1));
  for (int r = 1; r <= g.nr; ++r) {
    for (int c = 1; c <= g.nc; ++c) {
      float v = value(r, c);
      unsigned char b[4];
      std::memcpy(b, &v, 4);
      const std::size_t at = record * static_cast<std::size_t>(g.rowStride * r) + 4u * static_cast<std::size_t>(c);
      for (int i = 0; i < 4; ++i) w.bytes[at + static_cast<std::size_t>(i)] = b[bigEndian ? 3 - i : i];
    }
  }
  w.save(path);
}

// A fresh folder below the test temporary folder, of its own for each test (tests run in parallel).
inline std::string freshFolder(const std::string& name) {
  const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
  const std::string own = name + "_" + test->test_suite_name() + "_" + test->name();
  const std::filesystem::path folder = std::filesystem::path(::testing::TempDir()) / own;
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  return folder.string() + "/";
}

// A test with its own data folder, which is also the current folder (one of the places searched),
// and the coordinate state and file caches reset before and after.
class DataFolderTest : public ::testing::Test {
 protected:
  explicit DataFolderTest(std::string name) : name_(std::move(name)) {}
  void SetUp() override {
    folder = freshFolder(name_);
    startFolder = std::filesystem::current_path();
    std::filesystem::current_path(folder);
    resetAll();
    csSetDataFolder(folder);
  }
  void TearDown() override {
    std::filesystem::current_path(startFolder);
    resetAll();
    csSetDataFolder("");
  }
  std::string folder;
  std::filesystem::path startFolder;
  RecordingUserInterface ui;

 private:
  static void resetAll() {
    csResetCoordState();
    csResetStatePlaneCache();
    csResetDatumShiftCache();
    csResetVerticalShiftCache();
  }
  std::string name_;
};

}  // namespace coordfiles
