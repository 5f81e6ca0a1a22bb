// The control tree: owners and names (component.cpp), places, fonts, visibility and the mouse
// (control.cpp), tab order and focus (win_control.cpp).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/gui/control.h"
#include "platform/gui/win_control.h"

namespace tavorin {
namespace {

// A windowless control that records what its parent tells it, and its end.
class Probe : public Control {
 public:
  // Logging the end of each Probe lets a test see the order in which an owner destroys what it
  // created.
  ~Probe() override { log.push_back(Name() + " destroyed"); }
  void MouseEntered() override { log.push_back(Name() + " enter"); }
  void MouseLeft() override { log.push_back(Name() + " leave"); }
  void Clicked() override { log.push_back(Name() + " click"); }
  // One log is shared by every Probe, and SetUp clears it, so each test sees only its own events.
  static inline std::vector<std::string> log;
};

class Stop : public WinControl {
 public:
  // Set in the constructor so that every Stop is a candidate for FindNextControl without further
  // setup.
  Stop() { SetTabStop(true); }
};

class ControlTree : public ::testing::Test {
 protected:
  void SetUp() override { Probe::log.clear(); }
  // Everything created through root.Create lives as long as the fixture, whichever parent it is
  // later given.
  WinControl root;
};

TEST_F(ControlTree, OwnerDestroysWhatItCreatedAndChildrenLeaveTheirParent) {
  {
    WinControl owner;
    owner.Create<Probe>("first");
    owner.Create<Probe>("second");
  }
  // An owner destroys its components in reverse order of creation.
  EXPECT_EQ(Probe::log, (std::vector<std::string>{"second destroyed", "first destroyed"}));

  auto& panel = root.Create<WinControl>("Panel");
  auto& probe = root.Create<Probe>("Probe");
  panel.SetParent(&root);
  probe.SetParent(&panel);
  // Ownership and parentage are separate. The probe stays owned by root and found by name there,
  // though its parent is the panel.
  EXPECT_EQ(probe.Owner(), &root);
  EXPECT_EQ(root.FindComponent("Probe"), &probe);
  ASSERT_EQ(panel.Controls().size(), 1u);
  // A null parent takes the control out of its old parent's Controls list.
  probe.SetParent(nullptr);
  EXPECT_TRUE(panel.Controls().empty());
}

TEST_F(ControlTree, AlignClientWithMarginsFollowsTheParentsSize) {
  auto& child = root.Create<WinControl>("Child");
  child.SetParent(&root);
  child.SetAlign(alClient);
  child.SetAlignWithMargins(true);
  child.SetMargins({5, 5, 5, 5});
  // The first two arguments are the place and the last two the size. With margins of 5, the
  // 928x584 client gives Rect{5, 5, 928-5, 584-5}, so Rect holds right and bottom edges rather
  // than a size.
  root.SetBounds(0, 0, 928, 584);
  EXPECT_EQ(child.BoundsRect(), (Rect{5, 5, 923, 579}));
  // Resizing the parent realigns the child again: 400-5 and 300-5.
  root.SetSize(400, 300);
  EXPECT_EQ(child.BoundsRect(), (Rect{5, 5, 395, 295}));
}

TEST_F(ControlTree, FontIsTheParentsUntilSetAndFollowsIt) {
  auto& child = root.Create<Probe>("Child");
  child.SetParent(&root);
  Font tahoma{"Tahoma", -11};
  // The child has no font of its own, so it reads root's font.
  root.SetFont(tahoma);
  EXPECT_EQ(child.GetFont(), tahoma);
  Font bold = tahoma;
  bold.Bold = true;
  child.SetFont(bold);
  // Once the child has a font of its own, later changes to the parent's font no longer reach it.
  root.SetFont(Font{"Tahoma", -16});
  EXPECT_EQ(child.GetFont(), bold);
}

TEST_F(ControlTree, ShowingNeedsEveryParentVisible) {
  auto& page = root.Create<WinControl>("Page");
  auto& probe = root.Create<Probe>("Probe");
  page.SetParent(&root);
  probe.SetParent(&page);
  EXPECT_TRUE(probe.Showing());
  // Hiding an ancestor leaves the child's own Visible flag as it was, but makes Showing false.
  page.SetVisible(false);
  EXPECT_TRUE(probe.Visible());
  EXPECT_FALSE(probe.Showing());
}

TEST_F(ControlTree, MouseReachesTheTopmostWindowlessChildUnderIt) {
  auto& back = root.Create<Probe>("back");
  auto& front = root.Create<Probe>("front");
  back.SetParent(&root);
  front.SetParent(&root);
  back.SetBounds(0, 0, 100, 100);
  front.SetBounds(10, 10, 20, 20);
  // Trace: (50,50) lies only inside back, so back enters. (60,60) stays over back and logs
  // nothing. (15,15) lies inside both, and front, added later and so on top, takes it, so back
  // leaves and front enters. The first press and release both fall on front and click it. The
  // second release falls over back, so it neither clicks nor moves the hover. Leaving the window
  // ends front's hover.
  root.MouseMoved({50, 50});
  root.MouseMoved({60, 60});
  root.MouseMoved({15, 15});
  root.MousePressed({15, 15});
  root.MouseReleased({16, 16});
  root.MousePressed({15, 15});
  root.MouseReleased({50, 50});  // released elsewhere: no click
  root.MouseLeftWindow();
  EXPECT_EQ(Probe::log, (std::vector<std::string>{"back enter", "back leave", "front enter", "front click",
                                                  "front leave"}));
}

TEST_F(ControlTree, TabVisitsVisibleStopsInTabOrderAcrossParents) {
  auto& page = root.Create<WinControl>("Page");
  auto& a = root.Create<Stop>("a");
  auto& b = root.Create<Stop>("b");
  auto& c = root.Create<Stop>("c");
  auto& hidden = root.Create<Stop>("hidden");
  page.SetParent(&root);
  // The stops are added in an order different from their tab order, so the results show that tab
  // order, not child order, decides the walk.
  for (Stop* stop : {&c, &a, &b, &hidden}) stop->SetParent(&page);
  a.SetTabOrder(0);
  b.SetTabOrder(1);
  c.SetTabOrder(2);
  hidden.SetTabOrder(3);
  hidden.SetVisible(false);
  // Searched from root, the stops on the nested page are still reached. A null start gives the
  // first stop. Forward from c wraps to a, and backward from a wraps to c, skipping the invisible
  // stop each time.
  EXPECT_EQ(root.FindNextControl(nullptr, true), &a);
  EXPECT_EQ(root.FindNextControl(&a, true), &b);
  EXPECT_EQ(root.FindNextControl(&c, true), &a);
  EXPECT_EQ(root.FindNextControl(&a, false), &c);
}

TEST_F(ControlTree, FocusMovingBetweenControlsRunsExitThenEnterButWindowFocusAloneDoesNot) {
  auto& a = root.Create<Stop>("a");
  auto& b = root.Create<Stop>("b");
  a.SetParent(&root);
  b.SetParent(&root);
  std::vector<std::string> events;
  for (Stop* stop : {&a, &b}) {
    stop->OnEnter = [&events](Component& sender) { events.push_back(sender.Name() + " enter"); };
    stop->OnExit = [&events](Component& sender) { events.push_back(sender.Name() + " exit"); };
  }
  // Each SetFocus moves the active control: a enters, then a exits before b enters.
  a.SetFocus();
  b.SetFocus();
  EXPECT_TRUE(b.Focused());
  EXPECT_FALSE(a.Focused());
  // Another program takes the focus and gives it back.
  b.FocusLost();
  EXPECT_TRUE(b.IsActiveControl());
  b.FocusGained();
  EXPECT_EQ(events, (std::vector<std::string>{"a enter", "a exit", "b enter"}));
}

}  // namespace
}  // namespace tavorin
