#pragma once

// The names under which this program keeps its data in a register.
namespace RegisterNames {

// The register connection's display name.
inline constexpr const char *DatabaseName = "Qel Database v.3.0";

inline constexpr const char *Software = "Veltra 526E Software";

inline constexpr const char *AstrandTable = "Veltra653AstrandTests";
inline constexpr const char *YMCATable = "Veltra653YMCATests";
inline constexpr const char *ManualTable = "Veltra653ManualTests";
inline constexpr const char *TagTable = "Veltra653TestTags";
inline constexpr const char *HrFactorTable = "Veltra653HrFactor";
inline constexpr const char *GroupTable = "Groups";
inline constexpr const char *PersonTable = "Persons";
inline constexpr const char *VersionTable = "SoftwareVersion";
inline constexpr const char *TestRegistrationTable = "TestReferences";

} // namespace RegisterNames
