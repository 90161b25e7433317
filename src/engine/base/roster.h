#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace sv {

/// A member's place in a `Roster`. The member keeps it, which makes leaving cost nothing.
struct RosterSeat {
  int index = -1;

  bool isTaken() const { return index >= 0; }
};

/// Members in the order they joined. They may join and leave during a walk; one that joins waits for the next walk.
/// A member must leave before it is destroyed. A member may also be marked idle, for the walks that only want the busy
/// ones: those skip it without touching it, and pass over a long run of idle members at a stride.
template <class T>
class Roster {
 public:
  /// Does nothing when the seat is taken already.
  void Add(T& member, RosterSeat& seat) {
    if (seat.isTaken()) return;
    if (walks == 0 && vacancies > entries.size() / 2) Compact();
    seat.index = static_cast<int>(entries.size());
    entries.push_back({&member, &seat, false});
    if (entries.size() > busy.size() * WORD_BITS) busy.push_back(0);
    MarkBusy(entries.size() - 1, true);
  }

  /// A new member is busy.
  void SetIdle(const RosterSeat& seat, bool idle) {
    if (!seat.isTaken()) return;
    entries[seat.index].idle = idle;
    MarkBusy(seat.index, !idle);
  }
  bool IsIdle(const RosterSeat& seat) const { return seat.isTaken() && entries[seat.index].idle; }

  void Remove(RosterSeat& seat) {
    if (!seat.isTaken()) return;
    entries[seat.index] = {};
    MarkBusy(seat.index, false);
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
    const size_t end = entries.size();
    // The word is read again after each visit, which may change it or add words.
    for (size_t word = 0, next = 0; next < end; next = ++word * WORD_BITS) {
      while (const uint64_t ahead = busy[word] & (~uint64_t(0) << (next % WORD_BITS))) {
        const size_t i = word * WORD_BITS + std::countr_zero(ahead);
        if (i >= end) return;
        next = i + 1;
        visit(*entries[i].member);
        if (next % WORD_BITS == 0) break;
      }
    }
  }

 private:
  struct Entry {
    T* member = nullptr;
    RosterSeat* seat = nullptr;
    bool idle = false;
  };

  static constexpr size_t WORD_BITS = 64;

  /// Busy: there, and not idle.
  void MarkBusy(size_t index, bool isBusy) {
    const uint64_t bit = uint64_t(1) << (index % WORD_BITS);
    busy[index / WORD_BITS] = isBusy ? busy[index / WORD_BITS] | bit : busy[index / WORD_BITS] & ~bit;
  }

  struct Walk {
    explicit Walk(int& count) : count(++count) {}
    ~Walk() { --count; }
    int& count;
  };

  void Compact() {
    std::erase_if(entries, [](const Entry& entry) { return !entry.member; });
    busy.assign((entries.size() + WORD_BITS - 1) / WORD_BITS, 0);
    for (size_t i = 0; i < entries.size(); ++i) {
      entries[i].seat->index = static_cast<int>(i);
      MarkBusy(i, !entries[i].idle);
    }
    vacancies = 0;
  }

  std::vector<Entry> entries;
  /// A bit for each entry.
  std::vector<uint64_t> busy;
  size_t vacancies = 0;
  int walks = 0;
};

}  // namespace sv
