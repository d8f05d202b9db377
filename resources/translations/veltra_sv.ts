<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv_SE">
<context>
    <name>AnalysisCharts</name>
    <message>
        <source>Time (min)</source>
        <translation>Tid (min)</translation>
    </message>
    <message>
        <source>Rpm / Heart Rate (bpm)</source>
        <translation>Varv/min / Puls (slag/min)</translation>
    </message>
    <message>
        <source>HeartRate</source>
        <translation>Puls</translation>
    </message>
    <message>
        <source>Rpm</source>
        <translation>Varv/min</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Effekt</translation>
    </message>
    <message>
        <source>Max HR</source>
        <translation>Maxpuls</translation>
    </message>
    <message>
        <source>75% Max HR</source>
        <translation>75 % av maxpuls</translation>
    </message>
    <message>
        <source>Power (kpm/min)</source>
        <translation>Effekt (kpm/min)</translation>
    </message>
    <message>
        <source>Power (watt)</source>
        <translation>Effekt (W)</translation>
    </message>
    <message>
        <source>Heart Rate (bpm)</source>
        <translation>Puls (slag/min)</translation>
    </message>
    <message>
        <source>Workload [kpm/min]</source>
        <translation>Belastning [kpm/min]</translation>
    </message>
    <message>
        <source>Heart Rate</source>
        <translation>Puls</translation>
    </message>
    <message>
        <source>Average Heart Rate</source>
        <translation>Medelpuls</translation>
    </message>
    <message>
        <source>Workload</source>
        <translation>Belastning</translation>
    </message>
    <message>
        <source>Workload (kpm/min)</source>
        <translation>Belastning (kpm/min)</translation>
    </message>
    <message>
        <source>Measurement Points</source>
        <translation>Mätpunkter</translation>
    </message>
    <message>
        <source>Heart Rate Line</source>
        <translation>Pulslinje</translation>
    </message>
    <message>
        <source>Time (sec)</source>
        <translation>Tid (s)</translation>
    </message>
</context>
<context>
    <name>AnalysisView</name>
    <message>
        <source>Weight [kg]:</source>
        <translation>Vikt [kg]:</translation>
    </message>
    <message>
        <source>Weight [lbs]:</source>
        <translation>Vikt [lbs]:</translation>
    </message>
    <message>
        <source>Weight in the Test [kg]:</source>
        <translation>Vikt vid testet [kg]:</translation>
    </message>
    <message>
        <source>Weight in the Test [lbs]:</source>
        <translation>Vikt vid testet [lbs]:</translation>
    </message>
    <message>
        <source>results out of table</source>
        <translation>resultat utanför tabellen</translation>
    </message>
    <message>
        <source>MANUAL</source>
        <translation>MANUELLT</translation>
    </message>
    <message>
        <source>Power / Force</source>
        <translation>Effekt / bromskraft</translation>
    </message>
</context>
<context>
    <name>AstrandCalc</name>
    <message>
        <source>&apos;%1&apos;-file doesn&apos;t exist!
Cannot calculate VO2 values!</source>
        <translation>Filen &apos;%1&apos; finns inte!
VO2-värdena kan inte beräknas!</translation>
    </message>
</context>
<context>
    <name>AtomicFile</name>
    <message>
        <source>the file is not open</source>
        <translation>filen är inte öppen</translation>
    </message>
    <message>
        <source>the content could not be made</source>
        <translation>innehållet kunde inte skapas</translation>
    </message>
</context>
<context>
    <name>BirthDate</name>
    <message>
        <source>The birth date is not a valid date. Type it as day.month.year, for example 22.7.1979.</source>
        <translation>Födelsedatumet är inte ett giltigt datum. Skriv det som dag.månad.år, till exempel 22.7.1979.</translation>
    </message>
    <message>
        <source>The birth date %1 lies in the future.</source>
        <translation>Födelsedatumet %1 ligger i framtiden.</translation>
    </message>
    <message>
        <source>The birth date %1 lies before 1900.</source>
        <translation>Födelsedatumet %1 ligger före år 1900.</translation>
    </message>
</context>
<context>
    <name>CBrowserActions</name>
    <message>
        <source>%1 person</source>
        <translation>%1 person</translation>
    </message>
    <message>
        <source>%1 persons</source>
        <translation>%1 personer</translation>
    </message>
    <message>
        <source>%1 test</source>
        <translation>%1 test</translation>
    </message>
    <message>
        <source>%1 tests</source>
        <translation>%1 test</translation>
    </message>
    <message>
        <source>The group &apos;%1&apos; already has a person %2, born %3. Add another person with the same name and birth date?</source>
        <translation>Gruppen &apos;%1&apos; har redan en person %2, född %3. Lägga till en person till med samma namn och födelsedatum?</translation>
    </message>
    <message>
        <source>Remove %1 and their %2?</source>
        <translation>Ta bort %1 och deras %2?</translation>
    </message>
    <message>
        <source>Remove %1 from the register?</source>
        <translation>Ta bort %1 ur registret?</translation>
    </message>
    <message>
        <source>Move %1 to the group %2?</source>
        <translation>Flytta %1 till gruppen %2?</translation>
    </message>
</context>
<context>
    <name>CBrowserContents</name>
    <message>
        <source>VO2 max [ml/kg/min]</source>
        <translation>VO2max [ml/kg/min]</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Konditionsklass</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>Ålder</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>Kön</translation>
    </message>
    <message>
        <source>Tests</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Last Test</source>
        <translation>Senaste test</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Kvinna</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Man</translation>
    </message>
    <message>
        <source>Astrand</source>
        <translation>Åstrand</translation>
    </message>
    <message>
        <source>YMCA</source>
        <translation>YMCA</translation>
    </message>
</context>
<context>
    <name>CComparisonData</name>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 (%2, ID %3)</source>
        <translation>%1 (%2, id %3)</translation>
    </message>
    <message>
        <source>1 test without an estimate is left out (%1)</source>
        <translation>1 test utan uppskattning utelämnas (%1)</translation>
    </message>
    <message>
        <source>%1 tests without an estimate are left out (%2)</source>
        <translation>%1 test utan uppskattning utelämnas (%2)</translation>
    </message>
    <message>
        <source>selected test</source>
        <translation>valt test</translation>
    </message>
    <message>
        <source>average line</source>
        <translation>medelvärdeslinje</translation>
    </message>
    <message>
        <source>%1 ( - %2)</source>
        <translation>%1 ( – %2)</translation>
    </message>
    <message>
        <source>%1 (%2 - %3)</source>
        <translation>%1 (%2 – %3)</translation>
    </message>
    <message>
        <source>%1 (%2 - )</source>
        <translation>%1 (%2 – )</translation>
    </message>
</context>
<context>
    <name>CQelBDataManager</name>
    <message>
        <source>Person &apos;%1 %2&apos;
has test(s) in the &apos;%3&apos;.

Please first remove test(s) from the other software.</source>
        <translation>Personen &apos;%1 %2&apos;
har test i &apos;%3&apos;.

Ta först bort testen från det andra programmet.</translation>
    </message>
</context>
<context>
    <name>CQelDatabase</name>
    <message>
        <source>no register path is given</source>
        <translation>ingen sökväg till registret har angetts</translation>
    </message>
    <message>
        <source>%1 is a Windows path; give the register&apos;s path on this system</source>
        <translation>%1 är en Windows-sökväg; ange registrets sökväg på det här systemet</translation>
    </message>
    <message>
        <source>%1 is not a register file path</source>
        <translation>%1 är inte en sökväg till en registerfil</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 är inte en vanlig fil</translation>
    </message>
    <message>
        <source>Cannot open the database &apos;%1&apos;: %2</source>
        <translation>Databasen &apos;%1&apos; kan inte öppnas: %2</translation>
    </message>
    <message>
        <source>the register is locked by another program (waited %1 s)</source>
        <translation>registret är låst av ett annat program (väntade %1 s)</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>slut på minne</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>filen är skrivskyddad</translation>
    </message>
</context>
<context>
    <name>CQelHrFactorDataCtrl</name>
    <message>
        <source>The HR factor table of the register &apos;%1&apos; is empty.</source>
        <translation>Pulsfaktortabellen i registret &apos;%1&apos; är tom.</translation>
    </message>
</context>
<context>
    <name>CRegisterSync</name>
    <message>
        <source>a record was refused</source>
        <translation>en post avvisades</translation>
    </message>
    <message>
        <source>The register &apos;%1&apos; could not be written: %2</source>
        <translation>Registret &apos;%1&apos; kunde inte skrivas: %2</translation>
    </message>
</context>
<context>
    <name>ChangeSinceEarlier</name>
    <message>
        <source>%1 ml/kg/min since %2</source>
        <translation>%1 ml/kg/min sedan %2</translation>
    </message>
</context>
<context>
    <name>ChartKeys</name>
    <message>
        <source>Zoom In</source>
        <translation>Zooma in</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Zooma ut</translation>
    </message>
    <message>
        <source>Whole Chart</source>
        <translation>Hela diagrammet</translation>
    </message>
</context>
<context>
    <name>ComparisonChart</name>
    <message>
        <source>Number and date of the test</source>
        <translation>Testets nummer och datum</translation>
    </message>
    <message>
        <source>Number of the test</source>
        <translation>Testets nummer</translation>
    </message>
    <message>
        <source>Oxygen uptake [ml/kg/min]</source>
        <translation>Syreupptagning [ml/kg/min]</translation>
    </message>
</context>
<context>
    <name>ComparisonReports</name>
    <message>
        <source>Veltra Comparison Report</source>
        <translation>Veltra jämförelserapport</translation>
    </message>
    <message>
        <source>No company</source>
        <translation>Inget företag</translation>
    </message>
    <message>
        <source>No phone</source>
        <translation>Ingen telefon</translation>
    </message>
    <message>
        <source>tel. %1</source>
        <translation>tfn %1</translation>
    </message>
    <message>
        <source>Graph Legend</source>
        <translation>Diagramförklaring</translation>
    </message>
    <message>
        <source>%1, version %2</source>
        <translation>%1, version %2</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Datum/tid</translation>
    </message>
    <message>
        <source>Person Information</source>
        <translation>Personuppgifter</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Namn:</translation>
    </message>
    <message>
        <source>Best Result:</source>
        <translation>Bästa resultat:</translation>
    </message>
    <message>
        <source>Person Average:</source>
        <translation>Personens medelvärde:</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Resultat</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Group Information</source>
        <translation>Gruppinformation</translation>
    </message>
    <message>
        <source>Group Name:</source>
        <translation>Gruppens namn:</translation>
    </message>
    <message>
        <source>Group Average:</source>
        <translation>Gruppens medelvärde:</translation>
    </message>
    <message>
        <source>Group Results</source>
        <translation>Gruppens resultat</translation>
    </message>
    <message>
        <source>Pos.</source>
        <translation>Plac.</translation>
    </message>
    <message>
        <source>Tests %1 to %2 of %3</source>
        <translation>Test %1–%2 av %3</translation>
    </message>
</context>
<context>
    <name>DamagedRegister</name>
    <message>
        <source>The backup %1 cannot be copied: %2</source>
        <translation>Säkerhetskopian %1 kan inte kopieras: %2</translation>
    </message>
    <message>
        <source>The damaged register cannot be kept as %1: %2</source>
        <translation>Det skadade registret kan inte behållas som %1: %2</translation>
    </message>
    <message>
        <source>The backup cannot be put in the register&apos;s place: %1</source>
        <translation>Säkerhetskopian kan inte sättas på registrets plats: %1</translation>
    </message>
</context>
<context>
    <name>DbTransaction</name>
    <message>
        <source>Cannot change the register &apos;%1&apos;: %2</source>
        <translation>Registret &apos;%1&apos; kan inte ändras: %2</translation>
    </message>
    <message>
        <source>The register is not open.</source>
        <translation>Registret är inte öppet.</translation>
    </message>
</context>
<context>
    <name>FitnessFigures</name>
    <message>
        <source>weight missing</source>
        <translation>vikt saknas</translation>
    </message>
    <message>
        <source>out of table</source>
        <translation>utanför tabellen</translation>
    </message>
    <message>
        <source>heart rate outside the table</source>
        <translation>puls utanför tabellen</translation>
    </message>
    <message>
        <source>maximal workload outside the table</source>
        <translation>maximal belastning utanför tabellen</translation>
    </message>
</context>
<context>
    <name>IniFile</name>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>mappen %1 kan inte skapas</translation>
    </message>
</context>
<context>
    <name>JournalRecovery</name>
    <message>
        <source>The test journal %1 is of %2, but the person of that number in this register is %3. The journal was kept.</source>
        <translation>Testloggen %1 gäller %2, men personen med det numret i det här registret är %3. Loggen behölls.</translation>
    </message>
    <message>
        <source>The test journal %1 is of %2, born %3, but the person of that number in this register is %4, born %5. The journal was kept.</source>
        <translation>Testloggen %1 gäller %2, född %3, men personen med det numret i det här registret är %4, född %5. Loggen behölls.</translation>
    </message>
    <message>
        <source>not a test journal</source>
        <translation>ingen testlogg</translation>
    </message>
    <message>
        <source>its start %1 is not a possible date</source>
        <translation>dess start %1 är inte ett möjligt datum</translation>
    </message>
    <message>
        <source>the birth date %1 it records is not a possible date</source>
        <translation>födelsedatumet %1 som den anger är inte ett möjligt datum</translation>
    </message>
    <message>
        <source>it holds no packets</source>
        <translation>den innehåller inga paket</translation>
    </message>
    <message>
        <source>A test of %1 started %2 was interrupted after %3.</source>
        <translation>Ett test av %1 som startade %2 avbröts efter %3.</translation>
    </message>
    <message>
        <source>A test of %1 started %2 was interrupted after %3. One damaged line of its journal is left out.</source>
        <translation>Ett test av %1 som startade %2 avbröts efter %3. En skadad rad i loggen utelämnas.</translation>
    </message>
    <message>
        <source>A test of %1 started %2 was interrupted after %3. %4 damaged lines of its journal are left out.</source>
        <translation>Ett test av %1 som startade %2 avbröts efter %3. %4 skadade rader i loggen utelämnas.</translation>
    </message>
    <message>
        <source>The person of the interrupted test is not in this register.</source>
        <translation>Personen i det avbrutna testet finns inte i det här registret.</translation>
    </message>
    <message>
        <source>cannot rename %1 to %2</source>
        <translation>%1 kan inte byta namn till %2</translation>
    </message>
    <message>
        <source>The test journal %1 cannot be offered: %2.</source>
        <translation>Testloggen %1 kan inte erbjudas: %2.</translation>
    </message>
    <message>
        <source>its folder cannot be written</source>
        <translation>dess mapp kan inte skrivas</translation>
    </message>
    <message>
        <source>its person is not in this register</source>
        <translation>dess person finns inte i det här registret</translation>
    </message>
    <message>
        <source>The test journal %1 cannot be used: %2. It was kept as %3.</source>
        <translation>Testloggen %1 kan inte användas: %2. Den behölls som %3.</translation>
    </message>
    <message>
        <source>The test was kept as the trace file %1.</source>
        <translation>Testet behölls som spårfilen %1.</translation>
    </message>
    <message>
        <source>The test is incomplete and cannot be stored: keep it as a trace file, or discard it?</source>
        <translation>Testet är ofullständigt och kan inte sparas: behålla det som spårfil eller kasta det?</translation>
    </message>
