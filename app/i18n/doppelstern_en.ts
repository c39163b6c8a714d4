<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>BackgroundFit</name>
    <message>
        <location filename="../instruments/BackgroundFit.cpp" line="28" />
        <source>Die Anpassung läuft …</source>
        <translation>Fitting …</translation>
    </message>
    <message>
        <location filename="../instruments/BackgroundFit.cpp" line="29" />
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location filename="../instruments/BackgroundFit.cpp" line="31" />
        <source>Anpassen</source>
        <translation>Fit</translation>
    </message>
</context>
<context>
    <name>ChartAxes</name>
    <message>
        <location filename="../../lesson/ChartAxes.cpp" line="55" />
        <source>Zeit seit Start in Perioden (1 P = %1 d)</source>
        <translation>Time since Start in periods (1 P = %1 d)</translation>
    </message>
    <message>
        <location filename="../../lesson/ChartAxes.cpp" line="57" />
        <source>Zeit seit Start in Perioden</source>
        <translation>Time since Start in periods</translation>
    </message>
    <message>
        <location filename="../../lesson/ChartAxes.cpp" line="60" />
        <source>Radialgeschwindigkeit in km/s</source>
        <translation>Radial velocity in km/s</translation>
    </message>
    <message>
        <location filename="../../lesson/ChartAxes.cpp" line="62" />
        <source>Radialgeschwindigkeit in Diagrammeinheiten</source>
        <translation>Radial velocity in chart units</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <location filename="../cli/Options.cpp" line="318" />
        <source>Radialgeschwindigkeiten in Doppelsternsystemen: ein Stern und ein Schwarzes Loch umkreisen ihren Schwerpunkt.</source>
        <translation>Radial velocities in binary star systems: a star and a black hole orbit their centre of mass.</translation>
    </message>
    <message>
        <location filename="../cli/Options.cpp" line="22" />
        <source>Gibt die Auswertung aus (Name, Wert, Einheit je Zeile) und endet, ohne ein Fenster zu öffnen.</source>
        <translation>Prints the evaluation (name, value, unit per line) and ends without opening a window.</translation>
    </message>
    <message>
        <location filename="../cli/Options.cpp" line="25" />
        <source>Inklinationswinkel in Grad (0 bis 360).</source>
        <translation>Inclination in degrees (0 to 360).</translation>
    </message>
    <message>
        <location filename="../cli/Options.cpp" line="27" />
        <source>Massenverhältnis SL / Stern (3 bis 33).</source>
        <translation>Mass ratio BH / star (3 to 33).</translation>
    </message>
    <message>
        <location filename="../cli/Options.cpp" line="28" />
        <source>Exzentrizität (0 bis 0.9).</source>
        <translation>Eccentricity (0 to 0.9).</translation>
    </message>
    <message>
        <location filename="../cli/Options.cpp" line="30" />
        <source>Periastronwinkel in Grad, wie das Feld ihn zeigt (0 bis 360).</source>
        <translation>Periastron angle in degrees as its box shows it (0 to 360).</translation>
    </message>
    <message>
        <location filename="../cli/Options.cpp" line="33" />
        <source>Sprache: de (Vorgabe) oder en.</source>
        <translation>Language: de (the default) or en.</translation>
    </message>
    <message>
        <location filename="../cli/Options.cpp" line="35" />
        <source>Lädt die Aufgabe mit diesem Code ("Aufgabe: unbekanntes System").</source>
        <translation>Loads the task with this code ("Task: unknown system").</translation>
    </message>
    <message>
        <location filename="../cli/Options.cpp" line="43" />
        <source>Anzahl der Beobachtungen (3 bis 500, Vorgabe 20).</source>
        <translation>Number of observations (3 to 500, default 20).</translation>
    </message>
    <message>
        <location filename="../cli/Options.cpp" line="45" />
        <source>Zeitspanne in Perioden (0.2 bis 3.2, Vorgabe 3).</source>
        <translation>Time span in periods (0.2 to 3.2, default 3).</translation>
    </message>
    <message>
        <location filename="../cli/Options.cpp" line="47" />
        <source>Streuung σ ab 0, in Diagrammeinheiten oder mit --system in km/s (Vorgabe 2 Diagrammeinheiten).</source>
        <translation>Scatter σ from 0, in chart units or with --system in km/s (default 2 chart units).</translation>
    </message>
    <message>
        <location filename="../cli/Options.cpp" line="54" />
        <source>Schreibt die Beobachtungen als CSV ('.' und ',') und endet.</source>
        <translation>Writes the observations as CSV ('.' and ',') and ends.</translation>
    </message>
    <message>
        <location filename="../cli/Options.cpp" line="57" />
        <source>Schreibt die Modellkurve eines Durchlaufs (800 Ticks ab Start) als CSV und endet.</source>
        <translation>Writes the model curve of one sweep (800 ticks from Start) as CSV and ends.</translation>
    </message>
    <message>
        <location filename="../cli/Options.cpp" line="32" />
        <source>Ein veröffentlichtes System: %1.</source>
        <translation>A published system: %1.</translation>
    </message>
    <message>
        <location filename="../cli/Options.cpp" line="38" />
        <source>Macht eine Aufgabe wie der Knopf "Aufgabe: unbekanntes System" mit den Beobachtungen aus --observations, --span und --noise, gibt ihren Code aus und endet; mit --seed K zu jedem K dieselbe.</source>
        <translation>Makes a task as the button "Task: unknown system" does, with the observations of --observations, --span and --noise, prints its code and ends; with --seed K the same one for each K.</translation>
    </message>
    <message>
        <location filename="../cli/Options.cpp" line="50" />
        <source>Startwert des Zufallsgenerators, eine ganze Zahl von 0 bis 4294967295 (Vorgabe 1).</source>
        <translation>Seed of the random generator, a whole number from 0 to 4294967295 (default 1).</translation>
    </message>
    <message>
        <location filename="../cli/Options.cpp" line="60" />
        <source>Passt an die Datei an und gibt das Ergebnis mit Unsicherheit aus (Name, Wert, Unsicherheit, Einheit): an Beobachtungen des Programms K, e und ω, an gemessene Radialgeschwindigkeiten (Spalten time_days, rv_kms, sigma_kms) eine Kepler-Bahn mit P, K, e, ω, T_p, γ, f(M) und M_min. Statt einer Datei nimmt builtin:NAME einen eingebauten Datensatz: %1.</source>
        <translation>Fits the file and prints the result with its uncertainties (name, value, uncertainty, unit): K, e and ω for the program's observations, a Keplerian orbit with P, K, e, ω, T_p, γ, f(M) and M_min for measured radial velocities (columns time_days, rv_kms, sigma_kms). Instead of a file, builtin:NAME takes a built-in data set: %1.</translation>
    </message>
    <message>
        <location filename="../cli/Options.cpp" line="68" />
        <source>Periode in Tagen für die Anpassung von Messungen; Vorgabe: die des Systems (--system) oder des eingebauten Datensatzes, sonst nötig.</source>
        <translation>Period in days for the fit of measurements; default: the system's (--system) or the built-in data set's, otherwise required.</translation>
    </message>
    <message>
        <location filename="../cli/Options.cpp" line="72" />
        <source>Passt die Periode mit an, ausgehend von der Periode (--period).</source>
        <translation>Fits the period too, starting from the period (--period).</translation>
    </message>
    <message>
        <location filename="../cli/Options.cpp" line="75" />
        <source>Masse des Sterns in Sonnenmassen für M_min bei Messungen; Vorgabe: die des Systems (--system) oder des eingebauten Datensatzes.</source>
        <translation>The star's mass in solar masses for M_min of measurements; default: the system's (--system) or the built-in data set's.</translation>
    </message>
    <message>
        <location filename="../cli/Options.cpp" line="135" />
        <source>--%1: "%2" ist mehrdeutig; ohne Tausendertrennzeichen schreiben</source>
        <translation>--%1: "%2" is ambiguous; write it without a thousands separator</translation>
    </message>
    <message>
        <location filename="../cli/Options.cpp" line="142" />
        <location filename="../cli/Options.cpp" line="161" />
        <source>--%1: "%2" ist keine Zahl</source>
        <translation>--%1: "%2" is not a number</translation>
    </message>
    <message>
        <location filename="../cli/Options.cpp" line="159" />
        <source>--%1: "%2" ist keine ganze Zahl</source>
        <translation>--%1: "%2" is not a whole number</translation>
    </message>
    <message>
        <location filename="../cli/Options.cpp" line="176" />
        <source>--%1: der Dateiname fehlt</source>
        <translation>--%1: the file name is missing</translation>
    </message>
    <message>
        <location filename="../cli/Options.cpp" line="186" />
        <source>--%1: %2 liegt nicht zwischen %3 und %4</source>
        <translation>--%1: %2 is not between %3 and %4</translation>
    </message>
    <message>
        <location filename="../cli/Options.cpp" line="210" />
        <source>--system: "%1" ist nicht bekannt; bekannt sind: %2</source>
        <translation>--system: "%1" is not known; known are: %2</translation>
    </message>
    <message>
        <location filename="../cli/Options.cpp" line="217" />
        <source>--new-task gilt nicht mit --task</source>
        <translation>--new-task does not go with --task</translation>
    </message>
    <message>
        <location filename="../cli/Options.cpp" line="253" />
        <source>--observations: %1 Beobachtungen passen nicht in %2 Ticks der Zeitspanne</source>
        <translation>--observations: %1 observations do not fit into the %2 ticks of the time span</translation>
    </message>
    <message>
        <location filename="../cli/Options.cpp" line="267" />
        <source>--fit: "%1" ist nicht eingebaut; eingebaut sind: %2</source>
        <translation>--fit: "%1" is not built in; built in are: %2</translation>
    </message>
    <message>
        <location filename="../cli/Options.cpp" line="277" />
        <source>--%1 gilt nur mit --fit</source>
        <translation>--%1 applies only with --fit</translation>
    </message>
    <message>
        <location filename="../cli/Options.cpp" line="341" />
        <source>unerwartetes Argument "%1"</source>
        <translation>unexpected argument "%1"</translation>
    </message>
    <message>
        <location filename="../main.cpp" line="88" />
        <source>keine Anzeige für das Fenster (DISPLAY ist nicht gesetzt); --summary, --export-csv, --export-curve und --fit brauchen keine</source>
        <translation>no display for the window (DISPLAY is not set); --summary, --export-csv, --export-curve and --fit need none</translation>
    </message>
