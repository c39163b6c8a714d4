#pragma once

#include "PageSession.h"

#include <string>

// What the page's instruments column shows beside the panel: the markers' rows, whether they
// and the help on setting them have their room, and where shown measurements come from.
namespace doppelstern::page {

// {"rows":[{"name":...,"value":text}],"rowsShown":bool,"helpShown":bool}, texts as in PanelJson.
std::string MarkerPanelJson(const PageSession& session);
// The source cited by the shown measurements; empty without measurements.
std::string MeasurementsSource(const PageSession& session);

} // namespace doppelstern::page
