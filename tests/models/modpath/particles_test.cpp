// Particles, their paths, and the particle-set container's set operations.
#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "models/modpath/particles/Particles.h"
#include "platform/RecordingUserInterface.h"

namespace {

class ParticlesTest : public ::testing::Test {
 protected:
  void TearDown() override { c.Clear(); }
  // Lists the names in container order, which lets the tests check an order of sets by comparing
  // one vector.
  std::vector<std::string> names() const {
    std::vector<std::string> n;
    for (const EParticleSet& s : c.sets) n.push_back(s.name);
    return n;
  }
  // Relies on NewSet appending: the name is given to the last set. The order of the names is
  // therefore the order of the indices.
  void newSets(std::initializer_list<const char*> setNames) {
    for (const char* name : setNames) {
      c.NewSet(false, false);
      c.sets.back().name = name;
    }
  }
  EParticles c{kContainerModflow};
};

TEST_F(ParticlesTest, AddingToAnEmptyContainerMakesAnActiveSet) {
  EXPECT_EQ(c.GetNumParticles(), 0);
  // Index -1 means the active set. With no set there, one is made and becomes active, which is why
  // the next checks find set 0.
  c.AddParticle(EParticle(0.5, 0.5, 0.5, 3, -1, -1, kParticleModflow), -1);
  ASSERT_EQ(c.GetNumSets(), 1);
  EXPECT_EQ(c.GetActiveSet(), 0);
  EXPECT_EQ(c.GetSet(-1).name, "particle set");
  EXPECT_EQ(c.GetNumParticles(), 1);
  EXPECT_FALSE(c.ArePathlinesCurrent(0)) << "a new particle has no pathline yet";
  c.AddParticle(EParticle(), 5);
  EXPECT_EQ(c.GetNumParticles(), 1) << "a bad index adds nothing";
}

TEST_F(ParticlesTest, DeletingTheActiveLastSetActivatesTheNewLast) {
  newSets({"a", "b", "c"});
  // Set 2 is both active and last, so after its removal the index 2 would point past the end; the
  // active index has to step back to 1.
  c.SetActiveSet(2, false);
  c.DeleteSet(-1);
  EXPECT_EQ(c.GetActiveSet(), 1);
  EXPECT_EQ(names(), (std::vector<std::string>{"a", "b"}));
  // Removing index 0 twice empties the container, since b moves down to 0 after the first call.
  // The active index is then -1, and asking for the active set throws.
  c.DeleteSet(0);
  c.DeleteSet(0);
  EXPECT_EQ(c.GetActiveSet(), -1);
  EXPECT_EQ(c.GetNumSets(), 0);
  EXPECT_THROW(c.GetSet(-1), std::out_of_range);
}

// The active set goes with its set, whether it is the one moved or one the move shifts.
TEST_F(ParticlesTest, MovesAndSwapsReorderTheSets) {
  struct Case {
    const char* name;
    // A plain function pointer is enough, because the lambdas capture nothing and get the
    // container as their argument.
    void (*op)(EParticles&);
    std::vector<std::string> order;
    int active;  // before the move, the set that stays active
  } cases[] = {
      {"move forward", [](EParticles& p) { p.MoveSet(0, 2); }, {"b", "c", "a", "d"}, 0},
      {"move back", [](EParticles& p) { p.MoveSet(3, 1); }, {"a", "d", "b", "c"}, 1},
      {"swap", [](EParticles& p) { p.SwapSets(0, 3); }, {"d", "b", "c", "a"}, 3},
      {"swap neighbours", [](EParticles& p) { p.SwapSets(2, 1); }, {"a", "c", "b", "d"}, 2},
      {"bad index", [](EParticles& p) { p.MoveSet(0, 9); }, {"a", "b", "c", "d"}, 1},
  };
  for (const Case& k : cases) {
    c.Clear();
    newSets({"a", "b", "c", "d"});
    c.SetActiveSet(k.active, false);
    // Copied, because a reference would stay with the slot in the container and not follow the set
    // to its new place.
    const std::string active = c.GetSet(-1).name;
    k.op(c);
    EXPECT_EQ(names(), k.order) << k.name;
    EXPECT_EQ(c.GetSet(-1).name, active) << k.name;
  }
}

TEST_F(ParticlesTest, DuplicateIsACopyUnderANewGuid) {
  c.AddParticle(EParticle(0.1, 0.2, 0.3, 4, -1, -1, kParticleModflow), -1);
  c.DuplicateSet(0, true);
  ASSERT_EQ(c.GetNumSets(), 2);
  const EParticleSet& source = c.GetSet(0);
  const EParticleSet& copy = c.GetSet(1);
  EXPECT_EQ(copy.name, "Copy of particle set");
  // The guid must differ because the names of the display lists do: with equal list names the copy
  // and its source would share the lists they draw.
  EXPECT_NE(copy.guid, source.guid);
  EXPECT_NE(copy.ListName("paths"), source.ListName("paths"));
  // The particles keep their ids in the copy, so an id alone does not tell which of the two sets a
  // particle is in.
  EXPECT_EQ(copy.particles[0].id, source.particles[0].id);
  EXPECT_EQ(c.GetActiveSet(), 1);
}

TEST_F(ParticlesTest, CopiesKeepTheIdAndNewParticlesTakeTheNext) {
  EParticle a;
  EParticle b(1, 2, 3, 7, -1, 12, 0);
  // Compared with the id before it and not with a fixed number, because other tests take ids as
  // well.
  EXPECT_EQ(b.id, a.id + 1);
  EXPECT_EQ(b.flags, kParticleAtNode) << "a node adds flag 4";
  EXPECT_EQ(b.endCell, 7);
  // Gives b storage of its own; the pointer comparison below needs a path that exists.
  b.AddPathPoint(0, 0, 0, 0);
  const EParticle copy = b;
  EXPECT_EQ(copy.id, b.id);
  // Equal although the points are stored at different addresses, so the comparison does not go by
  // the path pointer.
  EXPECT_EQ(copy, b);
  EXPECT_EQ(copy.capacity, b.capacity);
  EXPECT_NE(copy.Path(), b.Path()) << "the copy owns its own points";
}

TEST_F(ParticlesTest, PathsGrowPastTheirReservation) {
  EParticle p;
  p.ReservePath(kParticlePathReserve);
  // The loop runs up to and including 500, one point more than reserved, which forces the storage
  // to grow once from 500 to 1000.
  for (int i = 0; i <= kParticlePathReserve; ++i) p.AddPathPoint(i, 0, 0, i);
  ASSERT_EQ(p.numPoints, 501);
  EXPECT_EQ(p.capacity, 1000);
  EXPECT_EQ(p.Path()[500].x, 500.0);
  EXPECT_EQ(p.Path()[0].t, 0.0);
  // The points lie 1 apart in x and in time, so 501 points give 500 steps and both the time and
  // the length come to 500.
  EXPECT_EQ(p.GetTrackingTime(), 500.0);
  EXPECT_EQ(p.GetPathLength(), 500.0);
  // Gives back the unused 499 places; the capacity then equals the number of points.
  p.ShrinkPath();
  EXPECT_EQ(p.capacity, 501);

  EParticle unreserved;
  unreserved.AddPathPoint(1, 2, 3, 4);
  EXPECT_EQ(unreserved.capacity, kParticlePathReserve) << "a path never reserved starts at 500 points";
  unreserved.ReservePath(kParticlePathReserve * 2);
  ASSERT_EQ(unreserved.numPoints, 1) << "reserving again keeps the points held";
  EXPECT_EQ(unreserved.Path()[0].z, 3.0);
  EXPECT_EQ(unreserved.GetLocation(true).z, 3.0);
}

TEST_F(ParticlesTest, TrackingTimesAndCurrencyOverTheSets) {
  // Both hold for an empty container, as there is no set to speak against either. A caller cannot
  // take one as the opposite of the other.
  EXPECT_TRUE(c.AllPathlinesCurrent());
  EXPECT_TRUE(c.NoPathlinesCurrent());
  c.NewSet(false, true);
  // A set with no path gives the lowest double, so that it loses any comparison for a maximum; -1
  // is kept for an index with no set behind it.
  EXPECT_EQ(c.GetMaxTrackingTime(0), -std::numeric_limits<double>::max());
  EXPECT_EQ(c.GetMaxTrackingTime(4), -1.0);
  EXPECT_EQ(c.GetDirection(4), -1);
  EXPECT_EQ(c.GetNumSetParticles(4), -1);
  c.AddParticle(EParticle(), -1);
  c.AddParticle(EParticle(), -1);
  c.ReserveParticlePath(1, -1);
  c.AddParticlePathPoint(1, 0, 0, 0, 2.0, -1);
  c.AddParticlePathPoint(1, 1, 0, 0, 9.5, -1);
  // Tracking time is the last time less the first, 9.5 - 2.0 = 7.5, not the last time itself.
  // Particle 0 has no path and does not disturb the result.
  EXPECT_EQ(c.GetMaxTrackingTime(-1), 7.5);
  EXPECT_TRUE(c.HasPathlines());
  c.NewSet(false, false);
  EXPECT_TRUE(c.ArePathlinesCurrent(1)) << "a set without particles counts as current";
  EXPECT_FALSE(c.AllPathlinesCurrent());
  // Marking set 0 is enough for the whole container, because the empty set 1 already counts as
  // current.
  c.SetPathlinesCurrent(0);
  EXPECT_TRUE(c.AllPathlinesCurrent());
  // Counts both sets, the one without particles too.
  EXPECT_EQ(c.InvalidateAllPathlines(), 2);
  EXPECT_FALSE(c.HasPathlines()) << "invalidating clears the paths";
  // Masked, since invalidating sets other bits besides the one for the paths.
  EXPECT_EQ(c.GetSet(0).dirty & kSetDirtyPaths, kSetDirtyPaths);
}

// Without a MODPATH run to follow, the redraw after a change is all the user gets: a set whose lists
// were built must rebuild every list the change moves (new starting points, pathlines gone, so their
// arrows and ending points with them).
TEST_F(ParticlesTest, ChangesMarkTheListsTheyMoveForRebuilding) {
  const struct {
    const char* change;
    void (*op)(EParticles&);
    // The exact set of flags expected, so a list rebuilt without need fails the test just as a
    // forgotten one does.
    int rebuilt;
  } cases[] = {
      {"a particle added", [](EParticles& p) { p.AddParticle(EParticle(), -1); }, kSetDirtyAll},
      {"pathlines invalidated", [](EParticles& p) { p.InvalidatePathlines(-1); },
       kSetDirtyPaths | kSetDirtyArrows | kSetDirtyEnds},
  };
  for (const auto& k : cases) {
    c.Clear();
    c.NewSet(false, true);
    c.AddParticle(EParticle(), -1);
    // Two points make a pathline, so the set has something to lose in either change.
    c.AddParticlePathPoint(0, 0, 0, 0, 0.0, -1);
    c.AddParticlePathPoint(0, 1, 0, 0, 5.0, -1);
    c.GetSet(-1).dirty = 0;  // as a redraw leaves the set
    k.op(c);
    EXPECT_EQ(static_cast<int>(c.GetSet(-1).dirty), k.rebuilt) << k.change;
  }
}

TEST_F(ParticlesTest, ChangingTheActiveSetDropsItsSelection) {
  newSets({"a", "b"});
  c.AddParticle(EParticle(), 0);
  c.SetActiveSet(0, false);
  c.GetSet(0).particles[0].flags |= kParticleSelected;
  EXPECT_EQ(c.GetNumSelected(), 1);
  c.SetActiveSet(1, false);
  EXPECT_EQ(c.GetNumSelected(), 0);
  // -1 sets no condition in either argument. With 1 as the first argument, just the set whose
  // direction is 1 is left.
  EXPECT_EQ((c.GetSetIndices(-1, 1)), (std::vector<int>{0, 1}));
  c.GetSet(1).direction = 1;
  EXPECT_EQ((c.GetSetIndices(1, -1)), (std::vector<int>{1}));
}

// OK of the particle sets dialog makes its active row the active set as the explorer would: the set
// that was active loses its selection unless it stays the active one, wherever it was moved to.
TEST_F(ParticlesTest, EditedSetsKeepTheSelectionOnlyOfASetThatStaysActive) {
  const struct {
    int activeRow;
    int selected;
  } cases[] = {{1, 1}, {0, 0}};
  // The swap moves a, the set with the selected particle, to row 1. Row 1 keeps a active and its
  // one particle selected; row 0 makes b active, and the selection is dropped.
  for (const auto& k : cases) {
    c.Clear();
    newSets({"a", "b"});
    c.GetSet(0).particles = {EParticle()};
    c.GetSet(0).particles[0].flags |= kParticleSelected;
    c.SetActiveSet(0, false);
    // The edits go to a copy; the container itself changes with ApplyEditedSets, which has to work
    // out where the active set went.
    EParticles edited = c.EditingCopy();
    edited.SwapSets(0, 1);
    c.ApplyEditedSets(edited, k.activeRow);
    EXPECT_EQ(c.GetActiveSet(), k.activeRow);
    EXPECT_EQ(c.GetNumSelected(), k.selected) << "set " << c.GetSet(-1).name << " made active";
  }
}

TEST_F(ParticlesTest, DeletingSelectedParticlesKeepsTheOthersInOrder) {
  RecordingUserInterface ui;
  newSets({"a", "b"});
  // Three particles go into a and one into b. The first and last of a are selected below, so the
  // survivor has to close up from the middle to index 0.
  for (int set : {0, 0, 0, 1}) c.AddParticle(EParticle(), set);
  const int keptId = c.GetSet(0).particles[1].id;
  c.SetActiveSet(0, false);
  c.GetSet(0).particles[0].flags |= kParticleSelected;
  c.GetSet(0).particles[2].flags |= kParticleSelected;
  c.GetSet(1).particles[0].flags |= kParticleSelected;
  c.DeleteSelected(false);
  ASSERT_EQ(c.GetNumSetParticles(0), 1);
  EXPECT_EQ(c.GetSet(0).particles[0].id, keptId);
  EXPECT_EQ(c.GetNumSetParticles(1), 1) << "only the active set loses its selected particles";
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "Only selected particles in the active particle set were deleted.");
  // With true, the selection and the active set no longer matter: the unselected particle of a and
  // the selected one of b both go.
  c.DeleteSelected(true);
  EXPECT_EQ(c.GetNumParticles(), 0);
  EXPECT_EQ(c.GetNumSets(), 2) << "deleting all particles keeps the sets";
}

}  // namespace