</context>
<context>
    <name>OpenManual</name>
    <message>
        <source>The manual is in English for now.</source>
        <translation>Handboken finns än så länge bara på engelska.</translation>
    </message>
    <message>
        <source>No program to show PDF files was found. The manual is the file
%1</source>
        <translation>Inget program som visar PDF-filer hittades. Handboken är filen
%1</translation>
    </message>
    <message>
        <source>&amp;Copy Path</source>
        <translation>&amp;Kopiera sökväg</translation>
    </message>
    <message>
        <source>&amp;Open Folder</source>
        <translation>&amp;Öppna mapp</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
</context>
<context>
    <name>ParadoxTable</name>
    <message>
        <source>the file is too short for a table header</source>
        <translation>filen är för kort för ett tabellhuvud</translation>
    </message>
    <message>
        <source>the table header is not valid</source>
        <translation>tabellhuvudet är inte giltigt</translation>
    </message>
    <message>
        <source>the table is encrypted</source>
        <translation>tabellen är krypterad</translation>
    </message>
    <message>
        <source>the file is shorter than its header says</source>
        <translation>filen är kortare än dess huvud anger</translation>
    </message>
    <message>
        <source>the record count does not fit the file</source>
        <translation>antalet poster stämmer inte med filen</translation>
    </message>
    <message>
        <source>the chain of data blocks is broken</source>
        <translation>kedjan av datablock är bruten</translation>
    </message>
    <message>
        <source>a data block holds more than it can</source>
        <translation>ett datablock innehåller mer än det rymmer</translation>
    </message>
    <message>
        <source>%1.DB is a folder, not a table file</source>
        <translation>%1.DB är en mapp, inte en tabellfil</translation>
    </message>
    <message>
        <source>the file %1.DB does not exist</source>
        <translation>filen %1.DB finns inte</translation>
    </message>
    <message>
        <source>the table cannot be opened</source>
        <translation>tabellen kan inte öppnas</translation>
    </message>
    <message>
        <source>the field %1 has type %2 and length %3, which do not go together</source>
        <translation>fältet %1 har typen %2 och längden %3, som inte passar ihop</translation>
    </message>
    <message>
        <source>the field lengths do not match the record size</source>
        <translation>fältlängderna stämmer inte med postens storlek</translation>
    </message>
    <message>
        <source>the blob file cannot be opened: %1</source>
        <translation>blobfilen kan inte öppnas: %1</translation>
    </message>
    <message>
        <source>the blob file has no valid header</source>
        <translation>blobfilen har inget giltigt huvud</translation>
    </message>
    <message>
        <source>the field %1 is missing</source>
        <translation>fältet %1 saknas</translation>
    </message>
    <message>
        <source>the field %1 has type %2, not a key field</source>
        <translation>fältet %1 har typen %2, inte ett nyckelfält</translation>
    </message>
    <message>
        <source>the field %1 has type %2, not a text field</source>
        <translation>fältet %1 har typen %2, inte ett textfält</translation>
    </message>
    <message>
        <source>record %1 does not exist</source>
        <translation>posten %1 finns inte</translation>
    </message>
    <message>
        <source>record %1 cannot be read</source>
        <translation>posten %1 kan inte läsas</translation>
    </message>
    <message>
        <source>the field %1 is not a blob</source>
        <translation>fältet %1 är ingen blob</translation>
    </message>
    <message>
        <source>the blob field is too short</source>
        <translation>blobfältet är för kort</translation>
    </message>
    <message>
        <source>the blob file is missing</source>
        <translation>blobfilen saknas</translation>
    </message>
    <message>
        <source>the blob lies outside the blob file</source>
        <translation>bloben ligger utanför blobfilen</translation>
    </message>
    <message>
        <source>the blob&apos;s block does not match its record</source>
        <translation>blobens block stämmer inte med dess post</translation>
    </message>
    <message>
        <source>the blob&apos;s entry is not valid</source>
        <translation>blobens post är inte giltig</translation>
    </message>
    <message>
        <source>the blob runs past its block</source>
        <translation>bloben går förbi sitt block</translation>
    </message>
    <message>
        <source>the blob points to a block of type %1</source>
        <translation>bloben pekar på ett block av typen %1</translation>
    </message>
    <message>
        <source>the blob file is shorter than the blob</source>
        <translation>blobfilen är kortare än bloben</translation>
    </message>
    <message>
        <source>pxlib cannot be loaded: %1</source>
        <translation>biblioteket pxlib kan inte läsas in: %1</translation>
    </message>
</context>
<context>
    <name>Paths</name>
    <message>
        <source>Cannot copy the settings %1 to %2.</source>
        <translation>Inställningarna %1 kan inte kopieras till %2.</translation>
    </message>
</context>
<context>
    <name>ProgramOptions</name>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>okänt alternativ &apos;%1&apos;</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 behöver ett värde</translation>
    </message>
    <message>
        <source>--ergometer: %1</source>
        <translation>--ergometer: %1</translation>
    </message>
    <message>
        <source>usage: Veltra417En [--register FILE] [--settings FILE] [--ergometer DEVICE] [--portable] [--paths]</source>
        <translation>användning: Veltra417En [--register FIL] [--settings FIL] [--ergometer ENHET] [--portable] [--paths]</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Spara</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öppna</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nej</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Försök igen</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorera</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Släng</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjälp</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Verkställ</translation>
    </message>
</context>
<context>
    <name>QPrintPreviewDialog</name>
    <message>
        <source>Print</source>
        <translation>Skriv ut</translation>
    </message>
</context>
<context>
    <name>RegisterBackup</name>
    <message>
        <source>the register&apos;s file cannot be read</source>
        <translation>registrets fil kan inte läsas</translation>
    </message>
    <message>
        <source>the register is not open</source>
        <translation>registret är inte öppet</translation>
    </message>
</context>
<context>
    <name>RunStartup</name>
    <message>
        <source>Store</source>
        <translation>Spara</translation>
    </message>
    <message>
        <source>Keep as trace file</source>
        <translation>Behåll som spårfil</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Släng</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Error</source>
        <translation>Fel</translation>
    </message>
</context>
<context>
    <name>SqlStatement</name>
    <message>
        <source>The register is not open.</source>
        <translation>Registret är inte öppet.</translation>
    </message>
    <message>
        <source>Cannot read the table %1 of the register &apos;%2&apos;: %3</source>
        <translation>Tabellen %1 i registret &apos;%2&apos; kan inte läsas: %3</translation>
    </message>
    <message>
        <source>No new ID can be given in the table %1: %2</source>
        <translation>Inget nytt id kan ges i tabellen %1: %2</translation>
    </message>
</context>
<context>
    <name>StartupSpine</name>
    <message>
        <source>Directory: 
%1
doesn&apos;t exist! Would you like to create this directory?</source>
        <translation>Mappen 
%1
finns inte! Vill du skapa mappen?</translation>
    </message>
    <message>
        <source>Cannot create directory: %1</source>
        <translation>Mappen kan inte skapas: %1</translation>
    </message>
    <message>
        <source>Directory: %1 is not valid!</source>
        <translation>Mappen %1 är inte giltig!</translation>
    </message>
    <message>
        <source>The register %1 is damaged and cannot be opened:
%2</source>
        <translation>Registret %1 är skadat och kan inte öppnas:
%2</translation>
    </message>
    <message>
        <source>Restoring the newest backup, %1, keeps the damaged file as %2 and puts a copy of the backup in its place.</source>
        <translation>Att återställa den senaste säkerhetskopian, %1, behåller den skadade filen som %2 och sätter en kopia av säkerhetskopian på dess plats.</translation>
    </message>
    <message>
        <source>It has no backup to restore.</source>
        <translation>Det finns ingen säkerhetskopia att återställa.</translation>
    </message>
    <message>
        <source>Choose Another Register...</source>
        <translation>Välj ett annat register...</translation>
    </message>
    <message>
        <source>Restore Newest Backup</source>
        <translation>Återställ senaste säkerhetskopian</translation>
    </message>
    <message>
        <source>End Program</source>
        <translation>Avsluta programmet</translation>
    </message>
</context>
<context>
    <name>SteadyState</name>
    <message>
        <source>Heart rate rose %1 bpm between the fifth and sixth minute (more than %2): the test should have been prolonged.</source>
        <translation>Pulsen steg %1 slag/min mellan femte och sjätte minuten (mer än %2): testet borde ha förlängts.</translation>
    </message>
    <message>
        <source>Heart rate fell %1 bpm between the fifth and sixth minute (more than %2): the test should have been prolonged.</source>
        <translation>Pulsen sjönk %1 slag/min mellan femte och sjätte minuten (mer än %2): testet borde ha förlängts.</translation>
    </message>
</context>
<context>
    <name>Strings</name>
    <message>
        <source>can&apos;t classify</source>
        <translation>kan inte klassificeras</translation>
    </message>
    <message>
        <source>very poor</source>
        <translation>mycket dålig</translation>
    </message>
    <message>
        <source>poor</source>
        <translation>dålig</translation>
    </message>
    <message>
        <source>fair</source>
        <translation>godtagbar</translation>
    </message>
    <message>
        <source>average</source>
        <translation>medel</translation>
    </message>
    <message>
        <source>good</source>
        <translation>god</translation>
    </message>
    <message>
        <source>very good</source>
        <translation>mycket god</translation>
    </message>
    <message>
        <source>excellent</source>
        <translation>utmärkt</translation>
    </message>
    <message>
        <source>There are no tests of this kind for comparision.</source>
        <translation>Det finns inga test av det här slaget att jämföra.</translation>
    </message>
    <message>
        <source>There is nothing to remove...</source>
        <translation>Det finns inget att ta bort...</translation>
    </message>
    <message>
        <source>You  can&apos;t remove all tests from the list.</source>
        <translation>Du kan inte ta bort alla test från listan.</translation>
    </message>
    <message>
        <source>Unexpected error. Report generation failed.</source>
        <translation>Oväntat fel. Rapporten kunde inte skapas.</translation>
    </message>
    <message>
        <source>VO2 [l/min]</source>
        <translation>VO2 [l/min]</translation>
    </message>
    <message>
        <source>VO2 [ml/kg/min]</source>
        <translation>VO2 [ml/kg/min]</translation>
    </message>
    <message>
        <source>%1 VO2 [l/min]  -  %2 VO2 [ml/kg/min]</source>
        <translation>%1 VO2 [l/min]  –  %2 VO2 [ml/kg/min]</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tid</translation>
    </message>
    <message>
        <source>Heart Rate</source>
        <translation>Puls</translation>
    </message>
    <message>
        <source>Workload</source>
        <translation>Belastning</translation>
    </message>
    <message>
        <source>Workload (watt)</source>
        <translation>Belastning (W)</translation>
    </message>
    <message>
        <source>Brake Force (N)</source>
        <translation>Bromskraft (N)</translation>
    </message>
    <message>
        <source>O2 Uptake (l/min)</source>
        <translation>Syreupptagning (l/min)</translation>
    </message>
    <message>
        <source>O2 Uptake (ml/kg/min)</source>
        <translation>Syreupptagning (ml/kg/min)</translation>
    </message>
    <message>
        <source>Weight [lbs]:</source>
        <translation>Vikt [lbs]:</translation>
    </message>
    <message>
        <source>Workload (kpm/min)</source>
        <translation>Belastning (kpm/min)</translation>
    </message>
    <message>
        <source>Target Heart Rate (bpm)</source>
        <translation>Målpuls (slag/min)</translation>
    </message>
    <message>
        <source>%1 Analysis - %2 %3 %4</source>
        <translation>%1-analys – %2 %3 %4</translation>
    </message>
    <message>
        <source>%1 test done by %2</source>
        <translation>%1-test, testledare %2</translation>
    </message>
    <message>
        <source>Test date %1</source>
        <translation>Testdatum %1</translation>
    </message>
    <message>
        <source>Test Results:</source>
        <translation>Testresultat:</translation>
    </message>
    <message>
        <source>Maximum O2 Uptake [l/min] =</source>
        <translation>Maximal syreupptagning [l/min] =</translation>
    </message>
    <message>
        <source>Maximum O2 Uptake [ml/kg/min] =</source>
        <translation>Maximal syreupptagning [ml/kg/min] =</translation>
    </message>
    <message>
        <source>Test Classification =</source>
        <translation>Konditionsklass =</translation>
    </message>
    <message>
        <source>Corresponding heart rate</source>
        <translation>Motsvarande puls</translation>
    </message>
    <message>
        <source>1. The first level</source>
        <translation>1. Första steget</translation>
    </message>
    <message>
        <source>2. The second level</source>
        <translation>2. Andra steget</translation>
    </message>
    <message>
        <source>3. The third level</source>
        <translation>3. Tredje steget</translation>
    </message>
    <message>
        <source>Maximum workload [kpm/min] =</source>
        <translation>Maximal belastning [kpm/min] =</translation>
    </message>
    <message>
        <source>Maximum heart rate [bpm] =</source>
        <translation>Maxpuls [slag/min] =</translation>
    </message>
    <message>
        <source>Max HR</source>
        <translation>Maxpuls</translation>
    </message>
    <message>
        <source>75% HR</source>
        <translation>75 % puls</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Textfiler (*.txt)</translation>
    </message>
    <message>
        <source>Excel files (*.xlsx)</source>
        <translation>Excel-filer (*.xlsx)</translation>
    </message>
    <message>
        <source>This test is no longer in the database. Its analysis window will be closed.</source>
        <translation>Det här testet finns inte längre i databasen. Dess analysfönster stängs.</translation>
    </message>
    <message>
        <source>The data could not be written to
