/*
 * Wraps one SQLite connection. Run prepares a statement, binds its values, steps it to the end and
 * finalizes it, so no statement outlives the call. The results of these steps go through Check,
 * which turns a failure into Database::Error and marks whether it points to a bad file. Transact
 * brackets work that calls Run on the same connection.
 */
#include "engine/storage/database.h"

#include <sqlite3.h>

namespace sv {
namespace {

constexpr int BUSY_TIMEOUT_MS = 1000;

int Bind(sqlite3_stmt* statement, int index, const Database::Value& value) {
  if (const auto* integer = std::get_if<int64_t>(&value)) return sqlite3_bind_int64(statement, index, *integer);
  if (const auto* real = std::get_if<double>(&value)) return sqlite3_bind_double(statement, index, *real);
  if (const auto* text = std::get_if<std::string>(&value)) {
    // SQLITE_STATIC makes SQLite use the text in place; the values that Run was given outlive the
    // statement.
    return sqlite3_bind_text64(statement, index, text->data(), text->size(), SQLITE_STATIC, SQLITE_UTF8);
  }
  return sqlite3_bind_null(statement, index);
}

Database::Value ReadColumn(sqlite3_stmt* statement, int column) {
  switch (sqlite3_column_type(statement, column)) {
    case SQLITE_NULL: return {};
    case SQLITE_INTEGER: return static_cast<int64_t>(sqlite3_column_int64(statement, column));
    case SQLITE_FLOAT: return sqlite3_column_double(statement, column);
    default: {
      // An empty blob comes back as a null pointer, from which no string may be built.
      const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
      return bytes ? std::string(bytes, sqlite3_column_bytes(statement, column)) : std::string();
    }
  }
}

}  // namespace

Database::Database(const std::string& path) : connection(nullptr, sqlite3_close) {
  sqlite3* opened = nullptr;
  const int result = sqlite3_open(path.c_str(), &opened);
  // A failed open usually yields a connection too. Owning it before the check gets it closed, and
  // lets Check read its message.
  connection.reset(opened);
  Check(result);
  sqlite3_busy_timeout(opened, BUSY_TIMEOUT_MS);
  if (Run("PRAGMA integrity_check(1)") != std::vector<Row>{{"ok"}}) throw Error("the file is corrupt", true);
  // With a write-ahead log a commit is atomic without waiting for the disk, which a frame has no time for.
  Run("PRAGMA journal_mode = WAL");
  Run("PRAGMA synchronous = NORMAL");
}

std::vector<Database::Row> Database::Run(const std::string& statement, const Row& values) {
  sqlite3_stmt* prepared = nullptr;
  Check(sqlite3_prepare_v2(connection.get(), statement.c_str(), -1, &prepared, nullptr));
  const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(prepared, sqlite3_finalize);
  // SQLite counts parameters from 1, the vector from 0.
  for (size_t i = 0; i < values.size(); ++i) Check(Bind(prepared, static_cast<int>(i) + 1, values[i]));

  std::vector<Row> rows;
  int result = sqlite3_step(prepared);
  for (; result == SQLITE_ROW; result = sqlite3_step(prepared)) {
    Row& row = rows.emplace_back();
    for (int column = 0; column < sqlite3_column_count(prepared); ++column) row.push_back(ReadColumn(prepared, column));
  }
  // The loop ends on the last row as well as on an error; here an error throws, and the rows read
  // so far are dropped.
  Check(result);
  return rows;
}

void Database::Transact(const std::function<void()>& work) {
  // IMMEDIATE takes the write lock now, so a locked file fails before `work` has run. Transactions
  // cannot be nested: SQLite refuses a second BEGIN.
  Run("BEGIN IMMEDIATE");
  try {
    work();
    Run("COMMIT");
  } catch (...) {
    // Some errors have rolled back already, so this one may fail.
    sqlite3_exec(connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

void Database::Check(int result) const {
  if (result == SQLITE_OK || result == SQLITE_DONE) return;
  // The plain error is what a table without the expected columns gives.
  const bool isDamage = result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR;
  // The message is that of the connection's latest call, so Check has to come right after the call
  // it judges.
  throw Error(sqlite3_errmsg(connection.get()), isDamage);
}

}  // namespace sv