</context>
<context>
    <name>Csv</name>
    <message>
        <location filename="../../lesson/Csv.cpp" line="48" />
        <source>Die Datei ist zu groß für eine Tabelle der Stunde: gelesen werden bis %1 MB und %2 Zeilen</source>
        <translation>The file is too large for a table of the lesson: up to %1 MB and %2 lines are read</translation>
    </message>
    <message>
        <location filename="../../lesson/Csv.cpp" line="174" />
        <location filename="../../lesson/MeasuredCsv.cpp" line="186" />
        <location filename="../../lesson/MeasuredCsv.cpp" line="216" />
        <source>Die Datei ist leer</source>
        <translation>The file is empty</translation>
    </message>
    <message>
        <location filename="../../lesson/Csv.cpp" line="180" />
        <source>Zeile 1: die Kopfzeile nennt nicht die Spalten tick, velocity_chart_units und sigma_chart_units</source>
        <translation>Line 1: the header does not name the columns tick, velocity_chart_units and sigma_chart_units</translation>
    </message>
    <message>
        <location filename="../../lesson/Csv.cpp" line="195" />
        <location filename="../../lesson/MeasuredCsv.cpp" line="105" />
        <source>Zeile %1: %2 Felder statt %3</source>
        <translation>Line %1: %2 fields instead of %3</translation>
    </message>
    <message>
        <location filename="../../lesson/Csv.cpp" line="203" />
        <location filename="../../lesson/MeasuredCsv.cpp" line="135" />
        <source>Zeile %1: "%2" ist keine Zahl</source>
        <translation>Line %1: "%2" is not a number</translation>
    </message>
    <message>
        <location filename="../../lesson/Csv.cpp" line="211" />
        <source>Zeile %1: der Tick "%2" ist keine ganze Zahl</source>
        <translation>Line %1: the tick "%2" is not a whole number</translation>
    </message>
    <message>
        <location filename="../../lesson/Csv.cpp" line="216" />
        <source>Zeile %1: der Tick "%2" liegt nicht zwischen 1 und %3</source>
        <translation>Line %1: the tick "%2" is not between 1 and %3</translation>
    </message>
    <message>
        <location filename="../../lesson/Csv.cpp" line="222" />
        <source>Zeile %1: die Streuung ist negativ</source>
        <translation>Line %1: the scatter is negative</translation>
    </message>
    <message>
        <location filename="../../lesson/Csv.cpp" line="229" />
        <source>Zeile %1: die Streuung ist 0, in anderen Zeilen nicht; so lässt sich die Zeile nicht gewichten</source>
        <translation>Line %1: the scatter is 0 where other lines have one; such a line cannot be weighted</translation>
    </message>
    <message>
        <location filename="../../lesson/Csv.cpp" line="236" />
        <source>Zeile %1: Tage und km/s passen nicht zu den Diagrammeinheiten der übrigen Zeilen</source>
        <translation>Line %1: the days and km/s do not agree with the chart units of the other lines</translation>
    </message>
    <message>
        <location filename="../../lesson/Csv.cpp" line="244" />
        <source>Die Datei enthält keine Beobachtungen</source>
        <translation>The file holds no observations</translation>
    </message>
    <message>
        <location filename="../../lesson/MeasuredCsv.cpp" line="114" />
        <source>Zeile %1: die Unsicherheit ist nicht größer als 0</source>
        <translation>Line %1: the uncertainty is not greater than 0</translation>
    </message>
    <message>
        <location filename="../../lesson/MeasuredCsv.cpp" line="129" />
        <source>Zeile %1: "%2" hat ein Dezimalkomma; Messungen schreiben den Dezimalpunkt</source>
        <translation>Line %1: "%2" has a decimal comma; measurements are written with a decimal point</translation>
    </message>
    <message>
        <location filename="../../lesson/MeasuredCsv.cpp" line="143" />
        <source>Zeile %1: das Instrument fehlt</source>
        <translation>Line %1: the instrument is missing</translation>
    </message>
    <message>
        <location filename="../../lesson/MeasuredCsv.cpp" line="149" />
        <source>Zeile %1: der Name des Instruments enthält ein Steuerzeichen</source>
        <translation>Line %1: the instrument's name contains a control character</translation>
    </message>
    <message>
        <location filename="../../lesson/MeasuredCsv.cpp" line="156" />
        <source>Zeile %1: mehr als %2 Instrumente</source>
        <translation>Line %1: more than %2 instruments</translation>
    </message>
    <message>
        <location filename="../../lesson/MeasuredCsv.cpp" line="174" />
        <source>Zeile %1: die Kopfzeile nennt weder die Spalten tick, velocity_chart_units und sigma_chart_units noch time_days, rv_kms und sigma_kms (oder rv_ms und sigma_ms)</source>
        <translation>Line %1: the header names neither the columns tick, velocity_chart_units and sigma_chart_units nor time_days, rv_kms and sigma_kms (or rv_ms and sigma_ms)</translation>
    </message>
    <message>
        <location filename="../../lesson/MeasuredCsv.cpp" line="192" />
        <source>Zeile %1: die Kopfzeile nennt nicht die Spalten time_days, rv_kms und sigma_kms (oder rv_ms und sigma_ms)</source>
        <translation>Line %1: the header does not name the columns time_days, rv_kms and sigma_kms (or rv_ms and sigma_ms)</translation>
    </message>
    <message>
        <location filename="../../lesson/MeasuredCsv.cpp" line="206" />
        <source>Die Datei enthält keine Messungen</source>
        <translation>The file holds no measurements</translation>
    </message>
