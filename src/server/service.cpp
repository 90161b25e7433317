/*
 * Turns a request into a reply, holding one mutex for the whole call. Answer passes it to Route,
 * which sends a POST under "/api/" to a fresh Call and other paths to Public, which asks for no
 * app token. The constructor of Call checks size, app token and JSON before a handler runs; the
 * handler then works on the shared database. A call is turned down by throwing a Refusal from any
 * depth, and Answer makes that the error reply. Boards, configuration texts and authored packages
 * are loaded once, by the Service constructor, and calls only read them.
 */
#include "server/service.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/base/log.h"
#include "engine/storage/database.h"
#include "engine/storage/zip.h"
#include "server/operations.h"
#include "server/schema.h"
#include "server/secrets.h"

namespace sv::server {
namespace {

using Json = nlohmann::ordered_json;
using Value = Database::Value;

// Counted in code points, not bytes, so 20 accented letters pass although they take 40 bytes.
constexpr size_t MAX_DISPLAY_NAME = 20;
// Places shown on either side of the player, so at most 11 entries with the player's own.
constexpr int AROUND_PLAYER = 5;
// Entries shown to a player who has no score in the period.
constexpr int TOP_OF_BOARD = 10;
constexpr int PERIODS_A_PAGE = 10;

/// Answered to the caller as {"error":{"code":..,"description":..}}.
struct Refusal {
  // The HTTP status; `code` is the service's own number and travels in the body.
  int status;
  int code;
  std::string description;
};

// A refusal may quote what the caller sent, such as a path that is no UTF-8: that is replaced, never a reason to fail.
Reply JsonReply(const Json& body, int status = 200) {
  return {.status = status, .body = body.dump(-1, ' ', false, Json::error_handler_t::replace)};
}

// The status goes on the reply only; the body carries the code and the description.
Reply ErrorReply(const Refusal& refusal) {
  return JsonReply({{"error", {{"code", refusal.code}, {"description", refusal.description}}}}, refusal.status);
}

// Binary mode matters because zip packages are read through here too, and a text mode may alter
// their bytes.
std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream stream(path, std::ios::binary);
  if (!stream) throw std::runtime_error("cannot read " + path.string());
  std::ostringstream text;
  text << stream.rdbuf();
  return text.str();
}

// A parse error does not know its file, so it is thrown anew with the path in front. The error of
// an unreadable file already names its path and passes through uncaught.
Json ReadJsonFile(const std::filesystem::path& path) {
  try {
    return Json::parse(ReadFile(path));
  } catch (const Json::exception& error) {
    throw std::runtime_error(path.string() + ": " + error.what());
  }
}

// Null gives "" just as an empty text does, so callers that must tell them apart ask IsNull first.
std::string Text(const Value& value) {
  return std::holds_alternative<std::string>(value) ? std::get<std::string>(value) : "";
}
// Null, or a value of another type, gives 0.
int64_t Number(const Value& value) { return std::holds_alternative<int64_t>(value) ? std::get<int64_t>(value) : 0; }
bool IsNull(const Value& value) { return std::holds_alternative<std::monostate>(value); }

// Counts the bytes that are not UTF-8 continuation bytes, which have the form 10xxxxxx. "é" is
// 0xC3 0xA9: the first counts and the second does not, which makes 1. Nothing here checks that the
// text is valid UTF-8.
size_t CodePoints(const std::string& text) {
  size_t count = 0;
  for (unsigned char byte : text) count += (byte & 0xC0) != 0x80;
  return count;
}

// Bytes are compared unsigned, since a signed char would make every byte from 0x80 up negative and
// so less than 0x20. U+0085, 0xC2 0x85, is caught; "©", 0xC2 0xA9, is not, as 0xA9 is above 0x9F.
bool HasControlCharacters(const std::string& text) {
  for (size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte < 0x20 || byte == 0x7F) return true;
    // C1 controls, U+0080 to U+009F, are 0xC2 0x80 to 0xC2 0x9F.
    if (byte == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) <= 0x9F) return true;
  }
  return false;
}

// An empty text is blank too, as nothing is found in it.
bool IsBlank(const std::string& text) { return text.find_first_not_of(" \t\r\n") == std::string::npos; }

