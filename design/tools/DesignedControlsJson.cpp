// Prints the designed window as JSON on standard output; `./dev web` builds the page from it.
//
//   designed_controls_json > designed-controls.json

#include "ControlsJson.h"

#include <iostream>

int main() {
    doppelstern::WriteDesignJson(std::cout, doppelstern::DesignedControls(),
                                 doppelstern::DesignedFocusOrder());
    std::cout.flush();
    return std::cout.good() ? 0 : 1;
}
