// Every include of src/ stays in its own layer or runs down, in the order docs/architecture.md draws.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const fs::path kRoot = ZELT_SOURCE_ROOT;

// Layer name -> rank (0 the ground); peers share a rank. Read from the first code block of the page.
std::map<std::string, int> readLayerOrder(const fs::path& page) {
  std::ifstream in(page);
  std::vector<std::vector<std::string>> topFirst;
  std::string line;
  bool inBlock = false;
  while (std::getline(in, line)) {
    if (line.rfind("```", 0) == 0) {
      if (inBlock) break;
      inBlock = true;
      continue;
    }
    if (!inBlock || line.empty()) continue;
    // The names stand before the two spaces that start the description.
    const std::string names = line.substr(0, line.find("  "));
    std::istringstream words(names);
    std::vector<std::string> peers;
    for (std::string w; words >> w;) peers.push_back(w);
    if (!peers.empty()) topFirst.push_back(peers);  // a description's second line
  }
  std::map<std::string, int> rank;
  for (std::size_t i = 0; i < topFirst.size(); ++i)
    for (const std::string& name : topFirst[i]) rank[name] = static_cast<int>(topFirst.size() - 1 - i);
  return rank;
}

std::set<std::string> readAllowed(const fs::path& list) {
  std::ifstream in(list);
  std::set<std::string> allowed;
  for (std::string line; std::getline(in, line);)
    if (!line.empty() && line[0] != '#') allowed.insert(line);
  return allowed;
}

// The quoted path of an #include line ("" for any other line); a regular expression per line of
// every file is slow in the sanitized build.
std::string includedPath(const std::string& line) {
  std::size_t i = line.find_first_not_of(" \t");
  if (i == std::string::npos || line[i] != '#') return "";
  i = line.find_first_not_of(" \t", i + 1);
  if (i == std::string::npos || line.compare(i, 7, "include") != 0) return "";
  i = line.find_first_not_of(" \t", i + 7);
  if (i == std::string::npos || line[i] != '"') return "";
  const std::size_t end = line.find('"', i + 1);
  return end == std::string::npos ? "" : line.substr(i + 1, end - i - 1);
}

struct UpwardInclude {
  std::string file;     // below src/
  std::string include;  // as written
};

// The includes of src/ that name a layer above the file's own.
std::vector<UpwardInclude> findUpwardIncludes(const fs::path& src, const std::map<std::string, int>& rank,
                                              std::vector<std::string>& unplaced) {
  std::vector<UpwardInclude> upward;
  for (const auto& entry : fs::recursive_directory_iterator(src)) {
    if (!entry.is_regular_file()) continue;
    const std::string ext = entry.path().extension().string();
    if (ext != ".h" && ext != ".cpp") continue;
    const std::string file = fs::relative(entry.path(), src).generic_string();
    const auto slash = file.find('/');
    if (slash == std::string::npos) continue;  // main.cpp stands above every layer
    const std::string layer = file.substr(0, slash);
    const auto own = rank.find(layer);
    if (own == rank.end()) {
      unplaced.push_back(layer);
      continue;
    }
    std::ifstream in(entry.path());
    for (std::string line; std::getline(in, line);) {
      const std::string path = includedPath(line);
      const auto pathSlash = path.find('/');
      if (pathSlash == std::string::npos) continue;
      const auto target = rank.find(path.substr(0, pathSlash));
      if (target != rank.end() && target->second > own->second) upward.push_back({file, path});
    }
  }
  return upward;
}

}  // namespace

TEST(Layering, NoIncludeRunsUpALayerUnlessListed) {
  const auto rank = readLayerOrder(kRoot / "docs/architecture.md");
  ASSERT_GE(rank.size(), 10u) << "docs/architecture.md draws no layer order";
  const auto allowed = readAllowed(kRoot / "tests/layers/allowed_upward_includes.txt");

  std::vector<std::string> unplaced;
  const auto upward = findUpwardIncludes(kRoot / "src", rank, unplaced);
  std::set<std::string> folders(unplaced.begin(), unplaced.end());
  for (const std::string& folder : folders)
    ADD_FAILURE() << "src/" << folder << " is in no layer of docs/architecture.md";

  std::set<std::string> seen;
  for (const UpwardInclude& u : upward) {
    const std::string line = u.file + " -> " + u.include;
    seen.insert(line);
    if (!allowed.count(line)) ADD_FAILURE() << "src/" << u.file << " includes \"" << u.include << "\", a layer above its own";
  }
  for (const std::string& line : allowed)
    if (!seen.count(line)) ADD_FAILURE() << "allowed_upward_includes.txt lists \"" << line << "\", which is gone: remove the line";
}

// The check itself: an object module reaching into the shell is caught, a peer and a lower layer are not.
TEST(Layering, FindsAnIncludeOfTheShellFromAnObjectModule) {
  const auto rank = readLayerOrder(kRoot / "docs/architecture.md");
  const fs::path tree = fs::temp_directory_path() / ("zelt_layers_" + std::to_string(::getpid()));
  fs::remove_all(tree);
  const auto write = [&](const std::string& file, const std::string& text) {
    fs::create_directories((tree / file).parent_path());
    std::ofstream(tree / file) << text;
  };
  write("geom/tin/Tin.cpp", "#include \"geom/tin/Tin.h\"\n#include \"app/shell/NewProject.h\"\n#include <vector>\n");
  write("uikit/Kit.cpp", "#include \"wingui/draw/Fonts.h\"\n#include \"base/Messages.h\"\n");
  write("wingui/Layer.cpp", "  #  include \"uikit/ui/DialogZELT.h\"\n");
  write("core/view/View.cpp", "#include \"geom/solid/Solid.h\"\n");

  std::vector<std::string> unplaced;
  auto upward = findUpwardIncludes(tree, rank, unplaced);
  fs::remove_all(tree);
  std::sort(upward.begin(), upward.end(), [](const auto& a, const auto& b) { return a.file < b.file; });
  ASSERT_EQ(upward.size(), 2u);
  EXPECT_EQ(upward[0].file, "core/view/View.cpp");
  EXPECT_EQ(upward[0].include, "geom/solid/Solid.h");
  EXPECT_EQ(upward[1].file, "geom/tin/Tin.cpp");
  EXPECT_EQ(upward[1].include, "app/shell/NewProject.h");
  EXPECT_TRUE(unplaced.empty());
}
