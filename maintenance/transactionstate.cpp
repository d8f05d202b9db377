#include "maintenance/transactionstate.h"

#include "register/registerconnection.h"

#include <sqlite3.h>

bool TransactionInForce(RegisterConnection *db)
{
    sqlite3 *handle = db ? db->Handle() : nullptr;
    return handle && !sqlite3_get_autocommit(handle);
}
