<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi_FI">
<context>
    <name>AnalysisCharts</name>
    <message>
        <source>Time (min)</source>
        <translation>Aika (min)</translation>
    </message>
    <message>
        <source>Rpm / Heart Rate (bpm)</source>
        <translation>Kierrosta/min / Syke (lyöntiä/min)</translation>
    </message>
    <message>
        <source>HeartRate</source>
        <translation>Syke</translation>
    </message>
    <message>
        <source>Rpm</source>
        <translation>Kierrosta/min</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Teho</translation>
    </message>
    <message>
        <source>Max HR</source>
        <translation>Maksimisyke</translation>
    </message>
    <message>
        <source>75% Max HR</source>
        <translation>75 % maksimisykkeestä</translation>
    </message>
    <message>
        <source>Power (kpm/min)</source>
        <translation>Teho (kpm/min)</translation>
    </message>
    <message>
        <source>Power (watt)</source>
        <translation>Teho (W)</translation>
    </message>
    <message>
        <source>Heart Rate (bpm)</source>
        <translation>Syke (lyöntiä/min)</translation>
    </message>
    <message>
        <source>Workload [kpm/min]</source>
        <translation>Kuorma [kpm/min]</translation>
    </message>
    <message>
        <source>Heart Rate</source>
        <translation>Syke</translation>
    </message>
    <message>
        <source>Average Heart Rate</source>
        <translation>Keskisyke</translation>
    </message>
    <message>
        <source>Workload</source>
        <translation>Kuorma</translation>
    </message>
    <message>
        <source>Workload (kpm/min)</source>
        <translation>Kuorma (kpm/min)</translation>
    </message>
    <message>
        <source>Measurement Points</source>
        <translation>Mittauspisteet</translation>
    </message>
    <message>
        <source>Heart Rate Line</source>
        <translation>Sykesuora</translation>
    </message>
    <message>
        <source>Time (sec)</source>
        <translation>Aika (s)</translation>
    </message>
</context>
<context>
    <name>AnalysisView</name>
    <message>
        <source>Weight [kg]:</source>
        <translation>Paino [kg]:</translation>
    </message>
    <message>
        <source>Weight [lbs]:</source>
        <translation>Paino [lbs]:</translation>
    </message>
    <message>
        <source>Weight in the Test [kg]:</source>
        <translation>Paino testissä [kg]:</translation>
    </message>
    <message>
        <source>Weight in the Test [lbs]:</source>
        <translation>Paino testissä [lbs]:</translation>
    </message>
    <message>
        <source>results out of table</source>
        <translation>tulokset taulukon ulkopuolella</translation>
    </message>
    <message>
        <source>MANUAL</source>
        <translation>MANUAALINEN</translation>
    </message>
    <message>
        <source>Power / Force</source>
        <translation>Teho / jarrutusvoima</translation>
    </message>
</context>
<context>
    <name>AstrandCalc</name>
    <message>
        <source>&apos;%1&apos;-file doesn&apos;t exist!
Cannot calculate VO2 values!</source>
        <translation>Tiedostoa &apos;%1&apos; ei ole!
VO2-arvoja ei voi laskea!</translation>
    </message>
</context>
<context>
    <name>AtomicFile</name>
    <message>
        <source>the file is not open</source>
        <translation>tiedosto ei ole auki</translation>
    </message>
    <message>
        <source>the content could not be made</source>
        <translation>sisältöä ei voitu muodostaa</translation>
    </message>
</context>
<context>
    <name>BirthDate</name>
    <message>
        <source>The birth date is not a valid date. Type it as day.month.year, for example 22.7.1979.</source>
        <translation>Syntymäaika ei ole kelvollinen päivämäärä. Kirjoita se muodossa päivä.kuukausi.vuosi, esimerkiksi 22.7.1979.</translation>
    </message>
    <message>
        <source>The birth date %1 lies in the future.</source>
        <translation>Syntymäaika %1 on tulevaisuudessa.</translation>
    </message>
    <message>
        <source>The birth date %1 lies before 1900.</source>
        <translation>Syntymäaika %1 on ennen vuotta 1900.</translation>
    </message>
</context>
<context>
    <name>CBrowserActions</name>
    <message>
        <source>%1 person</source>
        <translation>%1 henkilö</translation>
    </message>
    <message>
        <source>%1 persons</source>
        <translation>%1 henkilöä</translation>
    </message>
    <message>
        <source>%1 test</source>
        <translation>%1 testi</translation>
    </message>
    <message>
        <source>%1 tests</source>
        <translation>%1 testiä</translation>
    </message>
    <message>
        <source>The group &apos;%1&apos; already has a person %2, born %3. Add another person with the same name and birth date?</source>
        <translation>Ryhmässä &apos;%1&apos; on jo henkilö %2, syntynyt %3. Lisätäänkö toinen henkilö samalla nimellä ja syntymäajalla?</translation>
    </message>
    <message>
        <source>Remove %1 and their %2?</source>
        <translation>Poistetaanko %1 testeineen (%2)?</translation>
    </message>
    <message>
        <source>Remove %1 from the register?</source>
        <translation>Poistetaanko %1 rekisteristä?</translation>
    </message>
    <message>
        <source>Move %1 to the group %2?</source>
        <translation>Siirretäänkö %1 ryhmään %2?</translation>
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
        <translation>Kuntoluokka</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>Ikä</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>Sukupuoli</translation>
    </message>
    <message>
        <source>Tests</source>
        <translation>Testit</translation>
    </message>
    <message>
        <source>Last Test</source>
        <translation>Viimeisin testi</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Nainen</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Mies</translation>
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
        <translation>%1 (%2, tunnus %3)</translation>
    </message>
    <message>
        <source>1 test without an estimate is left out (%1)</source>
        <translation>1 testi ilman arviota jätetään pois (%1)</translation>
    </message>
    <message>
        <source>%1 tests without an estimate are left out (%2)</source>
        <translation>%1 testiä ilman arviota jätetään pois (%2)</translation>
    </message>
    <message>
        <source>selected test</source>
        <translation>valittu testi</translation>
    </message>
    <message>
        <source>average line</source>
        <translation>keskiarvoviiva</translation>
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
        <translation>Henkilöllä &apos;%1 %2&apos;
on testejä ohjelmassa &apos;%3&apos;.

Poista testit ensin toisesta ohjelmasta.</translation>
    </message>
</context>
<context>
    <name>CQelDatabase</name>
    <message>
        <source>no register path is given</source>
        <translation>rekisterin polkua ei ole annettu</translation>
    </message>
    <message>
        <source>%1 is a Windows path; give the register&apos;s path on this system</source>
        <translation>%1 on Windows-polku; anna rekisterin polku tässä järjestelmässä</translation>
    </message>
    <message>
        <source>%1 is not a register file path</source>
        <translation>%1 ei ole rekisteritiedoston polku</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 ei ole tavallinen tiedosto</translation>
    </message>
    <message>
        <source>Cannot open the database &apos;%1&apos;: %2</source>
        <translation>Tietokantaa &apos;%1&apos; ei voi avata: %2</translation>
    </message>
    <message>
        <source>the register is locked by another program (waited %1 s)</source>
        <translation>toinen ohjelma on lukinnut rekisterin (odotettiin %1 s)</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>muisti loppui</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>tiedosto on vain luettavissa</translation>
    </message>
</context>
<context>
    <name>CQelHrFactorDataCtrl</name>
    <message>
        <source>The HR factor table of the register &apos;%1&apos; is empty.</source>
        <translation>Rekisterin &apos;%1&apos; sykekerrointaulukko on tyhjä.</translation>
    </message>
</context>
<context>
    <name>CRegisterSync</name>
    <message>
        <source>a record was refused</source>
        <translation>tietue hylättiin</translation>
    </message>
    <message>
        <source>The register &apos;%1&apos; could not be written: %2</source>
        <translation>Rekisteriin &apos;%1&apos; ei voitu kirjoittaa: %2</translation>
    </message>
</context>
<context>
    <name>ChangeSinceEarlier</name>
    <message>
        <source>%1 ml/kg/min since %2</source>
        <translation>%1 ml/kg/min %2 lähtien</translation>
    </message>
</context>
<context>
    <name>ChartKeys</name>
    <message>
        <source>Zoom In</source>
        <translation>Lähennä</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Loitonna</translation>
    </message>
    <message>
        <source>Whole Chart</source>
        <translation>Koko kuvaaja</translation>
    </message>
</context>
<context>
    <name>ComparisonChart</name>
    <message>
        <source>Number and date of the test</source>
        <translation>Testin numero ja päivämäärä</translation>
    </message>
    <message>
        <source>Number of the test</source>
        <translation>Testin numero</translation>
    </message>
    <message>
        <source>Oxygen uptake [ml/kg/min]</source>
        <translation>Hapenottokyky [ml/kg/min]</translation>
    </message>
</context>
<context>
    <name>ComparisonReports</name>
    <message>
        <source>Veltra Comparison Report</source>
        <translation>Veltra-vertailuraportti</translation>
    </message>
    <message>
        <source>No company</source>
        <translation>Ei yritystä</translation>
    </message>
    <message>
        <source>No phone</source>
        <translation>Ei puhelinta</translation>
    </message>
    <message>
        <source>tel. %1</source>
        <translation>puh. %1</translation>
    </message>
    <message>
        <source>Graph Legend</source>
        <translation>Kuvaajan selite</translation>
    </message>
    <message>
        <source>%1, version %2</source>
        <translation>%1, versio %2</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nimi</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Päivämäärä/aika</translation>
    </message>
    <message>
        <source>Person Information</source>
        <translation>Henkilötiedot</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nimi:</translation>
    </message>
    <message>
        <source>Best Result:</source>
        <translation>Paras tulos:</translation>
    </message>
    <message>
        <source>Person Average:</source>
        <translation>Henkilön keskiarvo:</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Tulokset</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Testi</translation>
    </message>
    <message>
        <source>Group Information</source>
        <translation>Ryhmän tiedot</translation>
    </message>
    <message>
        <source>Group Name:</source>
        <translation>Ryhmän nimi:</translation>
    </message>
    <message>
        <source>Group Average:</source>
        <translation>Ryhmän keskiarvo:</translation>
    </message>
    <message>
        <source>Group Results</source>
        <translation>Ryhmän tulokset</translation>
    </message>
    <message>
        <source>Pos.</source>
        <translation>Sija</translation>
    </message>
    <message>
        <source>Tests %1 to %2 of %3</source>
        <translation>Testit %1–%2 (yhteensä %3)</translation>
    </message>
</context>
<context>
    <name>DamagedRegister</name>
    <message>
        <source>The backup %1 cannot be copied: %2</source>
        <translation>Varmuuskopiota %1 ei voi kopioida: %2</translation>
    </message>
    <message>
        <source>The damaged register cannot be kept as %1: %2</source>
        <translation>Vaurioitunutta rekisteriä ei voi säilyttää nimellä %1: %2</translation>
    </message>
    <message>
        <source>The backup cannot be put in the register&apos;s place: %1</source>
        <translation>Varmuuskopiota ei voi siirtää rekisterin paikalle: %1</translation>
    </message>
</context>
<context>
    <name>DbTransaction</name>
    <message>
        <source>Cannot change the register &apos;%1&apos;: %2</source>
        <translation>Rekisteriä &apos;%1&apos; ei voi muuttaa: %2</translation>
    </message>
    <message>
        <source>The register is not open.</source>
        <translation>Rekisteri ei ole auki.</translation>
    </message>
</context>
<context>
    <name>FitnessFigures</name>
    <message>
        <source>weight missing</source>
        <translation>paino puuttuu</translation>
    </message>
    <message>
        <source>out of table</source>
        <translation>taulukon ulkopuolella</translation>
    </message>
    <message>
        <source>heart rate outside the table</source>
        <translation>syke taulukon ulkopuolella</translation>
    </message>
    <message>
        <source>maximal workload outside the table</source>
        <translation>maksimikuorma taulukon ulkopuolella</translation>
    </message>
</context>
<context>
    <name>IniFile</name>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>kansiota %1 ei voi luoda</translation>
    </message>
