#pragma once

// Numbers of the link's and the test session's texts in the string table.
namespace Str {
enum : int {
    UsbPermission = 24150,
    ErrorWhileInitializing = 9226,
    NotConnected = 9232,
    DeviceReady = 9233,
    WaitingData = 9234,
    ReadingData = 9235,
    Closed = 9236,
    Reinitializing = 9237,

    WorkloadSelectionOver = 24100,
    FinalHrLimits = 24101,
    WorkloadShouldntChange = 24102,
    TestSuccessful = 24103,
    HrTooHigh = 24104,
    TestFailed = 24105,
    HrTooLow = 24106,
    HrNotSteady = 24107,
    NoHrLimits = 24108,
    Over110 = 24110,

    ConnectDevice = 24120,
    StartFromBeginning = 24121,
    TestFailedStartAgain = 24122,
    StartInstruction1 = 24123,
    StartInstructionStart = 24124,
    StartInstruction2 = 24125,
    TestStarted = 24126,
    Protocol = 24127,
    CaloriesConsumed = 24128,
    KCal = 24129,
    CouldntBeSaved = 24130,
    GridTime = 24131,
    GridHr = 24132,
    GridChange = 24133,
    ManualName = 24134,
};
} // namespace Str