%1

%2</source>
        <translation>Data kunde inte skrivas till
%1

%2</translation>
    </message>
    <message>
        <source>The workbook could not be made.</source>
        <translation>Arbetsboken kunde inte skapas.</translation>
    </message>
    <message>
        <source>Backup of the register: %1</source>
        <translation>Säkerhetskopia av registret: %1</translation>
    </message>
    <message>
        <source>The register &apos;%1&apos; cannot be copied to a backup beside it: %2</source>
        <translation>Registret &apos;%1&apos; kan inte kopieras till en säkerhetskopia bredvid det: %2</translation>
    </message>
    <message>
        <source>Go on without a backup?</source>
        <translation>Fortsätta utan säkerhetskopia?</translation>
    </message>
    <message>
        <source>there is not enough room in the folder</source>
        <translation>det finns inte tillräckligt med utrymme i mappen</translation>
    </message>
    <message>
        <source>the folder cannot be written</source>
        <translation>mappen kan inte skrivas</translation>
    </message>
    <message>
        <source>Remove test?</source>
        <translation>Ta bort testet?</translation>
    </message>
    <message>
        <source>Remove test?
This removes the test from the database, not only from the container.</source>
        <translation>Ta bort testet?
Testet tas bort ur databasen, inte bara ur testkorgen.</translation>
    </message>
    <message>
        <source>Please enter both first and last name.</source>
        <translation>Ange både förnamn och efternamn.</translation>
    </message>
    <message>
        <source>Removing aborted, because the group contains persons.
To remove a group, first remove all the persons in it.</source>
        <translation>Borttagningen avbröts eftersom gruppen innehåller personer.
Ta först bort alla personer i gruppen för att ta bort gruppen.</translation>
    </message>
    <message>
        <source>Remove group &apos;%1&apos; from the database?
This removes %2 and %3.</source>
        <translation>Ta bort gruppen &apos;%1&apos; ur databasen?
Detta tar bort %2 och %3.</translation>
    </message>
    <message>
        <source>Remove person &apos;%1&apos; from the database?
All tests will also be deleted (%2).</source>
        <translation>Ta bort personen &apos;%1&apos; ur databasen?
Alla test tas också bort (%2).</translation>
    </message>
    <message>
        <source>Really move person &apos;%1&apos; from group &apos;%2&apos; to group &apos;%3&apos;</source>
        <translation>Flytta personen &apos;%1&apos; från gruppen &apos;%2&apos; till gruppen &apos;%3&apos;</translation>
    </message>
    <message>
        <source>Protocol Name</source>
        <translation>Protokollets namn</translation>
    </message>
    <message>
        <source>Astrand Tests</source>
        <translation>Åstrandtest</translation>
    </message>
    <message>
        <source>YMCA Tests</source>
        <translation>YMCA-test</translation>
    </message>
    <message>
        <source>Manual Tests</source>
        <translation>Manuella test</translation>
    </message>
    <message>
        <source>Load database</source>
        <translation>Öppna databas</translation>
    </message>
    <message>
        <source>SQLite-database files</source>
        <translation>SQLite-databasfiler</translation>
    </message>
    <message>
        <source>Make sure you have file read/write permissions to the database and to the program directories.</source>
        <translation>Kontrollera att du har läs- och skrivbehörighet till databasen och till programmets mappar.</translation>
    </message>
    <message>
        <source>Application will now terminate.</source>
        <translation>Programmet avslutas nu.</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grupp</translation>
    </message>
    <message>
        <source>Are you sure?
This deletes all persons included in the group and their tests.</source>
        <translation>Är du säker?
Detta tar bort alla personer i gruppen och deras test.</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuellt</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Owner</source>
        <translation>Ägare</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Skapad</translation>
    </message>
    <message>
        <source>Person</source>
        <translation>Person</translation>
    </message>
    <message>
        <source>Supervisor</source>
        <translation>Testledare</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Databas</translation>
    </message>
    <message>
        <source>All Tests</source>
        <translation>Alla test</translation>
    </message>
    <message>
        <source>Test Container</source>
        <translation>Testkorg</translation>
    </message>
    <message>
        <source>Select to compare from &apos;%1&apos; person&apos;s tests:</source>
        <translation>Välj test att jämföra bland testen för personen &apos;%1&apos;:</translation>
    </message>
    <message>
        <source>Select to compare from &apos;%1&apos; group&apos;s tests:</source>
        <translation>Välj test att jämföra bland testen för gruppen &apos;%1&apos;:</translation>
    </message>
    <message>
        <source>Person &apos;%1&apos; has no tests</source>
        <translation>Personen &apos;%1&apos; har inga test</translation>
    </message>
    <message>
        <source>Group &apos;%1&apos; has no tests</source>
        <translation>Gruppen &apos;%1&apos; har inga test</translation>
    </message>
    <message>
        <source>                    Done by</source>
        <translation>                    Testperson</translation>
    </message>
    <message>
        <source>Date and Time</source>
        <translation>Datum och tid</translation>
    </message>
    <message>
        <source>Test #</source>
        <translation>Test nr</translation>
    </message>
    <message>
        <source>Select to compare from the test container:</source>
        <translation>Välj test att jämföra ur testkorgen:</translation>
    </message>
    <message>
        <source>There are no tests in the container that can be compared</source>
        <translation>Det finns inga test i testkorgen som kan jämföras</translation>
    </message>
    <message>
        <source>Average Result:</source>
        <translation>Medelresultat:</translation>
    </message>
    <message>
        <source>Test Container Information</source>
        <translation>Information om testkorgen</translation>
    </message>
    <message>
        <source>Tests no longer in the database, left out of the comparison: %1</source>
        <translation>Test som inte längre finns i databasen utelämnades ur jämförelsen: %1</translation>
    </message>
    <message>
        <source>Tests %1 to %2 of %3 (scroll the chart for the others)</source>
        <translation>Test %1–%2 av %3 (rulla diagrammet för att se de andra)</translation>
    </message>
    <message>
        <source>Error while initializing</source>
        <translation>Fel vid initieringen</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Inte ansluten</translation>
    </message>
    <message>
        <source>Device ready</source>
        <translation>Enheten är klar</translation>
    </message>
    <message>
        <source>Waiting data</source>
        <translation>Väntar på data</translation>
    </message>
    <message>
        <source>Reading data</source>
        <translation>Läser data</translation>
    </message>
    <message>
        <source>Closed</source>
        <translation>Stängd</translation>
    </message>
    <message>
        <source>Reinitializing</source>
        <translation>Initierar om</translation>
    </message>
    <message>
        <source>Workload selection over.<byte value="xd"/>
Final Heart Rate Limits: %1 - %2</source>
        <translation>Valet av belastning är klart.<byte value="xd"/>
Gränser för slutpuls: %1 – %2</translation>
    </message>
    <message>
        <source>Workload shouldn&apos;t be changed after the workload selection is over.</source>
        <translation>Belastningen bör inte ändras när valet av belastning är klart.</translation>
    </message>
    <message>
        <source>Test successful.</source>
        <translation>Testet lyckades.</translation>
    </message>
    <message>
        <source>Heart rate too high.</source>
        <translation>För hög puls.</translation>
    </message>
    <message>
        <source>Test failed.</source>
        <translation>Testet misslyckades.</translation>
    </message>
    <message>
        <source>Heart rate too low.</source>
        <translation>För låg puls.</translation>
    </message>
    <message>
        <source>Heart rate not steady. Test will be finished when steady state is reached.</source>
        <translation>Pulsen är inte stabil. Testet avslutas när pulsen har stabiliserats.</translation>
    </message>
    <message>
        <source>There are no heart rate limits for the workload %1 kpm/min.</source>
        <translation>Det finns inga pulsgränser för belastningen %1 kpm/min.</translation>
    </message>
    <message>
        <source>Heart rate after the first level over 110 bpm. The test will be finished after the second level (at 6 minutes).</source>
        <translation>Pulsen efter första steget är över 110 slag/min. Testet avslutas efter andra steget (vid 6 minuter).</translation>
    </message>
    <message>
        <source>Please connect the device before starting the test.</source>
        <translation>Anslut enheten innan testet startas.</translation>
    </message>
    <message>
        <source>Please start the test from the beginning.</source>
        <translation>Starta testet från början.</translation>
    </message>
    <message>
        <source>Test failed. Please start the test again.</source>
        <translation>Testet misslyckades. Starta testet igen.</translation>
    </message>
    <message>
        <source>Start the test by selecting the test protocol and settings from the bike. Finally push the &quot;Start&quot;-button from the bike to start the test.</source>
        <translation>Starta testet genom att välja testprotokoll och inställningar på cykeln. Tryck till sist på cykelns &quot;Start&quot;-knapp för att starta testet.</translation>
    </message>
    <message>
        <source>%1 test started.</source>
        <translation>%1-testet har startat.</translation>
    </message>
    <message>
        <source>%1 Protocol - %2 %3</source>
        <translation>%1-protokoll – %2 %3</translation>
    </message>
    <message>
        <source>Calories consumed during test: %1 KCal</source>
        <translation>Förbrukade kalorier under testet: %1 kcal</translation>
    </message>
    <message>
        <source>Test couldn&apos;t be saved. Test can&apos;t be analyzed.</source>
        <translation>Testet kunde inte sparas. Testet kan inte analyseras.</translation>
    </message>
    <message>
        <source>HR [bpm]</source>
        <translation>Puls</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Ändring</translation>
    </message>
    <message>
        <source>No permission to use the ergometer&apos;s USB device (bus %1, device %2).

Install the udev rule shipped with the program and plug the ergometer in again:
  sudo cp resources/udev/60-veltra-ergometer.rules /etc/udev/rules.d/
  sudo udevadm control --reload-rules</source>
        <translation>Ingen behörighet att använda ergometerns USB-enhet (buss %1, enhet %2).