</context>
<context>
    <name>JournalRecovery</name>
    <message>
        <source>The test journal %1 is of %2, but the person of that number in this register is %3. The journal was kept.</source>
        <translation>Testiloki %1 on henkilön %2, mutta tämän rekisterin saman numeron henkilö on %3. Loki säilytettiin.</translation>
    </message>
    <message>
        <source>The test journal %1 is of %2, born %3, but the person of that number in this register is %4, born %5. The journal was kept.</source>
        <translation>Testiloki %1 on henkilön %2 (syntynyt %3), mutta tämän rekisterin saman numeron henkilö on %4 (syntynyt %5). Loki säilytettiin.</translation>
    </message>
    <message>
        <source>not a test journal</source>
        <translation>ei testiloki</translation>
    </message>
    <message>
        <source>its start %1 is not a possible date</source>
        <translation>sen alkuhetki %1 ei ole mahdollinen päivämäärä</translation>
    </message>
    <message>
        <source>the birth date %1 it records is not a possible date</source>
        <translation>siihen kirjattu syntymäaika %1 ei ole mahdollinen päivämäärä</translation>
    </message>
    <message>
        <source>it holds no packets</source>
        <translation>siinä ei ole yhtään pakettia</translation>
    </message>
    <message>
        <source>A test of %1 started %2 was interrupted after %3.</source>
        <translation>Henkilön %1 testi, joka alkoi %2, keskeytyi %3 jälkeen.</translation>
    </message>
    <message>
        <source>A test of %1 started %2 was interrupted after %3. One damaged line of its journal is left out.</source>
        <translation>Henkilön %1 testi, joka alkoi %2, keskeytyi %3 jälkeen. Lokin yksi vioittunut rivi jätetään pois.</translation>
    </message>
    <message>
        <source>A test of %1 started %2 was interrupted after %3. %4 damaged lines of its journal are left out.</source>
        <translation>Henkilön %1 testi, joka alkoi %2, keskeytyi %3 jälkeen. Lokin %4 vioittunutta riviä jätetään pois.</translation>
    </message>
    <message>
        <source>The person of the interrupted test is not in this register.</source>
        <translation>Keskeytyneen testin henkilö ei ole tässä rekisterissä.</translation>
    </message>
    <message>
        <source>cannot rename %1 to %2</source>
        <translation>tiedostoa %1 ei voi nimetä uudelleen nimelle %2</translation>
    </message>
    <message>
        <source>The test journal %1 cannot be offered: %2.</source>
        <translation>Testilokia %1 ei voi tarjota: %2.</translation>
    </message>
    <message>
        <source>its folder cannot be written</source>
        <translation>sen kansioon ei voi kirjoittaa</translation>
    </message>
    <message>
        <source>its person is not in this register</source>
        <translation>sen henkilö ei ole tässä rekisterissä</translation>
    </message>
    <message>
        <source>The test journal %1 cannot be used: %2. It was kept as %3.</source>
        <translation>Testilokia %1 ei voi käyttää: %2. Se säilytettiin nimellä %3.</translation>
    </message>
    <message>
        <source>The test was kept as the trace file %1.</source>
        <translation>Testi säilytettiin raakadatatiedostona %1.</translation>
    </message>
    <message>
        <source>The test is incomplete and cannot be stored: keep it as a trace file, or discard it?</source>
        <translation>Testi on keskeneräinen eikä sitä voi tallentaa: säilytetäänkö se raakadatatiedostona vai hylätäänkö se?</translation>
    </message>
</context>
<context>
    <name>OpenManual</name>
    <message>
        <source>The manual is in English for now.</source>
        <translation>Käyttöohje on toistaiseksi englanninkielinen.</translation>
    </message>
    <message>
        <source>No program to show PDF files was found. The manual is the file
%1</source>
        <translation>PDF-tiedostojen näyttämiseen ei löytynyt ohjelmaa. Käyttöohje on tiedosto
%1</translation>
    </message>
    <message>
        <source>&amp;Copy Path</source>
        <translation>&amp;Kopioi polku</translation>
    </message>
    <message>
        <source>&amp;Open Folder</source>
        <translation>&amp;Avaa kansio</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sulje</translation>
    </message>
</context>
<context>
    <name>ParadoxTable</name>
    <message>
        <source>the file is too short for a table header</source>
        <translation>tiedosto on liian lyhyt taulun otsakkeeksi</translation>
    </message>
    <message>
        <source>the table header is not valid</source>
        <translation>taulun otsake ei ole kelvollinen</translation>
    </message>
    <message>
        <source>the table is encrypted</source>
        <translation>taulu on salattu</translation>
    </message>
    <message>
        <source>the file is shorter than its header says</source>
        <translation>tiedosto on lyhyempi kuin sen otsake kertoo</translation>
    </message>
    <message>
        <source>the record count does not fit the file</source>
        <translation>tietueiden määrä ei sovi tiedostoon</translation>
    </message>
    <message>
        <source>the chain of data blocks is broken</source>
        <translation>datalohkojen ketju on katkennut</translation>
    </message>
    <message>
        <source>a data block holds more than it can</source>
        <translation>datalohkossa on enemmän kuin siihen mahtuu</translation>
    </message>
    <message>
        <source>%1.DB is a folder, not a table file</source>
        <translation>%1.DB on kansio eikä taulutiedosto</translation>
    </message>
    <message>
        <source>the file %1.DB does not exist</source>
        <translation>tiedostoa %1.DB ei ole</translation>
    </message>
    <message>
        <source>the table cannot be opened</source>
        <translation>taulua ei voi avata</translation>
    </message>
    <message>
        <source>the field %1 has type %2 and length %3, which do not go together</source>
        <translation>kentän %1 tyyppi on %2 ja pituus %3, jotka eivät sovi yhteen</translation>
    </message>
    <message>
        <source>the field lengths do not match the record size</source>
        <translation>kenttien pituudet eivät vastaa tietueen kokoa</translation>
    </message>
    <message>
        <source>the blob file cannot be opened: %1</source>
        <translation>blob-tiedostoa ei voi avata: %1</translation>
    </message>
    <message>
        <source>the blob file has no valid header</source>
        <translation>blob-tiedostolla ei ole kelvollista otsaketta</translation>
    </message>
    <message>
        <source>the field %1 is missing</source>
        <translation>kenttä %1 puuttuu</translation>
    </message>
    <message>
        <source>the field %1 has type %2, not a key field</source>
        <translation>kentän %1 tyyppi on %2, ei avainkenttä</translation>
    </message>
    <message>
        <source>the field %1 has type %2, not a text field</source>
        <translation>kentän %1 tyyppi on %2, ei tekstikenttä</translation>
    </message>
    <message>
        <source>record %1 does not exist</source>
        <translation>tietuetta %1 ei ole</translation>
    </message>
    <message>
        <source>record %1 cannot be read</source>
        <translation>tietuetta %1 ei voi lukea</translation>
    </message>
    <message>
        <source>the field %1 is not a blob</source>
        <translation>kenttä %1 ei ole blob</translation>
    </message>
    <message>
        <source>the blob field is too short</source>
        <translation>blob-kenttä on liian lyhyt</translation>
    </message>
    <message>
        <source>the blob file is missing</source>
        <translation>blob-tiedosto puuttuu</translation>
    </message>
    <message>
        <source>the blob lies outside the blob file</source>
        <translation>blob on blob-tiedoston ulkopuolella</translation>
    </message>
    <message>
        <source>the blob&apos;s block does not match its record</source>
        <translation>blobin lohko ei vastaa sen tietuetta</translation>
    </message>
    <message>
        <source>the blob&apos;s entry is not valid</source>
        <translation>blobin merkintä ei ole kelvollinen</translation>
    </message>
    <message>
        <source>the blob runs past its block</source>
        <translation>blob jatkuu lohkonsa yli</translation>
    </message>
    <message>
        <source>the blob points to a block of type %1</source>
        <translation>blob osoittaa lohkoon, jonka tyyppi on %1</translation>
    </message>
    <message>
        <source>the blob file is shorter than the blob</source>
        <translation>blob-tiedosto on lyhyempi kuin blob</translation>
    </message>
    <message>
        <source>pxlib cannot be loaded: %1</source>
        <translation>pxlib-kirjastoa ei voida ladata: %1</translation>
    </message>
</context>
<context>
    <name>Paths</name>
    <message>
        <source>Cannot copy the settings %1 to %2.</source>
        <translation>Asetuksia %1 ei voi kopioida kohteeseen %2.</translation>
    </message>
</context>
<context>
    <name>ProgramOptions</name>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>tuntematon valitsin &apos;%1&apos;</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 tarvitsee arvon</translation>
    </message>
    <message>
        <source>--ergometer: %1</source>
        <translation>--ergometer: %1</translation>
    </message>
    <message>
        <source>usage: Veltra417En [--register FILE] [--settings FILE] [--ergometer DEVICE] [--portable] [--paths]</source>
        <translation>käyttö: Veltra417En [--register TIEDOSTO] [--settings TIEDOSTO] [--ergometer LAITE] [--portable] [--paths]</translation>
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
        <translation>Tallenna</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Avaa</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Kyllä</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Ei</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Keskeytä</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Yritä uudelleen</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ohita</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sulje</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Hylkää</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ohje</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Käytä</translation>
    </message>
</context>
<context>
    <name>QPrintPreviewDialog</name>
    <message>
        <source>Print</source>
        <translation>Tulosta</translation>
    </message>
</context>
<context>
    <name>RegisterBackup</name>
    <message>
        <source>the register&apos;s file cannot be read</source>
        <translation>rekisterin tiedostoa ei voi lukea</translation>
    </message>
    <message>
        <source>the register is not open</source>
        <translation>rekisteri ei ole auki</translation>
    </message>
</context>
<context>
    <name>RunStartup</name>
    <message>
        <source>Store</source>
        <translation>Tallenna</translation>
    </message>
    <message>
        <source>Keep as trace file</source>
        <translation>Säilytä raakadatatiedostona</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Hylkää</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Error</source>
        <translation>Virhe</translation>
    </message>
</context>
<context>
    <name>SqlStatement</name>
    <message>
        <source>The register is not open.</source>
        <translation>Rekisteri ei ole auki.</translation>
    </message>
    <message>
        <source>Cannot read the table %1 of the register &apos;%2&apos;: %3</source>
        <translation>Rekisterin &apos;%2&apos; taulua %1 ei voi lukea: %3</translation>
    </message>
    <message>
        <source>No new ID can be given in the table %1: %2</source>
        <translation>Tauluun %1 ei voi antaa uutta tunnusta: %2</translation>
    </message>
</context>
<context>
    <name>StartupSpine</name>
    <message>
        <source>Directory: 
%1
doesn&apos;t exist! Would you like to create this directory?</source>
        <translation>Kansiota 
%1
ei ole! Luodaanko kansio?</translation>
    </message>
    <message>
        <source>Cannot create directory: %1</source>
        <translation>Kansiota ei voi luoda: %1</translation>
    </message>
    <message>
        <source>Directory: %1 is not valid!</source>
        <translation>Kansio %1 ei ole kelvollinen!</translation>
    </message>
    <message>
        <source>The register %1 is damaged and cannot be opened:
%2</source>
        <translation>Rekisteri %1 on vaurioitunut, eikä sitä voi avata:
%2</translation>
    </message>
    <message>
        <source>Restoring the newest backup, %1, keeps the damaged file as %2 and puts a copy of the backup in its place.</source>
        <translation>Uusimman varmuuskopion %1 palauttaminen säilyttää vaurioituneen tiedoston nimellä %2 ja asettaa varmuuskopion kopion sen paikalle.</translation>
    </message>
    <message>
        <source>It has no backup to restore.</source>
        <translation>Sillä ei ole palautettavaa varmuuskopiota.</translation>
    </message>
    <message>
        <source>Choose Another Register...</source>
        <translation>Valitse toinen rekisteri...</translation>
    </message>
    <message>
        <source>Restore Newest Backup</source>
        <translation>Palauta uusin varmuuskopio</translation>
    </message>
    <message>
        <source>End Program</source>
        <translation>Lopeta ohjelma</translation>
    </message>
</context>
<context>
    <name>SteadyState</name>
    <message>
        <source>Heart rate rose %1 bpm between the fifth and sixth minute (more than %2): the test should have been prolonged.</source>
        <translation>Syke nousi %1 lyöntiä/min viidennen ja kuudennen minuutin välillä (yli %2): testiä olisi pitänyt jatkaa.</translation>
    </message>
    <message>
        <source>Heart rate fell %1 bpm between the fifth and sixth minute (more than %2): the test should have been prolonged.</source>
        <translation>Syke laski %1 lyöntiä/min viidennen ja kuudennen minuutin välillä (yli %2): testiä olisi pitänyt jatkaa.</translation>
    </message>
</context>
<context>
    <name>Strings</name>
    <message>
        <source>can&apos;t classify</source>
        <translation>ei luokiteltavissa</translation>
    </message>
    <message>
        <source>very poor</source>
        <translation>erittäin heikko</translation>
    </message>
    <message>
        <source>poor</source>
        <translation>heikko</translation>
    </message>
    <message>
        <source>fair</source>
        <translation>välttävä</translation>
    </message>
    <message>
        <source>average</source>
        <translation>keskinkertainen</translation>
    </message>
    <message>
        <source>good</source>
        <translation>hyvä</translation>
    </message>
    <message>
        <source>very good</source>
        <translation>erittäin hyvä</translation>
    </message>
    <message>
        <source>excellent</source>
        <translation>erinomainen</translation>
    </message>
    <message>
        <source>There are no tests of this kind for comparision.</source>
        <translation>Tämän lajin testejä ei ole vertailtavaksi.</translation>
    </message>
    <message>
        <source>There is nothing to remove...</source>
        <translation>Ei mitään poistettavaa...</translation>
    </message>
    <message>
        <source>You  can&apos;t remove all tests from the list.</source>
        <translation>Kaikkia testejä ei voi poistaa luettelosta.</translation>
    </message>
    <message>
        <source>Unexpected error. Report generation failed.</source>
        <translation>Odottamaton virhe. Raportin luonti epäonnistui.</translation>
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
        <translation>Aika</translation>
    </message>
    <message>
        <source>Heart Rate</source>
        <translation>Syke</translation>
    </message>
    <message>
        <source>Workload</source>
        <translation>Kuorma</translation>
    </message>
    <message>
        <source>Workload (watt)</source>
        <translation>Kuorma (W)</translation>
    </message>
    <message>
        <source>Brake Force (N)</source>
        <translation>Jarrutusvoima (N)</translation>
    </message>
    <message>
        <source>O2 Uptake (l/min)</source>
        <translation>Hapenotto (l/min)</translation>
    </message>
    <message>
        <source>O2 Uptake (ml/kg/min)</source>
        <translation>Hapenotto (ml/kg/min)</translation>
    </message>
    <message>
        <source>Weight [lbs]:</source>
        <translation>Paino [lbs]:</translation>
    </message>
    <message>
        <source>Workload (kpm/min)</source>
        <translation>Kuorma (kpm/min)</translation>
    </message>
    <message>
        <source>Target Heart Rate (bpm)</source>
        <translation>Tavoitesyke (lyöntiä/min)</translation>
    </message>
    <message>
        <source>%1 Analysis - %2 %3 %4</source>
        <translation>%1-analyysi – %2 %3 %4</translation>
    </message>
    <message>
        <source>%1 test done by %2</source>
        <translation>%1-testi, testaaja %2</translation>
    </message>
    <message>
        <source>Test date %1</source>
        <translation>Testipäivä %1</translation>
    </message>
    <message>
        <source>Test Results:</source>
        <translation>Testin tulokset:</translation>
    </message>
    <message>
        <source>Maximum O2 Uptake [l/min] =</source>
        <translation>Maksimaalinen hapenottokyky [l/min] =</translation>
    </message>
    <message>
        <source>Maximum O2 Uptake [ml/kg/min] =</source>
        <translation>Maksimaalinen hapenottokyky [ml/kg/min] =</translation>
    </message>
    <message>
        <source>Test Classification =</source>
        <translation>Kuntoluokka =</translation>
    </message>
    <message>
        <source>Corresponding heart rate</source>
        <translation>Vastaava syke</translation>
    </message>
    <message>
        <source>1. The first level</source>
        <translation>1. Ensimmäinen vaihe</translation>
    </message>
    <message>
        <source>2. The second level</source>
        <translation>2. Toinen vaihe</translation>
    </message>
    <message>
        <source>3. The third level</source>
        <translation>3. Kolmas vaihe</translation>
    </message>
    <message>
        <source>Maximum workload [kpm/min] =</source>
        <translation>Maksimikuorma [kpm/min] =</translation>
    </message>
    <message>
        <source>Maximum heart rate [bpm] =</source>
        <translation>Maksimisyke [lyöntiä/min] =</translation>
    </message>
    <message>
        <source>Max HR</source>
        <translation>Maksimisyke</translation>
    </message>
    <message>
        <source>75% HR</source>
        <translation>75 % syke</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Tekstitiedostot (*.txt)</translation>
    </message>
    <message>
        <source>Excel files (*.xlsx)</source>
        <translation>Excel-tiedostot (*.xlsx)</translation>
    </message>
    <message>
        <source>This test is no longer in the database. Its analysis window will be closed.</source>
        <translation>Tätä testiä ei enää ole tietokannassa. Sen analyysi-ikkuna suljetaan.</translation>
    </message>
    <message>
        <source>The data could not be written to
