#pragma once

// Numbers of the register's texts in the string table.
namespace RegisterStrings {

enum : int {
    ManualKind = 9195, // the manual test kind's display name
    // Stored and shown name of each country, in pairs.
    FirstCountry = 50001,
};

} // namespace RegisterStrings
