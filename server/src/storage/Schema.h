#pragma once

#include <string>

namespace server {

class Database;

/// Creates the tables in an empty database, or brings those of an older server up to date. Returns why the database
/// cannot be used, or nothing.
std::string prepareSchema(Database& database);

} // namespace server