%1

%2</source>
        <translation>Tietoja ei voitu kirjoittaa kohteeseen
%1

%2</translation>
    </message>
    <message>
        <source>The workbook could not be made.</source>
        <translation>Työkirjaa ei voitu luoda.</translation>
    </message>
    <message>
        <source>Backup of the register: %1</source>
        <translation>Rekisterin varmuuskopio: %1</translation>
    </message>
    <message>
        <source>The register &apos;%1&apos; cannot be copied to a backup beside it: %2</source>
        <translation>Rekisteriä &apos;%1&apos; ei voi kopioida varmuuskopioksi sen viereen: %2</translation>
    </message>
    <message>
        <source>Go on without a backup?</source>
        <translation>Jatketaanko ilman varmuuskopiota?</translation>
    </message>
    <message>
        <source>there is not enough room in the folder</source>
        <translation>kansiossa ei ole tarpeeksi tilaa</translation>
    </message>
    <message>
        <source>the folder cannot be written</source>
        <translation>kansioon ei voi kirjoittaa</translation>
    </message>
    <message>
        <source>Remove test?</source>
        <translation>Poistetaanko testi?</translation>
    </message>
    <message>
        <source>Remove test?
This removes the test from the database, not only from the container.</source>
        <translation>Poistetaanko testi?
Testi poistetaan tietokannasta, ei vain testikorista.</translation>
    </message>
    <message>
        <source>Please enter both first and last name.</source>
        <translation>Anna sekä etu- että sukunimi.</translation>
    </message>
    <message>
        <source>Removing aborted, because the group contains persons.
To remove a group, first remove all the persons in it.</source>
        <translation>Poisto keskeytettiin, koska ryhmässä on henkilöitä.
Poista ensin kaikki ryhmän henkilöt, jos haluat poistaa ryhmän.</translation>
    </message>
    <message>
        <source>Remove group &apos;%1&apos; from the database?
This removes %2 and %3.</source>
        <translation>Poistetaanko ryhmä &apos;%1&apos; tietokannasta?
Tämä poistaa %2 ja %3.</translation>
    </message>
    <message>
        <source>Remove person &apos;%1&apos; from the database?
All tests will also be deleted (%2).</source>
        <translation>Poistetaanko henkilö &apos;%1&apos; tietokannasta?
Myös kaikki testit poistetaan (%2).</translation>
    </message>
    <message>
        <source>Really move person &apos;%1&apos; from group &apos;%2&apos; to group &apos;%3&apos;</source>
        <translation>Siirretäänkö henkilö &apos;%1&apos; ryhmästä &apos;%2&apos; ryhmään &apos;%3&apos;</translation>
    </message>
    <message>
        <source>Protocol Name</source>
        <translation>Protokollan nimi</translation>
    </message>
    <message>
        <source>Astrand Tests</source>
        <translation>Åstrand-testit</translation>
    </message>
    <message>
        <source>YMCA Tests</source>
        <translation>YMCA-testit</translation>
    </message>
    <message>
        <source>Manual Tests</source>
        <translation>Manuaalitestit</translation>
    </message>
    <message>
        <source>Load database</source>
        <translation>Avaa tietokanta</translation>
    </message>
    <message>
        <source>SQLite-database files</source>
        <translation>SQLite-tietokantatiedostot</translation>
    </message>
    <message>
        <source>Make sure you have file read/write permissions to the database and to the program directories.</source>
        <translation>Varmista, että sinulla on luku- ja kirjoitusoikeudet tietokantaan ja ohjelman kansioihin.</translation>
    </message>
    <message>
        <source>Application will now terminate.</source>
        <translation>Ohjelma suljetaan nyt.</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Ryhmä</translation>
    </message>
    <message>
        <source>Are you sure?
This deletes all persons included in the group and their tests.</source>
        <translation>Oletko varma?
Tämä poistaa kaikki ryhmän henkilöt ja heidän testinsä.</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuaalinen</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nimi</translation>
    </message>
    <message>
        <source>Owner</source>
        <translation>Omistaja</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tyyppi</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Luotu</translation>
    </message>
    <message>
        <source>Person</source>
        <translation>Henkilö</translation>
    </message>
    <message>
        <source>Supervisor</source>
        <translation>Testaaja</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Tietokanta</translation>
    </message>
    <message>
        <source>All Tests</source>
        <translation>Kaikki testit</translation>
    </message>
    <message>
        <source>Test Container</source>
        <translation>Testikori</translation>
    </message>
    <message>
        <source>Select to compare from &apos;%1&apos; person&apos;s tests:</source>
        <translation>Valitse vertailtavat henkilön &apos;%1&apos; testeistä:</translation>
    </message>
    <message>
        <source>Select to compare from &apos;%1&apos; group&apos;s tests:</source>
        <translation>Valitse vertailtavat ryhmän &apos;%1&apos; testeistä:</translation>
    </message>
    <message>
        <source>Person &apos;%1&apos; has no tests</source>
        <translation>Henkilöllä &apos;%1&apos; ei ole testejä</translation>
    </message>
    <message>
        <source>Group &apos;%1&apos; has no tests</source>
        <translation>Ryhmällä &apos;%1&apos; ei ole testejä</translation>
    </message>
    <message>
        <source>                    Done by</source>
        <translation>                    Testattava</translation>
    </message>
    <message>
        <source>Date and Time</source>
        <translation>Päivämäärä ja aika</translation>
    </message>
    <message>
        <source>Test #</source>
        <translation>Testi nro</translation>
    </message>
    <message>
        <source>Select to compare from the test container:</source>
        <translation>Valitse vertailtavat testikorista:</translation>
    </message>
    <message>
        <source>There are no tests in the container that can be compared</source>
        <translation>Testikorissa ei ole testejä, joita voisi vertailla</translation>
    </message>
    <message>
        <source>Average Result:</source>
        <translation>Keskimääräinen tulos:</translation>
    </message>
    <message>
        <source>Test Container Information</source>
        <translation>Testikorin tiedot</translation>
    </message>
    <message>
        <source>Tests no longer in the database, left out of the comparison: %1</source>
        <translation>Testit, joita ei enää ole tietokannassa, jätettiin vertailusta pois: %1</translation>
    </message>
    <message>
        <source>Tests %1 to %2 of %3 (scroll the chart for the others)</source>
        <translation>Testit %1–%2 / %3 (vieritä kuvaajaa nähdäksesi muut)</translation>
    </message>
    <message>
        <source>Error while initializing</source>
        <translation>Virhe alustuksessa</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Ei yhteyttä</translation>
    </message>
    <message>
        <source>Device ready</source>
        <translation>Laite valmis</translation>
    </message>
    <message>
        <source>Waiting data</source>
        <translation>Odotetaan tietoja</translation>
    </message>
    <message>
        <source>Reading data</source>
        <translation>Luetaan tietoja</translation>
    </message>
    <message>
        <source>Closed</source>
        <translation>Suljettu</translation>
    </message>
    <message>
        <source>Reinitializing</source>
        <translation>Alustetaan uudelleen</translation>
    </message>
    <message>
        <source>Workload selection over.<byte value="xd"/>
Final Heart Rate Limits: %1 - %2</source>
        <translation>Kuorman valinta on päättynyt.<byte value="xd"/>
Loppusykkeen rajat: %1 – %2</translation>
    </message>
    <message>
        <source>Workload shouldn&apos;t be changed after the workload selection is over.</source>
        <translation>Kuormaa ei pitäisi muuttaa kuorman valinnan päätyttyä.</translation>
    </message>
    <message>
        <source>Test successful.</source>
        <translation>Testi onnistui.</translation>
    </message>
    <message>
        <source>Heart rate too high.</source>
        <translation>Syke liian korkea.</translation>
    </message>
    <message>
        <source>Test failed.</source>
        <translation>Testi epäonnistui.</translation>
    </message>
    <message>
        <source>Heart rate too low.</source>
        <translation>Syke liian matala.</translation>
    </message>
    <message>
        <source>Heart rate not steady. Test will be finished when steady state is reached.</source>
        <translation>Syke ei ole tasaantunut. Testi päättyy, kun syke on vakaa.</translation>
    </message>
    <message>
        <source>There are no heart rate limits for the workload %1 kpm/min.</source>
        <translation>Kuormalle %1 kpm/min ei ole sykerajoja.</translation>
    </message>
    <message>
        <source>Heart rate after the first level over 110 bpm. The test will be finished after the second level (at 6 minutes).</source>
        <translation>Syke ensimmäisen vaiheen jälkeen yli 110 lyöntiä/min. Testi päättyy toisen vaiheen jälkeen (6 minuutin kohdalla).</translation>
    </message>
    <message>
        <source>Please connect the device before starting the test.</source>
        <translation>Yhdistä laite ennen testin aloittamista.</translation>
    </message>
    <message>
        <source>Please start the test from the beginning.</source>
        <translation>Aloita testi alusta.</translation>
    </message>
    <message>
        <source>Test failed. Please start the test again.</source>
        <translation>Testi epäonnistui. Aloita testi uudelleen.</translation>
    </message>
    <message>
        <source>Start the test by selecting the test protocol and settings from the bike. Finally push the &quot;Start&quot;-button from the bike to start the test.</source>
        <translation>Aloita testi valitsemalla testiprotokolla ja asetukset polkupyöräergometristä. Paina lopuksi ergometrin &quot;Start&quot;-painiketta testin aloittamiseksi.</translation>
    </message>
    <message>
        <source>%1 test started.</source>
        <translation>%1-testi aloitettu.</translation>
    </message>
    <message>
        <source>%1 Protocol - %2 %3</source>
        <translation>%1-protokolla – %2 %3</translation>
    </message>
    <message>
        <source>Calories consumed during test: %1 KCal</source>
        <translation>Testin aikana kulutetut kalorit: %1 kcal</translation>
    </message>
    <message>
        <source>Test couldn&apos;t be saved. Test can&apos;t be analyzed.</source>
        <translation>Testiä ei voitu tallentaa. Testiä ei voi analysoida.</translation>
    </message>
    <message>
        <source>HR [bpm]</source>
        <translation>Syke</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Muutos</translation>
    </message>
    <message>
        <source>No permission to use the ergometer&apos;s USB device (bus %1, device %2).

Install the udev rule shipped with the program and plug the ergometer in again:
  sudo cp resources/udev/60-veltra-ergometer.rules /etc/udev/rules.d/
  sudo udevadm control --reload-rules</source>
        <translation>Ei oikeutta käyttää ergometrin USB-laitetta (väylä %1, laite %2).

