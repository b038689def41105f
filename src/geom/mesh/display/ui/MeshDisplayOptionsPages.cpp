#include "geom/mesh/display/ui/MeshDisplayOptionsPages.h"

#include <memory>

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

}  // namespace

void mdRegisterDisplayOptionsPages() {
  dpRegisterDisplayOptionsKind(
      {kDispOpts1DMesh, [] { return ptGet1DMesh() != nullptr; },
       [] { return std::make_unique<MeshPage<CDlgDispOpts1DMesh, EMesh1DDispOpts>>(&mdGet1DMeshDispOpts); }});
  dpRegisterDisplayOptionsKind(
      {kDispOpts2DMesh, [] { return me2DMesh().nodes.numNodes > 0; },
       [] { return std::make_unique<MeshPage<CDlgDispOpts2DMesh, EMesh2DDispOpts>>(&mdGet2DMeshDispOpts); }});
  dpRegisterDisplayOptionsKind(
      {kDispOpts3DMesh, [] { return me3DMesh().nodes.numNodes > 0; },
       [] { return std::make_unique<MeshPage<CDlgDispOpts3DMesh, EMesh3DDispOpts>>(&mdGet3DMeshDispOpts); }});
}
