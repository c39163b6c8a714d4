/*
 * Provides the C-linkage entry points of the loadable fit module. Each forwards to FitObservations
 * or FitKeplerOrbit, writes the outcome through the caller's pointer, and turns any exception into
 * a false return with its message. The static_asserts tie each entry's signature to the pointer
 * type the loader calls it through.
 */
#include "FitModule.h"

#include <exception>
#include <type_traits>

// Nothing may leave a module as an exception: the caller gets the message instead.
extern "C" __attribute__((visibility("default"))) bool
DOPPELSTERN_FIT_ENTRY_SYMBOL(const std::vector<doppelstern::Observation>* observations,
                             const std::atomic<bool>* cancelled, doppelstern::FitOutcome* outcome,
                             std::string* error) {
    try {
        *outcome = doppelstern::FitObservations(*observations, cancelled);
        // It returns true for a refusal too; the refusal travels inside the outcome.
        return true;
    } catch (const std::exception& thrown) {
        *error = thrown.what();
    } catch (...) {
        *error = "Unbekannter Fehler";
    }
    // When the call throws, the assignment never happens, so *outcome keeps what the caller passed
    // in.
    return false;
}

extern "C" __attribute__((visibility("default"))) bool
DOPPELSTERN_KEPLER_FIT_ENTRY_SYMBOL(const doppelstern::MeasurementSet* data,
                                    const doppelstern::KeplerFitOptions* options,
                                    const std::atomic<bool>* cancelled,
                                    doppelstern::KeplerFitOutcome* outcome, std::string* error) {
    // CheckInput's invalid_argument for a bad period, star mass, instrument count or measurement
    // ends up here as the error message.
    try {
        *outcome = doppelstern::FitKeplerOrbit(*data, *options, cancelled);
        return true;
    } catch (const std::exception& thrown) {
        *error = thrown.what();
    } catch (...) {
        *error = "Unbekannter Fehler";
    }
    return false;
}

// The loader calls the entries through these types.
static_assert(std::is_same_v<decltype(&DOPPELSTERN_FIT_ENTRY_SYMBOL), doppelstern::FitEntry>);
// A changed signature fails to compile here instead of being misread by the loader.
static_assert(
    std::is_same_v<decltype(&DOPPELSTERN_KEPLER_FIT_ENTRY_SYMBOL), doppelstern::KeplerFitEntry>);