Asenna ohjelman mukana tuleva udev-sääntö ja kytke ergometri uudelleen:
  sudo cp resources/udev/60-veltra-ergometer.rules /etc/udev/rules.d/
  sudo udevadm control --reload-rules</translation>
    </message>
    <message>
        <source>Protocols</source>
        <translation>Protokollat</translation>
    </message>
    <message>
        <source>Groups %1/%2, Persons %3/%4</source>
        <translation>Ryhmät %1/%2, henkilöt %3/%4</translation>
    </message>
    <message>
        <source>Cannot load database</source>
        <translation>Tietokantaa ei voi avata</translation>
    </message>
    <message>
        <source>Cannot load database &apos;%1&apos;. Directory doesn&apos;t exist!</source>
        <translation>Tietokantaa &apos;%1&apos; ei voi avata. Kansiota ei ole!</translation>
    </message>
    <message>
        <source>Error while importing!</source>
        <translation>Virhe tuonnissa!</translation>
    </message>
    <message>
        <source>Error while exporting!</source>
        <translation>Virhe viennissä!</translation>
    </message>
    <message>
        <source>Error while synchronizing!</source>
        <translation>Virhe synkronoinnissa!</translation>
    </message>
    <message>
        <source>The changes could not be stored; the register is as it was.</source>
        <translation>Muutoksia ei voitu tallentaa; rekisteri on ennallaan.</translation>
    </message>
    <message>
        <source>The transfer was cancelled; nothing of it was stored.</source>
        <translation>Siirto peruttiin; siitä ei tallennettu mitään.</translation>
    </message>
    <message>
        <source>Some of the old database table files are missing!</source>
        <translation>Osa vanhan tietokannan taulutiedostoista puuttuu!</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Ryhmät</translation>
    </message>
    <message>
        <source>Persons</source>
        <translation>Henkilöt</translation>
    </message>
    <message>
        <source>Tests</source>
        <translation>Testit</translation>
    </message>
    <message>
        <source>Error converting &apos;%1 %2&apos;-person content</source>
        <translation>Virhe henkilön &apos;%1 %2&apos; tietojen muuntamisessa</translation>
    </message>
    <message>
        <source>The old table &apos;%1&apos; cannot be read: %2</source>
        <translation>Vanhaa taulua &apos;%1&apos; ei voi lukea: %2</translation>
    </message>
    <message>
        <source>The groups, the persons and the tables that are there are imported without them.</source>
        <translation>Ryhmät, henkilöt ja olemassa olevat taulut tuodaan ilman niitä.</translation>
    </message>
    <message>
        <source>Added to this register: %1 groups, %2 persons, %3 tests, %4 tags</source>
        <translation>Lisätty tähän rekisteriin: %1 ryhmää, %2 henkilöä, %3 testiä, %4 merkintää</translation>
    </message>
    <message>
        <source>Added to the target: %1 groups, %2 persons, %3 tests, %4 tags</source>
        <translation>Lisätty kohteeseen: %1 ryhmää, %2 henkilöä, %3 testiä, %4 merkintää</translation>
    </message>
    <message>
        <source>Cancel? Nothing of this transfer will be stored.</source>
        <translation>Perutaanko? Tästä siirrosta ei tallenneta mitään.</translation>
    </message>
    <message>
        <source>Would you like to import an older database?</source>
        <translation>Haluatko tuoda vanhemman tietokannan?</translation>
    </message>
    <message>
        <source>Data export completed.</source>
        <translation>Tietojen vienti valmis.</translation>
    </message>
    <message>
        <source>526EManual.pdf not found!</source>
        <translation>Tiedostoa 526EManual.pdf ei löydy!</translation>
    </message>
    <message>
        <source>Afghanistan</source>
        <translation>Afganistan</translation>
    </message>
    <message>
        <source>Albania</source>
        <translation>Albania</translation>
    </message>
    <message>
        <source>Algeria</source>
        <translation>Algeria</translation>
    </message>
    <message>
        <source>American Samoa</source>
        <translation>Amerikan Samoa</translation>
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
        <translation>Antigua ja Barbuda</translation>
    </message>
    <message>
        <source>Argentina</source>
        <translation>Argentiina</translation>
    </message>
    <message>
        <source>Armenia</source>
        <translation>Armenia</translation>
    </message>
    <message>
        <source>Aruba</source>
        <translation>Aruba</translation>
    </message>
    <message>
        <source>Australia</source>
        <translation>Australia</translation>
    </message>
    <message>
        <source>Austria</source>
        <translation>Itävalta</translation>
    </message>
    <message>
        <source>Azerbaijan</source>
        <translation>Azerbaidžan</translation>
    </message>
    <message>
        <source>Bahamas</source>
        <translation>Bahama</translation>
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
        <translation>Valko-Venäjä</translation>
    </message>
    <message>
        <source>Belgium</source>
        <translation>Belgia</translation>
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
        <translation>Bosnia ja Hertsegovina</translation>
    </message>
    <message>
        <source>Botswana</source>
        <translation>Botswana</translation>
    </message>
    <message>
        <source>Bouvet Island</source>
        <translation>Bouvet’nsaari</translation>
    </message>
    <message>
        <source>Brazil</source>
        <translation>Brasilia</translation>
    </message>
    <message>
        <source>BritishIndian Ocean Territory</source>
        <translation>Brittiläinen Intian valtameren alue</translation>
    </message>
    <message>
        <source>Brunei Darussalam</source>
        <translation>Brunei</translation>
    </message>
    <message>
        <source>Bulgaria</source>
        <translation>Bulgaria</translation>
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
        <translation>Kambodža</translation>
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
        <translation>Caymansaaret</translation>
    </message>
    <message>
        <source>Central African Republic</source>
        <translation>Keski-Afrikan tasavalta</translation>
    </message>
    <message>
        <source>Chad</source>
        <translation>Tšad</translation>
    </message>
    <message>
        <source>Chile</source>
        <translation>Chile</translation>
    </message>
    <message>
        <source>China</source>
        <translation>Kiina</translation>
    </message>
    <message>
        <source>Christmas Island</source>
        <translation>Joulusaari</translation>
    </message>
    <message>
        <source>Cocos (Keeling) Islands</source>
        <translation>Kookossaaret</translation>
    </message>
    <message>
        <source>Colombia</source>
        <translation>Kolumbia</translation>
    </message>
    <message>
        <source>Comoros</source>
        <translation>Komorit</translation>
    </message>
    <message>
        <source>Congo</source>
        <translation>Kongo</translation>
    </message>
    <message>
        <source>Cook Islands</source>
        <translation>Cookinsaaret</translation>
    </message>
    <message>
        <source>Costa Rica</source>
        <translation>Costa Rica</translation>
    </message>
    <message>
        <source>Cote D&apos;Ivoire</source>
        <translation>Norsunluurannikko</translation>
    </message>
    <message>
        <source>Croatia</source>
        <translation>Kroatia</translation>
    </message>
    <message>
        <source>Cuba</source>
        <translation>Kuuba</translation>
    </message>
    <message>
        <source>Cyprus</source>
        <translation>Kypros</translation>
    </message>
    <message>
        <source>Czech Republic</source>
        <translation>Tšekki</translation>
    </message>
    <message>
        <source>Denmark</source>
        <translation>Tanska</translation>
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
        <translation>Dominikaaninen tasavalta</translation>
    </message>
    <message>
        <source>East Timor</source>
        <translation>Itä-Timor</translation>
    </message>
    <message>
        <source>Ecuador</source>
        <translation>Ecuador</translation>
    </message>
    <message>
        <source>Egypt</source>
        <translation>Egypti</translation>
    </message>
    <message>
        <source>El Salvador</source>
        <translation>El Salvador</translation>
    </message>
    <message>
        <source>Equatorial Guinea</source>
        <translation>Päiväntasaajan Guinea</translation>
    </message>
    <message>
        <source>Eritrea</source>
        <translation>Eritrea</translation>
    </message>
    <message>
        <source>Estonia</source>
        <translation>Viro</translation>
    </message>
    <message>
        <source>Ethiopia</source>
        <translation>Etiopia</translation>
    </message>
    <message>
        <source>Falkland Islands</source>
        <translation>Falklandinsaaret</translation>
    </message>
    <message>
        <source>Faroe Islands</source>
        <translation>Färsaaret</translation>
    </message>
    <message>
        <source>Fiji</source>
        <translation>Fidži</translation>
    </message>
    <message>
        <source>Finland</source>
        <translation>Suomi</translation>
    </message>
    <message>
        <source>France</source>
        <translation>Ranska</translation>
    </message>
    <message>
        <source>France Metropolitan</source>
        <translation>Manner-Ranska</translation>
    </message>
    <message>
        <source>French Guiana</source>
        <translation>Ranskan Guayana</translation>
    </message>
    <message>
        <source>French Polynesia</source>
        <translation>Ranskan Polynesia</translation>
    </message>
    <message>
        <source>French Southern Territories</source>
        <translation>Ranskan eteläiset alueet</translation>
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
        <translation>Georgia</translation>
    </message>
    <message>
        <source>Germany</source>
        <translation>Saksa</translation>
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
        <translation>Kreikka</translation>
    </message>
    <message>
        <source>Greenland</source>
        <translation>Grönlanti</translation>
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
        <translation>Heard ja McDonaldinsaaret</translation>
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
        <translation>Unkari</translation>
    </message>
    <message>
        <source>Iceland</source>
        <translation>Islanti</translation>
    </message>
    <message>
        <source>India</source>
        <translation>Intia</translation>
    </message>
    <message>
        <source>Indonesia</source>
        <translation>Indonesia</translation>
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
        <translation>Irlanti</translation>
    </message>
    <message>
        <source>Israel</source>
        <translation>Israel</translation>
    </message>
    <message>
        <source>Italy</source>
        <translation>Italia</translation>
    </message>
    <message>
        <source>Jamaica</source>
        <translation>Jamaika</translation>
    </message>
    <message>
        <source>Japan</source>
        <translation>Japani</translation>
    </message>
    <message>
        <source>Jordan</source>
        <translation>Jordania</translation>
    </message>
    <message>
        <source>Kazakhstan</source>
        <translation>Kazakstan</translation>
    </message>
    <message>
        <source>Kenya</source>
        <translation>Kenia</translation>
    </message>
    <message>
        <source>Kiribati</source>
        <translation>Kiribati</translation>
    </message>
    <message>
        <source>Korea (North)</source>
        <translation>Korea (pohjoinen)</translation>
    </message>
    <message>
        <source>Korea (South)</source>
        <translation>Korea (etelä)</translation>
    </message>
    <message>
        <source>Kuwait</source>
        <translation>Kuwait</translation>
    </message>
    <message>
        <source>Kyrgyzstan</source>
        <translation>Kirgisia</translation>
    </message>
    <message>
        <source>Lao People&apos;s Republic</source>
        <translation>Laos</translation>
    </message>
    <message>
        <source>Latvia</source>
        <translation>Latvia</translation>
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
        <translation>Libya</translation>
    </message>
    <message>
        <source>Liechtenstein</source>
        <translation>Liechtenstein</translation>
    </message>
    <message>
        <source>Lithuania</source>
        <translation>Liettua</translation>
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
        <translation>Makedonia</translation>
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
        <translation>Malesia</translation>
    </message>
    <message>
        <source>Maldives</source>
        <translation>Malediivit</translation>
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
        <translation>Marshallinsaaret</translation>
    </message>
    <message>
        <source>Martinique</source>
        <translation>Martinique</translation>
    </message>
    <message>
        <source>Mauritania</source>
        <translation>Mauritania</translation>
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
        <translation>Meksiko</translation>
    </message>
    <message>
        <source>Micronesia</source>
        <translation>Mikronesia</translation>
    </message>
    <message>
        <source>Moldova</source>
        <translation>Moldova</translation>
    </message>
    <message>
        <source>Monaco</source>
        <translation>Monaco</translation>
    </message>
    <message>
        <source>Mongolia</source>
        <translation>Mongolia</translation>
    </message>
    <message>
        <source>Montserrat</source>
        <translation>Montserrat</translation>
    </message>
    <message>
        <source>Morocco</source>
        <translation>Marokko</translation>
    </message>
    <message>
        <source>Mozambique</source>
        <translation>Mosambik</translation>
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
        <translation>Alankomaat</translation>
    </message>
    <message>
        <source>Netherlands Antilles</source>
        <translation>Alankomaiden Antillit</translation>
    </message>
    <message>
        <source>New Caledonia</source>
        <translation>Uusi-Kaledonia</translation>
    </message>
    <message>
        <source>New Zealand</source>
        <translation>Uusi-Seelanti</translation>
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
        <translation>Norfolkinsaari</translation>
    </message>
    <message>
        <source>Northern Mariana Islands</source>
        <translation>Pohjois-Mariaanit</translation>
    </message>
    <message>
        <source>Norway</source>
        <translation>Norja</translation>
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
        <translation>Papua-Uusi-Guinea</translation>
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
        <translation>Filippiinit</translation>
    </message>
    <message>
        <source>Pitcairn</source>
        <translation>Pitcairn</translation>
    </message>
    <message>
        <source>Poland</source>
        <translation>Puola</translation>
    </message>
    <message>
        <source>Portugal</source>
        <translation>Portugali</translation>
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
        <translation>Romania</translation>
    </message>
    <message>
        <source>Russian Federation</source>
        <translation>Venäjä</translation>
    </message>
    <message>
        <source>Rwanda</source>
        <translation>Ruanda</translation>
    </message>
    <message>
        <source>Saint Kitts And Nevis</source>
        <translation>Saint Kitts ja Nevis</translation>
    </message>
    <message>
        <source>Saint Lucia</source>
        <translation>Saint Lucia</translation>
    </message>
    <message>
        <source>Saint Vincent And The Grenadines</source>
        <translation>Saint Vincent ja Grenadiinit</translation>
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
        <translation>São Tomé ja Príncipe</translation>
    </message>
    <message>
        <source>Saudi Arabia</source>
        <translation>Saudi-Arabia</translation>
    </message>
    <message>
        <source>Senegal</source>
        <translation>Senegal</translation>
    </message>
    <message>
        <source>Seychelles</source>
        <translation>Seychellit</translation>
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
        <translation>Slovakia</translation>
    </message>
    <message>
        <source>Slovenia</source>
        <translation>Slovenia</translation>
    </message>
    <message>
        <source>Solomon Islands</source>
        <translation>Salomonsaaret</translation>
    </message>
    <message>
        <source>Somalia</source>
        <translation>Somalia</translation>
    </message>
    <message>
        <source>South Africa</source>
        <translation>Etelä-Afrikka</translation>
    </message>
    <message>
        <source>South Georgia</source>
        <translation>Etelä-Georgia</translation>
    </message>
    <message>
        <source>Spain</source>
        <translation>Espanja</translation>
    </message>
    <message>
        <source>Sri Lanka</source>
        <translation>Sri Lanka</translation>
    </message>
    <message>
        <source>St Helena</source>
        <translation>Saint Helena</translation>
    </message>
    <message>
        <source>St Pierre and Miquelon</source>
        <translation>Saint-Pierre ja Miquelon</translation>
    </message>
    <message>
        <source>Sudan</source>
        <translation>Sudan</translation>
    </message>
    <message>
        <source>Suriname</source>
        <translation>Suriname</translation>
    </message>
    <message>
        <source>Svalbard And Jan Mayen Islands</source>
        <translation>Huippuvuoret ja Jan Mayen</translation>
    </message>
    <message>
        <source>Swaziland</source>
        <translation>Swazimaa</translation>
    </message>
    <message>
        <source>Sweden</source>
        <translation>Ruotsi</translation>
    </message>
    <message>
        <source>Switzerland</source>
        <translation>Sveitsi</translation>
    </message>
    <message>
        <source>Syrian Arab Republic</source>
        <translation>Syyria</translation>
    </message>
    <message>
        <source>Taiwan</source>
        <translation>Taiwan</translation>
    </message>
    <message>
        <source>Tajikistan</source>
        <translation>Tadžikistan</translation>
    </message>
    <message>
        <source>Tanzania</source>
        <translation>Tansania</translation>
    </message>
    <message>
        <source>Thailand</source>
        <translation>Thaimaa</translation>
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
        <translation>Trinidad ja Tobago</translation>
    </message>
    <message>
        <source>Tunisia</source>
        <translation>Tunisia</translation>
    </message>
    <message>
        <source>Turkey</source>
        <translation>Turkki</translation>
    </message>
    <message>
        <source>Turkmenistan</source>
        <translation>Turkmenistan</translation>
    </message>
    <message>
        <source>Turks And Caicos Islands</source>
        <translation>Turks- ja Caicossaaret</translation>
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
        <translation>Arabiemiirikunnat</translation>
    </message>
    <message>
        <source>United Kingdom</source>
        <translation>Yhdistynyt kuningaskunta</translation>
    </message>
    <message>
        <source>United States</source>
        <translation>Yhdysvallat</translation>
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
        <translation>Vatikaanivaltio</translation>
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
        <translation>Brittiläiset Neitsytsaaret</translation>
    </message>
    <message>
        <source>Virgin Islands (U.S.)</source>
        <translation>Yhdysvaltain Neitsytsaaret</translation>
    </message>
    <message>
        <source>Wallis And Futuna Islands</source>
        <translation>Wallis ja Futuna</translation>
    </message>
    <message>
        <source>Western Sahara</source>
        <translation>Länsi-Sahara</translation>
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
        <translation>Sambia</translation>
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
        <translation>Oletustulostinta ei löydy. 
