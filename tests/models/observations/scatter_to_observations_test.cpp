// Scatter Points -> Obs. Pts.: the refusals, the matching of scatter points with feature points, and
// the steady values and transient series the observation points receive.
#include <gtest/gtest.h>

#include "ObservationFixture.h"
#include "data/tree/ProjectTree.h"
#include "geom/scatter/CommandScatterSet.h"
#include "geom/scatter/ScatterDataSets.h"
#include "geom/scatter/ScatterSet.h"
#include "models/observations/points/ScatterToObservations.h"
#include "plots/series/XYSeries.h"

namespace {

// A scatter point to build. For a 2D set the z given here does not reach the observation point,
// which takes the coverage's default elevation.
struct Vertex {
  double x, y, z;
  std::string name;
};

// The tests build a coverage and a scatter set, make both active, run the conversion and read the
// outcome back from the coverage's points, their attribute table and the XY series. The question
// about which measurement to fill is answered by a callback that works on the two members below.
class ScatterToObservationsTest : public ObservationFixture {
 protected:
  void SetUp() override {
    ObservationFixture::SetUp();
    scInstallScatterDataSetOwners();
    // The callback keeps the names it was offered and answers with the preset choice. A negative
    // choice returns false, which stands for Cancel.
    obSetMeasurementChooser([this](const std::vector<std::string>& names, int& chosen) {
      offered = names;
      chosen = choice;
      return choice >= 0;
    });
  }
  void TearDown() override {
    // The callback holds a pointer to this fixture, so it must be gone before the fixture is
    // destroyed.
    obSetMeasurementChooser({});
    // The project tree owns the nodes that a test attaches to its 2D sets. The sets let go of them
    // before the scatter module is reset and the base fixture is torn down.
    for (scatterrec* s = scGet2DScatterList().head; s; s = s->next) s->treeItem = nullptr;
    scResetScatterModule();
    ObservationFixture::TearDown();
  }
  // The active set of the kind's list with the points, and an active dataset of one value per point
  // and step, with the steps' activity flags (none: every point active).
  static scatterrec* scatterSet(int kind, const std::vector<Vertex>& points, std::vector<std::vector<float>> values,
                                std::vector<std::vector<unsigned char>> flags = {}) {
    scatterlisttype& list = scGetScatterList(kind);
    scatterrec* set = kind == SCATTER_KIND_2D ? scCreateScatterSet(list, false) : scCreate3DScatterSet(list, false);
    for (const Vertex& p : points) {
      vertexrec* v = nullptr;
      vrAddVertex(set->points, v, true);
      v->x = p.x, v->y = p.y, v->z = p.z, v->name = p.name;
    }
    EDataSetList::ScalarSteps s;
    s.name = "measured";
    s.nc = static_cast<int>(points.size());
    // Step times are 10, 20, 30 and so on. The sizes of the values must be read here and in the
    // next line, before the values are moved away.
    for (std::size_t i = 0; i < values.size(); ++i) s.times.push_back(10.0 * double(i + 1));
    s.minima.assign(values.size(), 0), s.maxima.assign(values.size(), 1);
    s.values = std::move(values);
    s.flags = std::move(flags);
    // The conversion is told only the kind of set, so it finds its input through the active set
    // and that set's active dataset.
    set->points.scalars.SetActive(set->points.scalars.NewScalarDataSet(kind, s, nullptr, nullptr));
    return set;
  }
  // The conversion takes no coverage argument, so the coverage has to be made the active one.
  coveragerec* activeCoverage(const std::set<std::string>& measurements) {
    coveragerec* c = observingCoverage(measurements);
    feSetActiveCoverage(c, false);
    return c;
  }
  // Points come in list order. New points go to the front, so the one made last is at index 0.
  static std::vector<const fpointrec*> pointsOf(const coveragerec* c) {
    std::vector<const fpointrec*> list;
    for (const fpointrec* p = c->points.head; p; p = p->next) list.push_back(p);
    return list;
  }
  static std::string text(const coveragerec* c, const fpointrec* p, const char* column) {
    std::string value;
    atts(c).GetStringValue(FK_POINT, p->info->id, column, value);
    return value;
  }
  std::vector<std::string> messages() const {
    std::vector<std::string> texts;
    for (const MessageBoxRequest& m : ui.messages) texts.push_back(m.text);
    return texts;
  }

