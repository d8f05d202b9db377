#pragma once

class RegisterConnection;

// Many rows changed inside one write transaction: while the object lives the
// connection counts the changes in bulk instead of by a trigger per row, and
// gives new IDs without a query (RegisterConnection::BeginBulkChange). Made
// after the transaction began; Finish before its commit. A change that is
// not finished only puts the triggers back.
class BulkChange
{
public:
    explicit BulkChange(RegisterConnection *db);
    ~BulkChange();
    BulkChange(const BulkChange &) = delete;
    BulkChange &operator=(const BulkChange &) = delete;

    // Moves the change counter by the rows changed; false when that failed,
    // and the transaction must then not be committed.
    bool Finish();

private:
    RegisterConnection *m_db;
    bool m_begun = false;
};
