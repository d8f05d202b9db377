<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv_SE">
<context>
    <name>AnalysisCharts</name>
    <message>
        <source>Time (min)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rpm / Heart Rate (bpm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HeartRate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rpm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max HR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>75% Max HR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power (kpm/min)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power (watt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heart Rate (bpm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Workload [kpm/min]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heart Rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average Heart Rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Workload</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Workload (kpm/min)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measurement Points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heart Rate Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time (sec)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AnalysisView</name>
    <message>
        <source>Weight [kg]:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weight [lbs]:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weight in the Test [kg]:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weight in the Test [lbs]:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>results out of table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MANUAL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power / Force</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AstrandCalc</name>
    <message>
        <source>&apos;%1&apos;-file doesn&apos;t exists!
Cannot calculate VO2 values!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AtomicFile</name>
    <message>
        <source>the file is not open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the content could not be made</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BirthDate</name>
    <message>
        <source>The birth date is not a valid date. Type it as day.month.year, for example 22.7.1979.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The birth date %1 lies in the future.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The birth date %1 lies before 1900.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CBrowserActions</name>
    <message>
        <source>%1 person</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 persons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 tests</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The group &apos;%1&apos; already has a person %2, born %3. Add another person with the same name and birth date?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CBrowserContents</name>
    <message>
        <source>VO2 max [ml/kg/min]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Class</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Age</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sex</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tests</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Female</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Male</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Astrand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>YMCA</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CComparisonData</name>
    <message>
        <source>%1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2, ID %3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 test without an estimate is left out (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 tests without an estimate are left out (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>selected test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>average line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 ( - %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2 - %3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2 - )</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CQelBDataManager</name>
    <message>
        <source>Person &apos;%1 %2&apos;
has test(s) in the &apos;%3&apos;.

Please first remove test(s) from the other software.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CQelDatabase</name>
    <message>
        <source>no register path is given</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is a Windows path; give the register&apos;s path on this system</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a register file path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open the database &apos;%1&apos;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the register is locked by another program (waited %1 s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CQelHrFactorDataCtrl</name>
    <message>
        <source>The HR factor table of the register &apos;%1&apos; is empty.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CRegisterSync</name>
    <message>
        <source>a record was refused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The register &apos;%1&apos; could not be written: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ComparisonChart</name>
    <message>
        <source>Number and date of the test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of the test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oxygene uptake [ml/kg/min]</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ComparisonReports</name>
    <message>
        <source>Veltra Comparison Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No company</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No phone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tel. %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Graph Legend</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, version %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Person Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Best Result:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Person Average:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group Average:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group Results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pos.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DamagedRegister</name>
    <message>
        <source>The backup %1 cannot be copied: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The damaged register cannot be kept as %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The backup cannot be put in the register&apos;s place: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DbTransaction</name>
    <message>
        <source>Cannot change the register &apos;%1&apos;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The register is not open.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FitnessFigures</name>
    <message>
        <source>weight missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>out of table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>heart rate outside the table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>maximal workload outside the table</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IniFile</name>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JournalRecovery</name>
    <message>
        <source>The test journal %1 is of %2, but the person of that number in this register is %3. The journal was kept.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The test journal %1 is of %2, born %3, but the person of that number in this register is %4, born %5. The journal was kept.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a test journal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its start %1 is not a possible date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the birth date %1 it records is not a possible date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it holds no packets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A test of %1 started %2 was interrupted after %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A test of %1 started %2 was interrupted after %3. One damaged line of its journal is left out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A test of %1 started %2 was interrupted after %3. %4 damaged lines of its journal are left out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The person of the interrupted test is not in this register.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot rename %1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The test journal %1 cannot be offered: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its folder cannot be written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its person is not in this register</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The test journal %1 cannot be used: %2. It was kept as %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The test was incomplete and cannot be stored. Keep it as a trace file?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The test was kept as the trace file %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ParadoxTable</name>
    <message>
        <source>the file is too short for a table header</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the table header is not valid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the table is encrypted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file is shorter than its header says</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the record count does not fit the file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the chain of data blocks is broken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a data block holds more than it can</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1.DB is a folder, not a table file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file %1.DB does not exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the table cannot be opened</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the field %1 has type %2 and length %3, which do not go together</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the field lengths do not match the record size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the blob file cannot be opened: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the blob file has no valid header</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the field %1 is missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the field %1 has type %2, not a key field</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the field %1 has type %2, not a text field</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>record %1 does not exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>record %1 cannot be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the field %1 is not a blob</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the blob field is too short</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the blob file is missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the blob lies outside the blob file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the blob&apos;s block does not match its record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the blob&apos;s entry is not valid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the blob runs past its block</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the blob points to a block of type %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the blob file is shorter than the blob</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProgramOptions</name>
    <message>
        <source>usage: Veltra417En [--register FILE] [--settings FILE] [--ergometer DEVICE]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--ergometer: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QPrintPreviewDialog</name>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RegisterBackup</name>
    <message>
        <source>the register&apos;s file cannot be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the register is not open</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RunStartup</name>
    <message>
        <source>Store</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep as trace file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discard</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SqlStatement</name>
    <message>
        <source>The register is not open.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read the table %1 of the register &apos;%2&apos;: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No new ID can be given in the table %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StartupSpine</name>
    <message>
        <source>Directory: 
%1
doesn&apos;t exist! Would you like to create this directory?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot create directory: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Directory: %1 is not valid!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The register %1 is damaged and cannot be opened:
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restoring the newest backup, %1, keeps the damaged file as %2 and puts a copy of the backup in its place.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It has no backup to restore.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose Another Register...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore Newest Backup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End Program</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Strings</name>
    <message>
        <source>can&apos;t classify</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>very poor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>poor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fair</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>average</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>good</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>very good</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>excellent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are no tests of this kind for comparision.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is nothing to remove...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You  can&apos;t remove all tests from the list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comparision Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unexpected error. Report generation failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VO2 [l/min]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VO2 [ml/kg/min]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 VO2 [l/min]  -  %2 VO2 [ml/kg/min]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heart Rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Workload</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Workload (watt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brake Force (N)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O2 Uptake (l/min)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O2 Uptake (ml/kg/min)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weight [lbs]:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Workload (kpm/min)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Target Heart Rate (bpm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Analysis - %2 %3 %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 test done by %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test date %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test Results:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum O2 Uptake [l/min] =</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum O2 Uptake [ml/kg/min] =</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test Classification =</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Corresponding heart rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1. The first level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2. The second level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3. The third level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum workload [kpm/min] =</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum heart rate [bpm] =</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max HR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>75% HR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Excel files (*.xlsx)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This test is no longer in the database. Its analysis window will be closed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The data could not be written to
%1

%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The workbook could not be made.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup of the register: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The register &apos;%1&apos; cannot be copied to a backup beside it: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go on without a backup?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>there is not enough room in the folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the folder cannot be written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove test?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove test?
This removes the test from the database, not only from the container.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter both first and last name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height [cm]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weight [kg]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height [ft, in]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weight [lb]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Removing aborted, because the group contains persons.
To remove a group, first remove all the persons in it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove group &apos;%1&apos; from the database?
This removes %2 and %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove person &apos;%1&apos; from the database?
All tests will also be deleted (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Really move person &apos;%1&apos; from group &apos;%2&apos; to group &apos;%3&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protocol Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Astrand Tests</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>YMCA Tests</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual Tests</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load database</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SQLite-database files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make sure you have file read/write permissions to the database and to the program directories.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Application will now terminate.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure?
This deletes all persons included in the group and their tests.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Owner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Created</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Person</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supervisor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Database</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Tests</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test Container</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select to compare from &apos;%1&apos; person&apos;s tests:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select to compare from &apos;%1&apos; group&apos;s tests:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Person &apos;%1&apos; has no tests</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group &apos;%1&apos; has no tests</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>                    Done by</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date and Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test #</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select to compare from the test container:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are no tests in the container that can be compared</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average Result:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test Container Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tests no longer in the database, left out of the comparison: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tests %1 to %2 of %3 (scroll the chart for the others)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error while initializing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device ready</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Closed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reinitializing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Workload selection over.<byte value="xd"/>
Final Heart Rate Limits: %1 - %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Workload shouldn&apos;t be changed after the workload selection is over.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test successful.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heart rate too high.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heart rate too low.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heart rate not steady. Test will be finished when steady state is reached.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are no heart rate limits for the workload %1 kpm/min.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heart rate after the first level over 110 bpm. The test will be finished after the second level (at 6 minutes).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please connect the device before starting the test.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please start the test from the beginning.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test failed. Please start the test again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start the test by selecting the test protocol and settings from the bike. Finally push the &quot;Start&quot;-button from the bike to start the test.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 test started.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Protocol - %2 %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calories consumed during test: %1 KCal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test couldn&apos;t be saved. Test can&apos;t be analyzed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HR [bpm]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No permission to use the ergometer&apos;s USB device (bus %1, device %2).

Install the udev rule shipped with the program and plug the ergometer in again:
  sudo cp resources/udev/60-veltra-ergometer.rules /etc/udev/rules.d/
  sudo udevadm control --reload-rules</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protocols</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Groups %1/%2, Persons %3/%4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot load database</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot load database &apos;%1&apos;. Directory doesn&apos;t exist!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error while importing!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error while exporting!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error while synchronizing!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The changes could not be stored; the register is as it was.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The transfer was cancelled; nothing of it was stored.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some of the old database table files are missing!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Groups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Persons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tests</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error converting &apos;%1 %2&apos;-person content</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The old table &apos;%1&apos; cannot be read: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The groups, the persons and the tables that are there are imported without them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Added to this register: %1 groups, %2 persons, %3 tests, %4 tags</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Added to the target: %1 groups, %2 persons, %3 tests, %4 tags</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel? Nothing of this transfer will be stored.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Would you like to import an older database?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data export completed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>526EManual.pdf not found!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Afghanistan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Albania</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Algeria</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>American Samoa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Andorra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Angola</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anguilla</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Antarctica</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Antigua And Barbuda</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Argentina</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Armenia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aruba</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Australia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Austria</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Azerbaijan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bahamas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bahrain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bangladesh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Barbados</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belarus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belgium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Benin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bermuda</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bhutan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bolivia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bosnia And Herzegowina</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Botswana</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bouvet Island</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brazil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BritishIndian Ocean Territory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brunei Darussalam</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bulgaria</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Burkina Faso</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Burundi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cambodia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cameroon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Canada</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cape Verde</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cayman Islands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Central African Republic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>China</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Christmas Island</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cocos (Keeling) Islands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colombia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comoros</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Congo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cook Islands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Costa Rica</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cote D&apos;Ivoire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Croatia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cuba</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cyprus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Czech Republic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Denmark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Djibouti</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dominica</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dominican Republic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>East Timor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ecuador</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Egypt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El Salvador</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Equatorial Guinea</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eritrea</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Estonia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ethiopia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Falkland Islands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Faroe Islands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fiji</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finland</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>France</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>France Metropolitan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>French Guiana</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>French Polynesia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>French Southern Territories</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gabon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gambia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Georgia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Germany</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ghana</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gibraltar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Greece</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Greenland</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grenada</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guadeloupe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guam</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guatemala</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guinea</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guinea-Bissau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guyana</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Haiti</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heard And Mc Donald Islands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Honduras</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hong Kong</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hungary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Iceland</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>India</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Indonesia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Iran</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Iraq</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ireland</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Israel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Italy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jamaica</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Japan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jordan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kazakhstan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kenya</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kiribati</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Korea (North)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Korea (South)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kuwait</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kyrgyzstan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lao People&apos;s Republic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Latvia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lebanon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lesotho</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Liberia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Libyan Arab Jamahiriya</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Liechtenstein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lithuania</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Luxembourg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Macau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Macedonia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Madagascar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Malawi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Malaysia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maldives</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mali</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Malta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marshall Islands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Martinique</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mauritania</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mauritius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mayotte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mexico</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Micronesia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moldova</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monaco</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mongolia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Montserrat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Morocco</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mozambique</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Myanmar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Namibia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nauru</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nepal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Netherlands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Netherlands Antilles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Caledonia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Zealand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nicaragua</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Niger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nigeria</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Niue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Norfolk Island</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Northern Mariana Islands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Norway</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oman</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pakistan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Palau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Panama</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Papua New Guinea</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paraguay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Peru</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Philippines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pitcairn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Poland</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Portugal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Puerto Rico</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qatar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reunion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Romania</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Russian Federation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rwanda</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saint Kitts And Nevis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saint Lucia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saint Vincent And The Grenadines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Samoa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>San Marino</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sao Tome And Principe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saudi Arabia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Senegal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seychelles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sierra Leone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Singapore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slovakia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slovenia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solomon Islands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Somalia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>South Africa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>South Georgia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sri Lanka</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>St Helena</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>St Pierre and Miquelon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sudan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suriname</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Svalbard And Jan Mayen Islands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swaziland</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sweden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switzerland</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Syrian Arab Republic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Taiwan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tajikistan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tanzania</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thailand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Togo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tokelau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tonga</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trinidad And Tobago</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tunisia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turkey</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turkmenistan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turks And Caicos Islands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tuvalu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uganda</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ukraine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>United Arab Emirates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>United Kingdom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>United States</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uruguay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uzbekistan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vanuatu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vatican City State</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Venezuela</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Viet Nam</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Virgin Islands (British)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Virgin Islands (U.S.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wallis And Futuna Islands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Western Sahara</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yemen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zaire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zambia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zimbabwe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sokoja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot find default printer. 
Report printing aborted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Report as PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The report could not be written to
%1

%2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TAboutBoxForm</name>
    <message>
        <source>About %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distributed by your authorised Veltra dealer.
Ask your dealer for service and support.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Software by the Veltra development team.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This program is protected by copyright law.
All rights reserved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TAddTestForm</name>
    <message>
        <source>Test&apos;s Specific Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Åstrand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>YMCA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Manually Test for %1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weight [lbs]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test Parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max Heart Rate [bpm]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Weight in Test [kg]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test&apos;s Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supervisor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Additional Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test Workload [kpm/min]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accepted Heart Rate [bpm]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test Time [min]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Workload </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rate [bpm]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1st  [1 - 3 min]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2nd [3 - 6 min]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3rd  [6 - 9 min]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Passed all three levels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test Results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximal O2 Uptake [l/min]:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximal O2 Uptake [ml/kg/min]:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test Classification</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to update database.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TAnalyzeReport</name>
    <message>
        <source>Veltra 526E Analysis Software</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Veltra Test Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Person Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Street Address:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Post Code:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Town:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Country:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phone:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sex:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weight [kg]:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date of Birth:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test Date:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supervisor:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Additional Info:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TAstrandAnalyzeForm</name>
    <message>
        <source>Test Parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test Workload [kpm/min]:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accepted Heart Rate [bpm]:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test Time [min]:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HR Drop During Cool Down [bpm]:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Astrand</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TAstrandAnalyzeReport</name>
    <message>
        <source>Åstrand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test workload [kpm/min]            = </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time of the test [min]             = </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accepted heart rate [bpm]          =</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max heart rate [bpm]               =</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VO2 correlation factor             =</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximal O2 Uptake [l/min]          =</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximal O2 Uptake [ml/kg/min]      =</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test Classification                =</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TBaseAnalyzeForm</name>
    <message>
        <source>BaseAnalyzeForm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test Graph</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Person Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sex</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Male</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Female</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date of Birth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weight [kg]:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test Date and Time: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supervisor:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Additional info:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weight in the Test [kg]:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HR Drop During Cooldown [bpm]:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max HR in the Test [bpm]:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analyze</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test Results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximal VO2 Uptake [l/min] :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximal VO2 Uptake [ml/min/kg]:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test Classification:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TBaseTestForm</name>
    <message>
        <source>Connection Status:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heart Rate [bpm]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calories [KCal]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Workload [watt]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test Graph</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time [min]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max HR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>75% of Max HR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Instructions:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heart Rate Progression:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TBrowserCommands</name>
    <message>
        <source>Add Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add new group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit current selected group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Person</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add new person to selected group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Person</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit current selected person</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Person</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Move to Group...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move the selected person to another group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a group, or a person to the selected group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit the selected group or person</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove selected object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find a group or a person</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analyze Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analyze selected test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compare</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compare tests available from current selected object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Test to Container</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Group&apos;s Tests to Container</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Person&apos;s Tests to Container</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add All Tests to Container</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Test from Container</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove All Tests from Container</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Perform Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Perform a test on the 526E</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A&amp;dd Manually...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a test by hand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Synchronize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synchronize with another database</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Import Old Paradox Database</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import the older Paradox database</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close the active analysis or comparison window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P&amp;rint Setup...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analyze</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect to 526E</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TCompareForm</name>
    <message>
        <source>Statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comparision</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove selected test from list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subject to compare:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number and Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total amount of the tests:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done from:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>to:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average of all tests [ml/kg/min]:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The best result  [ml/kg/min]:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The worst result [ml/kg/min]:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test number:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Graph Legend </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Åstrand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>YMCA</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TCompareReportPrintOptionsForm</name>
    <message>
        <source>Print Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Person Names</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show All Names</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide Names</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TDBConvertForm</name>
    <message>
        <source>Database Conversion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select or use the default QelDB20 directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conversion can take several minutes depending on the size of the database.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Location:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the components you wish to import from the old database</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Groups and Persons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tests, Test Settings and Custom Protocols</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select old database</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Database files (*.db)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TDateField</name>
    <message>
        <source>d.m.yyyy</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TEditGroupForm</name>
    <message>
        <source>Group Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Additional Info:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contact Person:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send E-mail to this Person</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phone:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E-Mail:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a name for the group.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TEditPersonForm</name>
    <message>
        <source>Person Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send E-mail to this Person</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Street Address:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Town:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PostCode (zip):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Country:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phone Number:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E-Mail:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Physical Attributes:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Male</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Female</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sex:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Birth Date:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Additional Info:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TExportForm</name>
    <message>
        <source>Select Destination</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Export Data To </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Excel File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Test Data from </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Whole Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chart&apos;s Limits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom Period:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[s]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TMainBrowserForm</name>
    <message>
        <source>Click here for database options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find group or person (Ctrl+F)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Location:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Groups:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Persons:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tests:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Astrand Tests:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>YMCA Tests:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual Tests:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Tests</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Åstrand Tests</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>YMCA Tests</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual Tests</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 test(s) no longer in the register left the container</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TManualAnalyzeForm</name>
    <message>
        <source>Protocol Parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test Lenght [min]:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Final Heart Rate [bpm]:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kcal Burned:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protocol Progression</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TManualAnalyzeReport</name>
    <message>
        <source>Time of the test [min]:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Final Heart Rate [bpm]:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MANUAL</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TMovePersonForm</name>
    <message>
        <source>Move to Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move %1 to the group:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TNewTestInfoForm</name>
    <message>
        <source>Additional Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please fill information about this test to the fields below.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supervisor:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Additional Info:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 characters left</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TOnePersonCompareForm</name>
    <message>
        <source>Compare One Person&apos;s Tests</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TReportOutput</name>
    <message>
        <source>Save as PDF...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TSettingsForm</name>
    <message>
        <source>Given values must cover all ages from 0 to H.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum Heart Rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Misc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Person</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phone Number:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>220 - age</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>210 - age * 0.65</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>205 - age * 0.50</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum Heart Rate Calculation Formula</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Formula</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply to
People of Age:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note! Given values must cover all ages from
0 to H (H is the highest age possible).
Example:
[0  ] - [39]
[40] - [H ]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measurement Units</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Metric (meters, kilograms)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>U.S.   (feet, lbs)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard + Graph</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default Country in Edit Person Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default Supervisor Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use &apos;H&apos; to indicate the highest age possible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ranges given overlap.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TSyncForm</name>
    <message>
        <source>Synchronize Databases</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Target Database</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Location:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contents:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synchronizing...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synchronize - Both databases, current and target, will be merged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export - Data from current database will be exported into target database.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import - Data from target database will be imported into current database.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load database</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SQLite-database files (*.s3db)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TTestHelpForm</name>
    <message>
        <source>Test Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Testing with computer connection:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- Select test person.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- Push &quot;Connect to 526E&quot;-button to open the test screen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- Select the test protocol from the ergometer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- Start the test from the ergometer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connecting the Veltra 526 Ergometer:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- Use USB Male A-A cable to connect the ergometer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- The ergometer is sending data via USB when</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is showing on the ergometer&apos;s screen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- Note that the ergometer only sends data.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- The ergometer cannot be controlled from the software.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TVeltraApplication</name>
    <message>
        <source>Out of memory. The application will be terminated.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown exception.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TVeltraMainForm</name>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Database</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Person</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MainToolBar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Normal Buttons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Flat Buttons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Database Selection:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select a test person from the database first.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TWelcomeScreenForm</name>
    <message>
        <source>Welcome Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Veltra 526E Analysis Software</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>software manual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How to get started (for more information, see the</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- Close the welcome screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- Create a group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- Select the new group and create a person</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- Select the new person</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- Click &quot;Connect to 526E&quot;-button to proceed to testing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Important!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Before starting the tests, please make sure that:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- The Veltra 526E has been powered on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- The USB cable has been connected between the ergometer and the PC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- The communication USB drivers have been installed properly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don&apos;t show welcome screen again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TWithinContainerCompareForm</name>
    <message>
        <source>Compare Tests within the Container</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TWithinGroupCompareForm</name>
    <message>
        <source>Compare Tests within the Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select only persons&apos; best results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select only persons&apos; worst results</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TYmcaAnalyzeForm</name>
    <message>
        <source>Test Parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Workload [kpm/min]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heart Rate [bpm]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1st  [1 - 3 min]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2nd [3 - 6 min]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3rd  [6 - 9 min]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>YMCA</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TYmcaAnalyzeReport</name>
    <message>
        <source>YMCA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max heart rate [bpm]               =</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximal O2 Uptake [l/min]          =</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximal O2 Uptake [ml/kg/min]      =</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test Classification                =</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of levels passed:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Workload</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[kpm/min]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heart rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[bpm]</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TestKinds</name>
    <message>
        <source>Astrand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>YMCA</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TestSeries</name>
    <message>
        <source>Cannot read the table %1 of the register &apos;%2&apos;: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the register was closed before test %1 was read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>test %1 is no longer there</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TestSession</name>
    <message>
        <source>A test is running. Close and discard it?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UserInterface</name>
    <message>
        <source>Veltra 526E Analysis Software</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