</context>
<context>
    <name>DataFiles</name>
    <message>
        <location filename="../files/DataFiles.cpp" line="24" />
        <location filename="../files/DataFiles.cpp" line="30" />
        <source>%1 kann nicht geschrieben werden: %2</source>
        <translation>%1 cannot be written: %2</translation>
    </message>
    <message>
        <location filename="../files/DataFiles.cpp" line="41" />
        <source>Das Bild kann nicht erzeugt werden: %1</source>
        <translation>The picture cannot be made: %1</translation>
    </message>
    <message>
        <location filename="../files/DataFiles.cpp" line="54" />
        <source>%1 kann nicht gelesen werden: %2</source>
        <translation>%1 cannot be read: %2</translation>
    </message>
</context>
<context>
    <name>Design</name>
    <message>
        <location filename="../../design/DesignedControls.cpp" line="28" />
        <source>Radialgeschwindigkeiten in Doppelsternsystemen</source>
        <translation>Radial velocities in binary star systems</translation>
    </message>
    <message>
        <location filename="../../design/DesignedControls.cpp" line="103" />
        <source>Inklinationswinkel</source>
        <translation>Inclination</translation>
    </message>
    <message>
        <location filename="../../design/DesignedControls.cpp" line="110" />
        <source>( Grad )</source>
        <translation>( deg )</translation>
    </message>
    <message>
        <location filename="../../design/DesignedControls.cpp" line="116" />
        <source>Massenverhältnis (SL / Stern)</source>
        <translation>Mass ratio (BH / star)</translation>
    </message>
    <message>
        <location filename="../../design/DesignedControls.cpp" line="123" />
        <source>Exzentrizität der Ellipse</source>
        <translation>Eccentricity of the ellipse</translation>
    </message>
    <message>
        <location filename="../../design/DesignedControls.cpp" line="130" />
        <source>Lage der Ellipse ( Periastronwinkel )</source>
        <translation>Orientation ( periastron angle )</translation>
    </message>
    <message>
        <location filename="../../design/DesignedControls.cpp" line="193" />
        <source>edge on</source>
        <translation>edge on</translation>
    </message>
    <message>
        <location filename="../../design/DesignedControls.cpp" line="203" />
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <location filename="../../design/DesignedControls.cpp" line="209" />
        <source>Weiter</source>
        <translation>Continue</translation>
    </message>
    <message>
        <location filename="../../design/DesignedControls.cpp" line="216" />
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <location filename="../../design/DesignedControls.cpp" line="222" />
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <location filename="../../design/DesignedControls.cpp" line="228" />
        <source>Formeln</source>
        <translation>Formulas</translation>
    </message>
    <message>
        <location filename="../../design/DesignedControls.cpp" line="234" />
        <source>Ende</source>
        <translation>Quit</translation>
    </message>
    <message>
        <location filename="../../design/DesignedControls.cpp" line="261" />
        <source>Bahnkurven</source>
        <translation>Orbits</translation>
    </message>
    <message>
        <location filename="../../design/DesignedControls.cpp" line="268" />
        <source>Szene um 90° um Hochachse</source>
        <translation>Turn scene 90° about its axis</translation>
    </message>
    <message>
        <location filename="../../design/DesignedControls.cpp" line="282" />
        <source>Simulation</source>
        <translation>Simulation</translation>
    </message>
    <message>
        <location filename="../../design/DesignedControls.cpp" line="289" />
        <source>sichtbar</source>
        <translation>visible</translation>
    </message>
    <message>
        <location filename="../../design/DesignedControls.cpp" line="296" />
        <source>unsichtbar</source>
        <translation>invisible</translation>
    </message>
    <message>
        <location filename="../../design/DesignedControls.cpp" line="302" />
        <source>Zurückdrehen</source>
        <translation>Turn back</translation>
    </message>
    <message>
        <location filename="../../design/DesignedControls.cpp" line="311" />
        <source>Drehen</source>
        <translation>Turn</translation>
    </message>
    <message>
        <location filename="../../design/DesignedControls.cpp" line="320" />
        <source>langsam</source>
        <translation>slow</translation>
    </message>
    <message>
        <location filename="../../design/DesignedControls.cpp" line="353" />
        <source>Zurück</source>
        <translation>Back</translation>
    </message>
    <message>
        <location filename="../../design/PageTexts.h" line="12" />
        <source>kleiner</source>
        <translation>smaller</translation>
    </message>
    <message>
        <location filename="../../design/PageTexts.h" line="14" />
        <source>Die Simulation ist beendet. Die Seite kann geschlossen werden.</source>
        <translation>The simulation has ended. The page may be closed.</translation>
    </message>
    <message>
        <location filename="../../design/PageTexts.h" line="15" />
        <source>Angehalten, solange die Seite verborgen ist.</source>
        <translation>Paused while the page is hidden.</translation>
    </message>
    <message>
        <location filename="../../design/PageTexts.h" line="13" />
        <source>größer</source>
        <translation>larger</translation>
    </message>
</context>
<context>
    <name>FitLibrary</name>
    <message>
        <location filename="../files/FitLibrary.cpp" line="22" />
        <source>Die Anpassung ist nicht verfügbar: %1</source>
        <translation>The fit is not available: %1</translation>
    </message>
    <message>
        <location filename="../files/FitLibrary.cpp" line="47" />
        <source>%1 fehlt</source>
        <translation>%1 is missing</translation>
    </message>