  // Stays empty as long as the question is not asked.
  std::vector<std::string> offered;
  // Index into the offered names, or -1 for Cancel.
  int choice = 0;
};

TEST_F(ScatterToObservationsTest, RefusalsAreToldAndChangeNothing) {
  // The set has a single step and there is no active coverage yet. Each block below removes one
  // obstacle or adds another, and clears the messages so that just its own refusal is compared.
  scatterSet(SCATTER_KIND_2D, {{1, 2, 0, ""}}, {{5}});
  obScatterToObservationPoints(SCATTER_KIND_2D, false);
  EXPECT_EQ(messages(), (std::vector<std::string>{"You must have a coverage to convert scatter points to observations."}));

  ui.messages.clear();
  // The only measurement is transient while the dataset has one step, so the two do not fit.
  coveragerec* c = activeCoverage({"Trans. Head"});
  obScatterToObservationPoints(SCATTER_KIND_2D, false);
  EXPECT_EQ(messages(), (std::vector<std::string>{"The measurement that you are converting to is transient. The active "
                                                  "data set is not transient. Aborting."}));
  EXPECT_EQ(c->points.head, nullptr);

  ui.messages.clear();
  atts(c).SetObsTypes({});
  obScatterToObservationPoints(SCATTER_KIND_2D, false);
  EXPECT_EQ(messages(), (std::vector<std::string>{"You must have an observation measurement in the active coverage "
                                                  "to convert scatter points to observations."}));
}

TEST_F(ScatterToObservationsTest, SteadyValuesReuseExactlyMatchingPointsAndSkipInactiveOnes) {
  coveragerec* c = activeCoverage({"Head"});
  // A 2D scatter point is matched as (x, y, 4), so the elevation decides which existing points are
  // reused.
  c->SetDefaultElevation(4.0);
  // Matches the first vertex in all three coordinates and is reused, while the next point, at z =
  // 4.5, misses the second vertex by its elevation alone.
  fpointrec* same = pointAt(c, {1, 2, 4}, "NONE");
  pointAt(c, {3, 4, 4.5}, "NONE");
  // The flags switch off the third vertex. It still becomes a feature point with its name, but
  // gets no observation.
  scatterSet(SCATTER_KIND_2D, {{1, 2, 0, "keeps its name"}, {3, 4, 0, "MW-2"}, {5, 6, 0, "off"}}, {{7, 8, 9}},
             {{1, 1, 0}});
  obScatterToObservationPoints(SCATTER_KIND_2D, false);
  EXPECT_TRUE(messages().empty());
  const std::vector<const fpointrec*> points = pointsOf(c);
  // Two points were there before, and the second and third vertices each add one.
  ASSERT_EQ(points.size(), 4u) << "z differs from the default elevation: a new point";
  double value = 0;
  ASSERT_TRUE(atts(c).GetDoubleValue(FK_POINT, same->info->id, "Obs. Head", value));
  EXPECT_EQ(value, 7.0);
  EXPECT_EQ(text(c, same, "Type"), "obs. pt");
  EXPECT_EQ(text(c, same, "Name"), "point_" + std::to_string(same->info->id)) << "an existing point keeps its name";
  const fpointrec* made = points[1];  // new points go to the front: the inactive vertex's is points[0]
  EXPECT_EQ(made->x, 3.0);
  EXPECT_EQ(made->z, 4.0);
  EXPECT_EQ(text(c, made, "Name"), "MW-2");
  EXPECT_EQ(text(c, made, "Type"), "obs. pt");
  EXPECT_EQ(text(c, points[0], "Type"), "NONE") << "inactive: no observation";
  EXPECT_EQ(text(c, points[0], "Name"), "off");
  EXPECT_TRUE(offered.empty()) << "one measurement: no question";
}

TEST_F(ScatterToObservationsTest, TransientSeriesHoldTheStepsAtWhichThePointIsActive) {
  coveragerec* c = activeCoverage({"Head", "Trans. Head"});
  // Picks the second offered name, the transient head.
  choice = 1;
  // Values and flags have a row per step and a column per point. The 0 in the second row makes the
  // first point inactive at time 20, so its series keeps 1 and 5 at times 10 and 30, while the
  // second point keeps 2, 4 and 6.
  scatterSet(SCATTER_KIND_3D, {{1, 2, 3, ""}, {4, 5, 6, ""}}, {{1, 2}, {3, 4}, {5, 6}}, {{1, 1}, {0, 1}, {1, 1}});
  obScatterToObservationPoints(SCATTER_KIND_3D, false);
  EXPECT_EQ(offered, (std::vector<std::string>{"Head", "Trans. Head"}));
  const std::vector<const fpointrec*> points = pointsOf(c);
  ASSERT_EQ(points.size(), 2u);
  EXPECT_EQ(points[1]->z, 3.0) << "a 3D set keeps its z";
  // For a transient measurement the attribute column holds the id of an XY series instead of a
  // value. The -1 makes a failed lookup visible.
  int first = -1, second = -1;
  atts(c).GetIntValue(FK_POINT, points[1]->info->id, "Obs. Trans. Head", first);
  atts(c).GetIntValue(FK_POINT, points[0]->info->id, "Obs. Trans. Head", second);
  std::vector<double> x, y;
  xyGetXValues(first, x), xyGetYValues(first, y);
  EXPECT_EQ(x, (std::vector<double>{10, 30}));
  EXPECT_EQ(y, (std::vector<double>{1, 5}));
  xyGetYValues(second, y);
  EXPECT_EQ(y, (std::vector<double>{2, 4, 6}));
  const std::string curve = "Curve " + std::to_string(points[0]->info->id + 1);
  EXPECT_EQ(xyGetSeriesName(first), curve);
  EXPECT_EQ(xyGetSeriesName(second), curve);

  choice = -1;
  // Two steps make this set transient, so no refusal gets in the way and Cancel alone stops the
  // conversion.
  scatterSet(SCATTER_KIND_3D, {{7, 8, 9, ""}}, {{1}, {2}});
  obScatterToObservationPoints(SCATTER_KIND_3D, false);
  EXPECT_EQ(pointsOf(c).size(), 2u) << "Cancel changes nothing";
  EXPECT_TRUE(messages().empty());
}

TEST_F(ScatterToObservationsTest, TheCommandActsOnTheSelectedOrMarkedSetElseTheActiveOne) {
  scatterlisttype& twoD = scGet2DScatterList();
  // Two 2D sets are needed to tell the rules apart: the selected set is the one that is not
  // active.
  scatterrec* older = scCreateScatterSet(twoD, false);
  scatterrec* newer = scCreateScatterSet(twoD, false);  // at the front, and active
  // The explorer nodes of the sets, as far as the selection reads them.
  for (scatterrec* set : {older, newer})
    set->treeItem = ptInsertItem(gridRoot, std::make_unique<ETreeItemKVX>(TI_SCAT2D), false, nullptr);
  scatterrec* solo3D = scCreate3DScatterSet(scGet3DScatterList(), false);
  EXPECT_EQ(scGetCommandScatterSet(false, true), newer) << "nothing marked: the active set";
  // Nothing is selected in the explorer, so this call too falls back to the active set, here the
  // 3D one.
  EXPECT_EQ(scGetCommandScatterSet(true, false), solo3D);
  ptTree().Select(older->treeItem);
  EXPECT_EQ(scGetCommandScatterSet(true, true), older) << "the explorer's selection";
  EXPECT_EQ(scGetCommandScatterSet(false, true), newer) << "the selection counts only from the explorer";
  // With both sets marked, the position in the list decides, and the newer set stands in front.
  older->selected = newer->selected = 1;
  EXPECT_EQ(scGetCommandScatterSet(false, true), newer) << "the first marked 2D set";
  // Both 3D sets are marked as well, but here the last marked one counts, the reverse of the rule
  // for 2D sets.
  scatterrec* second3D = scCreate3DScatterSet(scGet3DScatterList(), false);
  solo3D->selected = second3D->selected = 1;
  EXPECT_EQ(scGetCommandScatterSet(false, false), solo3D) << "the last marked 3D set";
}

}  // namespace
