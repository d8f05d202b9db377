#include "maintenance/transactionstate.h"

#include "register/cqeldatabase.h"

#include <sqlite3.h>

bool TransactionInForce(CaQelDatabase *db)
{
    sqlite3 *handle = db ? db->Handle() : nullptr;
    return handle && !sqlite3_get_autocommit(handle);
}
