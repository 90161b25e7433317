#pragma once

#include "engine/scene/component.h"
#include "ui/localization/text_id.h"

namespace sv {

class TextBlock;

/// Keeps the label on its node showing one text, through every change of language or variable, while it is enabled.
/// Authored as `LocalizedText: TAP_TO_CLOSE`. Without an identifier it leaves the label alone.
class LocalizedText : public Component {
 public:
  void Describe(Fields& fields) override;
  void Validate() override;
  void OnEnable() override { StartListening(); }
  void OnDisable() override { StopListening(); }

  const std::string& identifier() const { return m_identifier.identifier; }
  void SetIdentifier(std::string_view identifier);
  const std::string& text() const;
  /// Shown until the identifier's text next changes.
  void SetText(std::string_view text);

 private:
  TextBlock& label() const;
  void StartListening();
  void StopListening();
  void OnTextChanged(const std::string& text);

  TextId m_identifier;
  bool m_forceCaps = false;
  bool m_isListening = false;
};

}  // namespace sv
