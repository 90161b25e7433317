#pragma once

#include <memory>
#include <string>

namespace sv {

/// What the game asks of the desktop around it. This one keeps its clipboard to itself and opens nothing, which suits
/// the driver and tests; the window brings the real one.
class Desktop {
 public:
  virtual ~Desktop() = default;

  virtual std::string clipboard() const { return copied; }
  virtual void SetClipboard(const std::string& text) { copied = text; }
  virtual bool Open(const std::string& /*address*/) { return true; }

 private:
  std::string copied;
};

/// The machine that the game runs on.
class Device {
 public:
  /// The player's language as a lower-case ISO 639 code; "en" unless told otherwise.
  static const std::string& language();
  /// The same as English spells it, such as "German"; "Unknown" for a less common one.
  static std::string_view languageName();
  /// Takes a locale name such as "pt_BR.UTF-8" or "ar". One that names no language ("C", "") gives "en".
  static void SetLocale(std::string_view locale);

  /// 32 hex digits (128 bits from the operating system) kept in a file of their own, so that they stay the same for
  /// one data folder even when the preferences are wiped. Never logged.
  static const std::string& uniqueId();
  /// `length` characters, each drawn uniformly from `alphabet` (1 to 256 characters) with the operating system's
  /// randomness, which no seed reproduces: for identities and other secrets. Throws when the system gives none.
  static std::string RandomSecret(size_t length, std::string_view alphabet);
  /// A one-way hash of `uniqueId`. That one logs the player in, so only this may be logged or given to outside clients.
  static std::string anonymousId();

  /// Seconds by which local time is ahead of UTC at that moment.
  static int UtcOffsetAt(int64_t epochSeconds);

  static std::string clipboard();
  static void SetClipboard(const std::string& text);

  /// Hands an http, https or mailto address to the system, and logs it. Anything else is refused with a warning.
  static bool OpenAddress(const std::string& address);

  static void SetDesktop(std::unique_ptr<Desktop> desktop);
};

}  // namespace sv
