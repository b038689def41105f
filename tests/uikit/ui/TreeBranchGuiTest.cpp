#include <gtest/gtest.h>

#include <QApplication>
#include <QScrollBar>
#include <QTest>
#include <functional>
#include <string>
#include <vector>

#include "uikit/ui/TreeCtrlZELTM.h"

namespace {

int treeBranchGuiArgc = 1;
char treeBranchGuiName[] = "zelt-test";
char* treeBranchGuiArgv[] = {treeBranchGuiName, nullptr};

// The open items in tree order, "+" before each, so "+r1 +a" means r1 and a are expanded.
std::string openItems(QTreeWidgetItem* item) {
  // A leaf keeps an expanded flag too; only items with children count as open.
  std::string s = item->isExpanded() && item->childCount() ? "+" + item->text(0).toStdString() + " " : "";
  for (int i = 0; i < item->childCount(); ++i) s += openItems(item->child(i));
  return s;
}

std::string openItems(QTreeWidget* tree) {
  std::string s;
  for (int i = 0; i < tree->topLevelItemCount(); ++i) s += openItems(tree->topLevelItem(i));
  return s;
}

// r1(a(a1(a11)) b(b1)) r2(c(c1))
struct BranchTree {
  BranchTree() {
    tree.resize(200, 80);
    QTreeWidgetItem* r1 = tree.InsertItemChecked("r1", nullptr, -1);
    QTreeWidgetItem* a = tree.InsertItemChecked("a", r1, -1);
    tree.InsertItemChecked("a11", tree.InsertItemChecked("a1", a, -1), -1);
    tree.InsertItemChecked("b1", tree.InsertItemChecked("b", r1, -1), -1);
    QTreeWidgetItem* r2 = tree.InsertItemChecked("r2", nullptr, -1);
    tree.InsertItemChecked("c1", tree.InsertItemChecked("c", r2, -1), -1);
  }
  QTreeWidgetItem* item(const char* text) {
    return tree.findItems(text, Qt::MatchExactly | Qt::MatchRecursive).front();
  }
  CTreeCtrlZELTM tree{1, nullptr};
};

TEST(TreeBranchGuiTest, BranchRoutinesOpenAndCloseWholeBranches) {
  if (!qApp) new QApplication(treeBranchGuiArgc, treeBranchGuiArgv);
  struct Case {
    const char* name;
    bool startOpen;
    std::function<void(BranchTree&)> act;
    const char* open;
  };
  const Case cases[] = {
      {"expand a branch", false, [](BranchTree& t) { t.tree.ExpandBranch(t.item("a")); }, "+a +a1 "},
      {"collapse a branch", true, [](BranchTree& t) { t.tree.CollapseBranch(t.item("a")); },
       "+r1 +b +r2 +c "},
      {"expand all", false, [](BranchTree& t) { t.tree.ExpandAll(); }, "+r1 +a +a1 +b +r2 +c "},
      {"collapse all", true, [](BranchTree& t) { t.tree.CollapseAll(); }, ""},
      {"collapse the first root's children", true, [](BranchTree& t) { t.tree.CollapseRootChildren(); },
       "+r1 +r2 +c "},
      {"a null item is left alone", true, [](BranchTree& t) { t.tree.CollapseBranch(nullptr); },
       "+r1 +a +a1 +b +r2 +c "},
  };
  for (const Case& c : cases) {
    BranchTree t;
    if (c.startOpen) t.tree.expandAll();
    c.act(t);
    EXPECT_EQ(openItems(&t.tree), c.open) << c.name;
  }
  BranchTree empty;
  empty.tree.clear();
  empty.tree.CollapseRootChildren();  // no root: nothing to do
}

TEST(TreeBranchGuiTest, ExpandingScrollsTheCaretIntoView) {
  if (!qApp) new QApplication(treeBranchGuiArgc, treeBranchGuiArgv);
  BranchTree t;
  t.tree.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&t.tree));
  t.tree.setCurrentItem(t.item("c1"));  // hidden inside the closed r2 until expanded
  t.tree.verticalScrollBar()->setValue(0);
  t.tree.ExpandAll();
  const QRect caret = t.tree.visualItemRect(t.item("c1"));
  EXPECT_TRUE(t.tree.viewport()->rect().contains(caret)) << "the caret was scrolled into view";
}

TEST(TreeBranchGuiTest, DownWrapsAroundOnlyWithBranchWrap) {
  if (!qApp) new QApplication(treeBranchGuiArgc, treeBranchGuiArgv);
  struct Case {
    const char* from;
    bool ctrl;
    bool wrap;
    const char* to;
  };
  // Everything open except a: r1, a, b, b1, r2, c, c1 are visible.
  const Case cases[] = {
      {"c1", false, true, "r1"},   // the last visible item starts over at the first root
      {"c1", false, false, "c1"},  // without branch wrap the caret stays
      {"r1", false, true, "a"},    // elsewhere Down is the next visible item
      {"a", true, true, "b"},      // Ctrl+Down to the next sibling
      {"b", true, true, "a"},      // from an open last sibling back to the first
      {"b1", true, true, "b1"},    // an only child stays
      {"r2", true, true, "r1"},    // an open root goes back to the first root
      {"b", true, false, "b1"},    // without branch wrap Ctrl+Down is plain Down
  };
  for (const Case& c : cases) {
    BranchTree t;
    t.tree.SetMultipleSelection(true);
    t.tree.SetBranchWrap(c.wrap);
    t.tree.expandAll();
    t.item("a")->setExpanded(false);
    t.tree.setCurrentItem(t.item(c.from));
    QTest::keyClick(&t.tree, Qt::Key_Down, c.ctrl ? Qt::ControlModifier : Qt::NoModifier);
    ASSERT_NE(t.tree.GetCaret(), nullptr) << c.from;
    EXPECT_EQ(t.tree.GetCaret()->text(0).toStdString(), c.to) << c.from << (c.ctrl ? " ctrl" : "");
    EXPECT_EQ(t.tree.GetSelectedItems(), std::vector<QTreeWidgetItem*>{t.tree.GetCaret()}) << c.from;
  }
}

}  // namespace
