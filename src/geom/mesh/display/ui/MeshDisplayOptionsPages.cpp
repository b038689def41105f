/*
 * Registers three kinds of display options, each with a test for its mesh and a factory for its
 * pages. The 1D factory makes a MeshPage alone; the 2D and 3D ones make a MeshWithModelPages,
 * which puts the mesh's page before those of an optional model. Exchange then carries the options
 * between the global records and the pages in either direction. The model makers are kept in
 * function statics that the two setters replace.
 */
#include "geom/mesh/display/ui/MeshDisplayOptionsPages.h"

#include <memory>
#include <utility>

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
    // Any direction other than kToDialog stores the page's copy into the record.
    m_page->ExchangeOptions(direction == kToDialog, &m_record());
  }

 private:
  // A function, not a reference, so the record is fetched anew at each exchange and no address is
  // held while the dialog is open.
  Record& (*m_record)();
  Page* m_page;  // owned by the tab control once attached
};

using ModelPagesMaker = std::function<std::unique_ptr<DisplayOptionsPages>()>;

// Created empty on first use, so it is ready whichever of setter and factory comes first.
ModelPagesMaker& modelPages2D() {
  static ModelPagesMaker make;
  return make;
}

ModelPagesMaker& modelPages3D() {
  static ModelPagesMaker make;
  return make;
}

// The mesh's own page, then the pages of the model on it.
template <class Page, class Record>
class MeshWithModelPages : public DisplayOptionsPages {
 public:
  MeshWithModelPages(Record& (*record)(), const ModelPagesMaker& model)
      : m_mesh(record), m_model(model ? model() : nullptr) {}
  std::vector<CPropertyPageZELT*> Pages() override {
    // The mesh's page must stay first, since FirstPage counts on it being index 0.
    std::vector<CPropertyPageZELT*> pages = m_mesh.Pages();
    if (m_model)
      for (CPropertyPageZELT* page : m_model->Pages()) pages.push_back(page);
    return pages;
  }
  void Exchange(DisplayOptionsDirection direction) override {
    m_mesh.Exchange(direction);
    if (m_model) m_model->Exchange(direction);
  }
  int FirstPage(int pageCode) const override {
    // Shifts the model's index past the mesh's page: 2 from the model becomes 3. A negative
    // answer, or no model, opens the mesh's page at 0.
    const int page = m_model ? m_model->FirstPage(pageCode) : -1;
    return page < 0 ? 0 : 1 + page;
  }

 private:
  MeshPage<Page, Record> m_mesh;
  std::unique_ptr<DisplayOptionsPages> m_model;
};

}  // namespace

// Affects page sets made from now on; an existing one has already called its maker. An empty
// function is accepted and means no model pages.
void mdSet2DMeshModelPages(std::function<std::unique_ptr<DisplayOptionsPages>()> make) {
  modelPages2D() = std::move(make);
}

void mdSet3DMeshModelPages(std::function<std::unique_ptr<DisplayOptionsPages>()> make) {
  modelPages3D() = std::move(make);
}

void mdRegisterDisplayOptionsPages() {
  dpRegisterDisplayOptionsKind(
      {kDispOpts1DMesh, [] { return ptGet1DMesh() != nullptr; },
       [] { return std::make_unique<MeshPage<CDlgDispOpts1DMesh, EMesh1DDispOpts>>(&mdGet1DMeshDispOpts); }});
  // Here and for 3D the node count decides, so a mesh without nodes gets no pages; the 1D test is
  // for a null pointer.
  dpRegisterDisplayOptionsKind(
      {kDispOpts2DMesh, [] { return me2DMesh().nodes.numNodes > 0; },
       [] {
         // modelPages2D() is read when the factory runs, not at registration, so a maker set later
         // still takes effect.
         return std::make_unique<MeshWithModelPages<CDlgDispOpts2DMesh, EMesh2DDispOpts>>(&mdGet2DMeshDispOpts,
                                                                                          modelPages2D());
       }});
  dpRegisterDisplayOptionsKind(
      {kDispOpts3DMesh, [] { return me3DMesh().nodes.numNodes > 0; },
       [] {
         return std::make_unique<MeshWithModelPages<CDlgDispOpts3DMesh, EMesh3DDispOpts>>(&mdGet3DMeshDispOpts,
                                                                                          modelPages3D());
       }});
}