Raportin tulostus keskeytettiin.</translation>
    </message>
    <message>
        <source>Save Report as PDF</source>
        <translation>Tallenna raportti PDF-tiedostoksi</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-tiedostot (*.pdf)</translation>
    </message>
    <message>
        <source>The report could not be written to
%1

%2</source>
        <translation>Raporttia ei voitu kirjoittaa kohteeseen
%1

%2</translation>
    </message>
    <message>
        <source>Comparison Info</source>
        <translation>Vertailun tiedot</translation>
    </message>
    <message>
        <source>Backup of %1: %2</source>
        <translation>Varmuuskopio kohteesta %1: %2</translation>
    </message>
    <message>
        <source>The transfer had already been stored and could not be cancelled: what it added is kept.</source>
        <translation>Siirto oli jo tallennettu eikä sitä voinut perua: sen lisäykset säilyvät.</translation>
    </message>
    <message>
        <source>Already in this register: %1 groups, %2 persons, %3 tests, %4 tags</source>
        <translation>Jo tässä rekisterissä: %1 ryhmää, %2 henkilöä, %3 testiä, %4 merkintää</translation>
    </message>
</context>
<context>
    <name>TAboutBoxForm</name>
    <message>
        <source>About %1</source>
        <translation>Tietoja: %1</translation>
    </message>
    <message>
        <source>Distributed by your authorised Veltra dealer.
Ask your dealer for service and support.</source>
        <translation>Toimittaja: valtuutettu Veltra-jälleenmyyjäsi.
Kysy jälleenmyyjältäsi huollosta ja tuesta.</translation>
    </message>
    <message>
        <source>Software by the Veltra development team.</source>
        <translation>Ohjelmisto: Veltra-kehitystiimi.</translation>
    </message>
    <message>
        <source>This program is protected by copyright law.
All rights reserved.</source>
        <translation>Tämä ohjelma on tekijänoikeuslain suojaama.
Kaikki oikeudet pidätetään.</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versio %1</translation>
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
        <translation>Testin omat tiedot</translation>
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
        <translation>Lisää testi käsin henkilölle %1 %2</translation>
    </message>
    <message>
        <source>Test Parameters</source>
        <translation>Testin parametrit</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Vaihe</translation>
    </message>
    <message>
        <source> Workload </source>
        <translation> Kuorma </translation>
    </message>
    <message>
        <source>Rate [bpm]</source>
        <translation>Syke [lyöntiä/min]</translation>
    </message>
    <message>
        <source>1st  [1 - 3 min]</source>
        <translation>1.  [1–3 min]</translation>
    </message>
    <message>
        <source>2nd [3 - 6 min]</source>
        <translation>2. [3–6 min]</translation>
    </message>
    <message>
        <source>3rd  [6 - 9 min]</source>
        <translation>3.  [6–9 min]</translation>
    </message>
    <message>
        <source>Test Results</source>
        <translation>Testin tulokset</translation>
    </message>
    <message>
        <source>Test Classification</source>
        <translation>Kuntoluokka</translation>
    </message>
    <message>
        <source>Unable to update database.</source>
        <translation>Tietokantaa ei voitu päivittää.</translation>
    </message>
    <message>
        <source>&amp;Add Test</source>
        <translation>&amp;Lisää testi</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Peruuta</translation>
    </message>
    <message>
        <source>&amp;Weight [lbs]</source>
        <translation>Pai&amp;no [lbs]</translation>
    </message>
    <message>
        <source>&amp;Max Heart Rate [bpm]</source>
        <translation>&amp;Maksimisyke [lyöntiä/min]</translation>
    </message>
    <message>
        <source> &amp;Weight in Test [kg]</source>
        <translation> Pai&amp;no testissä [kg]</translation>
    </message>
    <message>
        <source>Test&apos;s &amp;Date</source>
        <translation>&amp;Testipäivä</translation>
    </message>
    <message>
        <source>&amp;Supervisor</source>
        <translation>Te&amp;staaja</translation>
    </message>
    <message>
        <source>Additional &amp;Info</source>
        <translation>Lisät&amp;ietoja</translation>
    </message>
    <message>
        <source>Test Wor&amp;kload [kpm/min]</source>
        <translation>Testi&amp;kuorma [kpm/min]</translation>
    </message>
    <message>
        <source>Accepted &amp;Heart Rate [bpm]</source>
        <translation>&amp;Hyväksytty syke [lyöntiä/min]</translation>
    </message>
    <message>
        <source>Test &amp;Time [min]</source>
        <translation>Testin k&amp;esto [min]</translation>
    </message>
    <message>
        <source>Heart rate at the 1st level [bpm]</source>
        <translation>Syke 1. vaiheessa [lyöntiä/min]</translation>
    </message>
    <message>
        <source>Workload at the 2nd level</source>
        <translation>Kuorma 2. vaiheessa</translation>
    </message>
    <message>
        <source>Heart rate at the 2nd level [bpm]</source>
        <translation>Syke 2. vaiheessa [lyöntiä/min]</translation>
    </message>
    <message>
        <source>Workload at the 3rd level</source>
        <translation>Kuorma 3. vaiheessa</translation>
    </message>
    <message>
        <source>Heart rate at the 3rd level [bpm]</source>
        <translation>Syke 3. vaiheessa [lyöntiä/min]</translation>
    </message>
    <message>
        <source>&amp;Passed all three levels</source>
        <translation>Kaikki kolme &amp;vaihetta läpäisty</translation>
    </message>
    <message>
        <source>Ma&amp;ximal O2 Uptake [l/min]:</source>
        <translation>M&amp;aks. hapenottokyky [l/min]:</translation>
    </message>
    <message>
        <source>Maximal &amp;O2 Uptake [ml/kg/min]:</source>
        <translation>Maks. hapen&amp;ottokyky [ml/kg/min]:</translation>
    </message>
</context>
<context>
    <name>TAnalyzeReport</name>
    <message>
        <source>Veltra 526E Analysis Software</source>
        <translation>Veltra 526E -analyysiohjelmisto</translation>
    </message>
    <message>
        <source>Veltra Test Report</source>
        <translation>Veltra-testiraportti</translation>
    </message>
    <message>
        <source>Person Information</source>
        <translation>Henkilötiedot</translation>
    </message>
    <message>
        <source>First Name:</source>
        <translation>Etunimi:</translation>
    </message>
    <message>
        <source>Last Name:</source>
        <translation>Sukunimi:</translation>
    </message>
    <message>
        <source>Street Address:</source>
        <translation>Katuosoite:</translation>
    </message>
    <message>
        <source>Post Code:</source>
        <translation>Postinumero:</translation>
    </message>
    <message>
        <source>Town:</source>
        <translation>Paikkakunta:</translation>
    </message>
    <message>
        <source>Country:</source>
        <translation>Maa:</translation>
    </message>
    <message>
        <source>Phone:</source>
        <translation>Puhelin:</translation>
    </message>
    <message>
        <source>Sex:</source>
        <translation>Sukupuoli:</translation>
    </message>
    <message>
        <source>Weight [kg]:</source>
        <translation>Paino [kg]:</translation>
    </message>
    <message>
        <source>Date of Birth:</source>
        <translation>Syntymäaika:</translation>
    </message>
    <message>
        <source>Test Information</source>
        <translation>Testin tiedot</translation>
    </message>
    <message>
        <source>Test Type:</source>
        <translation>Testin tyyppi:</translation>
    </message>
    <message>
        <source>Test Date:</source>
        <translation>Testipäivä:</translation>
    </message>
    <message>
        <source>Supervisor:</source>
        <translation>Testaaja:</translation>
    </message>
    <message>
        <source>Additional Info:</source>
        <translation>Lisätietoja:</translation>
    </message>
    <message>
        <source>Change since the earlier test      =</source>
        <translation>Muutos edellisestä testistä        =</translation>
    </message>
    <message>
        <source>Fitness classes for men aged %1–%2 [ml/kg/min]</source>
        <translation>Kuntoluokat, miehet %1–%2 v [ml/kg/min]</translation>
    </message>
    <message>
        <source>Fitness classes for women aged %1–%2 [ml/kg/min]</source>
        <translation>Kuntoluokat, naiset %1–%2 v [ml/kg/min]</translation>
    </message>
    <message>
        <source>Height [cm]:</source>
        <translation>Pituus [cm]:</translation>
    </message>
    <message>
        <source>Height [ft/in]:</source>
        <translation>Pituus [ft/in]:</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Mies</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Nainen</translation>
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
        <translation>Testin parametrit</translation>
    </message>
    <message>
        <source>Test Workload [kpm/min]:</source>
        <translation>Testikuorma [kpm/min]:</translation>
    </message>
    <message>
        <source>Accepted Heart Rate [bpm]:</source>
        <translation>Hyväksytty syke [lyöntiä/min]:</translation>
    </message>
    <message>
        <source>Test Time [min]:</source>
        <translation>Testin kesto [min]:</translation>
    </message>
    <message>
        <source>HR Drop During Cool Down [bpm]:</source>
        <translation>Sykkeen lasku jäähdyttelyssä [lyöntiä/min]:</translation>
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
        <translation>Testikuorma [kpm/min]              = </translation>
    </message>
    <message>
        <source>Time of the test [min]             = </source>
        <translation>Testin kesto [min]                 = </translation>
    </message>
    <message>
        <source>Accepted heart rate [bpm]          =</source>
        <translation>Hyväksytty syke [lyöntiä/min]      =</translation>
    </message>
    <message>
        <source>Max heart rate [bpm]               =</source>
        <translation>Maksimisyke [lyöntiä/min]          =</translation>
    </message>
    <message>
        <source>VO2 correlation factor             =</source>
        <translation>VO2-korjauskerroin                 =</translation>
    </message>
    <message>
        <source>Maximal O2 Uptake [l/min]          =</source>
        <translation>Maks. hapenottokyky [l/min]        =</translation>
    </message>
    <message>
        <source>Maximal O2 Uptake [ml/kg/min]      =</source>
        <translation>Maks. hapenottokyky [ml/kg/min]    =</translation>
    </message>
    <message>
        <source>Test Classification                =</source>
        <translation>Kuntoluokka                        =</translation>
    </message>
