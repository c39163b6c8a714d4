#pragma once

// The scripts of the lesson: what the evaluation panel, the observations box, the task, the
// files and the command line's summary compute.
namespace doppelstern::report {

// The command line's --summary for the model and each published system, with the panel's rows.
void SummariseSystems();
// Observations for several seeds, scatters, counts and spans, with their quality and fit.
void MakeObservations();
// Tasks drawn, encoded, decoded and loaded, and codes that do not decode.
void MakeTasks();
// The CSV texts of observations and samples, in both styles and with a system's units.
void ExportCsv();
// The model curves and the Keplerian fit of the built-in published measurements.
void CurvesAndMeasurements();

} // namespace doppelstern::report