Installera udev-regeln som följer med programmet och anslut ergometern igen:
  sudo cp resources/udev/60-veltra-ergometer.rules /etc/udev/rules.d/
  sudo udevadm control --reload-rules</translation>
    </message>
    <message>
        <source>Protocols</source>
        <translation>Protokoll</translation>
    </message>
    <message>
        <source>Groups %1/%2, Persons %3/%4</source>
        <translation>Grupper %1/%2, personer %3/%4</translation>
    </message>
    <message>
        <source>Cannot load database</source>
        <translation>Databasen kan inte öppnas</translation>
    </message>
    <message>
        <source>Cannot load database &apos;%1&apos;. Directory doesn&apos;t exist!</source>
        <translation>Databasen &apos;%1&apos; kan inte öppnas. Mappen finns inte!</translation>
    </message>
    <message>
        <source>Error while importing!</source>
        <translation>Fel vid importen!</translation>
    </message>
    <message>
        <source>Error while exporting!</source>
        <translation>Fel vid exporten!</translation>
    </message>
    <message>
        <source>Error while synchronizing!</source>
        <translation>Fel vid synkroniseringen!</translation>
    </message>
    <message>
        <source>The changes could not be stored; the register is as it was.</source>
        <translation>Ändringarna kunde inte sparas; registret är som det var.</translation>
    </message>
    <message>
        <source>The transfer was cancelled; nothing of it was stored.</source>
        <translation>Överföringen avbröts; inget av den sparades.</translation>
    </message>
    <message>
        <source>Some of the old database table files are missing!</source>
        <translation>Några av den gamla databasens tabellfiler saknas!</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Grupper</translation>
    </message>
    <message>
        <source>Persons</source>
        <translation>Personer</translation>
    </message>
    <message>
        <source>Tests</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Error converting &apos;%1 %2&apos;-person content</source>
        <translation>Fel vid konvertering av personen &apos;%1 %2&apos;</translation>
    </message>
    <message>
        <source>The old table &apos;%1&apos; cannot be read: %2</source>
        <translation>Den gamla tabellen &apos;%1&apos; kan inte läsas: %2</translation>
    </message>
    <message>
        <source>The groups, the persons and the tables that are there are imported without them.</source>
        <translation>Grupperna, personerna och de tabeller som finns importeras utan dem.</translation>
    </message>
    <message>
        <source>Added to this register: %1 groups, %2 persons, %3 tests, %4 tags</source>
        <translation>Tillagt i det här registret: %1 grupper, %2 personer, %3 test, %4 markeringar</translation>
    </message>
    <message>
        <source>Added to the target: %1 groups, %2 persons, %3 tests, %4 tags</source>
        <translation>Tillagt i målet: %1 grupper, %2 personer, %3 test, %4 markeringar</translation>
    </message>
    <message>
        <source>Cancel? Nothing of this transfer will be stored.</source>
        <translation>Avbryta? Inget av den här överföringen sparas.</translation>
    </message>
    <message>
        <source>Would you like to import an older database?</source>
        <translation>Vill du importera en äldre databas?</translation>
    </message>
    <message>
        <source>Data export completed.</source>
        <translation>Dataexporten är klar.</translation>
    </message>
    <message>
        <source>526EManual.pdf not found!</source>
        <translation>526EManual.pdf hittades inte!</translation>
    </message>
    <message>
        <source>Afghanistan</source>
        <translation>Afghanistan</translation>
    </message>
    <message>
        <source>Albania</source>
        <translation>Albanien</translation>
    </message>
    <message>
        <source>Algeria</source>
        <translation>Algeriet</translation>
    </message>
    <message>
        <source>American Samoa</source>
        <translation>Amerikanska Samoa</translation>
    </message>
    <message>
        <source>Andorra</source>
        <translation>Andorra</translation>
    </message>
    <message>
        <source>Angola</source>
        <translation>Angola</translation>
    </message>
    <message>
        <source>Anguilla</source>
        <translation>Anguilla</translation>
    </message>
    <message>
        <source>Antarctica</source>
        <translation>Antarktis</translation>
    </message>
    <message>
        <source>Antigua And Barbuda</source>
        <translation>Antigua och Barbuda</translation>
    </message>
    <message>
        <source>Argentina</source>
        <translation>Argentina</translation>
    </message>
    <message>
        <source>Armenia</source>
        <translation>Armenien</translation>
    </message>
    <message>
        <source>Aruba</source>
        <translation>Aruba</translation>
    </message>
    <message>
        <source>Australia</source>
        <translation>Australien</translation>
    </message>
    <message>
        <source>Austria</source>
        <translation>Österrike</translation>
    </message>
    <message>
        <source>Azerbaijan</source>
        <translation>Azerbajdzjan</translation>
    </message>
    <message>
        <source>Bahamas</source>
        <translation>Bahamas</translation>
    </message>
    <message>
        <source>Bahrain</source>
        <translation>Bahrain</translation>
    </message>
    <message>
        <source>Bangladesh</source>
        <translation>Bangladesh</translation>
    </message>
    <message>
        <source>Barbados</source>
        <translation>Barbados</translation>
    </message>
    <message>
        <source>Belarus</source>
        <translation>Belarus</translation>
    </message>
    <message>
        <source>Belgium</source>
        <translation>Belgien</translation>
    </message>
    <message>
        <source>Belize</source>
        <translation>Belize</translation>
    </message>
    <message>
        <source>Benin</source>
        <translation>Benin</translation>
    </message>
    <message>
        <source>Bermuda</source>
        <translation>Bermuda</translation>
    </message>
    <message>
        <source>Bhutan</source>
        <translation>Bhutan</translation>
    </message>
    <message>
        <source>Bolivia</source>
        <translation>Bolivia</translation>
    </message>
    <message>
        <source>Bosnia And Herzegowina</source>
        <translation>Bosnien och Hercegovina</translation>
    </message>
    <message>
        <source>Botswana</source>
        <translation>Botswana</translation>
    </message>
    <message>
        <source>Bouvet Island</source>
        <translation>Bouvetön</translation>
    </message>
    <message>
        <source>Brazil</source>
        <translation>Brasilien</translation>
    </message>
    <message>
        <source>BritishIndian Ocean Territory</source>
        <translation>Brittiska territoriet i Indiska oceanen</translation>
    </message>
    <message>
        <source>Brunei Darussalam</source>
        <translation>Brunei</translation>
    </message>
    <message>
        <source>Bulgaria</source>
        <translation>Bulgarien</translation>
    </message>
    <message>
        <source>Burkina Faso</source>
        <translation>Burkina Faso</translation>
    </message>
    <message>
        <source>Burundi</source>
        <translation>Burundi</translation>
    </message>
    <message>
        <source>Cambodia</source>
        <translation>Kambodja</translation>
    </message>
    <message>
        <source>Cameroon</source>
        <translation>Kamerun</translation>
    </message>
    <message>
        <source>Canada</source>
        <translation>Kanada</translation>
    </message>
    <message>
        <source>Cape Verde</source>
        <translation>Kap Verde</translation>
    </message>
    <message>
        <source>Cayman Islands</source>
        <translation>Caymanöarna</translation>
    </message>
    <message>
        <source>Central African Republic</source>
        <translation>Centralafrikanska republiken</translation>
    </message>
    <message>
        <source>Chad</source>
        <translation>Tchad</translation>
    </message>
    <message>
        <source>Chile</source>
        <translation>Chile</translation>
    </message>
    <message>
        <source>China</source>
        <translation>Kina</translation>
    </message>
    <message>
        <source>Christmas Island</source>
        <translation>Julön</translation>
    </message>
    <message>
        <source>Cocos (Keeling) Islands</source>
        <translation>Kokosöarna</translation>
    </message>
    <message>
        <source>Colombia</source>
        <translation>Colombia</translation>
    </message>
    <message>
        <source>Comoros</source>
        <translation>Komorerna</translation>
    </message>
    <message>
        <source>Congo</source>
        <translation>Kongo</translation>
    </message>
    <message>
        <source>Cook Islands</source>
        <translation>Cooköarna</translation>
    </message>
    <message>
        <source>Costa Rica</source>
        <translation>Costa Rica</translation>
    </message>
    <message>
        <source>Cote D&apos;Ivoire</source>
        <translation>Elfenbenskusten</translation>
    </message>
    <message>
        <source>Croatia</source>
        <translation>Kroatien</translation>
    </message>
    <message>
        <source>Cuba</source>
        <translation>Kuba</translation>
    </message>
    <message>
        <source>Cyprus</source>
        <translation>Cypern</translation>
    </message>
    <message>
        <source>Czech Republic</source>
        <translation>Tjeckien</translation>
    </message>
    <message>
        <source>Denmark</source>
        <translation>Danmark</translation>
    </message>
    <message>
        <source>Djibouti</source>
        <translation>Djibouti</translation>
    </message>
    <message>
        <source>Dominica</source>
        <translation>Dominica</translation>
    </message>
    <message>
        <source>Dominican Republic</source>
        <translation>Dominikanska republiken</translation>
    </message>
    <message>
        <source>East Timor</source>
        <translation>Östtimor</translation>
    </message>
    <message>
        <source>Ecuador</source>
        <translation>Ecuador</translation>
    </message>
    <message>
        <source>Egypt</source>
        <translation>Egypten</translation>
    </message>
    <message>
        <source>El Salvador</source>
        <translation>El Salvador</translation>
    </message>
    <message>
        <source>Equatorial Guinea</source>
        <translation>Ekvatorialguinea</translation>
    </message>
    <message>
        <source>Eritrea</source>
        <translation>Eritrea</translation>
    </message>
    <message>
        <source>Estonia</source>
        <translation>Estland</translation>
    </message>
    <message>
        <source>Ethiopia</source>
        <translation>Etiopien</translation>
    </message>
    <message>
        <source>Falkland Islands</source>
        <translation>Falklandsöarna</translation>
    </message>
    <message>
        <source>Faroe Islands</source>
        <translation>Färöarna</translation>
    </message>
    <message>
        <source>Fiji</source>
        <translation>Fiji</translation>
    </message>
    <message>
        <source>Finland</source>
        <translation>Finland</translation>
    </message>
    <message>
        <source>France</source>
        <translation>Frankrike</translation>
    </message>
    <message>
        <source>France Metropolitan</source>
        <translation>Frankrike (fastlandet)</translation>
    </message>
    <message>
        <source>French Guiana</source>
        <translation>Franska Guyana</translation>
    </message>
    <message>
        <source>French Polynesia</source>
        <translation>Franska Polynesien</translation>
    </message>
    <message>
        <source>French Southern Territories</source>
        <translation>Franska sydterritorierna</translation>
    </message>
    <message>
        <source>Gabon</source>
        <translation>Gabon</translation>
    </message>
    <message>
        <source>Gambia</source>
        <translation>Gambia</translation>
    </message>
    <message>
        <source>Georgia</source>
        <translation>Georgien</translation>
    </message>
    <message>
        <source>Germany</source>
        <translation>Tyskland</translation>
    </message>
    <message>
        <source>Ghana</source>
        <translation>Ghana</translation>
    </message>
    <message>
        <source>Gibraltar</source>
        <translation>Gibraltar</translation>
    </message>
    <message>
        <source>Greece</source>
        <translation>Grekland</translation>
    </message>
    <message>
        <source>Greenland</source>
        <translation>Grönland</translation>
    </message>
    <message>
        <source>Grenada</source>
        <translation>Grenada</translation>
    </message>
    <message>
        <source>Guadeloupe</source>
        <translation>Guadeloupe</translation>
    </message>
    <message>
        <source>Guam</source>
        <translation>Guam</translation>
    </message>
    <message>
        <source>Guatemala</source>
        <translation>Guatemala</translation>
    </message>
    <message>
        <source>Guinea</source>
        <translation>Guinea</translation>
    </message>
    <message>
        <source>Guinea-Bissau</source>
        <translation>Guinea-Bissau</translation>
    </message>
    <message>
        <source>Guyana</source>
        <translation>Guyana</translation>
    </message>
    <message>
        <source>Haiti</source>
        <translation>Haiti</translation>
    </message>
    <message>
        <source>Heard And Mc Donald Islands</source>
        <translation>Heard- och McDonaldöarna</translation>
    </message>
    <message>
        <source>Honduras</source>
        <translation>Honduras</translation>
    </message>
    <message>
        <source>Hong Kong</source>
        <translation>Hongkong</translation>
    </message>
    <message>
        <source>Hungary</source>
        <translation>Ungern</translation>
    </message>
    <message>
        <source>Iceland</source>
        <translation>Island</translation>
    </message>
    <message>
        <source>India</source>
        <translation>Indien</translation>
    </message>
    <message>
        <source>Indonesia</source>
        <translation>Indonesien</translation>
    </message>
    <message>
        <source>Iran</source>
        <translation>Iran</translation>
    </message>
    <message>
        <source>Iraq</source>
        <translation>Irak</translation>
    </message>
    <message>
        <source>Ireland</source>
        <translation>Irland</translation>
    </message>
    <message>
        <source>Israel</source>
        <translation>Israel</translation>
    </message>
    <message>
        <source>Italy</source>
        <translation>Italien</translation>
    </message>
    <message>
        <source>Jamaica</source>
        <translation>Jamaica</translation>
    </message>
    <message>
        <source>Japan</source>
        <translation>Japan</translation>
    </message>
    <message>
        <source>Jordan</source>
        <translation>Jordanien</translation>
    </message>
    <message>
        <source>Kazakhstan</source>
        <translation>Kazakstan</translation>
    </message>
    <message>
        <source>Kenya</source>
        <translation>Kenya</translation>
    </message>
    <message>
        <source>Kiribati</source>
        <translation>Kiribati</translation>
    </message>
    <message>
        <source>Korea (North)</source>
        <translation>Korea (Nord)</translation>
    </message>
    <message>
        <source>Korea (South)</source>
        <translation>Korea (Syd)</translation>
    </message>
    <message>
        <source>Kuwait</source>
        <translation>Kuwait</translation>
    </message>
    <message>
        <source>Kyrgyzstan</source>
        <translation>Kirgizistan</translation>
    </message>
    <message>
        <source>Lao People&apos;s Republic</source>
        <translation>Laos</translation>
    </message>
    <message>
        <source>Latvia</source>
        <translation>Lettland</translation>
    </message>
    <message>
        <source>Lebanon</source>
        <translation>Libanon</translation>
    </message>
    <message>
        <source>Lesotho</source>
        <translation>Lesotho</translation>
    </message>
    <message>
        <source>Liberia</source>
        <translation>Liberia</translation>
    </message>
    <message>
        <source>Libyan Arab Jamahiriya</source>
        <translation>Libyen</translation>
    </message>
    <message>
        <source>Liechtenstein</source>
        <translation>Liechtenstein</translation>
    </message>
    <message>
        <source>Lithuania</source>
        <translation>Litauen</translation>
    </message>
    <message>
        <source>Luxembourg</source>
        <translation>Luxemburg</translation>
    </message>
    <message>
        <source>Macau</source>
        <translation>Macao</translation>
    </message>
    <message>
        <source>Macedonia</source>
        <translation>Makedonien</translation>
    </message>
    <message>
        <source>Madagascar</source>
        <translation>Madagaskar</translation>
    </message>
    <message>
        <source>Malawi</source>
        <translation>Malawi</translation>
    </message>
    <message>
        <source>Malaysia</source>
        <translation>Malaysia</translation>
    </message>
    <message>
        <source>Maldives</source>
        <translation>Maldiverna</translation>
    </message>
    <message>
        <source>Mali</source>
        <translation>Mali</translation>
    </message>
    <message>
        <source>Malta</source>
        <translation>Malta</translation>
    </message>
    <message>
        <source>Marshall Islands</source>
        <translation>Marshallöarna</translation>
    </message>
    <message>
        <source>Martinique</source>
        <translation>Martinique</translation>
    </message>
    <message>
        <source>Mauritania</source>
        <translation>Mauretanien</translation>
    </message>
    <message>
        <source>Mauritius</source>
        <translation>Mauritius</translation>
    </message>
    <message>
        <source>Mayotte</source>
        <translation>Mayotte</translation>
    </message>
    <message>
        <source>Mexico</source>
        <translation>Mexiko</translation>
    </message>
    <message>
        <source>Micronesia</source>
        <translation>Mikronesien</translation>
    </message>
    <message>
        <source>Moldova</source>
        <translation>Moldavien</translation>
    </message>
    <message>
        <source>Monaco</source>
        <translation>Monaco</translation>
    </message>
    <message>
        <source>Mongolia</source>
        <translation>Mongoliet</translation>
    </message>
    <message>
        <source>Montserrat</source>
        <translation>Montserrat</translation>
    </message>
    <message>
        <source>Morocco</source>
        <translation>Marocko</translation>
    </message>
    <message>
        <source>Mozambique</source>
        <translation>Moçambique</translation>
    </message>
    <message>
        <source>Myanmar</source>
        <translation>Myanmar</translation>
    </message>
    <message>
        <source>Namibia</source>
        <translation>Namibia</translation>
    </message>
    <message>
        <source>Nauru</source>
        <translation>Nauru</translation>
    </message>
    <message>
        <source>Nepal</source>
        <translation>Nepal</translation>
    </message>
    <message>
        <source>Netherlands</source>
        <translation>Nederländerna</translation>
    </message>
    <message>
        <source>Netherlands Antilles</source>
        <translation>Nederländska Antillerna</translation>
    </message>
    <message>
        <source>New Caledonia</source>
        <translation>Nya Kaledonien</translation>
    </message>
    <message>
        <source>New Zealand</source>
        <translation>Nya Zeeland</translation>
    </message>
    <message>
        <source>Nicaragua</source>
        <translation>Nicaragua</translation>
    </message>
    <message>
        <source>Niger</source>
        <translation>Niger</translation>
    </message>
    <message>
        <source>Nigeria</source>
        <translation>Nigeria</translation>
    </message>
    <message>
        <source>Niue</source>
        <translation>Niue</translation>
    </message>
    <message>
        <source>Norfolk Island</source>
        <translation>Norfolkön</translation>
    </message>
    <message>
        <source>Northern Mariana Islands</source>
        <translation>Nordmarianerna</translation>
    </message>
    <message>
        <source>Norway</source>
        <translation>Norge</translation>
    </message>
    <message>
        <source>Oman</source>
        <translation>Oman</translation>
    </message>
    <message>
        <source>Pakistan</source>
        <translation>Pakistan</translation>
    </message>
    <message>
        <source>Palau</source>
        <translation>Palau</translation>
    </message>
    <message>
        <source>Panama</source>
        <translation>Panama</translation>
    </message>
    <message>
        <source>Papua New Guinea</source>
        <translation>Papua Nya Guinea</translation>
    </message>
    <message>
        <source>Paraguay</source>
        <translation>Paraguay</translation>
    </message>
    <message>
        <source>Peru</source>
        <translation>Peru</translation>
    </message>
    <message>
        <source>Philippines</source>
        <translation>Filippinerna</translation>
    </message>
    <message>
        <source>Pitcairn</source>
        <translation>Pitcairnöarna</translation>
    </message>
    <message>
        <source>Poland</source>
        <translation>Polen</translation>
    </message>
    <message>
        <source>Portugal</source>
        <translation>Portugal</translation>
    </message>
    <message>
        <source>Puerto Rico</source>
        <translation>Puerto Rico</translation>
    </message>
    <message>
        <source>Qatar</source>
        <translation>Qatar</translation>
    </message>
    <message>
        <source>Reunion</source>
        <translation>Réunion</translation>
    </message>
    <message>
        <source>Romania</source>
        <translation>Rumänien</translation>
    </message>
    <message>
        <source>Russian Federation</source>
        <translation>Ryssland</translation>
    </message>
    <message>
        <source>Rwanda</source>
        <translation>Rwanda</translation>
    </message>
    <message>
        <source>Saint Kitts And Nevis</source>
        <translation>Saint Kitts och Nevis</translation>
    </message>
    <message>
        <source>Saint Lucia</source>
        <translation>Saint Lucia</translation>
    </message>
    <message>
        <source>Saint Vincent And The Grenadines</source>
        <translation>Saint Vincent och Grenadinerna</translation>
    </message>
    <message>
        <source>Samoa</source>
        <translation>Samoa</translation>
    </message>
    <message>
        <source>San Marino</source>
        <translation>San Marino</translation>
    </message>
    <message>
        <source>Sao Tome And Principe</source>
        <translation>São Tomé och Príncipe</translation>
    </message>
    <message>
        <source>Saudi Arabia</source>
        <translation>Saudiarabien</translation>
    </message>
    <message>
        <source>Senegal</source>
        <translation>Senegal</translation>
    </message>
    <message>
        <source>Seychelles</source>
        <translation>Seychellerna</translation>
    </message>
    <message>
        <source>Sierra Leone</source>
        <translation>Sierra Leone</translation>
    </message>
    <message>
        <source>Singapore</source>
        <translation>Singapore</translation>
    </message>
    <message>
        <source>Slovakia</source>
        <translation>Slovakien</translation>
    </message>
    <message>
        <source>Slovenia</source>
        <translation>Slovenien</translation>
    </message>
    <message>
        <source>Solomon Islands</source>
        <translation>Salomonöarna</translation>
    </message>
    <message>
        <source>Somalia</source>
        <translation>Somalia</translation>
    </message>
    <message>
        <source>South Africa</source>
        <translation>Sydafrika</translation>
    </message>
    <message>
        <source>South Georgia</source>
        <translation>Sydgeorgien</translation>
    </message>
    <message>
        <source>Spain</source>
        <translation>Spanien</translation>
    </message>
    <message>
        <source>Sri Lanka</source>
        <translation>Sri Lanka</translation>
    </message>
    <message>
        <source>St Helena</source>
        <translation>Sankta Helena</translation>
    </message>
    <message>
        <source>St Pierre and Miquelon</source>
        <translation>Saint-Pierre och Miquelon</translation>
    </message>
    <message>
        <source>Sudan</source>
        <translation>Sudan</translation>
    </message>
    <message>
        <source>Suriname</source>
        <translation>Surinam</translation>
    </message>
    <message>
        <source>Svalbard And Jan Mayen Islands</source>
        <translation>Svalbard och Jan Mayen</translation>
    </message>
    <message>
        <source>Swaziland</source>
        <translation>Swaziland</translation>
    </message>
    <message>
        <source>Sweden</source>
        <translation>Sverige</translation>
    </message>
    <message>
        <source>Switzerland</source>
        <translation>Schweiz</translation>
    </message>
    <message>
        <source>Syrian Arab Republic</source>
        <translation>Syrien</translation>
    </message>
    <message>
        <source>Taiwan</source>
        <translation>Taiwan</translation>
    </message>
    <message>
        <source>Tajikistan</source>
        <translation>Tadzjikistan</translation>
    </message>
    <message>
        <source>Tanzania</source>
        <translation>Tanzania</translation>
    </message>
    <message>
        <source>Thailand</source>
        <translation>Thailand</translation>
    </message>
    <message>
        <source>Togo</source>
        <translation>Togo</translation>
    </message>
    <message>
        <source>Tokelau</source>
        <translation>Tokelau</translation>
    </message>
    <message>
        <source>Tonga</source>
        <translation>Tonga</translation>
    </message>
    <message>
        <source>Trinidad And Tobago</source>
        <translation>Trinidad och Tobago</translation>
    </message>
    <message>
        <source>Tunisia</source>
        <translation>Tunisien</translation>
    </message>
    <message>
        <source>Turkey</source>
        <translation>Turkiet</translation>
    </message>
    <message>
        <source>Turkmenistan</source>
        <translation>Turkmenistan</translation>
    </message>
    <message>
        <source>Turks And Caicos Islands</source>
        <translation>Turks- och Caicosöarna</translation>
    </message>
    <message>
        <source>Tuvalu</source>
        <translation>Tuvalu</translation>
    </message>
    <message>
        <source>Uganda</source>
        <translation>Uganda</translation>
    </message>
    <message>
        <source>Ukraine</source>
        <translation>Ukraina</translation>
    </message>
    <message>
        <source>United Arab Emirates</source>
        <translation>Förenade Arabemiraten</translation>
    </message>
    <message>
        <source>United Kingdom</source>
        <translation>Storbritannien</translation>
    </message>
    <message>
        <source>United States</source>
        <translation>USA</translation>
    </message>
    <message>
        <source>Uruguay</source>
        <translation>Uruguay</translation>
    </message>
    <message>
        <source>Uzbekistan</source>
        <translation>Uzbekistan</translation>
    </message>
    <message>
        <source>Vanuatu</source>
        <translation>Vanuatu</translation>
    </message>
    <message>
        <source>Vatican City State</source>
        <translation>Vatikanstaten</translation>
    </message>
    <message>
        <source>Venezuela</source>
        <translation>Venezuela</translation>
    </message>
    <message>
        <source>Viet Nam</source>
        <translation>Vietnam</translation>
    </message>
    <message>
        <source>Virgin Islands (British)</source>
        <translation>Brittiska Jungfruöarna</translation>
    </message>
    <message>
        <source>Virgin Islands (U.S.)</source>
        <translation>Amerikanska Jungfruöarna</translation>
    </message>
    <message>
        <source>Wallis And Futuna Islands</source>
        <translation>Wallis- och Futunaöarna</translation>
    </message>
    <message>
        <source>Western Sahara</source>
        <translation>Västsahara</translation>
    </message>
    <message>
        <source>Yemen</source>
        <translation>Jemen</translation>
    </message>
    <message>
        <source>Zaire</source>
        <translation>Zaire</translation>
    </message>
    <message>
        <source>Zambia</source>
        <translation>Zambia</translation>
    </message>
    <message>
        <source>Zimbabwe</source>
        <translation>Zimbabwe</translation>
    </message>
    <message>
        <source>Sokoja</source>
        <translation>Sokoja</translation>
    </message>
    <message>
        <source>Cannot find default printer. 