</context>
<context>
    <name>TBaseAnalyzeForm</name>
    <message>
        <source>BaseAnalyzeForm</source>
        <translation>Analyysi</translation>
    </message>
    <message>
        <source>Test Graph</source>
        <translation>Testin kuvaaja</translation>
    </message>
    <message>
        <source>General Information</source>
        <translation>Yleiset tiedot</translation>
    </message>
    <message>
        <source>Person Information</source>
        <translation>Henkilötiedot</translation>
    </message>
    <message>
        <source>First Name:</source>
        <translation>Etunimi:</translation>
    </message>
    <message>
        <source>Last Name:</source>
        <translation>Sukunimi:</translation>
    </message>
    <message>
        <source>Group Name:</source>
        <translation>Ryhmän nimi:</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Mies</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Nainen</translation>
    </message>
    <message>
        <source>Date of Birth</source>
        <translation>Syntymäaika</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Päivä</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Kuukausi</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Vuosi</translation>
    </message>
    <message>
        <source>Weight [kg]:</source>
        <translation>Paino [kg]:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Pituus:</translation>
    </message>
    <message>
        <source>Test Information</source>
        <translation>Testin tiedot</translation>
    </message>
    <message>
        <source>Test Type:</source>
        <translation>Testin tyyppi:</translation>
    </message>
    <message>
        <source>Test Date and Time: </source>
        <translation>Testin päivämäärä ja aika: </translation>
    </message>
    <message>
        <source>Supervisor:</source>
        <translation>Testaaja:</translation>
    </message>
    <message>
        <source>Additional info:</source>
        <translation>Lisätietoja:</translation>
    </message>
    <message>
        <source>Weight in the Test [kg]:</source>
        <translation>Paino testissä [kg]:</translation>
    </message>
    <message>
        <source>HR Drop During Cooldown [bpm]:</source>
        <translation>Sykkeen lasku jäähdyttelyssä [lyöntiä/min]:</translation>
    </message>
    <message>
        <source>Max HR in the Test [bpm]:</source>
        <translation>Maksimisyke testissä [lyöntiä/min]:</translation>
    </message>
    <message>
        <source>Analyze</source>
        <translation>Analysoi</translation>
    </message>
    <message>
        <source>Test Results</source>
        <translation>Testin tulokset</translation>
    </message>
    <message>
        <source>Maximal VO2 Uptake [l/min] :</source>
        <translation>Maksimaalinen hapenottokyky [l/min]:</translation>
    </message>
    <message>
        <source>Maximal VO2 Uptake [ml/min/kg]:</source>
        <translation>Maksimaalinen hapenottokyky [ml/kg/min]:</translation>
    </message>
    <message>
        <source>Test Classification:</source>
        <translation>Kuntoluokka:</translation>
    </message>
    <message>
        <source>The heart rate, pedalling rate and power recorded during the test.</source>
        <translation>Testin aikana tallennetut syke, poljinnopeus ja teho.</translation>
    </message>
    <message>
        <source>No estimate could be made from this test.</source>
        <translation>Tästä testistä ei voitu tehdä arviota.</translation>
    </message>
    <message>
        <source>Estimated maximal VO2 uptake %1 l/min, %2 ml/min/kg; class %3.</source>
        <translation>Arvioitu maksimaalinen hapenottokyky %1 l/min, %2 ml/kg/min; kuntoluokka %3.</translation>
    </message>
    <message>
        <source>Sex:</source>
        <translation>Sukupuoli:</translation>
    </message>
</context>
<context>
    <name>TBaseTestForm</name>
    <message>
        <source>Connection Status:</source>
        <translation>Yhteyden tila:</translation>
    </message>
    <message>
        <source>Heart Rate [bpm]</source>
        <translation>Syke [lyöntiä/min]</translation>
    </message>
    <message>
        <source>Calories [KCal]</source>
        <translation>Kalorit [kcal]</translation>
    </message>
    <message>
        <source>Workload [watt]</source>
        <translation>Kuorma [W]</translation>
    </message>
    <message>
        <source>Test Time</source>
        <translation>Testiaika</translation>
    </message>
    <message>
        <source>Test Graph</source>
        <translation>Testin kuvaaja</translation>
    </message>
    <message>
        <source>Time [min]</source>
        <translation>Aika [min]</translation>
    </message>
    <message>
        <source>Max HR</source>
        <translation>Maksimisyke</translation>
    </message>
    <message>
        <source>75% of Max HR</source>
        <translation>75 % maksimisykkeestä</translation>
    </message>
    <message>
        <source>No heart rate or workload yet.</source>
        <translation>Ei vielä sykettä eikä kuormaa.</translation>
    </message>
    <message>
        <source>&amp;Instructions:</source>
        <translation>&amp;Ohjeet:</translation>
    </message>
    <message>
        <source>Heart Rate &amp;Progression:</source>
        <translation>Sykkeen &amp;kehitys:</translation>
    </message>
    <message>
        <source>Heart Rate Progression</source>
        <translation>Sykkeen kehitys</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>O&amp;hje</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Sul&amp;je</translation>
    </message>
    <message>
        <source>Heart rate %1 bpm and workload %2 watt at %3:%4.</source>
        <translation>Syke %1 lyöntiä/min ja kuorma %2 W hetkellä %3:%4.</translation>
    </message>
    <message>
        <source>HR limits %1 - %2</source>
        <translation>Sykerajat %1–%2</translation>
    </message>
    <message>
        <source>No data</source>
        <translation>Ei tietoja</translation>
    </message>
</context>
<context>
    <name>TBrowserCommands</name>
    <message>
        <source>Add Group</source>
        <translation>Lisää ryhmä</translation>
    </message>
    <message>
        <source>Add new group</source>
        <translation>Lisää uusi ryhmä</translation>
    </message>
    <message>
        <source>Edit Group</source>
        <translation>Muokkaa ryhmää</translation>
    </message>
    <message>
        <source>Edit current selected group</source>
        <translation>Muokkaa valittua ryhmää</translation>
    </message>
    <message>
        <source>Remove Group</source>
        <translation>Poista ryhmä</translation>
    </message>
    <message>
        <source>Add Person</source>
        <translation>Lisää henkilö</translation>
    </message>
    <message>
        <source>Add new person to selected group</source>
        <translation>Lisää uusi henkilö valittuun ryhmään</translation>
    </message>
    <message>
        <source>Edit Person</source>
        <translation>Muokkaa henkilöä</translation>
    </message>
    <message>
        <source>Edit current selected person</source>
        <translation>Muokkaa valittua henkilöä</translation>
    </message>
    <message>
        <source>Remove Person</source>
        <translation>Poista henkilö</translation>
    </message>
    <message>
        <source>&amp;Move to Group...</source>
        <translation>&amp;Siirrä ryhmään...</translation>
    </message>
    <message>
        <source>Move the selected person to another group</source>
        <translation>Siirrä valittu henkilö toiseen ryhmään</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>&amp;Lisää...</translation>
    </message>
    <message>
        <source>Add a group, or a person to the selected group</source>
        <translation>Lisää ryhmä tai henkilö valittuun ryhmään</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <translation>&amp;Muokkaa...</translation>
    </message>
    <message>
        <source>Edit the selected group or person</source>
        <translation>Muokkaa valittua ryhmää tai henkilöä</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Poista</translation>
    </message>
    <message>
        <source>Remove selected object</source>
        <translation>Poista valittu kohde</translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation>&amp;Etsi...</translation>
    </message>
    <message>
        <source>Find a group or a person</source>
        <translation>Etsi ryhmä tai henkilö</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Päivitä</translation>
    </message>
    <message>
        <source>Analyze Test</source>
        <translation>Analysoi testi</translation>
    </message>
    <message>
        <source>Analyze selected test</source>
        <translation>Analysoi valittu testi</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Vertaile</translation>
    </message>
    <message>
        <source>Compare tests available from current selected object</source>
        <translation>Vertaile valitun kohteen testejä</translation>
    </message>
    <message>
        <source>Remove Test</source>
        <translation>Poista testi</translation>
    </message>
    <message>
        <source>Add Test to Container</source>
        <translation>Lisää testi testikoriin</translation>
    </message>
    <message>
        <source>Add Group&apos;s Tests to Container</source>
        <translation>Lisää ryhmän testit testikoriin</translation>
    </message>
    <message>
        <source>Add Person&apos;s Tests to Container</source>
        <translation>Lisää henkilön testit testikoriin</translation>
    </message>
    <message>
        <source>Add All Tests to Container</source>
        <translation>Lisää kaikki testit testikoriin</translation>
    </message>
    <message>
        <source>Remove Test from Container</source>
        <translation>Poista testi testikorista</translation>
    </message>
    <message>
        <source>Remove All Tests from Container</source>
        <translation>Poista kaikki testit testikorista</translation>
    </message>
    <message>
        <source>&amp;Perform Test</source>
        <translation>S&amp;uorita testi</translation>
    </message>
    <message>
        <source>Perform a test on the 526E</source>
        <translation>Suorita testi 526E-ergometrillä</translation>
    </message>
    <message>
        <source>A&amp;dd Manually...</source>
        <translation>Lisää &amp;käsin...</translation>
    </message>
    <message>
        <source>Add a test by hand</source>
        <translation>Lisää testi käsin</translation>
    </message>
    <message>
        <source>&amp;Change</source>
        <translation>Vai&amp;hda</translation>
    </message>
    <message>
        <source>&amp;Synchronize</source>
        <translation>S&amp;ynkronoi</translation>
    </message>
    <message>
        <source>Synchronize with another database</source>
        <translation>Synkronoi toisen tietokannan kanssa</translation>
    </message>
    <message>
        <source>&amp;Import Old Paradox Database</source>
        <translation>Tuo vanha &amp;Paradox-tietokanta</translation>
    </message>
    <message>
        <source>Import the older Paradox database</source>
        <translation>Tuo vanhempi Paradox-tietokanta</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>T&amp;ulosta</translation>
    </message>
    <message>
        <source>Print Report</source>
        <translation>Tulosta raportti</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Vie</translation>
    </message>
    <message>
        <source>Export Data</source>
        <translation>Vie tiedot</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Sul&amp;je</translation>
    </message>
    <message>
        <source>Close the active analysis or comparison window</source>
        <translation>Sulje aktiivinen analyysi- tai vertailuikkuna</translation>
    </message>
    <message>
        <source>P&amp;rint Setup...</source>
        <translation>Tulostime&amp;n asetukset...</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Asetukset</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>L&amp;opeta</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>S&amp;isältö</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Tietoja...</translation>
    </message>
    <message>
        <source>Analyze</source>
        <translation>Analysoi</translation>
    </message>
    <message>
        <source>Connect to 526E</source>
        <translation>Yhdistä 526E:hen</translation>
    </message>
</context>
<context>
    <name>TCompareForm</name>
    <message>
        <source>Statistics</source>
        <translation>Tilastot</translation>
    </message>
    <message>
        <source>Remove selected test from list</source>
        <translation>Poista valittu testi luettelosta</translation>
    </message>
    <message>
        <source>General Information</source>
        <translation>Yleiset tiedot</translation>
    </message>
    <message>
        <source>Subject to compare:</source>
        <translation>Vertailun kohde:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nimi:</translation>
    </message>
    <message>
        <source>Test Type:</source>
        <translation>Testin tyyppi:</translation>
    </message>
    <message>
        <source>Number and Time</source>
        <translation>Määrä ja aika</translation>
    </message>
    <message>
        <source>Total amount of the tests:</source>
        <translation>Testien kokonaismäärä:</translation>
    </message>
    <message>
        <source>Done from:</source>
        <translation>Tehty alkaen:</translation>
    </message>
    <message>
        <source>to:</source>
        <translation>asti:</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Tulokset</translation>
    </message>
    <message>
        <source>Average of all tests [ml/kg/min]:</source>
        <translation>Testien keskiarvo [ml/kg/min]:</translation>
    </message>
    <message>
        <source>The best result  [ml/kg/min]:</source>
        <translation>Paras tulos  [ml/kg/min]:</translation>
    </message>
    <message>
        <source>The worst result [ml/kg/min]:</source>
        <translation>Heikoin tulos [ml/kg/min]:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Päivämäärä:</translation>
    </message>
    <message>
        <source>Test number:</source>
        <translation>Testin numero:</translation>
    </message>
    <message>
        <source>Graph Legend </source>
        <translation>Kuvaajan selite </translation>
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
        <translation>Vertailu</translation>
    </message>
    <message>
        <source>Tests</source>
        <translation>Testit</translation>
    </message>
    <message>
        <source>All Tests</source>
        <translation>Kaikki testit</translation>
    </message>
    <message>
        <source>The result of each compared test, in the order of the table.</source>
        <translation>Kunkin vertaillun testin tulos taulukon järjestyksessä.</translation>
    </message>
</context>
<context>
    <name>TCompareReportPrintOptionsForm</name>
    <message>
        <source>Print Options</source>
        <translation>Tulostusasetukset</translation>
    </message>
    <message>
        <source>Person Names</source>
        <translation>Henkilöiden nimet</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Tulosta</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Peruuta</translation>
    </message>
    <message>
        <source>Show &amp;All Names</source>
        <translation>Näytä &amp;kaikki nimet</translation>
    </message>
    <message>
        <source>&amp;Hide Names</source>
        <translation>P&amp;iilota nimet</translation>
    </message>