// The decoded value of the first pair with that name, so "a=1&a=2" gives "1" for "a". A missing
// name and an empty value both give "". Names are compared as sent, without decoding.
std::string QueryValue(const std::string& query, const std::string& name) {
  std::istringstream pairs(query);
  std::string pair;
  while (std::getline(pairs, pair, '&')) {
    const size_t equals = pair.find('=');
    // With no '=' in the pair, `equals` is npos and the whole pair is the name.
    if (pair.substr(0, equals) != name) continue;
    std::string raw = equals == std::string::npos ? "" : pair.substr(equals + 1), decoded;
    for (size_t i = 0; i < raw.size(); ++i) {
      // Both digits must be there: "%41" becomes "A", while "%4" at the end or "%zz" is kept as it
      // stands.
      if (raw[i] == '%' && i + 2 < raw.size() && std::isxdigit(static_cast<unsigned char>(raw[i + 1])) &&
          std::isxdigit(static_cast<unsigned char>(raw[i + 2]))) {
        decoded += static_cast<char>(std::stoi(raw.substr(i + 1, 2), nullptr, 16));
        i += 2;
      } else {
        decoded += raw[i] == '+' ? ' ' : raw[i];
      }
    }
    return decoded;
  }
  return "";
}

}  // namespace

/// One backend call: its body read, its caller known, and the database at hand.
class Service::Call {
 public:
  // The checks run from cheap to costly: length, then app token, and only then the parsing. The
  // session is merely stored; Player() looks it up when a handler needs it.
  Call(Service& service, const Request& request) : service(service), database(*service.database) {
    if (request.body.size() > MAX_BODY_BYTES) throw Refusal{413, 1007, "the body is over 4 MB"};
    if (std::find(service.appTokens.begin(), service.appTokens.end(), request.appToken) == service.appTokens.end())
      throw Refusal{401, 1004, "the app token is not this game's"};
    try {
      // A call without parameters may send no body at all; it then reads as an object with no
      // members.
      body = request.body.empty() ? Json::object() : Json::parse(request.body);
    } catch (const Json::exception&) {
      throw Refusal{400, 1007, "the body is not JSON"};
    }
    if (!body.is_object()) throw Refusal{400, 1007, "the body is not a JSON object"};
    session = request.session;
    // The clock is read once, so that all dates and periods within a call agree.
    now = service.options.now();
  }

  // Finds the player by the hash of the device id, or creates one, and opens a new session. Lookup
  // and inserts share one transaction. The platform is stored only when the player is created; a
  // later login does not change it.
  Json Login() {
    const std::string deviceId = TextField("deviceId");
    if (deviceId.empty()) throw Refusal{400, 1007, "no device id"};
    const std::string platform = TextField("platform");
    Json answer;
    database.Transact([&] {
      const std::string deviceHash = HashOf(deviceId);
      auto rows = database.Run("SELECT id FROM players WHERE device_hash = ?", {deviceHash});
      bool isNew = rows.empty();
      std::string player;
      if (isNew) {
        // A caller that sends "createPlayer": false only wants an existing player, so nothing is
        // inserted for an unknown device.
        if (!body.value("createPlayer", true)) throw Refusal{404, 1007, "no player has this device"};
        player = RandomToken();
        database.Run("INSERT INTO players(id, device_hash, platform, created) VALUES (?, ?, ?, ?)",
                     {player, deviceHash, platform, now});
      } else {
        player = Text(rows[0][0]);
      }
      // Only the hash is stored, so this answer is the one time the session itself can be told to
      // the caller. Sessions from earlier logins are left in place.
      const std::string newSession = RandomToken();
      database.Run("INSERT INTO sessions(hash, player, created) VALUES (?, ?, ?)", {HashOf(newSession), player, now});
      answer = {{"playerId", player}, {"session", newSession}, {"isNewPlayer", isNew}};
    });
    return answer;
  }

  // A player who has not chosen a name gets a null "displayName", not an empty one.
  Json PlayerDetails() {
    const auto rows = database.Run("SELECT display_name, created FROM players WHERE id = ?", {Player()});
    return {{"playerId", Player()},
            {"displayName", IsNull(rows.at(0)[0]) ? Json(nullptr) : Json(Text(rows[0][0]))},
            {"created", IsoDate(Number(rows[0][1]))}};
  }