Report printing aborted.</source>
        <translation>Standardskrivaren hittades inte. 
Utskriften av rapporten avbröts.</translation>
    </message>
    <message>
        <source>Save Report as PDF</source>
        <translation>Spara rapporten som PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-filer (*.pdf)</translation>
    </message>
    <message>
        <source>The report could not be written to
%1

%2</source>
        <translation>Rapporten kunde inte skrivas till
%1

%2</translation>
    </message>
    <message>
        <source>Comparison Info</source>
        <translation>Jämförelseinformation</translation>
    </message>
    <message>
        <source>Backup of %1: %2</source>
        <translation>Säkerhetskopia av %1: %2</translation>
    </message>
    <message>
        <source>The transfer had already been stored and could not be cancelled: what it added is kept.</source>
        <translation>Överföringen var redan sparad och kunde inte avbrytas: det som den lade till behålls.</translation>
    </message>
    <message>
        <source>Already in this register: %1 groups, %2 persons, %3 tests, %4 tags</source>
        <translation>Redan i det här registret: %1 grupper, %2 personer, %3 test, %4 markeringar</translation>
    </message>
</context>
<context>
    <name>TAboutBoxForm</name>
    <message>
        <source>About %1</source>
        <translation>Om %1</translation>
    </message>
    <message>
        <source>Distributed by your authorised Veltra dealer.
Ask your dealer for service and support.</source>
        <translation>Distribueras av din auktoriserade Veltra-återförsäljare.
Vänd dig till din återförsäljare för service och support.</translation>
    </message>
    <message>
        <source>Software by the Veltra development team.</source>
        <translation>Programvara av Veltras utvecklingsteam.</translation>
    </message>
    <message>
        <source>This program is protected by copyright law.
All rights reserved.</source>
        <translation>Det här programmet är skyddat av upphovsrättslagen.
Med ensamrätt.</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>TAddTestForm</name>
    <message>
        <source>Test&apos;s Specific Data</source>
        <translation>Testets egna uppgifter</translation>
    </message>
    <message>
        <source>Åstrand</source>
        <translation>Åstrand</translation>
    </message>
    <message>
        <source>YMCA</source>
        <translation>YMCA</translation>
    </message>
    <message>
        <source>Add Manually Test for %1 %2</source>
        <translation>Lägg till test manuellt för %1 %2</translation>
    </message>
    <message>
        <source>Test Parameters</source>
        <translation>Testparametrar</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Steg</translation>
    </message>
    <message>
        <source> Workload </source>
        <translation> Belastning </translation>
    </message>
    <message>
        <source>Rate [bpm]</source>
        <translation>Puls [slag/min]</translation>
    </message>
    <message>
        <source>1st  [1 - 3 min]</source>
        <translation>1:a  [1–3 min]</translation>
    </message>
    <message>
        <source>2nd [3 - 6 min]</source>
        <translation>2:a [3–6 min]</translation>
    </message>
    <message>
        <source>3rd  [6 - 9 min]</source>
        <translation>3:e  [6–9 min]</translation>
    </message>
    <message>
        <source>Test Results</source>
        <translation>Testresultat</translation>
    </message>
    <message>
        <source>Test Classification</source>
        <translation>Konditionsklass</translation>
    </message>
    <message>
        <source>Unable to update database.</source>
        <translation>Databasen kunde inte uppdateras.</translation>
    </message>
    <message>
        <source>&amp;Add Test</source>
        <translation>&amp;Lägg till test</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Avbryt</translation>
    </message>
    <message>
        <source>&amp;Weight [lbs]</source>
        <translation>&amp;Vikt [lbs]</translation>
    </message>
    <message>
        <source>&amp;Max Heart Rate [bpm]</source>
        <translation>&amp;Maxpuls [slag/min]</translation>
    </message>
    <message>
        <source> &amp;Weight in Test [kg]</source>
        <translation> &amp;Vikt vid testet [kg]</translation>
    </message>
    <message>
        <source>Test&apos;s &amp;Date</source>
        <translation>Test&amp;datum</translation>
    </message>
    <message>
        <source>&amp;Supervisor</source>
        <translation>Testl&amp;edare</translation>
    </message>
    <message>
        <source>Additional &amp;Info</source>
        <translation>Ytterligare &amp;information</translation>
    </message>
    <message>
        <source>Test Wor&amp;kload [kpm/min]</source>
        <translation>Test&amp;belastning [kpm/min]</translation>
    </message>
    <message>
        <source>Accepted &amp;Heart Rate [bpm]</source>
        <translation>&amp;Godkänd puls [slag/min]</translation>
    </message>
    <message>
        <source>Test &amp;Time [min]</source>
        <translation>Test&amp;tid [min]</translation>
    </message>
    <message>
        <source>Heart rate at the 1st level [bpm]</source>
        <translation>Puls på steg 1 [slag/min]</translation>
    </message>
    <message>
        <source>Workload at the 2nd level</source>
        <translation>Belastning på steg 2</translation>
    </message>
    <message>
        <source>Heart rate at the 2nd level [bpm]</source>
        <translation>Puls på steg 2 [slag/min]</translation>
    </message>
    <message>
        <source>Workload at the 3rd level</source>
        <translation>Belastning på steg 3</translation>
    </message>
    <message>
        <source>Heart rate at the 3rd level [bpm]</source>
        <translation>Puls på steg 3 [slag/min]</translation>
    </message>
    <message>
        <source>&amp;Passed all three levels</source>
        <translation>&amp;Klarade alla tre stegen</translation>
    </message>
    <message>
        <source>Ma&amp;ximal O2 Uptake [l/min]:</source>
        <translation>Ma&amp;ximal syreupptagning [l/min]:</translation>
    </message>
    <message>
        <source>Maximal &amp;O2 Uptake [ml/kg/min]:</source>
        <translation>Maximal &amp;syreupptagning [ml/kg/min]:</translation>
    </message>
</context>
<context>
    <name>TAnalyzeReport</name>
    <message>
        <source>Veltra 526E Analysis Software</source>
        <translation>Veltra 526E analysprogram</translation>
    </message>
    <message>
        <source>Veltra Test Report</source>
        <translation>Veltra testrapport</translation>
    </message>
    <message>
        <source>Person Information</source>
        <translation>Personuppgifter</translation>
    </message>
    <message>
        <source>First Name:</source>
        <translation>Förnamn:</translation>
    </message>
    <message>
        <source>Last Name:</source>
        <translation>Efternamn:</translation>
    </message>
    <message>
        <source>Street Address:</source>
        <translation>Gatuadress:</translation>
    </message>
    <message>
        <source>Post Code:</source>
        <translation>Postnummer:</translation>
    </message>
    <message>
        <source>Town:</source>
        <translation>Ort:</translation>
    </message>
    <message>
        <source>Country:</source>
        <translation>Land:</translation>
    </message>
    <message>
        <source>Phone:</source>
        <translation>Telefon:</translation>
    </message>
    <message>
        <source>Sex:</source>
        <translation>Kön:</translation>
    </message>
    <message>
        <source>Weight [kg]:</source>
        <translation>Vikt [kg]:</translation>
    </message>
    <message>
        <source>Date of Birth:</source>
        <translation>Födelsedatum:</translation>
    </message>
    <message>
        <source>Test Information</source>
        <translation>Testinformation</translation>
    </message>
    <message>
        <source>Test Type:</source>
        <translation>Testtyp:</translation>
    </message>
    <message>
        <source>Test Date:</source>
        <translation>Testdatum:</translation>
    </message>
    <message>
        <source>Supervisor:</source>
        <translation>Testledare:</translation>
    </message>
    <message>
        <source>Additional Info:</source>
        <translation>Övrigt:</translation>
    </message>
    <message>
        <source>Change since the earlier test      =</source>
        <translation>Förändring sedan förra testet      =</translation>
    </message>
    <message>
        <source>Fitness classes for men aged %1–%2 [ml/kg/min]</source>
        <translation>Konditionsklasser för män %1–%2 år [ml/kg/min]</translation>
    </message>
    <message>
        <source>Fitness classes for women aged %1–%2 [ml/kg/min]</source>
        <translation>Konditionsklasser för kvinnor %1–%2 år [ml/kg/min]</translation>
    </message>
    <message>
        <source>Height [cm]:</source>
        <translation>Längd [cm]:</translation>
    </message>
    <message>
        <source>Height [ft/in]:</source>
        <translation>Längd [ft/in]:</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Man</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Kvinna</translation>
    </message>
    <message>
        <source>Åstrand</source>
        <translation>Åstrand</translation>
    </message>
    <message>
        <source>YMCA</source>
        <translation>YMCA</translation>
    </message>
