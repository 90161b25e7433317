/*
 * Subscribes to the text of one identifier and writes each update to the label. Enabling and
 * SetIdentifier subscribe, disabling unsubscribes, and a flag keeps the two calls paired.
 */
#include "ui/localization/localized_text.h"

#include "engine/content/fields.h"
#include "engine/scene/node.h"
#include "engine/text/text_block.h"
#include "engine/text/unicode.h"
#include "ui/localization/localization.h"

namespace sv {

SV_COMPONENT(LocalizedText);

void LocalizedText::Describe(Fields& fields) {
  fields("identifier", m_identifier);
  fields("forceCaps", m_forceCaps);
}

void LocalizedText::Validate() { label(); }

void LocalizedText::SetIdentifier(std::string_view identifier) {
  // Stops first, because unsubscribing needs the old identifier.
  StopListening();
  m_identifier = std::string(identifier);
  StartListening();
}

const std::string& LocalizedText::text() const { return label().text(); }

void LocalizedText::SetText(std::string_view text) {
  label().SetText(
      Localization::Unescape(m_forceCaps ? RichText::MapCharacters(text, ToUpperCharacter) : std::string(text)));
}

TextBlock& LocalizedText::label() const { return node().RequireComponent<TextBlock>(); }

void LocalizedText::StartListening() {
  if (m_isListening || m_identifier.empty()) return;
  // Set before subscribing, as the callback already runs inside that call.
  m_isListening = true;
  Localization::StartListeningForChanges(m_identifier, this, [this](const std::string& text) { OnTextChanged(text); });
}

void LocalizedText::StopListening() {
  // Clearing the flag in the same step makes a second stop do nothing.
  if (std::exchange(m_isListening, false)) Localization::StopListeningForChanges(m_identifier, this);
}

void LocalizedText::OnTextChanged(const std::string& text) {
  // Direction is set with each text, since a language change reaches the label through this
  // callback.
  label().SetRightToLeft(Localization::language().isArabic());
  SetText(text);
}

}  // namespace sv