</context>
<context>
    <name>TDBConvertForm</name>
    <message>
        <source>Database Conversion</source>
        <translation>Tietokannan muunnos</translation>
    </message>
    <message>
        <source>Select or use the default QelDB20 directory</source>
        <translation>Valitse kansio tai käytä oletuskansiota QelDB20</translation>
    </message>
    <message>
        <source>Conversion can take several minutes depending on the size of the database.</source>
        <translation>Muunnos voi kestää useita minuutteja tietokannan koosta riippuen.</translation>
    </message>
    <message>
        <source>Select the components you wish to import from the old database</source>
        <translation>Valitse vanhasta tietokannasta tuotavat osat</translation>
    </message>
    <message>
        <source>Select old database</source>
        <translation>Valitse vanha tietokanta</translation>
    </message>
    <message>
        <source>Database files (*.db)</source>
        <translation>Tietokantatiedostot (*.db)</translation>
    </message>
    <message>
        <source>&amp;Location:</source>
        <translation>&amp;Sijainti:</translation>
    </message>
    <message>
        <source>&amp;Groups and Persons</source>
        <translation>&amp;Ryhmät ja henkilöt</translation>
    </message>
    <message>
        <source>&amp;Tests, Test Settings and Custom Protocols</source>
        <translation>&amp;Testit, testiasetukset ja omat protokollat</translation>
    </message>
    <message>
        <source>Con&amp;vert</source>
        <translation>&amp;Muunna</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Peruuta</translation>
    </message>
    <message>
        <source>Cl&amp;ose</source>
        <translation>Sul&amp;je</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Valmis</translation>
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
        <translation>Ryhmän tiedot</translation>
    </message>
    <message>
        <source>General:</source>
        <translation>Yleistä:</translation>
    </message>
    <message>
        <source>Contact Person:</source>
        <translation>Yhteyshenkilö:</translation>
    </message>
    <message>
        <source>Send E-mail to this Person</source>
        <translation>Lähetä sähköpostia tälle henkilölle</translation>
    </message>
    <message>
        <source>Please enter a name for the group.</source>
        <translation>Anna ryhmälle nimi.</translation>
    </message>
    <message>
        <source>Group &amp;Name:</source>
        <translation>Ryhmän &amp;nimi:</translation>
    </message>
    <message>
        <source>Additional &amp;Info:</source>
        <translation>&amp;Lisätietoja:</translation>
    </message>
    <message>
        <source>&amp;First Name:</source>
        <translation>&amp;Etunimi:</translation>
    </message>
    <message>
        <source>&amp;Last Name:</source>
        <translation>&amp;Sukunimi:</translation>
    </message>
    <message>
        <source>&amp;Phone:</source>
        <translation>P&amp;uhelin:</translation>
    </message>
    <message>
        <source>&amp;E-Mail:</source>
        <translation>Sä&amp;hköposti:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Peruuta</translation>
    </message>
</context>
<context>
    <name>TEditPersonForm</name>
    <message>
        <source>Person Information</source>
        <translation>Henkilötiedot</translation>
    </message>
    <message>
        <source>General:</source>
        <translation>Yleistä:</translation>
    </message>
    <message>
        <source>Send E-mail to this Person</source>
        <translation>Lähetä sähköpostia tälle henkilölle</translation>
    </message>
    <message>
        <source>Physical Attributes:</source>
        <translation>Fyysiset ominaisuudet:</translation>
    </message>
    <message>
        <source>Sex:</source>
        <translation>Sukupuoli:</translation>
    </message>
    <message>
        <source>&amp;First Name:</source>
        <translation>&amp;Etunimi:</translation>
    </message>
    <message>
        <source>&amp;Last Name:</source>
        <translation>&amp;Sukunimi:</translation>
    </message>
    <message>
        <source>&amp;Street Address:</source>
        <translation>&amp;Katuosoite:</translation>
    </message>
    <message>
        <source>&amp;Town:</source>
        <translation>Pos&amp;titoimipaikka:</translation>
    </message>
    <message>
        <source>&amp;PostCode (zip):</source>
        <translation>Postin&amp;umero:</translation>
    </message>
    <message>
        <source>Co&amp;untry:</source>
        <translation>M&amp;aa:</translation>
    </message>
    <message>
        <source>P&amp;hone Number:</source>
        <translation>Puhelin&amp;numero:</translation>
    </message>
    <message>
        <source>&amp;E-Mail:</source>
        <translation>Sä&amp;hköposti:</translation>
    </message>
    <message>
        <source>&amp;Male</source>
        <translation>&amp;Mies</translation>
    </message>
    <message>
        <source>Fem&amp;ale</source>
        <translation>Na&amp;inen</translation>
    </message>
    <message>
        <source>&amp;Birth Date:</source>
        <translation>S&amp;yntymäaika:</translation>
    </message>
    <message>
        <source>Additional &amp;Info:</source>
        <translation>&amp;Lisätietoja:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Peruuta</translation>
    </message>
    <message>
        <source>Hei&amp;ght [cm]</source>
        <translation>Pituus [&amp;cm]</translation>
    </message>
    <message>
        <source>&amp;Weight [kg]</source>
        <translation>Paino [k&amp;g]</translation>
    </message>
    <message>
        <source>Hei&amp;ght [ft, in]</source>
        <translation>Pituus [&amp;ft, in]</translation>
    </message>
    <message>
        <source>&amp;Weight [lb]</source>
        <translation>Paino [l&amp;b]</translation>
    </message>
</context>
<context>
    <name>TExportForm</name>
    <message>
        <source>Select Destination</source>
        <translation>Valitse kohde</translation>
    </message>
    <message>
        <source> Export Data To </source>
        <translation> Vie tiedot kohteeseen </translation>
    </message>
    <message>
        <source> Test Data from </source>
        <translation> Testin tiedot jaksolta </translation>
    </message>
    <message>
        <source>[s]</source>
        <translation>[s]</translation>
    </message>
    <message>
        <source>Clip&amp;board</source>
        <translation>&amp;Leikepöytä</translation>
    </message>
    <message>
        <source>&amp;Text File</source>
        <translation>&amp;Tekstitiedosto</translation>
    </message>
    <message>
        <source>E&amp;xcel File</source>
        <translation>E&amp;xcel-tiedosto</translation>
    </message>
    <message>
        <source>&amp;Whole Test</source>
        <translation>&amp;Koko testi</translation>
    </message>
    <message>
        <source>Chart&apos;s &amp;Limits</source>
        <translation>Kuvaajan &amp;rajat</translation>
    </message>
    <message>
        <source>Custom &amp;Period:</source>
        <translation>Oma &amp;jakso:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Peruuta</translation>
    </message>
</context>
<context>
    <name>TMainBrowserForm</name>
    <message>
        <source>Click here for database options</source>
        <translation>Napsauta tästä tietokannan valintoja varten</translation>
    </message>
    <message>
        <source>Find group or person (Ctrl+F)</source>
        <translation>Etsi ryhmä tai henkilö (Ctrl+F)</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Sijainti:</translation>
    </message>
    <message>
        <source>Groups:</source>
        <translation>Ryhmät:</translation>
    </message>
    <message>
        <source>Persons:</source>
        <translation>Henkilöt:</translation>
    </message>
    <message>
        <source>Tests:</source>
        <translation>Testit:</translation>
    </message>
    <message>
        <source>Astrand Tests:</source>
        <translation>Åstrand-testit:</translation>
    </message>
    <message>
        <source>YMCA Tests:</source>
        <translation>YMCA-testit:</translation>
    </message>
    <message>
        <source>Manual Tests:</source>
        <translation>Manuaalitestit:</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Näytä</translation>
    </message>
    <message>
        <source>All Tests</source>
        <translation>Kaikki testit</translation>
    </message>
    <message>
        <source>Åstrand Tests</source>
        <translation>Åstrand-testit</translation>
    </message>
    <message>
        <source>YMCA Tests</source>
        <translation>YMCA-testit</translation>
    </message>
    <message>
        <source>Manual Tests</source>
        <translation>Manuaalitestit</translation>
    </message>
    <message numerus="yes">
        <source>%n test(s) no longer in the register left the container</source>
        <translation>
            <numerusform>%n testi, jota ei enää ole rekisterissä, poistui testikorista</numerusform>
            <numerusform>%n testiä, joita ei enää ole rekisterissä, poistui testikorista</numerusform>
        </translation>
    </message>
    <message>
        <source>Find group or person</source>
        <translation>Etsi ryhmä tai henkilö</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Sisältö</translation>
    </message>
    <message>
        <source>Register</source>
        <translation>Rekisteri</translation>
    </message>
</context>
<context>
    <name>TManualAnalyzeForm</name>
    <message>
        <source>Protocol Parameters</source>
        <translation>Protokollan parametrit</translation>
    </message>
    <message>
        <source>Test Lenght [min]:</source>
        <translation>Testin kesto [min]:</translation>
    </message>
    <message>
        <source>Final Heart Rate [bpm]:</source>
        <translation>Loppusyke [lyöntiä/min]:</translation>
    </message>
    <message>
        <source>Kcal Burned:</source>
        <translation>Kulutetut kcal:</translation>
    </message>
    <message>
        <source>Protocol Progression</source>
        <translation>Protokollan eteneminen</translation>
    </message>
    <message>
        <source>The protocol&apos;s workload and the heart rate during the test.</source>
        <translation>Protokollan kuorma ja syke testin aikana.</translation>
    </message>
</context>
<context>
    <name>TManualAnalyzeReport</name>
    <message>
        <source>Time of the test [min]:</source>
        <translation>Testin kesto [min]:</translation>
    </message>
    <message>
        <source>Final Heart Rate [bpm]:</source>
        <translation>Loppusyke [lyöntiä/min]:</translation>
    </message>
    <message>
        <source>MANUAL</source>
        <translation>MANUAALINEN</translation>
    </message>
</context>
<context>
    <name>TMovePersonForm</name>
    <message>
        <source>Move to Group</source>
        <translation>Siirrä ryhmään</translation>
    </message>
    <message>
        <source>Move %1 to the &amp;group:</source>
        <translation>Siirrä %1 &amp;ryhmään:</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Ryhmä</translation>
    </message>
</context>
<context>
    <name>TNewTestInfoForm</name>
    <message>
        <source>Additional Info</source>
        <translation>Lisätietoja</translation>
    </message>
    <message>
        <source>Please fill information about this test to the fields below.</source>
        <translation>Täytä tämän testin tiedot alla oleviin kenttiin.</translation>
    </message>
    <message>
        <source>%1 characters left</source>
        <translation>%1 merkkiä jäljellä</translation>
    </message>
    <message>
        <source>&amp;Supervisor:</source>
        <translation>&amp;Testaaja:</translation>
    </message>
    <message>
        <source>Additional &amp;Info:</source>
        <translation>&amp;Lisätietoja:</translation>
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
        <translation>Vertaile yhden henkilön testejä</translation>
    </message>
</context>
<context>
    <name>TReportOutput</name>
    <message>
        <source>Save as PDF...</source>
        <translation>Tallenna PDF-tiedostoksi...</translation>
    </message>
</context>
<context>
    <name>TSettingsForm</name>
    <message>
        <source>Given values must cover all ages from 0 to H.</source>
        <translation>Annettujen arvojen on katettava kaikki iät 0:sta H:hon.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Asetukset</translation>
    </message>
    <message>
        <source>User Settings</source>
        <translation>Käyttäjän asetukset</translation>
    </message>
    <message>
        <source>Maximum Heart Rate</source>
        <translation>Maksimisyke</translation>
    </message>
    <message>
        <source>Misc</source>
        <translation>Muut</translation>
    </message>
    <message>
        <source>Person</source>
        <translation>Henkilö</translation>
    </message>
    <message>
        <source>User Information</source>
        <translation>Käyttäjän tiedot</translation>
    </message>
    <message>
        <source>Maximum Heart Rate Calculation Formula</source>
        <translation>Maksimisykkeen laskukaava</translation>
    </message>
    <message>
        <source>Formula</source>
        <translation>Kaava</translation>
    </message>
    <message>
        <source>Note! Given values must cover all ages from
0 to H (H is the highest age possible).
Example:
[0  ] - [39]
[40] - [H ]</source>
        <translation>Huom! Annettujen arvojen on katettava kaikki iät
0:sta H:hon (H on suurin mahdollinen ikä).
Esimerkki:
[0  ] – [39]
[40] – [H ]</translation>
    </message>
    <message>
        <source>Measurement Units</source>
        <translation>Mittayksiköt</translation>
    </message>
    <message>
        <source>Report Options</source>
        <translation>Raportin asetukset</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Perusraportti</translation>
    </message>
    <message>
        <source>Standard + Graph</source>
        <translation>Perusraportti + kuvaaja</translation>
    </message>
    <message>
        <source>Use &apos;H&apos; to indicate the highest age possible</source>
        <translation>Merkitse suurin mahdollinen ikä kirjaimella &apos;H&apos;</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value.</source>
        <translation>&apos;%1&apos; ei ole kelvollinen kokonaisluku.</translation>
    </message>
    <message>
        <source>Ranges given overlap.</source>
        <translation>Annetut ikävälit menevät päällekkäin.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Kieli</translation>
    </message>
    <message>
        <source>As the system</source>
        <translation>Järjestelmän mukaan</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>&amp;Kieli:</translation>
    </message>
    <message>
        <source>A new language is taken into use at the next start of the program.</source>
        <translation>Uusi kieli otetaan käyttöön, kun ohjelma käynnistetään seuraavan kerran.</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Peruuta</translation>
    </message>
    <message>
        <source>User &amp;Name:</source>
        <translation>Käyttäjän &amp;nimi:</translation>
    </message>
    <message>
        <source>&amp;Phone Number:</source>
        <translation>P&amp;uhelinnumero:</translation>
    </message>
    <message>
        <source>&amp;220 - age</source>
        <translation>&amp;220 – ikä</translation>
    </message>
    <message>
        <source>2&amp;10 - age * 0.65</source>
        <translation>2&amp;10 – ikä * 0,65</translation>
    </message>
    <message>
        <source>20&amp;5 - age * 0.50</source>
        <translation>20&amp;5 – ikä * 0,50</translation>
    </message>
    <message>
        <source>&amp;Apply to
People of Age:</source>
        <translation>Käytetään
