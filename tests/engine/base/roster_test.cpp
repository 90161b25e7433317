#include "engine/base/roster.h"

#include <gtest/gtest.h>

#include <functional>

namespace sv {
namespace {

struct Member {
  int id = 0;
  RosterSeat seat;
  std::function<void()> onVisit;
};

/// More than fit in one word of the roster's record of who is busy.
constexpr int MANY = 150;

std::vector<int> Busy(Roster<Member>& roster) {
  std::vector<int> seen;
  roster.ForEachBusy([&](Member& member) {
    seen.push_back(member.id);
    if (member.onVisit) member.onVisit();
  });
  return seen;
}

class RosterTest : public testing::Test {
 protected:
  void SetUp() override {
    for (int i = 0; i < MANY; ++i) {
      members[i].id = i;
      roster.Add(members[i], members[i].seat);
    }
  }

  Member members[MANY + 1];
  Roster<Member> roster;
};

TEST_F(RosterTest, BusyWalksGoInOrderPastIdleMembersAcrossLongRuns) {
  for (int i = 0; i < MANY; ++i) roster.SetIdle(members[i].seat, !(i == 0 || i == 63 || i == 64 || i == MANY - 1));
  EXPECT_EQ(Busy(roster), (std::vector<int>{0, 63, 64, MANY - 1}));

  roster.SetIdle(members[64].seat, false);
  roster.SetIdle(members[63].seat, true);
  roster.Remove(members[0].seat);
  EXPECT_EQ(Busy(roster), (std::vector<int>{64, MANY - 1}));
  // Compacting moves the members down and keeps who is idle.
  EXPECT_TRUE(roster.IsIdle(members[1].seat));
  EXPECT_FALSE(roster.IsIdle(members[64].seat));
}

TEST_F(RosterTest, ChangesDuringAWalkCountFromTheNextMember) {
  for (int i = 0; i < MANY; ++i) roster.SetIdle(members[i].seat, i != 10 && i != 70 && i != 130);
  // Woken ahead of the walk, a member is visited in it; sent idle ahead, it is passed over; one that joins waits.
  members[10].onVisit = [&] {
    roster.SetIdle(members[100].seat, false);
    roster.SetIdle(members[130].seat, true);
    roster.SetIdle(members[11].seat, false);
    members[MANY].id = MANY;
    roster.Add(members[MANY], members[MANY].seat);
  };
  EXPECT_EQ(Busy(roster), (std::vector<int>{10, 11, 70, 100}));
  members[10].onVisit = nullptr;
  EXPECT_EQ(Busy(roster), (std::vector<int>{10, 11, 70, 100, MANY}));
}

}  // namespace
}  // namespace sv