</context>
<context>
    <name>TAstrandAnalyzeForm</name>
    <message>
        <source>Test Parameters</source>
        <translation>Testparametrar</translation>
    </message>
    <message>
        <source>Test Workload [kpm/min]:</source>
        <translation>Testbelastning [kpm/min]:</translation>
    </message>
    <message>
        <source>Accepted Heart Rate [bpm]:</source>
        <translation>Godkänd puls [slag/min]:</translation>
    </message>
    <message>
        <source>Test Time [min]:</source>
        <translation>Testtid [min]:</translation>
    </message>
    <message>
        <source>HR Drop During Cool Down [bpm]:</source>
        <translation>Pulsfall under nedvarvning [slag/min]:</translation>
    </message>
    <message>
        <source>Astrand</source>
        <translation>Åstrand</translation>
    </message>
</context>
<context>
    <name>TAstrandAnalyzeReport</name>
    <message>
        <source>Åstrand</source>
        <translation>Åstrand</translation>
    </message>
    <message>
        <source>Test workload [kpm/min]            = </source>
        <translation>Testbelastning [kpm/min]           = </translation>
    </message>
    <message>
        <source>Time of the test [min]             = </source>
        <translation>Testtid [min]                      = </translation>
    </message>
    <message>
        <source>Accepted heart rate [bpm]          =</source>
        <translation>Godkänd puls [slag/min]            =</translation>
    </message>
    <message>
        <source>Max heart rate [bpm]               =</source>
        <translation>Maxpuls [slag/min]                 =</translation>
    </message>
    <message>
        <source>VO2 correlation factor             =</source>
        <translation>VO2-korrektionsfaktor              =</translation>
    </message>
    <message>
        <source>Maximal O2 Uptake [l/min]          =</source>
        <translation>Max. syreupptagning [l/min]        =</translation>
    </message>
    <message>
        <source>Maximal O2 Uptake [ml/kg/min]      =</source>
        <translation>Max. syreupptagning [ml/kg/min]    =</translation>
    </message>
    <message>
        <source>Test Classification                =</source>
        <translation>Konditionsklass                    =</translation>
    </message>
</context>
<context>
    <name>TBaseAnalyzeForm</name>
    <message>
        <source>BaseAnalyzeForm</source>
        <translation>Analys</translation>
    </message>
    <message>
        <source>Test Graph</source>
        <translation>Testdiagram</translation>
    </message>
    <message>
        <source>General Information</source>
        <translation>Allmän information</translation>
    </message>
    <message>
        <source>Person Information</source>
        <translation>Personuppgifter</translation>
    </message>
    <message>
        <source>First Name:</source>
        <translation>Förnamn:</translation>
    </message>
    <message>
        <source>Last Name:</source>
        <translation>Efternamn:</translation>
    </message>
    <message>
        <source>Group Name:</source>
        <translation>Gruppens namn:</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Man</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Kvinna</translation>
    </message>
    <message>
        <source>Date of Birth</source>
        <translation>Födelsedatum</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Dag</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Månad</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>År</translation>
    </message>
    <message>
        <source>Weight [kg]:</source>
        <translation>Vikt [kg]:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Längd:</translation>
    </message>
    <message>
        <source>Test Information</source>
        <translation>Testinformation</translation>
    </message>
    <message>
        <source>Test Type:</source>
        <translation>Testtyp:</translation>
    </message>
    <message>
        <source>Test Date and Time: </source>
        <translation>Testets datum och tid: </translation>
    </message>
    <message>
        <source>Supervisor:</source>
        <translation>Testledare:</translation>
    </message>
    <message>
        <source>Additional info:</source>
        <translation>Ytterligare information:</translation>
    </message>
    <message>
        <source>Weight in the Test [kg]:</source>
        <translation>Vikt vid testet [kg]:</translation>
    </message>
    <message>
        <source>HR Drop During Cooldown [bpm]:</source>
        <translation>Pulsfall under nedvarvning [slag/min]:</translation>
    </message>
    <message>
        <source>Max HR in the Test [bpm]:</source>
        <translation>Maxpuls under testet [slag/min]:</translation>
    </message>
    <message>
        <source>Analyze</source>
        <translation>Analysera</translation>
    </message>
    <message>
        <source>Test Results</source>
        <translation>Testresultat</translation>
    </message>
    <message>
        <source>Maximal VO2 Uptake [l/min] :</source>
        <translation>Maximal syreupptagning [l/min]:</translation>
    </message>
    <message>
        <source>Maximal VO2 Uptake [ml/min/kg]:</source>
        <translation>Maximal syreupptagning [ml/kg/min]:</translation>
    </message>
    <message>
        <source>Test Classification:</source>
        <translation>Konditionsklass:</translation>
    </message>
    <message>
        <source>The heart rate, pedalling rate and power recorded during the test.</source>
        <translation>Puls, trampfrekvens och effekt som registrerades under testet.</translation>
    </message>
    <message>
        <source>No estimate could be made from this test.</source>
        <translation>Ingen uppskattning kunde göras från det här testet.</translation>
    </message>
    <message>
        <source>Estimated maximal VO2 uptake %1 l/min, %2 ml/min/kg; class %3.</source>
        <translation>Uppskattad maximal syreupptagning %1 l/min, %2 ml/kg/min; konditionsklass %3.</translation>
    </message>
    <message>
        <source>Sex:</source>
        <translation>Kön:</translation>
    </message>
</context>
<context>
    <name>TBaseTestForm</name>
    <message>
        <source>Connection Status:</source>
        <translation>Anslutningsstatus:</translation>
    </message>
    <message>
        <source>Heart Rate [bpm]</source>
        <translation>Puls [slag/min]</translation>
    </message>
    <message>
        <source>Calories [KCal]</source>
        <translation>Kalorier [kcal]</translation>
    </message>
    <message>
        <source>Workload [watt]</source>
        <translation>Belastning [W]</translation>
    </message>
    <message>
        <source>Test Time</source>
        <translation>Testtid</translation>
    </message>
    <message>
        <source>Test Graph</source>
        <translation>Testdiagram</translation>
    </message>
    <message>
        <source>Time [min]</source>
        <translation>Tid [min]</translation>
    </message>
    <message>
        <source>Max HR</source>
        <translation>Maxpuls</translation>
    </message>
    <message>
        <source>75% of Max HR</source>
        <translation>75 % av maxpuls</translation>
    </message>
    <message>
        <source>No heart rate or workload yet.</source>
        <translation>Ingen puls eller belastning ännu.</translation>
    </message>
    <message>
        <source>&amp;Instructions:</source>
        <translation>&amp;Instruktioner:</translation>
    </message>
    <message>
        <source>Heart Rate &amp;Progression:</source>
        <translation>&amp;Pulsförlopp:</translation>
    </message>
    <message>
        <source>Heart Rate Progression</source>
        <translation>Pulsförlopp</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hjälp</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;täng</translation>
    </message>
    <message>
        <source>Heart rate %1 bpm and workload %2 watt at %3:%4.</source>
        <translation>Puls %1 slag/min och belastning %2 W vid %3:%4.</translation>
    </message>
    <message>
        <source>HR limits %1 - %2</source>
        <translation>Pulsgränser %1–%2</translation>
    </message>
    <message>
        <source>No data</source>
        <translation>Inga data</translation>
    </message>
</context>
<context>
    <name>TBrowserCommands</name>
    <message>
        <source>Add Group</source>
        <translation>Lägg till grupp</translation>
    </message>
    <message>
        <source>Add new group</source>
        <translation>Lägg till en ny grupp</translation>
    </message>
    <message>
        <source>Edit Group</source>
        <translation>Redigera grupp</translation>
    </message>
    <message>
        <source>Edit current selected group</source>
        <translation>Redigera den valda gruppen</translation>
    </message>
    <message>
        <source>Remove Group</source>
        <translation>Ta bort grupp</translation>
    </message>
    <message>
        <source>Add Person</source>
        <translation>Lägg till person</translation>
    </message>
    <message>
        <source>Add new person to selected group</source>
        <translation>Lägg till en ny person i den valda gruppen</translation>
    </message>
    <message>
        <source>Edit Person</source>
        <translation>Redigera person</translation>
    </message>
    <message>
        <source>Edit current selected person</source>
        <translation>Redigera den valda personen</translation>
    </message>
    <message>
        <source>Remove Person</source>
        <translation>Ta bort person</translation>
    </message>
    <message>
        <source>&amp;Move to Group...</source>
        <translation>&amp;Flytta till grupp...</translation>
    </message>
    <message>
        <source>Move the selected person to another group</source>
        <translation>Flytta den valda personen till en annan grupp</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>&amp;Lägg till...</translation>
    </message>
    <message>
        <source>Add a group, or a person to the selected group</source>
        <translation>Lägg till en grupp, eller en person i den valda gruppen</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <translation>&amp;Redigera...</translation>
    </message>
    <message>
        <source>Edit the selected group or person</source>
        <translation>Redigera den valda gruppen eller personen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Remove selected object</source>
        <translation>Ta bort det valda objektet</translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation>&amp;Sök...</translation>
    </message>
    <message>
        <source>Find a group or a person</source>
        <translation>Sök en grupp eller en person</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Uppdatera</translation>
    </message>
    <message>
        <source>Analyze Test</source>
        <translation>Analysera test</translation>
    </message>
    <message>
        <source>Analyze selected test</source>
        <translation>Analysera det valda testet</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Jämför</translation>
    </message>
    <message>
        <source>Compare tests available from current selected object</source>
        <translation>Jämför testen som finns för det valda objektet</translation>
    </message>
    <message>
        <source>Remove Test</source>
        <translation>Ta bort test</translation>
    </message>
    <message>
        <source>Add Test to Container</source>
        <translation>Lägg testet i testkorgen</translation>
    </message>
    <message>
        <source>Add Group&apos;s Tests to Container</source>
        <translation>Lägg gruppens test i testkorgen</translation>
    </message>
    <message>
        <source>Add Person&apos;s Tests to Container</source>
        <translation>Lägg personens test i testkorgen</translation>
    </message>
    <message>
        <source>Add All Tests to Container</source>
        <translation>Lägg alla test i testkorgen</translation>
    </message>
    <message>
        <source>Remove Test from Container</source>
        <translation>Ta bort testet ur testkorgen</translation>
    </message>
    <message>
        <source>Remove All Tests from Container</source>
        <translation>Ta bort alla test ur testkorgen</translation>
    </message>
    <message>
        <source>&amp;Perform Test</source>
        <translation>&amp;Utför test</translation>
    </message>
    <message>
        <source>Perform a test on the 526E</source>
        <translation>Utför ett test på 526E</translation>
    </message>
    <message>
        <source>A&amp;dd Manually...</source>
        <translation>Lägg till &amp;manuellt...</translation>
    </message>
    <message>
        <source>Add a test by hand</source>
        <translation>Lägg till ett test manuellt</translation>
    </message>
    <message>
        <source>&amp;Change</source>
        <translation>&amp;Byt</translation>
    </message>
    <message>
        <source>&amp;Synchronize</source>
        <translation>S&amp;ynkronisera</translation>
    </message>
    <message>
        <source>Synchronize with another database</source>
        <translation>Synkronisera med en annan databas</translation>
    </message>
    <message>
        <source>&amp;Import Old Paradox Database</source>
        <translation>Importera gammal &amp;Paradox-databas</translation>
    </message>
    <message>
        <source>Import the older Paradox database</source>
        <translation>Importera den äldre Paradox-databasen</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>Skriv &amp;ut</translation>
    </message>
    <message>
        <source>Print Report</source>
        <translation>Skriv ut rapport</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Exportera</translation>
    </message>
    <message>
        <source>Export Data</source>
        <translation>Exportera data</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;täng</translation>
    </message>
    <message>
        <source>Close the active analysis or comparison window</source>
        <translation>Stäng det aktiva analys- eller jämförelsefönstret</translation>
    </message>
    <message>
        <source>P&amp;rint Setup...</source>
        <translation>Utskriftsinställnin&amp;gar...</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>I&amp;nställningar</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Avsluta</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Innehåll</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Om...</translation>
    </message>
    <message>
        <source>Analyze</source>
        <translation>Analysera</translation>
    </message>
    <message>
        <source>Connect to 526E</source>
        <translation>Anslut till 526E</translation>
    </message>
</context>
<context>
    <name>TCompareForm</name>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Remove selected test from list</source>
        <translation>Ta bort det valda testet ur listan</translation>
    </message>
    <message>
        <source>General Information</source>
        <translation>Allmän information</translation>
    </message>
    <message>
        <source>Subject to compare:</source>
        <translation>Jämförelseobjekt:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Namn:</translation>
    </message>
    <message>
        <source>Test Type:</source>
        <translation>Testtyp:</translation>
    </message>
    <message>
        <source>Number and Time</source>
        <translation>Antal och tid</translation>
    </message>
    <message>
        <source>Total amount of the tests:</source>
        <translation>Totalt antal test:</translation>
    </message>
    <message>
        <source>Done from:</source>
        <translation>Utförda från:</translation>
    </message>
    <message>
        <source>to:</source>
        <translation>till:</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Resultat</translation>
    </message>
    <message>
        <source>Average of all tests [ml/kg/min]:</source>
        <translation>Medelvärde av alla test [ml/kg/min]:</translation>
    </message>
    <message>
        <source>The best result  [ml/kg/min]:</source>
        <translation>Bästa resultat  [ml/kg/min]:</translation>
    </message>
    <message>
        <source>The worst result [ml/kg/min]:</source>
        <translation>Sämsta resultat [ml/kg/min]:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Datum:</translation>
    </message>
    <message>
        <source>Test number:</source>
        <translation>Testnummer:</translation>
    </message>
    <message>
        <source>Graph Legend </source>
        <translation>Diagramförklaring </translation>
    </message>
    <message>
        <source>Åstrand</source>
        <translation>Åstrand</translation>
    </message>
    <message>
        <source>YMCA</source>
        <translation>YMCA</translation>
    </message>
    <message>
        <source>Comparison</source>
        <translation>Jämförelse</translation>
    </message>
    <message>
        <source>Tests</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>All Tests</source>
        <translation>Alla test</translation>
    </message>
    <message>
        <source>The result of each compared test, in the order of the table.</source>
        <translation>Resultatet av varje jämfört test, i tabellens ordning.</translation>
    </message>
