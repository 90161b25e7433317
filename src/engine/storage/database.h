#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;

namespace sv {

/// One SQLite file. Every operation throws `Database::Error` when it fails.
class Database {
 public:
  /// Null, integer, real or text; a blob reads as text.
  using Value = std::variant<std::monostate, int64_t, double, std::string>;
  using Row = std::vector<Value>;

  class Error : public std::runtime_error {
   public:
    Error(const std::string& message, bool isDamage) : runtime_error(message), isDamage(isDamage) {}

    /// The file is not what it should be, as against locked, unreadable or on a full disk.
    bool isDamage;
  };

  /// Opens or creates the file and checks that it is sound.
  explicit Database(const std::string& path);

  /// Runs one statement with a value for each '?', and answers its rows.
  std::vector<Row> Run(const std::string& statement, const Row& values = {});
  /// Keeps all that `work` does, or none of it when it throws or the process is killed.
  void Transact(const std::function<void()>& work);

 private:
  void Check(int result) const;

  std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection;
};

}  // namespace sv