&amp;ikäryhmälle:</translation>
    </message>
    <message>
        <source>Lowest age for %1</source>
        <translation>Alin ikä kaavalle %1</translation>
    </message>
    <message>
        <source>Highest age for %1</source>
        <translation>Ylin ikä kaavalle %1</translation>
    </message>
    <message>
        <source>&amp;Metric (meters, kilograms)</source>
        <translation>&amp;Metrinen (metrit, kilogrammat)</translation>
    </message>
    <message>
        <source>&amp;U.S.   (feet, lbs)</source>
        <translation>&amp;Amerikkalainen (jalat, paunat)</translation>
    </message>
    <message>
        <source>&amp;Type:</source>
        <translation>&amp;Tyyppi:</translation>
    </message>
    <message>
        <source>&amp;Default Country in Edit Person Window</source>
        <translation>O&amp;letusmaa henkilön muokkausikkunassa</translation>
    </message>
    <message>
        <source>Default &amp;Supervisor Name</source>
        <translation>Te&amp;staajan oletusnimi</translation>
    </message>
</context>
<context>
    <name>TSyncForm</name>
    <message>
        <source>Synchronize Databases</source>
        <translation>Synkronoi tietokannat</translation>
    </message>
    <message>
        <source>Target Database</source>
        <translation>Kohdetietokanta</translation>
    </message>
    <message>
        <source>Synchronizing...</source>
        <translation>Synkronoidaan...</translation>
    </message>
    <message>
        <source>Starting</source>
        <translation>Aloitetaan</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Ohjeet</translation>
    </message>
    <message>
        <source>Synchronize - Both databases, current and target, will be merged.</source>
        <translation>Synkronoi – molemmat tietokannat, nykyinen ja kohde, yhdistetään.</translation>
    </message>
    <message>
        <source>Export - Data from current database will be exported into target database.</source>
        <translation>Vie – nykyisen tietokannan tiedot viedään kohdetietokantaan.</translation>
    </message>
    <message>
        <source>Import - Data from target database will be imported into current database.</source>
        <translation>Tuo – kohdetietokannan tiedot tuodaan nykyiseen tietokantaan.</translation>
    </message>
    <message>
        <source>Load database</source>
        <translation>Avaa tietokanta</translation>
    </message>
    <message>
        <source>SQLite-database files (*.s3db)</source>
        <translation>SQLite-tietokantatiedostot (*.s3db)</translation>
    </message>
    <message>
        <source>&amp;Location:</source>
        <translation>&amp;Sijainti:</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Selaa</translation>
    </message>
    <message>
        <source>Co&amp;ntents:</source>
        <translation>S&amp;isältö:</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Sisältö</translation>
    </message>
    <message>
        <source>C&amp;ancel</source>
        <translation>&amp;Peruuta</translation>
    </message>
    <message>
        <source>&amp;Synchronize</source>
        <translation>S&amp;ynkronoi</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Vie</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Tuo</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Sul&amp;je</translation>
    </message>
</context>
<context>
    <name>TTestGraphReport</name>
    <message>
        <source>%1 – %2 test, %3</source>
        <translation>%1 – %2-testi, %3</translation>
    </message>
</context>
<context>
    <name>TTestHelpForm</name>
    <message>
        <source>Test Help</source>
        <translation>Testiohje</translation>
    </message>
    <message>
        <source>Testing with computer connection:</source>
        <translation>Testaus tietokoneyhteydellä:</translation>
    </message>
    <message>
        <source>- Select test person.</source>
        <translation>– Valitse testattava henkilö.</translation>
    </message>
    <message>
        <source>- Push &quot;Connect to 526E&quot;-button to open the test screen.</source>
        <translation>– Avaa testinäkymä painamalla &quot;Yhdistä 526E:hen&quot;.</translation>
    </message>
    <message>
        <source>- Select the test protocol from the ergometer.</source>
        <translation>– Valitse testiprotokolla ergometristä.</translation>
    </message>
    <message>
        <source>- Start the test from the ergometer.</source>
        <translation>– Aloita testi ergometristä.</translation>
    </message>
    <message>
        <source>Connecting the Veltra 526 Ergometer:</source>
        <translation>Veltra 526 -ergometrin kytkeminen:</translation>
    </message>
    <message>
        <source>- Use USB Male A-A cable to connect the ergometer.</source>
        <translation>– Kytke ergometri USB A–A -kaapelilla (uros–uros).</translation>
    </message>
    <message>
        <source>- The ergometer is sending data via USB when</source>
        <translation>– Ergometri lähettää tietoja USB:n kautta, kun</translation>
    </message>
    <message>
        <source>is showing on the ergometer&apos;s screen.</source>
        <translation>näkyy ergometrin näytöllä.</translation>
    </message>
    <message>
        <source>- Note that the ergometer only sends data.</source>
        <translation>– Huomaa, että ergometri vain lähettää tietoja.</translation>
    </message>
    <message>
        <source>- The ergometer cannot be controlled from the software.</source>
        <translation>– Ergometriä ei voi ohjata ohjelmasta.</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Sul&amp;je</translation>
    </message>
</context>
<context>
    <name>TVeltraApplication</name>
    <message>
        <source>Out of memory. The application will be terminated.</source>
        <translation>Muisti loppui. Ohjelma suljetaan.</translation>
    </message>
    <message>
        <source>Unknown exception.</source>
        <translation>Tuntematon poikkeus.</translation>
    </message>
</context>
<context>
    <name>TVeltraMainForm</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Tiedosto</translation>
    </message>
    <message>
        <source>&amp;Database</source>
        <translation>T&amp;ietokanta</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Muokkaa</translation>
    </message>
    <message>
        <source>&amp;Group</source>
        <translation>&amp;Ryhmä</translation>
    </message>
    <message>
        <source>&amp;Person</source>
        <translation>&amp;Henkilö</translation>
    </message>
    <message>
        <source>&amp;Test</source>
        <translation>Te&amp;sti</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ohje</translation>
    </message>
    <message>
        <source>MainToolBar</source>
        <translation>Päätyökalurivi</translation>
    </message>
    <message>
        <source>&amp;Normal Buttons</source>
        <translation>Ta&amp;valliset painikkeet</translation>
    </message>
    <message>
        <source>&amp;Flat Buttons</source>
        <translation>&amp;Litteät painikkeet</translation>
    </message>
    <message>
        <source> Database Selection:</source>
        <translation> Tietokannan valinta:</translation>
    </message>
    <message>
        <source>Please select a test person from the database first.</source>
        <translation>Valitse ensin testattava henkilö tietokannasta.</translation>
    </message>
</context>
<context>
    <name>TWelcomeScreenForm</name>
    <message>
        <source>Welcome Screen</source>
        <translation>Tervetuloa</translation>
    </message>
    <message>
        <source>Veltra 526E Analysis Software</source>
        <translation>Veltra 526E -analyysiohjelmisto</translation>
    </message>
    <message>
        <source>software manual</source>
        <translation>ohjelman käyttöohjeesta</translation>
    </message>
    <message>
        <source>How to get started (for more information, see the</source>
        <translation>Näin pääset alkuun (lisätietoja saat</translation>
    </message>
    <message>
        <source>):</source>
        <translation>):</translation>
    </message>
    <message>
        <source>- Close the welcome screen</source>
        <translation>– Sulje tervetulonäkymä</translation>
    </message>
    <message>
        <source>- Create a group</source>
        <translation>– Luo ryhmä</translation>
    </message>
    <message>
        <source>- Select the new group and create a person</source>
        <translation>– Valitse uusi ryhmä ja luo henkilö</translation>
    </message>
    <message>
        <source>- Select the new person</source>
        <translation>– Valitse uusi henkilö</translation>
    </message>
    <message>
        <source>- Click &quot;Connect to 526E&quot;-button to proceed to testing</source>
        <translation>– Siirry testaukseen napsauttamalla &quot;Yhdistä 526E:hen&quot;</translation>
    </message>
    <message>
        <source>Important!</source>
        <translation>Tärkeää!</translation>
    </message>
    <message>
        <source>Before starting the tests, please make sure that:</source>
        <translation>Varmista ennen testien aloittamista, että:</translation>
    </message>
    <message>
        <source>- The Veltra 526E has been powered on</source>
        <translation>– Veltra 526E on kytketty päälle</translation>
    </message>
    <message>
        <source>- The USB cable has been connected between the ergometer and the PC</source>
        <translation>– USB-kaapeli on kytketty ergometrin ja tietokoneen välille</translation>
    </message>
    <message>
        <source>- The communication USB drivers have been installed properly</source>
        <translation>– USB-tiedonsiirtoajurit on asennettu oikein</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sulje</translation>
    </message>
    <message>
        <source>&amp;Don&apos;t show welcome screen again</source>
        <translation>Älä &amp;näytä tervetulonäkymää uudelleen</translation>
    </message>
</context>
<context>
    <name>TWithinContainerCompareForm</name>
    <message>
        <source>Compare Tests within the Container</source>
        <translation>Vertaile testikorin testejä</translation>
    </message>
</context>
<context>
    <name>TWithinGroupCompareForm</name>
    <message>
        <source>Compare Tests within the Group</source>
        <translation>Vertaile ryhmän testejä</translation>
    </message>
    <message>
        <source>Select only persons&apos; best results</source>
        <translation>Valitse vain henkilöiden parhaat tulokset</translation>
    </message>
    <message>
        <source>Select only persons&apos; worst results</source>
        <translation>Valitse vain henkilöiden heikoimmat tulokset</translation>
    </message>
</context>
<context>
    <name>TYmcaAnalyzeForm</name>
    <message>
        <source>Test Parameters</source>
        <translation>Testin parametrit</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Vaihe</translation>
    </message>
    <message>
        <source>Workload [kpm/min]</source>
        <translation>Kuorma [kpm/min]</translation>
    </message>
    <message>
        <source>Heart Rate [bpm]</source>
        <translation>Syke [lyöntiä/min]</translation>
    </message>
    <message>
        <source>1st  [1 - 3 min]</source>
        <translation>1.  [1–3 min]</translation>
    </message>
    <message>
        <source>2nd [3 - 6 min]</source>
        <translation>2. [3–6 min]</translation>
    </message>
    <message>
        <source>3rd  [6 - 9 min]</source>
        <translation>3.  [6–9 min]</translation>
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
        <translation>Maksimisyke [lyöntiä/min]          =</translation>
    </message>
    <message>
        <source>Maximal O2 Uptake [l/min]          =</source>
        <translation>Maks. hapenottokyky [l/min]        =</translation>
    </message>
    <message>
        <source>Maximal O2 Uptake [ml/kg/min]      =</source>
        <translation>Maks. hapenottokyky [ml/kg/min]    =</translation>
    </message>
    <message>
        <source>Test Classification                =</source>
        <translation>Kuntoluokka                        =</translation>
    </message>
    <message>
        <source>Number of levels passed:</source>
        <translation>Läpäistyt vaiheet:</translation>
    </message>
    <message>
        <source>Workload</source>
        <translation>Kuorma</translation>
    </message>
    <message>
        <source>[kpm/min]</source>
        <translation>[kpm/min]</translation>
    </message>
    <message>
        <source>Heart rate</source>
        <translation>Syke</translation>
    </message>
    <message>
        <source>[bpm]</source>
        <translation>[lyöntiä/min]</translation>
    </message>
</context>
<context>
    <name>TableProvenance</name>
    <message>
        <source>The Åstrand table has no published value for this heart rate and workload: the value used is derived from a curve fitted to the published values.</source>
        <translation>Åstrand-taulukossa ei ole julkaistua arvoa tälle sykkeelle ja kuormalle: käytetty arvo on johdettu julkaistuihin arvoihin sovitetusta käyrästä.</translation>
    </message>
    <message>
        <source>The fitness class limits for this age are derived from the published age-group means, not published as such.</source>
        <translation>Tämän iän kuntoluokkien rajat on johdettu julkaistuista ikäryhmien keskiarvoista; niitä ei ole julkaistu sellaisinaan.</translation>
    </message>
    <message>
        <source>typical error of the method ±%1 %</source>
        <translation>menetelmän tyypillinen virhe ±%1 %</translation>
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
        <translation>Rekisterin &apos;%2&apos; taulua %1 ei voi lukea: %3</translation>
    </message>
    <message>
        <source>the register was closed before test %1 was read</source>
        <translation>rekisteri suljettiin ennen kuin testi %1 luettiin</translation>
    </message>
    <message>
        <source>test %1 is no longer there</source>
        <translation>testiä %1 ei enää ole</translation>
    </message>
</context>
<context>
    <name>TestSession</name>
    <message>
        <source>A test is running. Close and discard it?</source>
        <translation>Testi on käynnissä. Suljetaanko se ja hylätäänkö testi?</translation>
    </message>
    <message>
        <source>Test Session - %1 %2</source>
        <translation>Testi – %1 %2</translation>
    </message>
    <message>
        <source>The connection to the ergometer was lost. The test waits for its data to come back.</source>
        <translation>Yhteys ergometriin katkesi. Testi odottaa, että tiedot palaavat.</translation>
    </message>
    <message>
        <source>The ergometer&apos;s data came back. The test goes on.</source>
        <translation>Ergometrin tiedot palasivat. Testi jatkuu.</translation>
    </message>
    <message>
        <source>Heart rate %1 bpm is near the maximum heart rate of %2 bpm.</source>
        <translation>Syke %1 lyöntiä/min on lähellä maksimisykettä %2 lyöntiä/min.</translation>
    </message>
</context>
<context>
    <name>UserInterface</name>
    <message>
        <source>Veltra 526E Analysis Software</source>
        <translation>Veltra 526E -analyysiohjelmisto</translation>
    </message>
</context>
</TS>