  // The three checks complete each other: IsBlank refuses the empty name, CodePoints limits the
  // length, and HasControlCharacters finds what the other two let through.
  Json SetDisplayName() {
    const std::string name = TextField("displayName");
    if (IsBlank(name) || CodePoints(name) > MAX_DISPLAY_NAME || HasControlCharacters(name))
      throw Refusal{400, 1007, "a display name has 1 to 20 characters, not all blank, and no control characters"};
    database.Transact([&] {
      // The player's own row is left out, so setting the same name again is accepted.
      if (!database.Run("SELECT 1 FROM players WHERE display_name = ? AND id <> ?", {name, Player()}).empty())
        throw Refusal{409, 2006, "another player has that name"};
      database.Run("UPDATE players SET display_name = ? WHERE id = ?", {name, Player()});
    });
    return {{"displayName", name}};
  }

  // "test" is null for a player who is in none; otherwise it names the test and the player's
  // group.
  Json ActiveCampaigns() {
    const auto rows = database.Run("SELECT test_key, group_key FROM players WHERE id = ?", {Player()});
    if (rows.empty() || IsNull(rows[0][0])) return {{"test", nullptr}};
    return {{"test", {{"testKey", Text(rows[0][0])}, {"groupKey", Text(rows[0][1])}}}};
  }

  // Writes under an optimistic lock. A first write without a lock gets "1". A writer that sends
  // "1" finds 1 stored, is accepted and gets "2"; another that still sends "1" is now below the
  // stored 2 and is refused with 409, so it must read the record again.
  Json SetPlayerData() {
    const std::string key = KeyField();
    if (!body.contains("value")) throw Refusal{400, 1007, "no value"};
    // The value is kept as JSON text. Only its absence is refused: an explicit null is a value
    // like any other.
    const std::string value = body["value"].dump();
    const Json& attachmentField = body.value("attachment", Json());
    if (!attachmentField.is_null() && !attachmentField.is_string())
      throw Refusal{400, 1007, "the attachment is no text"};
    std::optional<int64_t> sentLock;
    // No lock, or null, means that the caller knows of no record. That suffices to create one but
    // not to overwrite one.
    if (body.contains("writeLock") && !body["writeLock"].is_null()) sentLock = Lock(body["writeLock"]);
    int64_t newLock = 0;
    database.Transact([&] {
      const auto rows = database.Run("SELECT lock FROM records WHERE player = ? AND key = ?", {Player(), key});
      const int64_t stored = rows.empty() ? 0 : Number(rows[0][0]);
      if (!rows.empty() && (!sentLock || *sentLock < stored))
        throw Refusal{409, 7001, "the write lock is stale: the record has changed since it was read"};
      // One above both numbers, so the lock rises with each write even if the caller sent a higher
      // one: stored 2 and sent 5 give 6.
      newLock = std::max(stored, sentLock.value_or(0)) + 1;
      const Value attachment = attachmentField.is_string() ? Value(attachmentField.get<std::string>()) : Value();
      // On a conflict "created" is not among the columns set, so it keeps the time of the first
      // write. The attachment is replaced as well: a write that sends none clears the old one.
      database.Run(
          "INSERT INTO records(player, key, value, attachment, lock, created, modified) VALUES (?, ?, ?, ?, ?, ?, ?) "
          "ON CONFLICT(player, key) DO UPDATE SET value = excluded.value, attachment = excluded.attachment, "
          "lock = excluded.lock, modified = excluded.modified",
          {Player(), key, value, attachment, newLock, now, now});
    });
    // Sent as text, the form in which Lock() accepts it back.
    return {{"writeLock", std::to_string(newLock)}};
  }

  // Keys without a record are skipped, so the answer may be shorter than the request and callers
  // must match by "key", not by position.
  Json GetPlayerData() {
    if (!body.contains("keys") || !body["keys"].is_array()) throw Refusal{400, 1007, "no list of keys"};
    Json records = Json::array();
    for (const Json& key : body["keys"]) {
      if (!key.is_string()) throw Refusal{400, 1007, "a key is no text"};
      // Only whether there is an attachment is told here; its text is fetched through
      // GetPlayerDataAttachment.
      const auto rows = database.Run(
          "SELECT value, attachment IS NOT NULL, lock, created, modified FROM records WHERE player = ? AND key = ?",
          {Player(), key.get<std::string>()});
      if (rows.empty()) continue;
      // The stored text is parsed again, so that the value goes out as JSON and not as a quoted
      // string.
      records.push_back({{"key", key},
                         {"value", Json::parse(Text(rows[0][0]))},
                         {"hasAttachment", Number(rows[0][1]) != 0},
                         {"writeLock", std::to_string(Number(rows[0][2]))},
                         {"created", IsoDate(Number(rows[0][3]))},
                         {"modified", IsoDate(Number(rows[0][4]))}});
    }
    return {{"records", records}};
  }

