#pragma once

#include "PageSession.h"

#include <string>

// The texts of the window's four edits beside the sliders, written as its handlers write them,
// with the session's decimal separator in place of the system locale's.
namespace doppelstern::page {

// Inclination, mass ratio, eccentricity and the periastron's angle, by the edits' designed
// order.
enum class Edit { Inclination, MassRatio, Eccentricity, Periastron };
inline constexpr int EditCount = 4;

std::string EditText(const PageSession& session, Edit edit);

} // namespace doppelstern::page
