#!/usr/bin/env python3
"""Fills app/i18n/doppelstern_en.ts with the English texts below, after lupdate has collected
the German sources: python3 app/i18n/english.py. Every source must have a translation here;
a missing one is named and the script fails, so the translation stays complete."""
import sys
import xml.etree.ElementTree as ET
from pathlib import Path

ENGLISH = {
    "Beobachtungen importiert: %1 aus %2": "Observations imported: %1 from %2",
    "Gespeichert: %1": "Saved: %1",
    "F7: Die Szene dreht sich noch": "F7: the scene is still turning",
    "F7: Drehen geht erst nach Start (F5)": "F7: turning works only after Start (F5)",
    "Name: ______________________________   Datum: ________________":
        "Name: ______________________________   Date: ________________",
    "aus den Reglern": "from the sliders",
    "Marker auf der Kurve": "Markers on the curve",
    "Anpassung": "Fit",
    "System: %1": "System: %1",
    "N = %1, Spanne %2 P, σ = %3 %4, Startwert %5": "N = %1, span %2 P, σ = %3 %4, seed %5",
    "Aufgabe %1": "Task %1",
    "Die Anpassung läuft …": "Fitting …",
    "Abbrechen": "Cancel",
    "Zeit seit Start in Perioden (1 P = %1 d)": "Time since Start in periods (1 P = %1 d)",
    "Zeit seit Start in Perioden": "Time since Start in periods",
    "Radialgeschwindigkeit in km/s": "Radial velocity in km/s",
    "Radialgeschwindigkeit in Diagrammeinheiten": "Radial velocity in chart units",
    "Die Datei ist zu groß für eine Tabelle der Stunde: gelesen werden bis %1 MB und %2 Zeilen": "The file is too large for a table of the lesson: up to %1 MB and %2 lines are read",
    "Die Anpassung wurde abgebrochen": "The fit was cancelled",
    "t = %1 P, v = %2\n(%3 d, %4 km/s)": "t = %1 P, v = %2\n(%3 d, %4 km/s)",
    "%1 P, %2\n(%3 d, %4 km/s)": "%1 P, %2\n(%3 d, %4 km/s)",
    "Schwarzes Loch": "Black hole",
    "verborgen": "hidden",
    "Startwert des Zufallsgenerators, eine ganze Zahl von 0 bis 4294967295 (Vorgabe 1).": "Seed of the random generator, a whole number from 0 to 4294967295 (default 1).",
    "--%1: \"%2\" ist mehrdeutig; ohne Tausendertrennzeichen schreiben": "--%1: \"%2\" is ambiguous; write it without a thousands separator",
    "--%1: \"%2\" ist keine Zahl": "--%1: \"%2\" is not a number",
    "--%1: \"%2\" ist keine ganze Zahl": "--%1: \"%2\" is not a whole number",
    "--%1: der Dateiname fehlt": "--%1: the file name is missing",
    "--%1: %2 liegt nicht zwischen %3 und %4": "--%1: %2 is not between %3 and %4",
    "keine Anzeige für das Fenster (DISPLAY ist nicht gesetzt); --summary, --export-csv, --export-curve und --fit brauchen keine": "no display for the window (DISPLAY is not set); --summary, --export-csv, --export-curve and --fit need none",
    "Zeile %1: der Tick \"%2\" ist keine ganze Zahl": "Line %1: the tick \"%2\" is not a whole number",
    "Zeile %1: die Streuung ist 0, in anderen Zeilen nicht; so lässt sich die Zeile nicht gewichten": "Line %1: the scatter is 0 where other lines have one; such a line cannot be weighted",
    "Zeile %1: Tage und km/s passen nicht zu den Diagrammeinheiten der übrigen Zeilen": "Line %1: the days and km/s do not agree with the chart units of the other lines",
    "Für eine Anpassung braucht es Beobachtungen zu mindestens %1 verschiedenen Zeitpunkten": "A fit needs observations at %1 different moments at least",
    "Die Beobachtungen legen K, e und ω nicht fest: für eine Unsicherheit liegen sie zu dicht beieinander": "The observations do not determine K, e and ω: they lie too close together for an uncertainty",
    "Zeile %1: %2 Felder statt %3": "Line %1: %2 fields instead of %3",
    "Zeile %1: \"%2\" ist keine Zahl": "Line %1: \"%2\" is not a number",
    "Zeile %1: der Tick \"%2\" liegt nicht zwischen 1 und %3": "Line %1: the tick \"%2\" is not between 1 and %3",
    "Zeile %1: die Streuung ist negativ": "Line %1: the scatter is negative",
    "Die Anzahl der Beobachtungen liegt nicht zwischen %1 und %2": "The number of observations is not between %1 and %2",
    "Die Zeitspanne liegt nicht zwischen %1 und %2 Perioden": "The time span is not between %1 and %2 periods",
    "Die Streuung liegt nicht zwischen 0 und %1 Diagrammeinheiten": "The scatter is not between 0 and %1 chart units",
    "Der Startwert %1 ist größer als %2": "The seed %1 is larger than %2",
    "Für eine Anpassung braucht es mindestens %1 Beobachtungen": "A fit needs at least %1 observations",
    "%1°": "%1°",
    "%1 km/s": "%1 km/s",
    "%1 M☉": "%1 M☉",
    "t = %1 P, v = %2 (%3 d, %4 km/s)": "t = %1 P, v = %2 (%3 d, %4 km/s)",
    "Das Schwarze Loch hat mindestens %1 Sternmassen.": "The black hole has at least %1 star masses.",
    "%1 P, %2 (%3 d, %4 km/s)": "%1 P, %2 (%3 d, %4 km/s)",
    "K = %1 ± %2 km/s, e = %3 ± %4, ω = %5 ± %6°": "K = %1 ± %2 km/s, e = %3 ± %4, ω = %5 ± %6°",
    "K = %1 ± %2, e = %3 ± %4, ω = %5 ± %6°": "K = %1 ± %2, e = %3 ± %4, ω = %5 ± %6°",
    "χ²/FG = %1, f(M) = %2 ± %3 M☉, M min = %4 ± %5 M☉": "χ²/dof = %1, f(M) = %2 ± %3 M☉, M min = %4 ± %5 M☉",
    "χ²/FG = %1, f(M) = %2 ± %3 Sternmassen, M min = %4 ± %5 Sternmassen": "χ²/dof = %1, f(M) = %2 ± %3 star masses, M min = %4 ± %5 star masses",
    "Verborgen: i = %1°, q = %2, e = %3, ω = %4°": "Hidden: i = %1°, q = %2, e = %3, ω = %4°",
    "Ihre Regler: i = %1°, q = %2, e = %3, ω = %4°": "Your sliders: i = %1°, q = %2, e = %3, ω = %4°",
    "χ²/FG = %1, rms = %2 km/s": "χ²/dof = %1, rms = %2 km/s",
    "Zeiger: t = %1 P   v = %2": "Pointer: t = %1 P   v = %2",
    "Zeiger: t = %1 P   v = %2   (%3 d, %4 km/s)": "Pointer: t = %1 P   v = %2   (%3 d, %4 km/s)",
    "Kurve: t = %1 P   v = %2": "Curve: t = %1 P   v = %2",
    "Kurve: t = %1 P   v = %2   (%3 d, %4 km/s)": "Curve: t = %1 P   v = %2   (%3 d, %4 km/s)",
    "Radialgeschwindigkeit: K = %1, e = %2, i = %3°; ": "Radial velocity: K = %1, e = %2, i = %3°; ",
    "Stern und Schwarzes Loch, Inklination %1°, Massenverhältnis %2; ": "Star and black hole, inclination %1°, mass ratio %2; ",
    "   (%1 d, %2 km/s)": "   (%1 d, %2 km/s)",
    " (%1 d, %2 km/s)": " (%1 d, %2 km/s)",
    " M☉": " M☉",
    " Sternmassen": " star masses",
    " km/s": " km/s",
    "%1 Felder statt %2": "%1 fields instead of %2",
    "%1 P, %2": "%1 P, %2",
    "%1 fehlt": "%1 is missing",
    "%1 kann nicht gelesen werden: %2": "%1 cannot be read: %2",
    "%1 kann nicht geschrieben werden: %2": "%1 cannot be written: %2",
    "\"%1\" ist keine Zahl": "\"%1\" is not a number",
    "( Grad )": "( deg )",
    "--%1: \"%2\" ist keine Zahl von %3 bis %4": "--%1: \"%2\" is not a number from %3 to %4",
    "--system: \"%1\" ist nicht bekannt; bekannt sind: %2":
        "--system: \"%1\" is not known; known are: %2",
    "; K gemessen = %1": "; K measured = %1",
    "Anpassen": "Fit",
    "Anpassung an %1 Beobachtungen:": "Fit to %1 observations:",
    "Anzahl N": "Number N",
    "Anzahl der Beobachtungen": "Number of observations",
    "Anzahl der Beobachtungen außerhalb von 3 bis 500": "Number of observations outside 3 to 500",
    "Arithmetischer Überlauf": "Arithmetic overflow",
    "Aufgabe laden": "Load task",
    "Aufgabe laden…": "Load task…",
    "Aufgabe: unbekanntes System": "Task: unknown system",
    "Auflösen": "Resolve",
    "Auswertung": "Evaluation",
    "Bahnkurven": "Orbits",
    "Beobachten": "Observe",
    "Beobachtungen": "Observations",
    "Beobachtungen als CSV…": "Observations as CSV…",
    "Beobachtungen importieren": "Import observations",
    "CSV mit Dezimalpunkt und Komma": "CSV with decimal point and comma",
    "CSV-Dateien (*.csv)": "CSV files (*.csv)",
    "Code": "Code",
    "Code der Aufgabe": "Code of the task",
    "Code der Aufgabe:": "Code of the task:",
    "Das Bild kann nicht erzeugt werden: %1": "The picture cannot be made: %1",
    "Das Schwarze Loch hat mindestens %1 %2.": "The black hole has at least %1 %2.",
    "Das Schwarze Loch hat mindestens %1 Sonnenmassen (%2 Sternmassen bei M★ = %3 M☉, P = %4 d).":
        "The black hole has at least %1 solar masses (%2 star masses with M★ = %3 M☉, P = %4 d).",
    "Das Zeichen '%1' kommt in Aufgabencodes nicht vor":
        "The character '%1' does not occur in task codes",
    "Der Aufgabencode enthält einen Wert außerhalb der Regler":
        "The task code holds a value outside the sliders",
    "Der Aufgabencode ist nicht stimmig: ein Zeichen ist vertippt":
        "The task code does not add up: a character is mistyped",
    "Der Aufgabencode verlangt mehr Beobachtungen als Zeitpunkte":
        "The task code asks for more observations than there are moments",
    "Der Startwert \"%1\" ist keine ganze Zahl ab 0":
        "The seed \"%1\" is not a whole number from 0",
    "Diagramm als PNG…": "Chart as PNG…",
    "Diagrammeinheiten": "chart units",
    "Die Anpassung ist nicht gelungen": "The fit did not succeed",
    "Die Anpassung ist nicht verfügbar: %1": "The fit is not available: %1",
    "Die Datei enthält keine Beobachtungen": "The file holds no observations",
    "Die Datei ist leer": "The file is empty",
    "Drehen": "Turn",
    "Drucken…": "Print…",
    "Ein Aufgabencode hat 20 Zeichen (ohne Bindestriche), dieser hat %1":
        "A task code has 20 characters (without dashes), this one has %1",
    "Ein veröffentlichtes System: %1.": "A published system: %1.",
    "Ende": "Quit",
    "Es gibt keine Aufgabe aufzulösen": "There is no task to resolve",
    "Es gibt keine Beobachtungen zu exportieren": "There are no observations to export",
    "Exportieren": "Export",
    "Exzentrizität": "Eccentricity",
    "Exzentrizität (0 bis 0.9).": "Eccentricity (0 to 0.9).",
    "Exzentrizität der Ellipse": "Eccentricity of the ellipse",
    "Exzentrizität e": "Eccentricity e",
    "F5 Start · F6 Stop/Weiter · F7 Drehen · F1 Info · F2 Formeln\n"
    "Esc Zurück oder Marker löschen · F12 diese Hilfe\n"
    "Strg+S Export · Strg+P Drucken · Strg+Q Ende":
        "F5 Start · F6 Stop/Continue · F7 Turn · F1 Info · F2 Formulas\n"
        "Esc Back or clear the markers · F12 this help\n"
        "Ctrl+S Export · Ctrl+P Print · Ctrl+Q Quit",
    "Fehler bei Bereichsprüfung": "Range check error",
    "Fenster als PNG…": "Window as PNG…",
    "Formeln": "Formulas",
    "Formelseite": "Formula page",
    "Für eine Anpassung braucht es mindestens 4 Beobachtungen":
        "A fit needs at least 4 observations",
    "Gibt die Auswertung aus (Name, Wert, Einheit je Zeile) und endet, ohne ein Fenster zu öffnen.":
        "Prints the evaluation (name, value, unit per line) and ends without opening a window.",
    "Gleitkommadivision durch Null": "Floating point division by zero",
    "Gleitkommaüberlauf": "Floating point overflow",
    "Güte der Modellkurve": "Quality of the model curve",
    "Importieren…": "Import…",
    "In %1 Perioden gibt es nur %2 Zeitpunkte für %3 Beobachtungen":
        "%1 periods have only %2 moments for %3 observations",
    "Info": "Info",
    "Infoseite": "Info page",
    "Inklination i": "Inclination i",
    "Inklinationswinkel": "Inclination",
    "Inklinationswinkel in Grad": "Inclination in degrees",
    "Inklinationswinkel in Grad (0 bis 360).": "Inclination in degrees (0 to 360).",
    "K": "K",
    "K (gemessen)": "K (measured)",
    "K = %1 ± %2%3, e = %4 ± %5, ω = %6 ± %7°": "K = %1 ± %2%3, e = %4 ± %5, ω = %6 ± %7°",
    "Kurve als CSV…": "Curve as CSV…",
    "Kurve: ": "Curve: ",
    "Lage der Ellipse ( Periastronwinkel )": "Orientation ( periastron angle )",
    "Lage der Ellipse, Periastronwinkel": "Orientation of the ellipse, periastron angle",
    "Lädt die Aufgabe mit diesem Code (\"Aufgabe: unbekanntes System\").":
        "Loads the task with this code (\"Task: unknown system\").",
    "Löschen": "Clear",
    "M = %1 M☉": "M = %1 M☉",
    "M min": "M min",
    "Marker A": "Marker A",
    "Marker B": "Marker B",
    "Massenfunktion außerhalb des Bereichs": "Mass function out of range",
    "Massenverhältnis": "Mass ratio",
    "Massenverhältnis (SL / Stern)": "Mass ratio (BH / star)",
    "Massenverhältnis SL / Stern (3 bis 33).": "Mass ratio BH / star (3 to 33).",
    "Massenverhältnis Schwarzes Loch zu Stern": "Mass ratio black hole to star",
    "Massenverhältnis q": "Mass ratio q",
    "Maßstab des Diagramms": "Scale of the chart",
    "Mehr Beobachtungen als Zeitpunkte in der Zeitspanne":
        "More observations than moments in the time span",
    "Modell (ohne Einheiten)": "Model (no units)",
    "Modellkurve ausblenden": "Hide model curve",
    "Neu würfeln": "Roll again",
    "PNG-Bilder (*.png)": "PNG pictures (*.png)",
    "Periastronwinkel": "Periastron angle",
    "Periastronwinkel in Grad, wie das Feld ihn zeigt (0 bis 360).":
        "Periastron angle in degrees as its box shows it (0 to 360).",
    "Positive Geschwindigkeiten: Bewegung vom Teleskop weg. Klick auf die Kurve setzt einen Marker, Rechtsklick oder Esc löscht sie.":
        "Positive velocities: motion away from the telescope. A click on the curve sets a marker, a right click or Esc clears them.",
    "Radialgeschwindigkeit über der Zeit": "Radial velocity over time",
    "Radialgeschwindigkeit: K = %1, e = %2, i = %3°; %4": "Radial velocity: K = %1, e = %2, i = %3°; %4",
    "Radialgeschwindigkeiten in Doppelsternsystemen": "Radial velocities in binary star systems",
    "Radialgeschwindigkeiten in Doppelsternsystemen: ein Stern und ein Schwarzes Loch umkreisen ihren Schwerpunkt.":
        "Radial velocities in binary star systems: a star and a black hole orbit their centre of mass.",
    "Simulation": "Simulation",
    "Spanne (P)": "Span (P)",
    "Sprache: de (Vorgabe) oder en.": "Language: de (the default) or en.",
    "Start": "Start",
    "Anzahl der Beobachtungen (3 bis 500, Vorgabe 20).": "Number of observations (3 to 500, default 20).",
    "Zeitspanne in Perioden (0.2 bis 3.2, Vorgabe 3).": "Time span in periods (0.2 to 3.2, default 3).",
    "Streuung σ ab 0, in Diagrammeinheiten oder mit --system in km/s (Vorgabe 2 Diagrammeinheiten).":
        "Scatter σ from 0, in chart units or with --system in km/s (default 2 chart units).",
    "Startwert des Zufallsgenerators (Vorgabe 1).": "Seed of the random generator (default 1).",
    "Schreibt die Beobachtungen als CSV ('.' und ',') und endet.":
        "Writes the observations as CSV ('.' and ',') and ends.",
    "Schreibt die Modellkurve eines Durchlaufs (800 Ticks ab Start) als CSV und endet.":
        "Writes the model curve of one sweep (800 ticks from Start) as CSV and ends.",
    "Passt K, e und ω an die Beobachtungen der Datei an und gibt sie mit Unsicherheit aus (Name, Wert, Unsicherheit, Einheit).":
        "Fits K, e and ω to the observations in the file and prints them with their uncertainty (name, value, uncertainty, unit).",
    "--observations: %1 Beobachtungen passen nicht in %2 Ticks der Zeitspanne":
        "--observations: %1 observations do not fit into the %2 ticks of the time span",
    "Strg+Q": "Ctrl+Q",
    "Startwert": "Seed",
    "Startwert des Zufallsgenerators": "Seed of the random generator",
    "Stern und Schwarzes Loch auf ihren Bahnen": "Star and black hole on their orbits",
    "Stern und Schwarzes Loch, Inklination %1°, Massenverhältnis %2; %3; %4":
        "Star and black hole, inclination %1°, mass ratio %2; %3; %4",
    "Sternmassen": "star masses",
    "Stop": "Stop",
    "Streuung der Messungen": "Scatter of the measurements",
    "Streuung muss eine Zahl ab 0 sein": "The scatter must be a number from 0",
    "Streuung σ": "Scatter σ",
    "System": "System",
    "System verändert: die Regler weichen von %1 ab; M★ und P bleiben.":
        "System changed: the sliders differ from %1; M★ and P stay.",
    "Szene": "Scene",
    "Szene als PNG…": "Scene as PNG…",
    "Szene nicht gedreht": "scene not turned",
    "Szene um 90° gedreht": "scene turned by 90°",
    "Szene um 90° um Hochachse": "Turn scene 90° about its axis",
    "Ungültige Gleitkommaoperation": "Invalid floating point operation",
    "Verborgen: %1\nIhre Regler: %2": "Hidden: %1\nYour sliders: %2",
    "Weiter": "Continue",
    "Wert außerhalb dessen, was ein Aufgabencode fasst": "A value beyond what a task code holds",
    "Zeiger: ": "Pointer: ",
    "Zeile %1: %2": "Line %1: %2",
    "Zeile 1: die Kopfzeile nennt nicht die Spalten tick, velocity_chart_units und sigma_chart_units":
        "Line 1: the header does not name the columns tick, velocity_chart_units and sigma_chart_units",
    "Zeitspanne außerhalb von 0,2 bis 3,2 Perioden": "Time span outside 0.2 to 3.2 periods",
    "Zeitspanne in Perioden": "Time span in periods",
    "Zurück": "Back",
    "Zurückdrehen": "Turn back",
    "aus den Reglern": "from the sliders",
    "der Tick \"%1\" liegt nicht zwischen 1 und %2": "the tick \"%1\" is not between 1 and %2",
    "die Simulation läuft": "the simulation runs",
    "die Simulation steht": "the simulation is stopped",
    "die Streuung ist negativ": "the scatter is negative",
    "dreht die Szene um 90 Grad um die Hochachse": "turns the scene by 90 degrees about its vertical axis",
    "dreht die Szene zurück": "turns the scene back",
    "edge on": "edge on",
    "ein veröffentlichtes System setzt die Regler und schaltet auf physikalische Einheiten":
        "a published system sets the sliders and switches to physical units",
    "f(M)": "f(M)",
    "gemessen (Marker auf der Kurve)": "measured (markers on the curve)",
    "i = %1°, q = %2, e = %3, ω = %4°": "i = %1°, q = %2, e = %3, ω = %4°",
    "in Grad, von 0 bis 360": "in degrees, from 0 to 360",
    "km/s": "km/s",
    "langsam": "slow",
    "oben der größte": "largest at the top",
    "positive Werte: Bewegung vom Teleskop weg": "positive values: motion away from the telescope",
    "sichtbar": "visible",
    "stellt die Inklination auf 90 Grad": "sets the inclination to 90 degrees",
    "t = %1 P   v = %2": "t = %1 P   v = %2",
    "t = %1 P, v = %2": "t = %1 P, v = %2",
    "unerwartetes Argument \"%1\"": "unexpected argument \"%1\"",
    "unsichtbar": "invisible",
    "verlangsamt die Simulation": "slows the simulation down",
    "veröffentlicht": "published",
    "von 0 bis 0,9": "from 0 to 0.9",
    "von 0 bis 360 Grad": "from 0 to 360 degrees",
    "von 3 bis 33": "from 3 to 33",
    "Δt, Δv": "Δt, Δv",
    "χ²/FG = %1, f(M) = %2 ± %3%4, M min = %5 ± %6%4": "χ²/dof = %1, f(M) = %2 ± %3%4, M min = %5 ± %6%4",
    "χ²/FG = %1, rms = %2": "χ²/dof = %1, rms = %2",
    "ω (Periastron des Sterns)": "ω (the star's periastron)",
    "–": "–",
}


def main():
    path = Path(__file__).with_name("doppelstern_en.ts")
    tree = ET.parse(path)
    missing = []
    for message in tree.iter("message"):
        source = message.find("source").text
        translation = message.find("translation")
        if translation.get("type") in ("obsolete", "vanished"):
            continue
        if source not in ENGLISH:
            missing.append(source)
            continue
        translation.text = ENGLISH[source]
        translation.attrib.pop("type", None)
    if missing:
        sys.exit("no English for: " + " | ".join(missing))
    tree.write(path, encoding="utf-8", xml_declaration=True)


main()