  Json GetPlayerDataAttachment() {
    const auto rows =
        database.Run("SELECT attachment FROM records WHERE player = ? AND key = ?", {Player(), KeyField()});
    // A missing record and a record without an attachment get the same refusal.
    if (rows.empty() || IsNull(rows[0][0])) throw Refusal{404, 1007, "the record has no attachment"};
    return {{"attachment", Text(rows[0][0])}};
  }

  // Deleting a record that does not exist succeeds too. The lock goes with the row, so a later
  // write that sends none starts again at "1".
  Json DeletePlayerData() {
    database.Run("DELETE FROM records WHERE player = ? AND key = ?", {Player(), KeyField()});
    return Json::object();
  }

  // The score counts for the period of the service's clock; the caller cannot choose another. One
  // row is kept for each board, period and player.
  Json AddScore() {
    const Board& board = BoardField();
    // A number with a fraction part, even 12.0, is refused.
    if (!body.contains("score") || !body["score"].is_number_integer()) throw Refusal{400, 1007, "no whole score"};
    const int64_t score = body["score"].get<int64_t>();
    const int64_t period = board.reset.PeriodStart(now);
    bool isBest = false;
    database.Transact([&] {
      const auto rows = database.Run("SELECT score FROM scores WHERE board = ? AND period = ? AND player = ?",
                                     {board.key, period, Player()});
      // Leaves only the lambda; the call still answers, with "isBest" false.
      if (!rows.empty() && Number(rows[0][0]) >= score) return;
      // An equal score keeps its earlier place, so only a better one replaces it, with a new time and order.
      isBest = true;
      // Creates the counter at 1 or raises it by one. The number orders equal scores of the same
      // second: of two that take 7 and 8, the one with 7 ranks higher.
      database.Run(
          "INSERT INTO counters(name, value) VALUES ('score', 1) "
          "ON CONFLICT(name) DO UPDATE SET value = value + 1");
      const int64_t order = Number(database.Run("SELECT value FROM counters WHERE name = 'score'").at(0)[0]);
      database.Run(
          "INSERT INTO scores(board, period, player, score, at, seq) VALUES (?, ?, ?, ?, ?, ?) "
          "ON CONFLICT(board, period, player) DO UPDATE SET score = excluded.score, at = excluded.at, "
          "seq = excluded.seq",
          {board.key, period, Player(), score, now, order});
    });
    return {{"isBest", isBest}};
  }

  // Without a score in that period the rank is 0 and the score null, as real ranks start at 1.
  Json PlayerScore() {
    const Board& board = BoardField();
    const int64_t period = board.reset.PeriodStart(PeriodField());
    const auto mine = MyScore(board, period);
    if (!mine) return {{"rank", 0}, {"score", nullptr}};
    return {{"rank", Rank(board, period, *mine)}, {"score", mine->score}};
  }

  // A window of the board around the player. Rank 20 gives first 15 and count 11, so ranks 15 to
  // 25. Rank 3 is cut off at the top: first 1 and count 8, so ranks 1 to 8. Without a score it is
  // the top 10, with rank 0.
  Json ScoresAroundPlayer() {
    const Board& board = BoardField();
    const int64_t period = board.reset.PeriodStart(PeriodField());
    const auto mine = MyScore(board, period);
    const int64_t rank = mine ? Rank(board, period, *mine) : 0;
    const int64_t first = mine ? std::max<int64_t>(1, rank - AROUND_PLAYER) : 1;
    const int64_t count = mine ? rank + AROUND_PLAYER - first + 1 : TOP_OF_BOARD;
    const int64_t total =
        Number(database.Run("SELECT COUNT(*) FROM scores WHERE board = ? AND period = ?", {board.key, period})[0][0]);
    // This order must stay the same as the comparison in Rank(), because an entry's rank is taken
    // from its position: `first` plus its index.
    const auto rows = database.Run(
        "SELECT s.player, p.display_name, s.score, s.at FROM scores s JOIN players p ON p.id = s.player "
        "WHERE s.board = ? AND s.period = ? ORDER BY s.score DESC, s.at, s.seq LIMIT ? OFFSET ?",
        {board.key, period, count, first - 1});
    Json entries = Json::array();
    for (size_t i = 0; i < rows.size(); ++i) {
      // Here a player without a name gets "", unlike in PlayerDetails, where it is null.
      entries.push_back({{"playerId", Text(rows[i][0])},
                         {"displayName", IsNull(rows[i][1]) ? Json("") : Json(Text(rows[i][1]))},
                         {"score", Number(rows[i][2])},
                         {"date", IsoDate(Number(rows[i][3]))},
                         {"rank", first + static_cast<int64_t>(i)},
                         {"total", total}});
    }
    return {{"rank", rank}, {"entries", entries}};
  }

