#include "FitModule.h"

#include <exception>

// Nothing may leave a module as an exception: the caller gets the message instead.
extern "C" __attribute__((visibility("default"))) bool
doppelstern_fit_observations_1(const std::vector<doppelstern::Observation>* observations,
                               std::optional<doppelstern::FitResult>* result, std::string* error) {
    try {
        *result = doppelstern::FitObservations(*observations);
        return true;
    } catch (const std::exception& thrown) {
        *error = thrown.what();
    } catch (...) {
        *error = "Unbekannter Fehler";
    }
    return false;
}
