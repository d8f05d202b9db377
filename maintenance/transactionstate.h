#pragma once

class RegisterConnection;

// Whether the transaction open on the connection is still in force. SQLite
// rolls a transaction back by itself on some failures (a full disk, a
// trigger's RAISE(ROLLBACK)); a transfer that went on would then store each
// later row on its own, leaving the register half-merged.
bool TransactionInForce(RegisterConnection *db);