  // Lists periods from the current one backwards, ten to a page: page 1 holds steps 0 to 9, page 2
  // steps 10 to 19. A board whose period length is 0 has none to list.
  Json ResetPeriods() {
    const Board& board = BoardField();
    const int64_t page = body.value("page", 1);
    if (page < 1) throw Refusal{400, 1007, "pages count from 1"};
    Json periods = Json::array();
    const int64_t length = board.reset.PeriodLength();
    if (length > 0) {
      const int64_t current = board.reset.PeriodStart(now);
      for (int64_t i = (page - 1) * PERIODS_A_PAGE; i < page * PERIODS_A_PAGE; ++i) {
        const int64_t start = current - i * length;
        // Stops at the epoch. With a current start of 172800 and a length of 86400 the page holds
        // 172800, 86400 and 0, and the next would be negative.
        if (start < 0) break;
        periods.push_back({{"start", IsoDate(start)}, {"end", IsoDate(start + length)}});
      }
    }
    return {{"periods", periods}};
  }

  Json RunScript() {
    const std::string key = KeyField();
    if (key != "GET_TIME") throw Refusal{404, 1007, "no script has that key"};
    return {{"output", {{"ServerDate", IsoDate(now)}}}};
  }

  // An unknown key gives an empty list, not a refusal.
  Json MetadataDefinitions() {
    const std::string key = KeyField();
    Json definitions = Json::array();
    if (const auto customData = CatalogEntry(database, service.options.contentFolder, key))
      definitions.push_back({{"key", key}, {"name", key}, {"tags", Json::array()}, {"customData", *customData}});
    return {{"definitions", definitions}};
  }

  // A published package hides an authored one with the same key, since the content's are searched
  // only when the table has no row. A key found in neither gives an empty list.
  Json ZipPackageDefinitions() {
    const std::string key = KeyField();
    Json definitions = Json::array();
    const auto rows = database.Run("SELECT custom_data, file, size FROM packages WHERE key = ?", {key});
    if (!rows.empty()) {
      const std::string file = Text(rows[0][1]);
      definitions.push_back(
          {{"key", key},
           {"name", key},
           {"tags", Json::array()},
           {"customData", Json::parse(Text(rows[0][0]))},
           {"packages", {{"Default", {{"url", PACKAGES_PATH + file}, {"size", Number(rows[0][2])}}}}}});
    } else if (const auto authored = service.contentPackages.find(key); authored != service.contentPackages.end()) {
      const ContentPackage& package = authored->second;
      definitions.push_back(
          {{"key", key},
           {"name", key},
           {"tags", Json::array()},
           {"customData", Json::object()},
           {"packages",
            {{"Default",
              {{"url", PACKAGES_PATH + package.file}, {"size", static_cast<int64_t>(package.bytes.size())}}}}}});
    }
    return {{"definitions", definitions}};
  }

 private:
  // What decides a place on a board: the score first, then the time, then the order of arrival.
  struct MyEntry {
    int64_t score, at, seq;
  };

  // Looks the session up on first use and remembers the player for the rest of the call. Handlers
  // that do not ask for it, such as RunScript, therefore work without a login. No session and an
  // unknown one are refused with different codes.
  const std::string& Player() {
    if (player.empty()) {
      if (session.empty()) throw Refusal{401, 6002, "no session: log in first"};
      const auto rows = database.Run("SELECT player FROM sessions WHERE hash = ?", {HashOf(session)});
      if (rows.empty()) throw Refusal{401, 1004, "the session is unknown"};
      player = Text(rows[0][0]);
    }
    return player;
  }

