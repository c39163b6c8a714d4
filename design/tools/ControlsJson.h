#pragma once

#include "DesignedControls.h"
#include "Json.h"

#include <ostream>
#include <span>
#include <string>
#include <string_view>

// The designed window as JSON, for the browser page: the page is built from this output, so the
// page and the desktop window lay out the very same table.
namespace doppelstern {

// The column right of the designed controls where the instruments live, level with the chart's
// top and the run buttons' bottom.
inline constexpr Rect InstrumentColumn{1012, 8, 340, 704};
// The margin the design keeps around its controls (the scene and the chart start at 8, 8).
inline constexpr int PageMargin = 8;

// "#rrggbb"; the alpha is not part of it.
std::string HexColour(Rgb colour);
std::string_view KindName(ControlKind kind);

void WriteDesignJson(std::ostream& out, std::span<const DesignedControl> controls,
                     std::span<const char* const> focusOrder);

} // namespace doppelstern
