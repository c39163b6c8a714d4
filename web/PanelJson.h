#pragma once

#include "PageSession.h"
#include "Text.h"

#include <string>

// The panel as the page shows it, in one JSON text that JavaScript parses at once: the
// evaluation's rows, the fit's lines, how well the sliders fit the observations, the task and
// the plan. Every text is an object with the template ("id") and its context, by which the page
// translates it as the window does, its values ("args") and the German text ("text").
namespace doppelstern::page {

std::string JsonOf(const Text& text);
std::string PanelJson(const PageSession& session);

} // namespace doppelstern::page
