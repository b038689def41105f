#include "geom/mesh/display/ui/MeshDisplayOptionsPages.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "display/ui/DisplayOptionsKinds.h"
#include "geom/mesh/display/ui/CDlgDispOpts1DMesh.h"
#include "geom/mesh/display/ui/CDlgDispOpts2DMesh.h"
#include "geom/mesh/display/ui/CDlgDispOpts3DMesh.h"
#include "geom/mesh/record/MeshRecord.h"
#include "geom/mesh/record/OneDMeshStore.h"

namespace {

// The page loads the global record before the dialog opens and stores into it after OK.
template <class Page, class Record>
class MeshPage : public DisplayOptionsPages {
 public:
  explicit MeshPage(Record& (*record)()) : m_record(record), m_page(new Page) {}
  std::vector<CPropertyPageZELT*> Pages() override { return {m_page}; }
  void Exchange(DisplayOptionsDirection direction) override {
    m_page->ExchangeOptions(direction == kToDialog, &m_record());
  }

 private:
  Record& (*m_record)();
  Page* m_page;  // owned by the tab control once attached
};

using PagesMaker = std::function<std::unique_ptr<DisplayOptionsPages>()>;

// By mesh module kind: the makers of the models on that mesh, by model name.
std::map<int, std::map<std::string, PagesMaker>>& modelPages() {
  static std::map<int, std::map<std::string, PagesMaker>> makers;
  return makers;
}

// A mesh's own page, then the pages of the models on it that have some to show.
template <class Page, class Record>
class MeshWithModelPages : public DisplayOptionsPages {
 public:
  MeshWithModelPages(int moduleKind, Record& (*record)()) : m_mesh(record) {
    for (const auto& [name, make] : modelPages()[moduleKind])
      if (std::unique_ptr<DisplayOptionsPages> pages = make ? make() : nullptr) m_models.push_back(std::move(pages));
  }
  std::vector<CPropertyPageZELT*> Pages() override {
    std::vector<CPropertyPageZELT*> pages = m_mesh.Pages();
    for (const auto& model : m_models)
      for (CPropertyPageZELT* page : model->Pages()) pages.push_back(page);
    return pages;
  }
  void Exchange(DisplayOptionsDirection direction) override {
    m_mesh.Exchange(direction);
    for (const auto& model : m_models) model->Exchange(direction);
  }
  int FirstPage(int pageCode) const override {
    int before = 1;
    for (const auto& model : m_models) {
      const int page = model->FirstPage(pageCode);
      if (page >= 0) return before + page;
      before += static_cast<int>(model->Pages().size());
    }
    return 0;
  }

 private:
  MeshPage<Page, Record> m_mesh;
  std::vector<std::unique_ptr<DisplayOptionsPages>> m_models;
};

constexpr int kMesh1DModule = 11, kMesh2DModule = 3, kMesh3DModule = 6;

}  // namespace

void mdSetMeshModelPages(int moduleKind, const std::string& model,
                         std::function<std::unique_ptr<DisplayOptionsPages>()> make) {
  if (make)
    modelPages()[moduleKind][model] = std::move(make);
  else
    modelPages()[moduleKind].erase(model);
}

void mdRegisterDisplayOptionsPages() {
  dpRegisterDisplayOptionsKind(
      {kDispOpts1DMesh, [] { return ptGet1DMesh() != nullptr; },
       [] {
         return std::make_unique<MeshWithModelPages<CDlgDispOpts1DMesh, EMesh1DDispOpts>>(kMesh1DModule,
                                                                                           &mdGet1DMeshDispOpts);
       }});
  dpRegisterDisplayOptionsKind(
      {kDispOpts2DMesh, [] { return me2DMesh().nodes.numNodes > 0; },
       [] {
         return std::make_unique<MeshWithModelPages<CDlgDispOpts2DMesh, EMesh2DDispOpts>>(kMesh2DModule,
                                                                                           &mdGet2DMeshDispOpts);
       }});
  dpRegisterDisplayOptionsKind(
      {kDispOpts3DMesh, [] { return me3DMesh().nodes.numNodes > 0; },
       [] {
         return std::make_unique<MeshWithModelPages<CDlgDispOpts3DMesh, EMesh3DDispOpts>>(kMesh3DModule,
                                                                                           &mdGet3DMeshDispOpts);
       }});
}
