#pragma once

// Numbers of the texts in resources/strings/maintenance.txt.
namespace MaintenanceStrings {

enum : int {
    SyncProtocols = 7101,
    SyncGroups = 7102,
    SyncPersons = 7103,
    SyncCannotLoad = 7104,
    SyncNoDirectory = 7105,
    SyncErrorImporting = 7106,
    SyncErrorExporting = 7107,
    SyncErrorSynchronizing = 7108,
    TransferNotStored = 7109,
    TransferCancelled = 7110,
    ImportTablesMissing = 7201,
    ImportGroups = 7202,
    ImportPersons = 7203,
    ImportTests = 7204,
    ImportErrorConverting = 7205,
    ImportPersonContent = 7206,
    ImportTableUnreadable = 7207,
};

} // namespace MaintenanceStrings