</context>
<context>
    <name>Lesson</name>
    <message>
        <location filename="../../lesson/Lesson.cpp" line="75" />
        <source>Die Anzahl der Beobachtungen liegt nicht zwischen %1 und %2</source>
        <translation>The number of observations is not between %1 and %2</translation>
    </message>
    <message>
        <location filename="../../lesson/Lesson.cpp" line="80" />
        <source>Die Zeitspanne liegt nicht zwischen %1 und %2 Perioden</source>
        <translation>The time span is not between %1 and %2 periods</translation>
    </message>
    <message>
        <location filename="../../lesson/Lesson.cpp" line="85" />
        <source>Die Streuung liegt nicht zwischen 0 und %1 Diagrammeinheiten</source>
        <translation>The scatter is not between 0 and %1 chart units</translation>
    </message>
    <message>
        <location filename="../../lesson/Lesson.cpp" line="90" />
        <source>In %1 Perioden gibt es nur %2 Zeitpunkte für %3 Beobachtungen</source>
        <translation>%1 periods have only %2 moments for %3 observations</translation>
    </message>
    <message>
        <location filename="../../lesson/Lesson.cpp" line="109" />
        <source>Der Startwert "%1" ist keine ganze Zahl ab 0</source>
        <translation>The seed "%1" is not a whole number from 0</translation>
    </message>
    <message>
        <location filename="../../lesson/Lesson.cpp" line="117" />
        <source>Der Startwert %1 ist größer als %2</source>
        <translation>The seed %1 is larger than %2</translation>
    </message>
    <message>
        <location filename="../../lesson/Lesson.cpp" line="156" />
        <source>Für eine Anpassung braucht es mindestens %1 Beobachtungen</source>
        <translation>A fit needs at least %1 observations</translation>
    </message>
    <message>
        <location filename="../../lesson/Lesson.cpp" line="166" />
        <source>Für eine Anpassung braucht es Beobachtungen zu mindestens %1 verschiedenen Zeitpunkten</source>
        <translation>A fit needs observations at %1 different moments at least</translation>
    </message>
    <message>
        <location filename="../../lesson/Lesson.cpp" line="170" />
        <source>Die Beobachtungen legen K, e und ω nicht fest: für eine Unsicherheit liegen sie zu dicht beieinander</source>
        <translation>The observations do not determine K, e and ω: they lie too close together for an uncertainty</translation>
    </message>
    <message>
        <location filename="../../lesson/Lesson.cpp" line="173" />
        <source>Die Anpassung ist nicht gelungen</source>
        <translation>The fit did not succeed</translation>
    </message>
    <message>
        <location filename="../../lesson/Lesson.cpp" line="175" />
        <source>Die Anpassung wurde abgebrochen</source>
        <translation>The fit was cancelled</translation>
    </message>
    <message>
        <location filename="../../lesson/Lesson.cpp" line="183" />
        <source>Messungen brauchen ein veröffentlichtes System, dessen Periode sie faltet: bitte zuerst eines wählen</source>
        <translation>Measurements need a published system whose period folds them: please choose one first</translation>
    </message>
    <message>
        <location filename="../../lesson/Lesson.cpp" line="203" />
        <source>Es gibt keine Messungen anzupassen</source>
        <translation>There are no measurements to fit</translation>
    </message>
    <message>
        <location filename="../../lesson/Lesson.cpp" line="236" />
        <source>Es gibt keine Aufgabe aufzulösen</source>
        <translation>There is no task to resolve</translation>
    </message>
</context>
<context>
    <name>MeasuredData</name>
    <message>
        <location filename="../../lesson/MeasuredData.cpp" line="18" />
        <source>Gaia BH1 – gemessen</source>
        <translation>Gaia BH1 – measured</translation>
    </message>
</context>
<context>
    <name>MeasuredFit</name>
    <message>
        <location filename="../../lesson/MeasuredFitText.cpp" line="41" />
        <source>γ = %1 km/s</source>
        <translation>γ = %1 km/s</translation>
    </message>
    <message>
        <location filename="../../lesson/MeasuredFitText.cpp" line="52" />
        <source>Bahn aus %1 Messungen:</source>
        <translation>Orbit from %1 measurements:</translation>
    </message>
    <message>
        <location filename="../../lesson/MeasuredFitText.cpp" line="53" />
        <source>Bahn aus %1 Messungen, P fest:</source>
        <translation>Orbit from %1 measurements, P fixed:</translation>
    </message>
    <message>
        <location filename="../../lesson/MeasuredFitText.cpp" line="55" />
        <source>P = %1 ± %2 d, K = %3 ± %4 km/s</source>
        <translation>P = %1 ± %2 d, K = %3 ± %4 km/s</translation>
    </message>
    <message>
        <location filename="../../lesson/MeasuredFitText.cpp" line="58" />
        <source>P = %1 d, K = %2 ± %3 km/s</source>
        <translation>P = %1 d, K = %2 ± %3 km/s</translation>
    </message>
    <message>
        <location filename="../../lesson/MeasuredFitText.cpp" line="61" />
        <source>e = %1 ± %2, ω = %3 ± %4°</source>
        <translation>e = %1 ± %2, ω = %3 ± %4°</translation>
    </message>
    <message>
        <location filename="../../lesson/MeasuredFitText.cpp" line="65" />
        <source>T_p = %1 ± %2 d</source>
        <translation>T_p = %1 ± %2 d</translation>
    </message>
    <message>
        <location filename="../../lesson/MeasuredFitText.cpp" line="68" />
        <source>χ²/FG = %1, f(M) = %2 ± %3 M☉</source>
        <translation>χ²/dof = %1, f(M) = %2 ± %3 M☉</translation>
    </message>
    <message>
        <location filename="../../lesson/MeasuredFitText.cpp" line="72" />
        <source>M min = %1 ± %2 M☉ (M★ = %3 M☉)</source>
        <translation>M min = %1 ± %2 M☉ (M★ = %3 M☉)</translation>
    </message>
    <message>
        <location filename="../../lesson/MeasuredFitText.cpp" line="107" />
        <source>Ohne die Masse des Sterns sagt die Kurve allein: der Begleiter hat mindestens f(M) = %1 Sonnenmassen, so viel auch bei einem Stern ohne Masse.</source>
        <translation>Without the star's mass the curve alone says: the companion has at least f(M) = %1 solar masses, as much even for a star of no mass.</translation>
    </message>
    <message>
        <location filename="../../lesson/MeasuredFitText.cpp" line="115" />
        <source>Der unsichtbare Begleiter hat mindestens %1 Sonnenmassen: so viel, wenn wir genau auf die Kante der Bahn blicken (i = 90°), bei M★ = %2 M☉; jede andere Neigung verlangt mehr.</source>
        <translation>The unseen companion has at least %1 solar masses: that much if we look exactly at the edge of the orbit (i = 90°), with M★ = %2 M☉; any other inclination needs more.</translation>
    </message>
    <message>
        <location filename="../../lesson/MeasuredFitText.cpp" line="128" />
        <source>Für diese Anpassung braucht es Messungen zu mindestens %1 verschiedenen Zeitpunkten</source>
        <translation>This fit needs measurements at %1 different moments at least</translation>
    </message>
    <message>
        <location filename="../../lesson/MeasuredFitText.cpp" line="132" />
        <source>Die Messungen legen die Bahn nicht fest: eine Verbindung der Werte bleibt offen, etwa weil alle Messungen dieselbe Phase sehen</source>
        <translation>The measurements do not determine the orbit: a combination of the values stays open, for instance because all measurements see the same phase</translation>
    </message>
    <message>
        <location filename="../../lesson/MeasuredFitText.cpp" line="136" />
        <source>Die Anpassung ist nicht gelungen</source>
        <translation>The fit did not succeed</translation>
    </message>
    <message>
        <location filename="../../lesson/MeasuredFitText.cpp" line="138" />
        <source>Die Anpassung wurde abgebrochen</source>
        <translation>The fit was cancelled</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <location filename="../common/ErrorGuard.cpp" line="34" />
        <source>Arithmetischer Überlauf</source>
        <translation>Arithmetic overflow</translation>
    </message>
    <message>
        <location filename="../common/ErrorGuard.cpp" line="35" />
        <source>Fehler bei Bereichsprüfung</source>
        <translation>Range check error</translation>
    </message>
    <message>
        <location filename="../common/ErrorGuard.cpp" line="36" />
        <source>Gleitkommadivision durch Null</source>
        <translation>Floating point division by zero</translation>
    </message>
    <message>
        <location filename="../common/ErrorGuard.cpp" line="37" />
        <source>Gleitkommaüberlauf</source>
        <translation>Floating point overflow</translation>
    </message>
    <message>
        <location filename="../common/ErrorGuard.cpp" line="38" />
        <source>Ungültige Gleitkommaoperation</source>
        <translation>Invalid floating point operation</translation>
    </message>
    <message>
        <location filename="../common/ErrorGuard.cpp" line="39" />
        <source>Massenfunktion außerhalb des Bereichs</source>
        <translation>Mass function out of range</translation>
    </message>
    <message>
        <location filename="../common/ErrorGuard.cpp" line="40" />
        <source>Anzahl der Beobachtungen außerhalb von 3 bis 500</source>
        <translation>Number of observations outside 3 to 500</translation>
    </message>
    <message>
        <location filename="../common/ErrorGuard.cpp" line="41" />
        <source>Zeitspanne außerhalb von 0,2 bis 3,2 Perioden</source>
        <translation>Time span outside 0.2 to 3.2 periods</translation>
    </message>
    <message>
        <location filename="../common/ErrorGuard.cpp" line="42" />
        <source>Streuung muss eine Zahl ab 0 sein</source>
        <translation>The scatter must be a number from 0</translation>
    </message>
    <message>
        <location filename="../common/ErrorGuard.cpp" line="43" />
        <source>Mehr Beobachtungen als Zeitpunkte in der Zeitspanne</source>
        <translation>More observations than moments in the time span</translation>
    </message>
    <message>
        <location filename="../common/ErrorGuard.cpp" line="44" />
        <source>Wert außerhalb dessen, was ein Aufgabencode fasst</source>
        <translation>A value beyond what a task code holds</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../instruments/Shortcuts.cpp" line="43" />
        <source>F7: Die Szene dreht sich noch</source>
        <translation>F7: the scene is still turning</translation>
    </message>
    <message>
        <location filename="../instruments/Shortcuts.cpp" line="45" />
        <source>F7: Drehen geht erst nach Start (F5)</source>
        <translation>F7: turning works only after Start (F5)</translation>
    </message>
    <message>
        <location filename="../instruments/Shortcuts.cpp" line="67" />
        <source>Strg+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <location filename="../instruments/Shortcuts.cpp" line="69" />
        <source>F5 Start · F6 Stop/Weiter · F7 Drehen · F1 Info · F2 Formeln