</context>
<context>
    <name>TCompareReportPrintOptionsForm</name>
    <message>
        <source>Print Options</source>
        <translation>Utskriftsalternativ</translation>
    </message>
    <message>
        <source>Person Names</source>
        <translation>Personnamn</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Skriv ut</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Avbryt</translation>
    </message>
    <message>
        <source>Show &amp;All Names</source>
        <translation>Visa a&amp;lla namn</translation>
    </message>
    <message>
        <source>&amp;Hide Names</source>
        <translation>&amp;Dölj namn</translation>
    </message>
</context>
<context>
    <name>TDBConvertForm</name>
    <message>
        <source>Database Conversion</source>
        <translation>Databaskonvertering</translation>
    </message>
    <message>
        <source>Select or use the default QelDB20 directory</source>
        <translation>Välj mapp eller använd standardmappen QelDB20</translation>
    </message>
    <message>
        <source>Conversion can take several minutes depending on the size of the database.</source>
        <translation>Konverteringen kan ta flera minuter beroende på databasens storlek.</translation>
    </message>
    <message>
        <source>Select the components you wish to import from the old database</source>
        <translation>Välj de delar du vill importera från den gamla databasen</translation>
    </message>
    <message>
        <source>Select old database</source>
        <translation>Välj gammal databas</translation>
    </message>
    <message>
        <source>Database files (*.db)</source>
        <translation>Databasfiler (*.db)</translation>
    </message>
    <message>
        <source>&amp;Location:</source>
        <translation>&amp;Plats:</translation>
    </message>
    <message>
        <source>&amp;Groups and Persons</source>
        <translation>&amp;Grupper och personer</translation>
    </message>
    <message>
        <source>&amp;Tests, Test Settings and Custom Protocols</source>
        <translation>&amp;Test, testinställningar och egna protokoll</translation>
    </message>
    <message>
        <source>Con&amp;vert</source>
        <translation>&amp;Konvertera</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Avbryt</translation>
    </message>
    <message>
        <source>Cl&amp;ose</source>
        <translation>Stä&amp;ng</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Klart</translation>
    </message>
</context>
<context>
    <name>TDateField</name>
    <message>
        <source>d.m.yyyy</source>
        <translation>d.m.yyyy</translation>
    </message>
</context>
<context>
    <name>TEditGroupForm</name>
    <message>
        <source>Group Information</source>
        <translation>Gruppinformation</translation>
    </message>
    <message>
        <source>General:</source>
        <translation>Allmänt:</translation>
    </message>
    <message>
        <source>Contact Person:</source>
        <translation>Kontaktperson:</translation>
    </message>
    <message>
        <source>Send E-mail to this Person</source>
        <translation>Skicka e-post till den här personen</translation>
    </message>
    <message>
        <source>Please enter a name for the group.</source>
        <translation>Ange ett namn för gruppen.</translation>
    </message>
    <message>
        <source>Group &amp;Name:</source>
        <translation>Gruppens &amp;namn:</translation>
    </message>
    <message>
        <source>Additional &amp;Info:</source>
        <translation>Ytterligare &amp;information:</translation>
    </message>
    <message>
        <source>&amp;First Name:</source>
        <translation>&amp;Förnamn:</translation>
    </message>
    <message>
        <source>&amp;Last Name:</source>
        <translation>&amp;Efternamn:</translation>
    </message>
    <message>
        <source>&amp;Phone:</source>
        <translation>&amp;Telefon:</translation>
    </message>
    <message>
        <source>&amp;E-Mail:</source>
        <translation>E-&amp;post:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Avbryt</translation>
    </message>
</context>
<context>
    <name>TEditPersonForm</name>
    <message>
        <source>Person Information</source>
        <translation>Personuppgifter</translation>
    </message>
    <message>
        <source>General:</source>
        <translation>Allmänt:</translation>
    </message>
    <message>
        <source>Send E-mail to this Person</source>
        <translation>Skicka e-post till den här personen</translation>
    </message>
    <message>
        <source>Physical Attributes:</source>
        <translation>Fysiska egenskaper:</translation>
    </message>
    <message>
        <source>Sex:</source>
        <translation>Kön:</translation>
    </message>
    <message>
        <source>&amp;First Name:</source>
        <translation>&amp;Förnamn:</translation>
    </message>
    <message>
        <source>&amp;Last Name:</source>
        <translation>&amp;Efternamn:</translation>
    </message>
    <message>
        <source>&amp;Street Address:</source>
        <translation>&amp;Gatuadress:</translation>
    </message>
    <message>
        <source>&amp;Town:</source>
        <translation>O&amp;rt:</translation>
    </message>
    <message>
        <source>&amp;PostCode (zip):</source>
        <translation>&amp;Postnummer:</translation>
    </message>
    <message>
        <source>Co&amp;untry:</source>
        <translation>&amp;Land:</translation>
    </message>
    <message>
        <source>P&amp;hone Number:</source>
        <translation>&amp;Telefonnummer:</translation>
    </message>
    <message>
        <source>&amp;E-Mail:</source>
        <translation>E-po&amp;st:</translation>
    </message>
    <message>
        <source>&amp;Male</source>
        <translation>&amp;Man</translation>
    </message>
    <message>
        <source>Fem&amp;ale</source>
        <translation>&amp;Kvinna</translation>
    </message>
    <message>
        <source>&amp;Birth Date:</source>
        <translation>Födelse&amp;datum:</translation>
    </message>
    <message>
        <source>Additional &amp;Info:</source>
        <translation>Ytterligare &amp;information:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Avbryt</translation>
    </message>
    <message>
        <source>Hei&amp;ght [cm]</source>
        <translation>Längd [&amp;cm]</translation>
    </message>
    <message>
        <source>&amp;Weight [kg]</source>
        <translation>&amp;Vikt [kg]</translation>
    </message>
    <message>
        <source>Hei&amp;ght [ft, in]</source>
        <translation>Längd [ft, i&amp;n]</translation>
    </message>
    <message>
        <source>&amp;Weight [lb]</source>
        <translation>&amp;Vikt [lb]</translation>
    </message>
</context>
<context>
    <name>TExportForm</name>
    <message>
        <source>Select Destination</source>
        <translation>Välj mål</translation>
    </message>
    <message>
        <source> Export Data To </source>
        <translation> Exportera data till </translation>
    </message>
    <message>
        <source> Test Data from </source>
        <translation> Testdata från </translation>
    </message>
    <message>
        <source>[s]</source>
        <translation>[s]</translation>
    </message>
    <message>
        <source>Clip&amp;board</source>
        <translation>&amp;Urklipp</translation>
    </message>
    <message>
        <source>&amp;Text File</source>
        <translation>&amp;Textfil</translation>
    </message>
    <message>
        <source>E&amp;xcel File</source>
        <translation>E&amp;xcel-fil</translation>
    </message>
    <message>
        <source>&amp;Whole Test</source>
        <translation>&amp;Hela testet</translation>
    </message>
    <message>
        <source>Chart&apos;s &amp;Limits</source>
        <translation>Diagrammets &amp;gränser</translation>
    </message>
    <message>
        <source>Custom &amp;Period:</source>
        <translation>Egen &amp;period:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Avbryt</translation>
    </message>
</context>
<context>
    <name>TMainBrowserForm</name>
    <message>
        <source>Click here for database options</source>
        <translation>Klicka här för databasalternativ</translation>
    </message>
    <message>
        <source>Find group or person (Ctrl+F)</source>
        <translation>Sök grupp eller person (Ctrl+F)</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Plats:</translation>
    </message>
    <message>
        <source>Groups:</source>
        <translation>Grupper:</translation>
    </message>
    <message>
        <source>Persons:</source>
        <translation>Personer:</translation>
    </message>
    <message>
        <source>Tests:</source>
        <translation>Test:</translation>
    </message>
    <message>
        <source>Astrand Tests:</source>
        <translation>Åstrandtest:</translation>
    </message>
    <message>
        <source>YMCA Tests:</source>
        <translation>YMCA-test:</translation>
    </message>
    <message>
        <source>Manual Tests:</source>
        <translation>Manuella test:</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Visa</translation>
    </message>
    <message>
        <source>All Tests</source>
        <translation>Alla test</translation>
    </message>
    <message>
        <source>Åstrand Tests</source>
        <translation>Åstrandtest</translation>
    </message>
    <message>
        <source>YMCA Tests</source>
        <translation>YMCA-test</translation>
    </message>
    <message>
        <source>Manual Tests</source>
        <translation>Manuella test</translation>
    </message>
    <message numerus="yes">
        <source>%n test(s) no longer in the register left the container</source>
        <translation>
            <numerusform>%n test som inte längre finns i registret lämnade testkorgen</numerusform>
            <numerusform>%n test som inte längre finns i registret lämnade testkorgen</numerusform>
        </translation>
    </message>
    <message>
        <source>Find group or person</source>
        <translation>Sök grupp eller person</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Innehåll</translation>
    </message>
    <message>
        <source>Register</source>
        <translation>Register</translation>
    </message>
</context>
<context>
    <name>TManualAnalyzeForm</name>
    <message>
        <source>Protocol Parameters</source>
        <translation>Protokollparametrar</translation>
    </message>
    <message>
        <source>Test Lenght [min]:</source>
        <translation>Testtid [min]:</translation>
    </message>
    <message>
        <source>Final Heart Rate [bpm]:</source>
        <translation>Slutpuls [slag/min]:</translation>
    </message>
    <message>
        <source>Kcal Burned:</source>
        <translation>Förbrukade kcal:</translation>
    </message>
    <message>
        <source>Protocol Progression</source>
        <translation>Protokollets förlopp</translation>
    </message>
    <message>
        <source>The protocol&apos;s workload and the heart rate during the test.</source>
        <translation>Protokollets belastning och pulsen under testet.</translation>
    </message>
</context>
<context>
    <name>TManualAnalyzeReport</name>
    <message>
        <source>Time of the test [min]:</source>
        <translation>Testtid [min]:</translation>
    </message>
    <message>
        <source>Final Heart Rate [bpm]:</source>
        <translation>Slutpuls [slag/min]:</translation>
    </message>
    <message>
        <source>MANUAL</source>
        <translation>MANUELLT</translation>
    </message>
</context>
<context>
    <name>TMovePersonForm</name>
    <message>
        <source>Move to Group</source>
        <translation>Flytta till grupp</translation>
    </message>
    <message>
        <source>Move %1 to the &amp;group:</source>
        <translation>Flytta %1 till &amp;gruppen:</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grupp</translation>
    </message>
</context>
<context>
    <name>TNewTestInfoForm</name>
    <message>
        <source>Additional Info</source>
        <translation>Ytterligare information</translation>
    </message>
    <message>
        <source>Please fill information about this test to the fields below.</source>
        <translation>Fyll i uppgifter om det här testet i fälten nedan.</translation>
    </message>
    <message>
        <source>%1 characters left</source>
        <translation>%1 tecken kvar</translation>
    </message>
    <message>
        <source>&amp;Supervisor:</source>
        <translation>&amp;Testledare:</translation>
    </message>
    <message>
        <source>Additional &amp;Info:</source>
        <translation>Ytterligare &amp;information:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>TOnePersonCompareForm</name>
    <message>
        <source>Compare One Person&apos;s Tests</source>
        <translation>Jämför en persons test</translation>
    </message>
</context>
<context>
    <name>TReportOutput</name>
    <message>
        <source>Save as PDF...</source>
        <translation>Spara som PDF...</translation>
    </message>
</context>
<context>
    <name>TSettingsForm</name>
    <message>
        <source>Given values must cover all ages from 0 to H.</source>
        <translation>De angivna värdena måste täcka alla åldrar från 0 till H.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Inställningar</translation>
    </message>
    <message>
        <source>User Settings</source>
        <translation>Användarinställningar</translation>
    </message>
    <message>
        <source>Maximum Heart Rate</source>
        <translation>Maxpuls</translation>
    </message>
    <message>
        <source>Misc</source>
        <translation>Övrigt</translation>
    </message>
    <message>
        <source>Person</source>
        <translation>Person</translation>
    </message>
    <message>
        <source>User Information</source>
        <translation>Användaruppgifter</translation>
    </message>
    <message>
        <source>Maximum Heart Rate Calculation Formula</source>
        <translation>Formel för beräkning av maxpuls</translation>
    </message>
    <message>
        <source>Formula</source>
        <translation>Formel</translation>
    </message>
    <message>
        <source>Note! Given values must cover all ages from
0 to H (H is the highest age possible).
Example:
[0  ] - [39]
[40] - [H ]</source>
        <translation>Obs! De angivna värdena måste täcka alla åldrar från
0 till H (H är den högsta möjliga åldern).
Exempel:
[0  ] – [39]
[40] – [H ]</translation>
    </message>
    <message>
        <source>Measurement Units</source>
        <translation>Måttenheter</translation>
    </message>
    <message>
        <source>Report Options</source>
        <translation>Rapportalternativ</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Standard + Graph</source>
        <translation>Standard + diagram</translation>
    </message>
    <message>
        <source>Use &apos;H&apos; to indicate the highest age possible</source>
        <translation>Använd &apos;H&apos; för att ange den högsta möjliga åldern</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value.</source>
        <translation>&apos;%1&apos; är inte ett giltigt heltal.</translation>
    </message>
    <message>
        <source>Ranges given overlap.</source>
        <translation>De angivna intervallen överlappar varandra.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Språk</translation>
    </message>
    <message>
        <source>As the system</source>
        <translation>Som systemet</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>&amp;Språk:</translation>
    </message>
    <message>
        <source>A new language is taken into use at the next start of the program.</source>
        <translation>Ett nytt språk tas i bruk nästa gång programmet startas.</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Avbryt</translation>
    </message>
    <message>
        <source>User &amp;Name:</source>
        <translation>Användar&amp;namn:</translation>
    </message>
    <message>
        <source>&amp;Phone Number:</source>
        <translation>&amp;Telefonnummer:</translation>
    </message>
    <message>
        <source>&amp;220 - age</source>
        <translation>&amp;220 – ålder</translation>
    </message>
    <message>
        <source>2&amp;10 - age * 0.65</source>
        <translation>2&amp;10 – ålder * 0,65</translation>
    </message>
    <message>
        <source>20&amp;5 - age * 0.50</source>
        <translation>20&amp;5 – ålder * 0,50</translation>
    </message>
    <message>
        <source>&amp;Apply to
