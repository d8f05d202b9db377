#pragma once

class RegisterConnection;

// What a register must hold besides its rows: the tables, the fixed rows
// and the indexes that the per-person and per-group queries use.
namespace RegisterSchema {

// True when every table and index exists and the HR factor table has rows;
// false (make them, in one transaction) otherwise.
bool Complete(RegisterConnection *db);

// Creates the missing indexes. They change no table, so a register stays
// readable by programs that do not know them.
bool CreateIndexes(RegisterConnection *db);

} // namespace RegisterSchema