Esc Zurück oder Marker löschen · F12 diese Hilfe
Strg+S Export · Strg+P Drucken · Strg+Q Ende</source>
        <translation>F5 Start · F6 Stop/Continue · F7 Turn · F1 Info · F2 Formulas
Esc Back or clear the markers · F12 this help
Ctrl+S Export · Ctrl+P Print · Ctrl+Q Quit</translation>
    </message>
</context>
<context>
    <name>Readings</name>
    <message>
        <location filename="../../lesson/Readings.cpp" line="18" />
        <source>–</source>
        <translation>–</translation>
    </message>
    <message>
        <location filename="../../lesson/Readings.cpp" line="44" />
        <source>%1°</source>
        <translation>%1°</translation>
    </message>
    <message>
        <location filename="../../lesson/Readings.cpp" line="67" />
        <source>%1 km/s</source>
        <translation>%1 km/s</translation>
    </message>
    <message>
        <location filename="../../lesson/Readings.cpp" line="73" />
        <source>t = %1 P, v = %2</source>
        <translation>t = %1 P, v = %2</translation>
    </message>
    <message>
        <location filename="../../lesson/Readings.cpp" line="120" />
        <source>%1 M☉</source>
        <translation>%1 M☉</translation>
    </message>
    <message>
        <location filename="../../lesson/Readings.cpp" line="136" />
        <source>Das Schwarze Loch hat mindestens %1 Sonnenmassen (%2 Sternmassen bei M★ = %3 M☉, P = %4 d).</source>
        <translation>The black hole has at least %1 solar masses (%2 star masses with M★ = %3 M☉, P = %4 d).</translation>
    </message>
    <message>
        <location filename="../../lesson/Readings.cpp" line="133" />
        <source>Das Schwarze Loch hat mindestens %1 Sternmassen.</source>
        <translation>The black hole has at least %1 star masses.</translation>
    </message>
    <message>
        <location filename="../../lesson/Readings.cpp" line="76" />
        <source>t = %1 P, v = %2
(%3 d, %4 km/s)</source>
        <translation>t = %1 P, v = %2
(%3 d, %4 km/s)</translation>
    </message>
    <message>
        <location filename="../../lesson/Readings.cpp" line="168" />
        <source>System verändert: die Regler weichen von %1 ab; M★ und P bleiben.</source>
        <translation>System changed: the sliders differ from %1; M★ and P stay.</translation>
    </message>
    <message>
        <location filename="../../lesson/Readings.cpp" line="194" />
        <source>%1 P, %2</source>
        <translation>%1 P, %2</translation>
    </message>
    <message>
        <location filename="../../lesson/Readings.cpp" line="216" />
        <source>Anpassung an %1 Beobachtungen:</source>
        <translation>Fit to %1 observations:</translation>
    </message>
    <message>
        <location filename="../../lesson/Readings.cpp" line="227" />
        <source>K = %1 ± %2 km/s, e = %3 ± %4, ω = %5 ± %6°</source>
        <translation>K = %1 ± %2 km/s, e = %3 ± %4, ω = %5 ± %6°</translation>
    </message>
    <message>
        <location filename="../../lesson/Readings.cpp" line="229" />
        <source>K = %1 ± %2, e = %3 ± %4, ω = %5 ± %6°</source>
        <translation>K = %1 ± %2, e = %3 ± %4, ω = %5 ± %6°</translation>
    </message>
    <message>
        <location filename="../../lesson/Readings.cpp" line="236" />
        <source>χ²/FG = %1, f(M) = %2 ± %3 M☉, M min = %4 ± %5 M☉</source>
        <translation>χ²/dof = %1, f(M) = %2 ± %3 M☉, M min = %4 ± %5 M☉</translation>
    </message>
    <message>
        <location filename="../../lesson/Readings.cpp" line="239" />
        <source>χ²/FG = %1, f(M) = %2 ± %3 Sternmassen, M min = %4 ± %5 Sternmassen</source>
        <translation>χ²/dof = %1, f(M) = %2 ± %3 star masses, M min = %4 ± %5 star masses</translation>
    </message>
    <message>
        <location filename="../../lesson/Readings.cpp" line="200" />
        <source>%1 P, %2
(%3 d, %4 km/s)</source>
        <translation>%1 P, %2
