#pragma once

#include <cstddef>
#include <vector>

namespace sv {

/// A member's place in a `Roster`. The member keeps it, which makes leaving cost nothing.
struct RosterSeat {
  int index = -1;

  bool isTaken() const { return index >= 0; }
};

/// Members in the order they joined. They may join and leave during a walk; one that joins waits for the next walk.
/// A member must leave before it is destroyed. A member may also be marked idle, for the walks that only want the busy
/// ones: those skip it without touching it.
template <class T>
class Roster {
 public:
  /// Does nothing when the seat is taken already.
  void Add(T& member, RosterSeat& seat) {
    if (seat.isTaken()) return;
    if (walks == 0 && vacancies > entries.size() / 2) Compact();
    seat.index = static_cast<int>(entries.size());
    entries.push_back({&member, &seat, false});
  }

  /// A new member is busy.
  void SetIdle(const RosterSeat& seat, bool idle) {
    if (seat.isTaken()) entries[seat.index].idle = idle;
  }
  bool IsIdle(const RosterSeat& seat) const { return seat.isTaken() && entries[seat.index].idle; }

  void Remove(RosterSeat& seat) {
    if (!seat.isTaken()) return;
    entries[seat.index] = {};
    seat.index = -1;
    ++vacancies;
  }

  size_t size() const { return entries.size() - vacancies; }

  template <class Visit>
  void ForEach(Visit&& visit) {
    if (walks == 0 && vacancies > 0) Compact();
    const Walk walk(walks);
    for (size_t i = 0, end = entries.size(); i < end; ++i) {
      if (T* member = entries[i].member) visit(*member);
    }
  }

  /// Like `ForEach`, but past the idle members, also those made idle during the walk.
  template <class Visit>
  void ForEachBusy(Visit&& visit) {
    if (walks == 0 && vacancies > 0) Compact();
    const Walk walk(walks);
    for (size_t i = 0, end = entries.size(); i < end; ++i) {
      const Entry& entry = entries[i];
      if (entry.member && !entry.idle) visit(*entry.member);
    }
  }

 private:
  struct Entry {
    T* member = nullptr;
    RosterSeat* seat = nullptr;
    bool idle = false;
  };

  struct Walk {
    explicit Walk(int& count) : count(++count) {}
    ~Walk() { --count; }
    int& count;
  };

  void Compact() {
    std::erase_if(entries, [](const Entry& entry) { return !entry.member; });
    for (size_t i = 0; i < entries.size(); ++i) entries[i].seat->index = static_cast<int>(i);
    vacancies = 0;
  }

  std::vector<Entry> entries;
  size_t vacancies = 0;
  int walks = 0;
};

}  // namespace sv
