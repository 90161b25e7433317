#pragma once

#include <cstddef>
#include <iterator>
#include <vector>

#include "engine/base/object.h"

namespace sv {

class LevelSegment;

/// One pass over a kind of object in a level: the lists of the segments that are active, in level order, then the
/// level's global list, if it has one. Destroyed entries are passed over. It reads the lists by index as it goes, so
/// what is added to them during the walk is met later in it.
template <class T>
class EntityWalk {
 public:
  using List = std::vector<Ref<T>>;
  /// The list of a segment that exists and is active; null otherwise.
  using ListOf = const List* (*)(const Ref<LevelSegment>& segment);

  EntityWalk(const std::vector<Ref<LevelSegment>>& segments, ListOf listOf, const List* global)
      : segments(&segments), listOf(listOf), global(global) {}

  class Iterator {
   public:
    using value_type = T*;
    using difference_type = std::ptrdiff_t;

    T* operator*() const { return current; }
    Iterator& operator++() {
      Advance();
      return *this;
    }
    void operator++(int) { Advance(); }
    bool operator==(std::default_sentinel_t) const { return current == nullptr; }

   private:
    friend class EntityWalk;

    explicit Iterator(const EntityWalk& walk) : walk(&walk) { Advance(); }

    /// The list that the walk is in, or null at the end.
    const List* CurrentList() {
      const auto& segments = *walk->segments;
      while (segment < segments.size()) {
        if (const auto* list = walk->listOf(segments[segment])) return list;
        ++segment;
      }
      return segment == segments.size() ? walk->global : nullptr;
    }

    void Advance() {
      current = nullptr;
      while (const auto* list = CurrentList()) {
        while (index < list->size()) {
          if (T* found = (*list)[index++].get()) {
            current = found;
            return;
          }
        }
        ++segment;
        index = 0;
      }
    }

    const EntityWalk* walk;
    size_t segment = 0;
    size_t index = 0;
    T* current = nullptr;
  };

  Iterator begin() const { return Iterator(*this); }
  std::default_sentinel_t end() const { return {}; }

 private:
  const std::vector<Ref<LevelSegment>>* segments;
  ListOf listOf;
  const List* global;
};

}  // namespace sv
