// A stand-in for the field generator: reads "inputdata.gss" from the folder it starts in and writes
// one single-layer head file per realisation ("<stem><i>.reu") with Fortran record markers. Value of
// realisation i at row r, column c: seed % 1000 + 10 i + r + c / 10, so equal seeds give equal
// fields. Like the real program it refuses to work outside its own folder and reports errors as
// Fortran run-time lines on standard error.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

int fail(const std::string& what) {
  std::fprintf(stderr, "forrtl: severe (29): %s\n", what.c_str());
  return 1;
}

void put(std::ofstream& out, std::int32_t value) { out.write(reinterpret_cast<const char*>(&value), 4); }
void put(std::ofstream& out, float value) { out.write(reinterpret_cast<const char*>(&value), 4); }

}  // namespace

int main() {
  namespace fs = std::filesystem;
  std::ifstream names("inputdata.gss");
  if (!names) return fail("file not found, unit 1, file inputdata.gss");
  std::string stem;
  int maxPrevious = 0, maxConditioning = 0, one = 0, seed = 0, count = 0;
  std::getline(names, stem);
  names >> maxPrevious >> maxConditioning >> one >> seed >> count;
  if (!names) return fail("end-of-file during read, unit 1, file inputdata.gss");
  if (fs::weakly_canonical(fs::path(stem).parent_path()) != fs::weakly_canonical(fs::current_path()))
    return fail("the run's files are not in the working folder");
  std::ifstream grid(stem + ".grd");
  int rows = 0, columns = 0;
  if (!(grid >> rows >> columns) || rows < 1 || columns < 1) return fail("file not found, unit 2, file " + stem + ".grd");
  for (int i = 1; i <= count; ++i) {
    std::printf("Simulation %d of %d\n", i, count);
    std::ofstream out(stem + std::to_string(i) + ".reu", std::ios::binary);
    put(out, std::int32_t{44});
    put(out, std::int32_t{1});
    put(out, std::int32_t{1});
    put(out, 1.0f);
    put(out, 1.0f);
    out.write("            HEAD", 16);
    put(out, std::int32_t{columns});
    put(out, std::int32_t{rows});
    put(out, std::int32_t{1});
    put(out, std::int32_t{44});
    put(out, std::int32_t(rows * columns * 4));
    for (int r = 1; r <= rows; ++r)
      for (int c = 1; c <= columns; ++c) put(out, static_cast<float>(seed % 1000 + 10 * i + r + c / 10.0));
    put(out, std::int32_t(rows * columns * 4));
    if (!out) return fail("write error, unit 3");
  }
  std::fflush(stdout);
  return 0;
}