(%3 d, %4 km/s)</translation>
    </message>
    <message>
        <location filename="../../lesson/Readings.cpp" line="250" />
        <source>χ²/FG = %1, rms = %2 km/s</source>
        <translation>χ²/dof = %1, rms = %2 km/s</translation>
    </message>
    <message>
        <location filename="../../lesson/Readings.cpp" line="253" />
        <source>χ²/FG = %1, rms = %2</source>
        <translation>χ²/dof = %1, rms = %2</translation>
    </message>
    <message>
        <location filename="../../lesson/Readings.cpp" line="272" />
        <source>Zeiger: t = %1 P   v = %2</source>
        <translation>Pointer: t = %1 P   v = %2</translation>
    </message>
    <message>
        <location filename="../../lesson/Readings.cpp" line="273" />
        <source>Zeiger: t = %1 P   v = %2   (%3 d, %4 km/s)</source>
        <translation>Pointer: t = %1 P   v = %2   (%3 d, %4 km/s)</translation>
    </message>
    <message>
        <location filename="../../lesson/Readings.cpp" line="279" />
        <source>Kurve: t = %1 P   v = %2</source>
        <translation>Curve: t = %1 P   v = %2</translation>
    </message>
    <message>
        <location filename="../../lesson/Readings.cpp" line="280" />
        <source>Kurve: t = %1 P   v = %2   (%3 d, %4 km/s)</source>
        <translation>Curve: t = %1 P   v = %2   (%3 d, %4 km/s)</translation>
    </message>
    <message>
        <location filename="../../lesson/Readings.cpp" line="288" />
        <source>die Simulation läuft</source>
        <translation>the simulation runs</translation>
    </message>
    <message>
        <location filename="../../lesson/Readings.cpp" line="289" />
        <source>die Simulation steht</source>
        <translation>the simulation is stopped</translation>
    </message>
    <message>
        <location filename="../../lesson/Readings.cpp" line="292" />
        <source>Radialgeschwindigkeit: K = %1, e = %2, i = %3°; </source>
        <translation>Radial velocity: K = %1, e = %2, i = %3°; </translation>
    </message>
    <message>
        <location filename="../../lesson/Readings.cpp" line="298" />
        <source>; K gemessen = %1</source>
        <translation>; K measured = %1</translation>
    </message>
    <message>
        <location filename="../../lesson/Readings.cpp" line="302" />
        <source>Stern und Schwarzes Loch, Inklination %1°, Massenverhältnis %2; </source>
        <translation>Star and black hole, inclination %1°, mass ratio %2; </translation>
    </message>
    <message>
        <location filename="../../lesson/Readings.cpp" line="305" />
        <source>Szene um 90° gedreht</source>
        <translation>scene turned by 90°</translation>
    </message>
    <message>
        <location filename="../../lesson/Readings.cpp" line="306" />
        <source>Szene nicht gedreht</source>
        <translation>scene not turned</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <location filename="../instruments/Report.cpp" line="133" />
        <source>Name: ______________________________   Datum: ________________</source>
        <translation>Name: ______________________________   Date: ________________</translation>
    </message>
    <message>
        <location filename="../instruments/Report.cpp" line="142" />
        <source>Auswertung</source>
        <translation>Evaluation</translation>
    </message>
    <message>
        <location filename="../instruments/Report.cpp" line="143" />
        <source>aus den Reglern</source>
        <translation>from the sliders</translation>
    </message>
    <message>
        <location filename="../instruments/Report.cpp" line="151" />
        <source>Beobachtungen</source>
        <translation>Observations</translation>
    </message>
    <message>
        <location filename="../instruments/Report.cpp" line="152" />
        <source>Marker auf der Kurve</source>
        <translation>Markers on the curve</translation>
    </message>
    <message>
        <location filename="../instruments/Report.cpp" line="153" />
        <source>Anpassung</source>
        <translation>Fit</translation>
    </message>
</context>
<context>
    <name>TaskCode</name>
    <message>
        <location filename="../../analysis/TaskCode.cpp" line="129" />
        <source>Das Zeichen '%1' kommt in Aufgabencodes nicht vor</source>
        <translation>The character '%1' does not occur in task codes</translation>
    </message>
    <message>
        <location filename="../../analysis/TaskCode.cpp" line="137" />
        <source>Ein Aufgabencode hat 20 Zeichen (ohne Bindestriche), dieser hat %1</source>
        <translation>A task code has 20 characters (without dashes), this one has %1</translation>
    </message>
    <message>
        <location filename="../../analysis/TaskCode.cpp" line="146" />
        <location filename="../../analysis/TaskCode.cpp" line="174" />
        <source>Der Aufgabencode ist nicht stimmig: ein Zeichen ist vertippt</source>
        <translation>The task code does not add up: a character is mistyped</translation>
    </message>
    <message>
        <location filename="../../analysis/TaskCode.cpp" line="166" />
        <source>Der Aufgabencode enthält einen Wert außerhalb der Regler</source>
        <translation>The task code holds a value outside the sliders</translation>
    </message>
    <message>
        <location filename="../../analysis/TaskCode.cpp" line="186" />
        <source>Der Aufgabencode verlangt mehr Beobachtungen als Zeitpunkte</source>
        <translation>The task code asks for more observations than there are moments</translation>
    </message>
