#pragma once

#include "engine/files/Files.h"
#include "engine/reflect/Json.h"

#include <functional>

struct sqlite3;

namespace local_server {

using engine::Json, engine::List;

/// One SQLite file. Statements are fixed texts with bound parameters; a row is a JSON object by column name.
/// Every failure throws.
class Database {
public:
    /// Only a literal converts, so no text from outside can become part of a statement.
    struct Sql {
        consteval Sql(const char* literal) : text(literal) {}
        const char* text;
    };
    using Parameters = std::initializer_list<Json>;

    explicit Database(const engine::Path& file);
    Database(const Database&) = delete;
    ~Database();

    /// Runs any number of statements without parameters.
    void Script(Sql sql);
    List<Json> Rows(Sql sql, Parameters parameters = {});
    /// The first row, or null.
    Json Row(Sql sql, Parameters parameters = {});
    void Run(Sql sql, Parameters parameters = {}) { Rows(sql, parameters); }

    /// Keeps all that the work changed, or nothing if it throws.
    void Transaction(const std::function<void()>& work);
    /// Runs the step once the transaction under way is kept, and never if it is undone: for what the server
    /// holds outside the database and must change only with it.
    void OnCommit(std::function<void()> step) { _onCommit.push_back(std::move(step)); }

private:
    void Check(bool succeeded) const;

    sqlite3* _db = nullptr;
    List<std::function<void()>> _onCommit;
};

} // namespace local_server
