/*
 * Keeps the language, the player's id and the desktop in one global record. The id is read from
 * its file on first use, replaced when it is malformed, and then held in memory; anonymousId
 * hashes it. Clipboard calls, and addresses that pass the scheme check, go to whichever Desktop
 * was set last.
 */
#include "engine/device/device.h"

#include <openssl/sha.h>
#include <sys/random.h>

#include <cerrno>
#include <ctime>
#include <optional>
#include <stdexcept>

#include "engine/base/global.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/storage/data_folder.h"

namespace sv {
namespace {

constexpr std::string_view ID_FILE = "device-id";
constexpr size_t ID_LENGTH = 32;

struct DeviceState {
  std::string language = "en";
  std::string uniqueId;
  std::unique_ptr<Desktop> desktop = std::make_unique<Desktop>();
};

DeviceState& state() { return Global<DeviceState>(); }

void FillFromSystem(unsigned char* bytes, size_t count) {
  size_t filled = 0;
  // getrandom may give fewer bytes than asked, or be interrupted by a signal (EINTR); either way
  // the loop goes on from what is filled.
  while (filled < count) {
    const ssize_t got = getrandom(bytes + filled, count - filled, 0);
    if (got < 0 && errno != EINTR) throw std::runtime_error("The system gives no random bytes for a secret.");
    filled += got > 0 ? static_cast<size_t>(got) : 0;
  }
}

constexpr std::string_view HEX_DIGITS = "0123456789abcdef";

// Trimming digits from the ends leaves nothing only if no other character stands in the text.
// Upper-case hex fails too.
bool IsId(std::string_view text) { return text.size() == ID_LENGTH && Trim(text, HEX_DIGITS).empty(); }

}  // namespace

const std::string& Device::language() { return state().language; }

std::string_view Device::languageName() {
  constexpr std::pair<std::string_view, std::string_view> NAMES[] = {
      {"ar", "Arabic"},     {"de", "German"},  {"en", "English"},    {"es", "Spanish"},
      {"fr", "French"},     {"hi", "Hindi"},   {"id", "Indonesian"}, {"it", "Italian"},
      {"ja", "Japanese"},   {"ko", "Korean"},  {"nl", "Dutch"},      {"pl", "Polish"},
      {"pt", "Portuguese"}, {"ru", "Russian"}, {"tr", "Turkish"},    {"zh", "Chinese"}};
  for (const auto& [code, name] : NAMES) {
    if (code == language()) return name;
  }
  return "Unknown";
}

void Device::SetLocale(std::string_view locale) {
  // "pt_BR.UTF-8" is cut at the underscore to "pt". Without a separator the whole name is kept, so
  // "C" has one letter and falls back to "en" below.
  const std::string code = ToLower(locale.substr(0, locale.find_first_of("_-.@:")));
  state().language = code.size() == 2 || code.size() == 3 ? code : "en";
}

const std::string& Device::uniqueId() {
  std::string& id = state().uniqueId;
  if (id.empty()) id = DataFolder::Read(ID_FILE).value_or("");
  if (!IsId(id)) {
    // 128 bits: the id logs the player in, so no seed may reproduce it.
    id = RandomSecret(ID_LENGTH, HEX_DIGITS);
    // Written at once, so that the next launch reads the same id.
    DataFolder::Write(ID_FILE, id);
  }
  return id;
}

std::string Device::RandomSecret(size_t length, std::string_view alphabet) {
  // An empty alphabet would divide by zero below, and one of more than 256 characters would make
  // `usable` 0, so the loop would never end.
  if (alphabet.empty() || alphabet.size() > 256) throw std::invalid_argument("A secret needs 1 to 256 characters.");
  // Bytes at or above the last whole multiple of the alphabet's size are drawn again, so every character is as likely.
  const size_t usable = 256 - 256 % alphabet.size();
  std::string secret;
  secret.reserve(length);
  unsigned char byte = 0;
  while (secret.size() < length) {
    FillFromSystem(&byte, 1);
    // With 10 characters `usable` is 250, and bytes 250 to 255 are redrawn; otherwise the first
    // six would come up more often. With 16 no byte is wasted.
    if (byte < usable) secret += alphabet[byte % alphabet.size()];
  }
  return secret;
}

std::string Device::anonymousId() {
  const std::string& id = uniqueId();
  unsigned char digest[SHA256_DIGEST_LENGTH];
  SHA256(reinterpret_cast<const unsigned char*>(id.data()), id.size(), digest);
  std::string hex;
  // Two digits a byte, leading zero included, so the result always has 64 characters.
  for (const unsigned char byte : digest) hex += fmt::format("{:02x}", byte);
  return hex;
}

int Device::UtcOffsetAt(int64_t epochSeconds) {
  const std::time_t moment = epochSeconds;
  std::tm local{};
  // The offset includes any daylight saving in force at that moment, not today's. A moment that
  // cannot be converted gives 0.
  return localtime_r(&moment, &local) ? static_cast<int>(local.tm_gmtoff) : 0;
}

std::string Device::clipboard() { return state().desktop->clipboard(); }
void Device::SetClipboard(const std::string& text) { state().desktop->SetClipboard(text); }

bool Device::OpenAddress(const std::string& address) {
  // Addresses also come from the server, and the system's handler would as soon run a local file.
  if (!address.starts_with("https://") && !address.starts_with("http://") && !address.starts_with("mailto:")) {
    Log::Warning("[Device] Not a web address: {}", address);
    return false;
  }
  Log::Info("[Device] Opening {}", address);
  const bool isOpened = state().desktop->Open(address);
  if (!isOpened) Log::Warning("[Device] Nothing could open {}", address);
  return isOpened;
}

// Must not be null: the clipboard and address calls use it unchecked.
void Device::SetDesktop(std::unique_ptr<Desktop> desktop) { state().desktop = std::move(desktop); }

}  // namespace sv