</context>
<context>
    <name>doppelstern::EvaluationPanel</name>
    <message>
        <location filename="../instruments/EvaluationPanel.cpp" line="29" />
        <source>Auswertung</source>
        <translation>Evaluation</translation>
    </message>
    <message>
        <location filename="../instruments/EvaluationPanel.cpp" line="30" />
        <location filename="../instruments/EvaluationPanel.cpp" line="34" />
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <location filename="../instruments/EvaluationPanel.cpp" line="35" />
        <source>ein veröffentlichtes System setzt die Regler und schaltet auf physikalische Einheiten</source>
        <translation>a published system sets the sliders and switches to physical units</translation>
    </message>
    <message>
        <location filename="../instruments/EvaluationPanel.cpp" line="37" />
        <source>Modell (ohne Einheiten)</source>
        <translation>Model (no units)</translation>
    </message>
    <message>
        <location filename="../instruments/EvaluationPanel.cpp" line="50" />
        <source>aus den Reglern</source>
        <translation>from the sliders</translation>
    </message>
    <message>
        <location filename="../instruments/EvaluationPanel.cpp" line="51" />
        <location filename="../instruments/EvaluationPanel.cpp" line="194" />
        <source>veröffentlicht</source>
        <translation>published</translation>
    </message>
    <message>
        <location filename="../instruments/EvaluationPanel.cpp" line="53" />
        <source>Inklination i</source>
        <translation>Inclination i</translation>
    </message>
    <message>
        <location filename="../instruments/EvaluationPanel.cpp" line="54" />
        <source>Massenverhältnis q</source>
        <translation>Mass ratio q</translation>
    </message>
    <message>
        <location filename="../instruments/EvaluationPanel.cpp" line="55" />
        <source>Exzentrizität e</source>
        <translation>Eccentricity e</translation>
    </message>
    <message>
        <location filename="../instruments/EvaluationPanel.cpp" line="56" />
        <source>ω (Periastron des Sterns)</source>
        <translation>ω (the star's periastron)</translation>
    </message>
    <message>
        <location filename="../instruments/EvaluationPanel.cpp" line="57" />
        <source>K</source>
        <translation>K</translation>
    </message>
    <message>
        <location filename="../instruments/EvaluationPanel.cpp" line="58" />
        <source>f(M)</source>
        <translation>f(M)</translation>
    </message>
    <message>
        <location filename="../instruments/EvaluationPanel.cpp" line="59" />
        <source>M min</source>
        <translation>M min</translation>
    </message>
    <message>
        <location filename="../instruments/EvaluationPanel.cpp" line="60" />
        <source>Schwarzes Loch</source>
        <translation>Black hole</translation>
    </message>
    <message>
        <location filename="../instruments/EvaluationPanel.cpp" line="69" />
        <source>gemessen (Marker auf der Kurve)</source>
        <translation>measured (markers on the curve)</translation>
    </message>
    <message>
        <location filename="../instruments/EvaluationPanel.cpp" line="70" />
        <source>Marker A</source>
        <translation>Marker A</translation>
    </message>
    <message>
        <location filename="../instruments/EvaluationPanel.cpp" line="71" />
        <source>Marker B</source>
        <translation>Marker B</translation>
    </message>
    <message>
        <location filename="../instruments/EvaluationPanel.cpp" line="72" />
        <source>Δt, Δv</source>
        <translation>Δt, Δv</translation>
    </message>
    <message>
        <location filename="../instruments/EvaluationPanel.cpp" line="73" />
        <source>K (gemessen)</source>
        <translation>K (measured)</translation>
    </message>
    <message>
        <location filename="../instruments/EvaluationPanel.cpp" line="75" />
        <source>Positive Geschwindigkeiten: Bewegung vom Teleskop weg. Klick auf die Kurve setzt einen Marker, Rechtsklick oder Esc löscht sie.</source>
        <translation>Positive velocities: motion away from the telescope. A click on the curve sets a marker, a right click or Esc clears them.</translation>
    </message>
    <message>
        <location filename="../instruments/EvaluationPanel.cpp" line="193" />
        <source>verborgen</source>
        <translation>hidden</translation>
    </message>
</context>
<context>
    <name>doppelstern::ObservationDesk</name>
    <message>
        <location filename="../instruments/ObservationDesk.cpp" line="88" />
        <source>Aufgabe laden</source>
        <translation>Load task</translation>
    </message>
    <message>
        <location filename="../instruments/ObservationDesk.cpp" line="88" />
        <source>Code der Aufgabe:</source>
        <translation>Code of the task:</translation>
    </message>
    <message>
        <location filename="../instruments/ObservationDesk.cpp" line="98" />
        <source>Beobachtungen importieren</source>
        <translation>Import observations</translation>
    </message>
    <message>
        <location filename="../instruments/ObservationDesk.cpp" line="98" />
        <location filename="../instruments/ObservationDesk.cpp" line="128" />
        <location filename="../instruments/ObservationDesk.cpp" line="480" />
        <location filename="../instruments/ObservationDesk.cpp" line="482" />
        <source>CSV-Dateien (*.csv)</source>
        <translation>CSV files (*.csv)</translation>
    </message>
    <message>
        <location filename="../instruments/ObservationDesk.cpp" line="103" />
        <source>Messungen importiert: %1 aus %2</source>
        <translation>Measurements imported: %1 from %2</translation>
    </message>
    <message>
        <location filename="../instruments/ObservationDesk.cpp" line="107" />
        <source>Beobachtungen importiert: %1 aus %2</source>
        <translation>Observations imported: %1 from %2</translation>
    </message>
    <message>
        <location filename="../instruments/ObservationDesk.cpp" line="128" />
        <source>PNG-Bilder (*.png)</source>
        <translation>PNG pictures (*.png)</translation>
    </message>
    <message>
        <location filename="../instruments/ObservationDesk.cpp" line="129" />
        <location filename="../instruments/ObservationDesk.cpp" line="480" />
        <source>Beobachtungen als CSV…</source>
        <translation>Observations as CSV…</translation>
    </message>
    <message>
        <location filename="../instruments/ObservationDesk.cpp" line="131" />
        <location filename="../instruments/ObservationDesk.cpp" line="482" />
        <source>Kurve als CSV…</source>
        <translation>Curve as CSV…</translation>
    </message>
    <message>
        <location filename="../instruments/ObservationDesk.cpp" line="133" />
        <source>Diagramm als PNG…</source>
        <translation>Chart as PNG…</translation>
    </message>
    <message>
        <location filename="../instruments/ObservationDesk.cpp" line="135" />
        <source>Szene als PNG…</source>
        <translation>Scene as PNG…</translation>
    </message>
    <message>
        <location filename="../instruments/ObservationDesk.cpp" line="137" />
        <source>Fenster als PNG…</source>
        <translation>Window as PNG…</translation>
    </message>
    <message>
        <location filename="../instruments/ObservationDesk.cpp" line="140" />
        <source>CSV mit Dezimalpunkt und Komma</source>
        <translation>CSV with decimal point and comma</translation>
    </message>
    <message>
        <location filename="../instruments/ObservationDesk.cpp" line="192" />
        <source>km/s</source>
        <translation>km/s</translation>
    </message>
    <message>
        <location filename="../instruments/ObservationDesk.cpp" line="192" />
        <source>Diagrammeinheiten</source>
        <translation>chart units</translation>
    </message>
    <message>
        <location filename="../instruments/ObservationDesk.cpp" line="281" />
        <source>%1: %2 Messungen aus %3</source>
        <translation>%1: %2 measurements from %3</translation>
    </message>
    <message>
        <location filename="../instruments/ObservationDesk.cpp" line="360" />
        <source>Gespeichert: %1</source>
        <translation>Saved: %1</translation>
    </message>
    <message>
        <location filename="../instruments/ObservationDesk.cpp" line="365" />
        <source>Es gibt keine Beobachtungen zu exportieren</source>
        <translation>There are no observations to export</translation>
    </message>
    <message>
        <location filename="../instruments/ObservationDesk.cpp" line="414" />
        <source>%1 Messungen aus %2</source>
        <translation>%1 measurements from %2</translation>
    </message>
    <message>
        <location filename="../instruments/ObservationDesk.cpp" line="432" />
        <source>System: %1</source>
        <translation>System: %1</translation>
    </message>
    <message>
        <location filename="../instruments/ObservationDesk.cpp" line="434" />
        <source>Modell (ohne Einheiten)</source>
        <translation>Model (no units)</translation>
    </message>
    <message>
        <location filename="../instruments/ObservationDesk.cpp" line="420" />
        <source>N = %1, Spanne %2 P, σ = %3 %4, Startwert %5</source>
        <translation>N = %1, span %2 P, σ = %3 %4, seed %5</translation>
    </message>
    <message>
        <location filename="../instruments/ObservationDesk.cpp" line="452" />
        <source>Aufgabe %1</source>
        <translation>Task %1</translation>
    </message>
</context>
<context>
    <name>doppelstern::ObservationsBox</name>
    <message>
        <location filename="../instruments/ObservationsBox.cpp" line="46" />
        <source>Diagrammeinheiten</source>
        <translation>chart units</translation>
    </message>
    <message>
        <location filename="../instruments/ObservationsBox.cpp" line="49" />
        <source>Neu würfeln</source>
        <translation>Roll again</translation>
    </message>
    <message>
        <location filename="../instruments/ObservationsBox.cpp" line="50" />
        <source>Beobachten</source>
        <translation>Observe</translation>
    </message>
    <message>
        <location filename="../instruments/ObservationsBox.cpp" line="51" />
        <source>Anpassen</source>
        <translation>Fit</translation>
    </message>
    <message>
        <location filename="../instruments/ObservationsBox.cpp" line="52" />
        <source>Löschen</source>
        <translation>Clear</translation>
    </message>
    <message>
        <location filename="../instruments/ObservationsBox.cpp" line="53" />
        <source>Modellkurve ausblenden</source>
        <translation>Hide model curve</translation>
    </message>
    <message>
        <location filename="../instruments/ObservationsBox.cpp" line="57" />
        <source>Aufgabe: unbekanntes System</source>
        <translation>Task: unknown system</translation>
    </message>
    <message>
        <location filename="../instruments/ObservationsBox.cpp" line="58" />
        <source>Auflösen</source>
        <translation>Resolve</translation>
    </message>
    <message>
        <location filename="../instruments/ObservationsBox.cpp" line="60" />
        <source>Aufgabe laden…</source>
        <translation>Load task…</translation>
    </message>
    <message>
        <location filename="../instruments/ObservationsBox.cpp" line="63" />
        <location filename="../instruments/ObservationsBox.cpp" line="80" />
        <source>Code der Aufgabe</source>
        <translation>Code of the task</translation>
    </message>
    <message>
        <location filename="../instruments/ObservationsBox.cpp" line="66" />
        <location filename="../instruments/ObservationsBox.cpp" line="82" />
        <source>Exportieren</source>
        <translation>Export</translation>
    </message>
    <message>
        <location filename="../instruments/ObservationsBox.cpp" line="72" />
        <source>Importieren…</source>
        <translation>Import…</translation>
    </message>
    <message>
        <location filename="../instruments/ObservationsBox.cpp" line="73" />
        <source>Drucken…</source>
        <translation>Print…</translation>
    </message>
    <message>
        <location filename="../instruments/ObservationsBox.cpp" line="76" />
        <source>Anzahl der Beobachtungen</source>
        <translation>Number of observations</translation>
    </message>
    <message>
        <location filename="../instruments/ObservationsBox.cpp" line="77" />
        <source>Zeitspanne in Perioden</source>
        <translation>Time span in periods</translation>
    </message>
    <message>
        <location filename="../instruments/ObservationsBox.cpp" line="78" />
        <source>Streuung der Messungen</source>
        <translation>Scatter of the measurements</translation>
    </message>
    <message>
        <location filename="../instruments/ObservationsBox.cpp" line="79" />
        <source>Startwert des Zufallsgenerators</source>
        <translation>Seed of the random generator</translation>
    </message>
    <message>
        <location filename="../instruments/ObservationsBox.cpp" line="81" />
        <source>Güte der Modellkurve</source>
        <translation>Quality of the model curve</translation>
    </message>
    <message>
        <location filename="../instruments/ObservationsBox.cpp" line="89" />
        <source>Beobachtungen</source>
        <translation>Observations</translation>
    </message>
    <message>
        <location filename="../instruments/ObservationsBox.cpp" line="90" />
        <source>Anzahl N</source>
        <translation>Number N</translation>
    </message>
    <message>
        <location filename="../instruments/ObservationsBox.cpp" line="92" />
        <source>Spanne (P)</source>
        <translation>Span (P)</translation>
    </message>
    <message>
        <location filename="../instruments/ObservationsBox.cpp" line="94" />
        <source>Streuung σ</source>
        <translation>Scatter σ</translation>
    </message>
    <message>
        <location filename="../instruments/ObservationsBox.cpp" line="97" />
        <source>Startwert</source>
        <translation>Seed</translation>
    </message>
    <message>
        <location filename="../instruments/ObservationsBox.cpp" line="108" />
        <source>Code</source>
        <translation>Code</translation>
    </message>
</context>
<context>
    <name>doppelstern::TForm1</name>
    <message>
        <location filename="../../design/DesignedControls.cpp" line="146" />
        <source>Inklinationswinkel</source>
        <translation>Inclination</translation>
    </message>
    <message>
        <location filename="../../design/DesignedControls.cpp" line="165" />
        <source>Exzentrizität der Ellipse</source>
        <translation>Eccentricity of the ellipse</translation>
    </message>
    <message>
        <location filename="../../design/DesignedControls.cpp" line="195" />
        <source>edge on</source>
        <translation>edge on</translation>
    </message>
    <message>
        <location filename="../../design/DesignedControls.cpp" line="305" />
        <source>Zurückdrehen</source>
        <translation>Turn back</translation>
    </message>
    <message>
        <location filename="../../design/DesignedControls.cpp" line="313" />
        <source>Drehen</source>
        <translation>Turn</translation>
    </message>
    <message>
        <location filename="../../design/DesignedControls.cpp" line="322" />
        <source>langsam</source>
        <translation>slow</translation>
    </message>
    <message>
        <location filename="../../design/DesignedControls.cpp" line="147" />
        <source>in Grad, von 0 bis 360</source>
        <translation>in degrees, from 0 to 360</translation>
    </message>
    <message>
        <location filename="../../design/DesignedControls.cpp" line="139" />
        <source>Massenverhältnis Schwarzes Loch zu Stern</source>
        <translation>Mass ratio black hole to star</translation>
    </message>
    <message>
        <location filename="../../design/DesignedControls.cpp" line="140" />
        <source>von 3 bis 33</source>
        <translation>from 3 to 33</translation>
    </message>
    <message>
        <location filename="../../design/DesignedControls.cpp" line="166" />
        <source>von 0 bis 0,9</source>
        <translation>from 0 to 0.9</translation>
    </message>
    <message>
        <location filename="../../design/DesignedControls.cpp" line="180" />
        <source>Lage der Ellipse, Periastronwinkel</source>
        <translation>Orientation of the ellipse, periastron angle</translation>
    </message>
    <message>
        <location filename="../../design/DesignedControls.cpp" line="181" />
        <source>von 0 bis 360 Grad</source>
        <translation>from 0 to 360 degrees</translation>
    </message>
    <message>
        <location filename="../../design/DesignedControls.cpp" line="153" />
        <source>Inklinationswinkel in Grad</source>
        <translation>Inclination in degrees</translation>
    </message>
    <message>
        <location filename="../../design/DesignedControls.cpp" line="159" />
        <source>Massenverhältnis</source>
        <translation>Mass ratio</translation>
    </message>
    <message>
        <location filename="../../design/DesignedControls.cpp" line="173" />
        <source>Exzentrizität</source>
        <translation>Eccentricity</translation>
    </message>
    <message>
        <location filename="../../design/DesignedControls.cpp" line="188" />
        <source>Periastronwinkel</source>
        <translation>Periastron angle</translation>
    </message>
    <message>
        <location filename="../../design/DesignedControls.cpp" line="197" />
        <source>stellt die Inklination auf 90 Grad</source>
        <translation>sets the inclination to 90 degrees</translation>
    </message>
    <message>
        <location filename="../../design/DesignedControls.cpp" line="242" />
        <source>Maßstab des Diagramms</source>
        <translation>Scale of the chart</translation>
    </message>
    <message>
        <location filename="../../design/DesignedControls.cpp" line="243" />
        <source>oben der größte</source>
        <translation>largest at the top</translation>
    </message>
    <message>
        <location filename="../../design/DesignedControls.cpp" line="315" />
        <source>dreht die Szene um 90 Grad um die Hochachse</source>
        <translation>turns the scene by 90 degrees about its vertical axis</translation>
    </message>
    <message>
        <location filename="../../design/DesignedControls.cpp" line="306" />
        <source>dreht die Szene zurück</source>
        <translation>turns the scene back</translation>
    </message>
    <message>
        <location filename="../../design/DesignedControls.cpp" line="324" />
        <source>verlangsamt die Simulation</source>
        <translation>slows the simulation down</translation>
    </message>
    <message>
        <location filename="../../design/DesignedControls.cpp" line="52" />
        <source>Szene</source>
        <translation>Scene</translation>
    </message>
    <message>
        <location filename="../../design/DesignedControls.cpp" line="54" />
        <source>Stern und Schwarzes Loch auf ihren Bahnen</source>
        <translation>Star and black hole on their orbits</translation>
    </message>
    <message>
        <location filename="../../design/DesignedControls.cpp" line="66" />
        <source>Radialgeschwindigkeit über der Zeit</source>
        <translation>Radial velocity over time</translation>
    </message>
    <message>
        <location filename="../../design/DesignedControls.cpp" line="68" />
        <source>positive Werte: Bewegung vom Teleskop weg</source>
        <translation>positive values: motion away from the telescope</translation>
    </message>
    <message>
        <location filename="../../design/DesignedControls.cpp" line="333" />
        <source>Infoseite</source>
        <translation>Info page</translation>
    </message>
    <message>
        <location filename="../../design/DesignedControls.cpp" line="348" />
        <source>Formelseite</source>
        <translation>Formula page</translation>
    </message>
</context>
</TS>