People of Age:</source>
        <translation>&amp;Gäller
personer i åldern:</translation>
    </message>
    <message>
        <source>Lowest age for %1</source>
        <translation>Lägsta ålder för %1</translation>
    </message>
    <message>
        <source>Highest age for %1</source>
        <translation>Högsta ålder för %1</translation>
    </message>
    <message>
        <source>&amp;Metric (meters, kilograms)</source>
        <translation>&amp;Metriska (meter, kilogram)</translation>
    </message>
    <message>
        <source>&amp;U.S.   (feet, lbs)</source>
        <translation>Ame&amp;rikanska (fot, pund)</translation>
    </message>
    <message>
        <source>&amp;Type:</source>
        <translation>T&amp;yp:</translation>
    </message>
    <message>
        <source>&amp;Default Country in Edit Person Window</source>
        <translation>Stan&amp;dardland i fönstret för att redigera person</translation>
    </message>
    <message>
        <source>Default &amp;Supervisor Name</source>
        <translation>Testl&amp;edarens standardnamn</translation>
    </message>
</context>
<context>
    <name>TSyncForm</name>
    <message>
        <source>Synchronize Databases</source>
        <translation>Synkronisera databaser</translation>
    </message>
    <message>
        <source>Target Database</source>
        <translation>Måldatabas</translation>
    </message>
    <message>
        <source>Synchronizing...</source>
        <translation>Synkroniserar...</translation>
    </message>
    <message>
        <source>Starting</source>
        <translation>Startar</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Instruktioner</translation>
    </message>
    <message>
        <source>Synchronize - Both databases, current and target, will be merged.</source>
        <translation>Synkronisera – båda databaserna, den aktuella och målet, slås samman.</translation>
    </message>
    <message>
        <source>Export - Data from current database will be exported into target database.</source>
        <translation>Exportera – data från den aktuella databasen exporteras till måldatabasen.</translation>
    </message>
    <message>
        <source>Import - Data from target database will be imported into current database.</source>
        <translation>Importera – data från måldatabasen importeras till den aktuella databasen.</translation>
    </message>
    <message>
        <source>Load database</source>
        <translation>Öppna databas</translation>
    </message>
    <message>
        <source>SQLite-database files (*.s3db)</source>
        <translation>SQLite-databasfiler (*.s3db)</translation>
    </message>
    <message>
        <source>&amp;Location:</source>
        <translation>&amp;Plats:</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Bläddra</translation>
    </message>
    <message>
        <source>Co&amp;ntents:</source>
        <translation>&amp;Innehåll:</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Innehåll</translation>
    </message>
    <message>
        <source>C&amp;ancel</source>
        <translation>&amp;Avbryt</translation>
    </message>
    <message>
        <source>&amp;Synchronize</source>
        <translation>S&amp;ynkronisera</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Exportera</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>I&amp;mportera</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;täng</translation>
    </message>
</context>
<context>
    <name>TTestGraphReport</name>
    <message>
        <source>%1 – %2 test, %3</source>
        <translation>%1 – %2-test, %3</translation>
    </message>
</context>
<context>
    <name>TTestHelpForm</name>
    <message>
        <source>Test Help</source>
        <translation>Testhjälp</translation>
    </message>
    <message>
        <source>Testing with computer connection:</source>
        <translation>Testning med datoranslutning:</translation>
    </message>
    <message>
        <source>- Select test person.</source>
        <translation>– Välj testperson.</translation>
    </message>
    <message>
        <source>- Push &quot;Connect to 526E&quot;-button to open the test screen.</source>
        <translation>– Tryck på knappen &quot;Anslut till 526E&quot; för att öppna testfönstret.</translation>
    </message>
    <message>
        <source>- Select the test protocol from the ergometer.</source>
        <translation>– Välj testprotokoll på ergometern.</translation>
    </message>
    <message>
        <source>- Start the test from the ergometer.</source>
        <translation>– Starta testet från ergometern.</translation>
    </message>
    <message>
        <source>Connecting the Veltra 526 Ergometer:</source>
        <translation>Ansluta Veltra 526-ergometern:</translation>
    </message>
    <message>
        <source>- Use USB Male A-A cable to connect the ergometer.</source>
        <translation>– Anslut ergometern med en USB A–A-kabel (hane–hane).</translation>
    </message>
    <message>
        <source>- The ergometer is sending data via USB when</source>
        <translation>– Ergometern skickar data via USB när</translation>
    </message>
    <message>
        <source>is showing on the ergometer&apos;s screen.</source>
        <translation>visas på ergometerns skärm.</translation>
    </message>
    <message>
        <source>- Note that the ergometer only sends data.</source>
        <translation>– Observera att ergometern bara skickar data.</translation>
    </message>
    <message>
        <source>- The ergometer cannot be controlled from the software.</source>
        <translation>– Ergometern kan inte styras från programmet.</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;täng</translation>
    </message>
</context>
<context>
    <name>TVeltraApplication</name>
    <message>
        <source>Out of memory. The application will be terminated.</source>
        <translation>Slut på minne. Programmet avslutas.</translation>
    </message>
    <message>
        <source>Unknown exception.</source>
        <translation>Okänt undantag.</translation>
    </message>
</context>
<context>
    <name>TVeltraMainForm</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arkiv</translation>
    </message>
    <message>
        <source>&amp;Database</source>
        <translation>&amp;Databas</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Redigera</translation>
    </message>
    <message>
        <source>&amp;Group</source>
        <translation>&amp;Grupp</translation>
    </message>
    <message>
        <source>&amp;Person</source>
        <translation>&amp;Person</translation>
    </message>
    <message>
        <source>&amp;Test</source>
        <translation>&amp;Test</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hjälp</translation>
    </message>
    <message>
        <source>MainToolBar</source>
        <translation>Huvudverktygsfält</translation>
    </message>
    <message>
        <source>&amp;Normal Buttons</source>
        <translation>&amp;Normala knappar</translation>
    </message>
    <message>
        <source>&amp;Flat Buttons</source>
        <translation>P&amp;latta knappar</translation>
    </message>
    <message>
        <source> Database Selection:</source>
        <translation> Val av databas:</translation>
    </message>
    <message>
        <source>Please select a test person from the database first.</source>
        <translation>Välj först en testperson i databasen.</translation>
    </message>
</context>
<context>
    <name>TWelcomeScreenForm</name>
    <message>
        <source>Welcome Screen</source>
        <translation>Välkommen</translation>
    </message>
    <message>
        <source>Veltra 526E Analysis Software</source>
        <translation>Veltra 526E analysprogram</translation>
    </message>
    <message>
        <source>software manual</source>
        <translation>programmets handbok</translation>
    </message>
    <message>
        <source>How to get started (for more information, see the</source>
        <translation>Så kommer du igång (mer information finns i</translation>
    </message>
    <message>
        <source>):</source>
        <translation>):</translation>
    </message>
    <message>
        <source>- Close the welcome screen</source>
        <translation>– Stäng välkomstfönstret</translation>
    </message>
    <message>
        <source>- Create a group</source>
        <translation>– Skapa en grupp</translation>
    </message>
    <message>
        <source>- Select the new group and create a person</source>
        <translation>– Välj den nya gruppen och skapa en person</translation>
    </message>
    <message>
        <source>- Select the new person</source>
        <translation>– Välj den nya personen</translation>
    </message>
    <message>
        <source>- Click &quot;Connect to 526E&quot;-button to proceed to testing</source>
        <translation>– Klicka på knappen &quot;Anslut till 526E&quot; för att gå vidare till testningen</translation>
    </message>
    <message>
        <source>Important!</source>
        <translation>Viktigt!</translation>
    </message>
    <message>
        <source>Before starting the tests, please make sure that:</source>
        <translation>Kontrollera innan testerna startas att:</translation>
    </message>
    <message>
        <source>- The Veltra 526E has been powered on</source>
        <translation>– Veltra 526E är påslagen</translation>
    </message>
    <message>
        <source>- The USB cable has been connected between the ergometer and the PC</source>
        <translation>– USB-kabeln är ansluten mellan ergometern och datorn</translation>
    </message>
    <message>
        <source>- The communication USB drivers have been installed properly</source>
        <translation>– USB-drivrutinerna för kommunikationen är korrekt installerade</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>&amp;Don&apos;t show welcome screen again</source>
        <translation>Visa &amp;inte välkomstfönstret igen</translation>
    </message>
</context>
<context>
    <name>TWithinContainerCompareForm</name>
    <message>
        <source>Compare Tests within the Container</source>
        <translation>Jämför testen i testkorgen</translation>
    </message>
</context>
<context>
    <name>TWithinGroupCompareForm</name>
    <message>
        <source>Compare Tests within the Group</source>
        <translation>Jämför testen inom gruppen</translation>
    </message>
    <message>
        <source>Select only persons&apos; best results</source>
        <translation>Välj bara personernas bästa resultat</translation>
    </message>
    <message>
        <source>Select only persons&apos; worst results</source>
        <translation>Välj bara personernas sämsta resultat</translation>
    </message>
</context>
<context>
    <name>TYmcaAnalyzeForm</name>
    <message>
        <source>Test Parameters</source>
        <translation>Testparametrar</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Steg</translation>
    </message>
    <message>
        <source>Workload [kpm/min]</source>
        <translation>Belastning [kpm/min]</translation>
    </message>
    <message>
        <source>Heart Rate [bpm]</source>
        <translation>Puls [slag/min]</translation>
    </message>
    <message>
        <source>1st  [1 - 3 min]</source>
        <translation>1:a  [1–3 min]</translation>
    </message>
    <message>
        <source>2nd [3 - 6 min]</source>
        <translation>2:a [3–6 min]</translation>
    </message>
    <message>
        <source>3rd  [6 - 9 min]</source>
        <translation>3:e  [6–9 min]</translation>
    </message>
    <message>
        <source>YMCA</source>
        <translation>YMCA</translation>
    </message>
</context>
<context>
    <name>TYmcaAnalyzeReport</name>
    <message>
        <source>YMCA</source>
        <translation>YMCA</translation>
    </message>
    <message>
        <source>Max heart rate [bpm]               =</source>
        <translation>Maxpuls [slag/min]                 =</translation>
    </message>
    <message>
        <source>Maximal O2 Uptake [l/min]          =</source>
        <translation>Max. syreupptagning [l/min]        =</translation>
    </message>
    <message>
        <source>Maximal O2 Uptake [ml/kg/min]      =</source>
        <translation>Max. syreupptagning [ml/kg/min]    =</translation>
    </message>
    <message>
        <source>Test Classification                =</source>
        <translation>Konditionsklass                    =</translation>
    </message>
    <message>
        <source>Number of levels passed:</source>
        <translation>Klarade steg:</translation>
    </message>
    <message>
        <source>Workload</source>
        <translation>Belastning</translation>
    </message>
    <message>
        <source>[kpm/min]</source>
        <translation>[kpm/min]</translation>
    </message>
    <message>
        <source>Heart rate</source>
        <translation>Puls</translation>
    </message>
    <message>
        <source>[bpm]</source>
        <translation>[slag/min]</translation>
    </message>
</context>
<context>
    <name>TableProvenance</name>
    <message>
        <source>The Åstrand table has no published value for this heart rate and workload: the value used is derived from a curve fitted to the published values.</source>
        <translation>Åstrand-tabellen har inget publicerat värde för den här pulsen och belastningen: värdet som används är härlett ur en kurva anpassad till de publicerade värdena.</translation>
    </message>
    <message>
        <source>The fitness class limits for this age are derived from the published age-group means, not published as such.</source>
        <translation>Konditionsklassernas gränser för den här åldern är härledda ur de publicerade medelvärdena för åldersgrupperna, inte publicerade som sådana.</translation>
    </message>
    <message>
        <source>typical error of the method ±%1 %</source>
        <translation>metodens typiska fel ±%1 %</translation>
    </message>
</context>
<context>
    <name>TestKinds</name>
    <message>
        <source>Astrand</source>
        <translation>Åstrand</translation>
    </message>
    <message>
        <source>YMCA</source>
        <translation>YMCA</translation>
    </message>
</context>
<context>
    <name>TestSeries</name>
    <message>
        <source>Cannot read the table %1 of the register &apos;%2&apos;: %3</source>
        <translation>Tabellen %1 i registret &apos;%2&apos; kan inte läsas: %3</translation>
    </message>
    <message>
        <source>the register was closed before test %1 was read</source>
        <translation>registret stängdes innan test %1 lästes</translation>
    </message>
    <message>
        <source>test %1 is no longer there</source>
        <translation>test %1 finns inte längre</translation>
    </message>
</context>
<context>
    <name>TestSession</name>
    <message>
        <source>A test is running. Close and discard it?</source>
        <translation>Ett test pågår. Stänga och kasta det?</translation>
    </message>
    <message>
        <source>Test Session - %1 %2</source>
        <translation>Test – %1 %2</translation>
    </message>
    <message>
        <source>The connection to the ergometer was lost. The test waits for its data to come back.</source>
        <translation>Anslutningen till ergometern bröts. Testet väntar på att data kommer tillbaka.</translation>
    </message>
    <message>
        <source>The ergometer&apos;s data came back. The test goes on.</source>
        <translation>Ergometerns data kom tillbaka. Testet fortsätter.</translation>
    </message>
    <message>
        <source>Heart rate %1 bpm is near the maximum heart rate of %2 bpm.</source>
        <translation>Pulsen %1 slag/min är nära maxpulsen %2 slag/min.</translation>
    </message>
</context>
<context>
    <name>UserInterface</name>
    <message>
        <source>Veltra 526E Analysis Software</source>
        <translation>Veltra 526E analysprogram</translation>
    </message>
</context>
</TS>