  // A missing field gives "", but one that is there with another type, null included, is refused.
  std::string TextField(const char* name) {
    if (!body.contains(name)) return "";
    if (!body[name].is_string()) throw Refusal{400, 1007, std::string(name) + " is no text"};
    return body[name].get<std::string>();
  }

  std::string KeyField() {
    std::string key = TextField("key");
    if (key.empty()) throw Refusal{400, 1007, "no key"};
    return key;
  }

  // Only the whole text of a number from 0 up passes. "12x" stops at 2 of 3 characters, "-1" is
  // negative, and "" or a number too large makes stoll throw; all of them end in the refusal
  // below.
  static int64_t Lock(const Json& field) {
    try {
      if (field.is_string()) {
        size_t end = 0;
        const int64_t lock = std::stoll(field.get<std::string>(), &end);
        if (end == field.get<std::string>().size() && lock >= 0) return lock;
      }
    } catch (const std::exception&) {
    }
    throw Refusal{400, 1007, "a write lock is the text of one that this service gave"};
  }

  // The reference points into the service's list of boards, which is filled at start, so it holds
  // for the whole call.
  const Board& BoardField() {
    const Board* board = service.FindBoard(KeyField());
    if (!board) throw Refusal{404, 1007, "no leaderboard has that key"};
    return *board;
  }

  // Any moment within a period will do, as callers round it down with PeriodStart. Without the
  // field it is the current period.
  int64_t PeriodField() {
    const std::string text = TextField("period");
    if (text.empty()) return now;
    const auto epoch = ParseIsoDate(text);
    if (!epoch) throw Refusal{400, 1007, "a period is an ISO 8601 date in UTC"};
    return *epoch;
  }

  std::optional<MyEntry> MyScore(const Board& board, int64_t period) {
    const auto rows = database.Run("SELECT score, at, seq FROM scores WHERE board = ? AND period = ? AND player = ?",
                                   {board.key, period, Player()});
    if (rows.empty()) return std::nullopt;
    return MyEntry{Number(rows[0][0]), Number(rows[0][1]), Number(rows[0][2])};
  }

  // One more than the number of entries ahead. With 900, 700 and 700 on the board, the later 700
  // has two ahead and ranks 3. Two entries cannot share a rank, as `seq` separates equal scores of
  // one second.
  int64_t Rank(const Board& board, int64_t period, const MyEntry& mine) {
    const auto ahead = database.Run(
        "SELECT COUNT(*) FROM scores WHERE board = ? AND period = ? AND "
        "(score > ? OR (score = ? AND (at < ? OR (at = ? AND seq < ?))))",
        {board.key, period, mine.score, mine.score, mine.at, mine.at, mine.seq});
    return Number(ahead[0][0]) + 1;
  }

  Service& service;
  Database& database;
  Json body;
  std::string session;
  // Empty until Player() has found it; read it through that method.
  std::string player;
  int64_t now = 0;
};

// The parameter has the member's name and is moved from, so the body must say `this->options`.
// Creating "packages" creates the data folder above it too, before the database is opened there.
Service::Service(Options options) : options(std::move(options)) {
  std::filesystem::create_directories(std::filesystem::path(this->options.dataFolder) / "packages");
  database = OpenDatabase(this->options.dataFolder);
  LoadContent();
}

// Defined here because the header only declares Database, and the unique_ptr needs the full type
// to delete it.
Service::~Service() = default;

std::string Service::DatabasePath(const std::string& dataFolder) {
  return (std::filesystem::path(dataFolder) / "service.db").string();
}

