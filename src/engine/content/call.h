#pragma once

#include <string>

#include "engine/content/fields.h"

namespace sv {

/// An authored order to a node, written "^Panel:Close". The action is one that a component there declares with
/// `Fields::Action`, or "Activate" or "Deactivate" for the node itself.
struct Call {
  /// Does nothing when the target is gone.
  void Invoke() const;

  Ref<Node> target;
  std::string action;
};

/// Runs an action on every component of the node that declares it. False when none does.
bool InvokeAction(Node& node, std::string_view action);
bool HasAction(Node& node, std::string_view action);

template <>
struct FieldCodec<Call> {
  static void Read(Call& value, const Data& data, const FieldScope& scope);
  static Data Write(const Call& value);
  static void Remap(Call& value, const CopyMap& copies) { copies.Remap(value.target); }
};

}  // namespace sv
