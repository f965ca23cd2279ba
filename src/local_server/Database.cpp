/*
 * Wraps one SQLite connection so that parameters go in as JSON values and rows come out as JSON
 * objects. Statements with parameters all run through Rows, on which Row is built, while Script
 * runs fixed text; both throw through Check on failure. Transaction holds back the steps queued
 * with OnCommit until the commit has succeeded.
 */
#include "local_server/Database.h"

#include <sqlite3.h>

#include <memory>
#include <utility>

namespace local_server {
namespace {

int Bind(sqlite3_stmt* statement, int index, const Json& value) {
    if (value.IsNull()) return sqlite3_bind_null(statement, index);
    if (value.IsBool()) return sqlite3_bind_int(statement, index, value.AsBool());
    if (value.IsNumber()) return sqlite3_bind_int64(statement, index, value.AsInt());
    // A text, often an upload, is bound where it is: the parameters outlive the statement.
    if (value.IsString())
        return sqlite3_bind_text64(statement, index, value.AsString().data(), value.AsString().size(),
                                   SQLITE_STATIC, SQLITE_UTF8);
    // Arrays and objects are stored as their JSON text. That text is a local, so SQLite has to
    // copy it, unlike the string above.
    const std::string text = value.Dump();
    return sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

Json Column(sqlite3_stmt* statement, int index) {
    switch (sqlite3_column_type(statement, index)) {
    case SQLITE_NULL: return {};
    case SQLITE_INTEGER: return sqlite3_column_int64(statement, index);
    default: return reinterpret_cast<const char*>(sqlite3_column_text(statement, index));
    }
}

} // namespace

Database::Database(const engine::Path& file) {
    // Made before SQLite opens it, so that the file has owner-only access from the start.
    if (!engine::Files::Exists(file)) engine::Files::Replace(file, "", engine::Files::Access::OwnerOnly);
    try {
        Check(sqlite3_open(file.c_str(), &_db) == SQLITE_OK);
        Script("PRAGMA busy_timeout = 2000; PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
               "PRAGMA foreign_keys = ON");
    } catch (...) {
        // The destructor does not run when a constructor throws, and a failed sqlite3_open can
        // still leave a handle to close.
        sqlite3_close(_db);
        throw;
    }
}

Database::~Database() { sqlite3_close(_db); }

void Database::Check(bool succeeded) const {
    if (!succeeded) engine::Fail("the local server's database: {}", sqlite3_errmsg(_db));
}

void Database::Script(Sql sql) { Check(sqlite3_exec(_db, sql.text, nullptr, nullptr, nullptr) == SQLITE_OK); }

List<Json> Database::Rows(Sql sql, Parameters parameters) {
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(_db, sql.text, -1, &statement, nullptr) == SQLITE_OK);
    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> owner(statement, &sqlite3_finalize);
    for (int index = 0; const Json& parameter : parameters)
        Check(Bind(statement, ++index, parameter) == SQLITE_OK);

    List<Json> rows;
    for (int status = 0; (status = sqlite3_step(statement)) != SQLITE_DONE;) {
        Check(status == SQLITE_ROW);
        Json& row = rows.emplace_back();
        for (int column = 0; column < sqlite3_column_count(statement); ++column)
            row.Set(sqlite3_column_name(statement, column), Column(statement, column));
    }
    return rows;
}

Json Database::Row(Sql sql, Parameters parameters) {
    const List<Json> rows = Rows(sql, parameters);
    return rows.empty() ? Json() : rows.front();
}

void Database::Transaction(const std::function<void()>& work) {
    // Takes the write lock at once instead of at the first write. SQLite does not nest BEGIN, so a
    // Transaction started inside the work throws.
    Script("BEGIN IMMEDIATE");
    _onCommit.clear();
    try {
        work();
        Script("COMMIT");
    } catch (...) {
        // Called without Check, so that a failed rollback cannot replace the exception under way.
        sqlite3_exec(_db, "ROLLBACK", nullptr, nullptr, nullptr);
        _onCommit.clear();
        throw;
    }
    // The list is emptied before the steps run, so a step may queue another without disturbing
    // this loop.
    for (const auto& step : std::exchange(_onCommit, {})) step();
}

} // namespace local_server