// A missing file, bad JSON or a missing required member throws, and so the service does not start.
void Service::LoadContent() {
  const std::filesystem::path folder = options.contentFolder;
  const Json settings = ReadJsonFile(folder / "settings.json");
  // Tokens from the options replace those of the settings; the two lists are not merged.
  appTokens = options.appTokens.empty() ? settings.at("appTokens").get<std::vector<std::string>>() : options.appTokens;
  const Json leaderboards = ReadJsonFile(folder / "leaderboards.json");
  for (const Json& board : leaderboards.at("boards")) {
    Board& added = boards.emplace_back(Board{.key = board.at("key").get<std::string>()});
    // A board that names no reset is never reset.
    const auto kind = Reset::KindNamed(board.value("reset", "never"));
    if (!kind) throw std::runtime_error("leaderboards.json: " + added.key + " has an unknown reset");
    added.reset.kind = *kind;
    added.reset.weekday = board.value("weekday", 1);
  }
  // Parsing and dumping again proves the file is JSON before it is served as text.
  versionsFile = ReadJsonFile(folder / "versions.json").dump();
  const Json feeder = ReadJsonFile(folder / "configuration.json");
  configurationVersion = feeder.at("dataVersion").get<std::string>();
  configuration = feeder.at("configuration").dump();
  // The result is dropped: the file is read here only so that broken JSON shows at start and not
  // in a later call.
  ReadJsonFile(folder / "catalog.json");
  LoadContentPackages(folder / "packages");
}

// Each folder directly below becomes one package, with the folder's name as its key. A missing
// "packages" folder just means there are none.
void Service::LoadContentPackages(const std::filesystem::path& folder) {
  contentPackages.clear();
  if (!std::filesystem::is_directory(folder)) return;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (!entry.is_directory()) continue;
    Zip::Files files;
    // Paths inside the zip are relative to the package's folder and use '/' on all platforms.
    for (const auto& file : std::filesystem::recursive_directory_iterator(entry.path()))
      if (file.is_regular_file()) files[file.path().lexically_relative(entry.path()).generic_string()] = ReadFile(file);
    const std::string key = entry.path().filename().string();
    // Named apart from the published ones, which carry a serial.
    contentPackages[key] = {.file = key + ".zip", .bytes = Zip::Pack(files)};
  }
}

// Null when no board has the key; the caller must check.
const Service::Board* Service::FindBoard(const std::string& key) const {
  for (const Board& board : boards)
    if (board.key == key) return &board;
  return nullptr;
}

// The lock is held until the reply is built, which is what lets handlers use the database and the
// members without locks of their own. Refusal does not derive from std::exception, so it needs its
// own catch.
Reply Service::Answer(const Request& request) {
  const std::lock_guard lock(mutex);
  try {
    return Route(request);
  } catch (const Refusal& refusal) {
    return ErrorReply(refusal);
  } catch (const std::exception& error) {
    // The details go to the log only; the caller gets a general text.
    Log::Error("[Service] {} failed: {}", request.path, error.what());
    return ErrorReply({500, 1, "the service failed; it has logged why"});
  }
}

Reply Service::Route(const Request& request) {
  static const std::string API = "/api/";
  if (request.path.rfind(API, 0) != 0) return Public(request);
  if (request.method != "POST") throw Refusal{405, 1011, "backend calls are POSTs"};
  using Handler = Json (Call::*)();
  static const std::vector<std::pair<std::string, Handler>> HANDLERS = {
      {"login", &Call::Login},
      {"playerDetails", &Call::PlayerDetails},
      {"setDisplayName", &Call::SetDisplayName},
      {"activeCampaigns", &Call::ActiveCampaigns},
      {"setPlayerData", &Call::SetPlayerData},
      {"getPlayerData", &Call::GetPlayerData},
      {"getPlayerDataAttachment", &Call::GetPlayerDataAttachment},
      {"deletePlayerData", &Call::DeletePlayerData},
      {"addScore", &Call::AddScore},
      {"playerScore", &Call::PlayerScore},
      {"scoresAroundPlayer", &Call::ScoresAroundPlayer},
      {"resetPeriods", &Call::ResetPeriods},
      {"runScript", &Call::RunScript},
      {"metadataDefinitions", &Call::MetadataDefinitions},
      {"zipPackageDefinitions", &Call::ZipPackageDefinitions},
  };
  const std::string name = request.path.substr(API.size());
  for (const auto& [route, handler] : HANDLERS) {
    if (route != name) continue;
    // Made only once the name is known, so an unknown call gets 404 whatever its token or body.
    Call call(*this, request);
    return JsonReply((call.*handler)());
  }
  throw Refusal{404, 1011, "no call is named " + name};
}

// Serves packages, data sheets and the configuration feed as plain replies. Misses are returned as
// text and not thrown as a Refusal.
Reply Service::Public(const Request& request) {
  const std::string& path = request.path;
  if (path.rfind(PACKAGES_PATH, 0) == 0) {
    // Only a file that a package names is served, so no path reaches outside the folder.
    const std::string file = path.substr(PACKAGES_PATH.size());
    if (!database->Run("SELECT 1 FROM packages WHERE file = ?", {file}).empty())
      return {.contentType = "application/zip",
              .body = ReadFile(std::filesystem::path(options.dataFolder) / "packages" / file)};
    // Authored packages are held in memory under a file name, while the map is keyed by package,
    // hence the search.
    for (const auto& [key, package] : contentPackages)
      if (package.file == file) return {.contentType = "application/zip", .body = package.bytes};
    return {.status = 404, .contentType = "text/plain", .body = "no such package"};
  }
  if (path.rfind(DATA_PATH, 0) == 0 && request.method == "GET") return DataFile(request, path.substr(DATA_PATH.size()));
  if (path == FEEDER_PATH + "/clientId" && request.method == "POST")
    return {.contentType = "text/plain", .body = RandomToken()};
  // One address has three answers, chosen by the query: a platform gets the versions, a client id
  // the configuration, and neither gets the bare data version. The platform is tested first, so it
  // wins when both are sent.
  if (path == FEEDER_PATH + "/config" && request.method == "GET") {
    if (!QueryValue(request.query, "coordinate.platform").empty()) return {.body = versionsFile};
    if (!QueryValue(request.query, "coordinate.clientId").empty()) return {.body = configuration};
    return {.contentType = "text/plain", .body = configurationVersion};
  }
  return {.status = 404, .contentType = "text/plain", .body = "nothing is at " + path};
}

// Answers either the manifest, which lists the sheets of the newest data version, or one sheet as
// "<version>/<sheet>".
Reply Service::DataFile(const Request& request, const std::string& file) {
  const auto notFound = [](std::string why) { return Reply{.status = 404, .contentType = "text/plain", .body = why}; };
  if (file == DATA_MANIFEST) {
    const auto rows = database->Run("SELECT value FROM counters WHERE name = 'data version'");
    if (rows.empty()) return notFound("no data version is published");
    const int64_t version = Number(rows[0][0]);
    // A file server's client fetches each sheet at the address given, so over HTTP it is a whole one.
    const std::string base = request.host.empty() ? "" : "http://" + request.host;
    Json main = {{"name", "main"}};
    for (const char* sheet : Operations::SHEETS) {
      // "weapon_data.csv" is "url_weapondata".
      std::string member = std::filesystem::path(sheet).stem().string();
      std::erase(member, '_');
      main["url_" + member] = base + DATA_PATH + std::to_string(version) + "/" + sheet;
    }
    return JsonReply({{"version", version}, {"main", main}, {"groups", Json::array()}});
  }
  // A sheet of any published version, so that a game half-way through one version's gets them all of that one.
  const size_t slash = file.find('/');
  // "3/weapon_data.csv" splits into "3" and "weapon_data.csv". Without a slash the sheet is empty,
  // which matches none of the known names.
  const std::string version = file.substr(0, slash);
  const std::string sheet = slash == std::string::npos ? "" : file.substr(slash + 1);
  const bool isSheet = std::ranges::any_of(Operations::SHEETS, [&](const char* name) { return sheet == name; });
  // The test for an empty version is needed, as all_of is true for an empty text.
  if (version.empty() || !std::ranges::all_of(version, [](char c) { return c >= '0' && c <= '9'; }) || !isSheet)
    return notFound("nothing is at " + request.path);
  const auto rows = database->Run("SELECT file FROM packages WHERE key = ?", {DATA_PACKAGE_PREFIX + version});
  if (rows.empty()) return notFound("no data version " + version + " is published");
  const std::string package = Text(rows[0][0]);
  const auto files = Zip::Unpack(ReadFile(std::filesystem::path(options.dataFolder) / "packages" / package));
  // A published package that cannot be unpacked is the service's own failure, so it is thrown and
  // becomes a logged 500, not a 404.
  if (!files) throw std::runtime_error("the package " + package + " is no sound zip");
  const auto found = files->find(sheet);
  if (found == files->end()) return notFound("data version " + version + " has no " + sheet);
  return {.contentType = "text/csv", .body = found->second};
}

}  // namespace sv::server
