/*
 * Builds the panel's JSON by string concatenation. NumberOf, Object and Array each return a JSON
 * fragment that nests inside the others, and PanelJson gathers the choice, units, evaluation, fit
 * lines, quality, observation count, plan and task from one PageSession. Values handed to Object
 * must already be JSON, while member names are escaped through JsonString. Non-finite numbers are
 * written as null, since JSON has no form for them.
 */
#include "PanelJson.h"

#include "Json.h"
#include "Readings.h"

#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <utility>

namespace doppelstern::page {

namespace {

// Seventeen significant digits let a double round-trip: 0.1 is written as 0.10000000000000001. NaN
// and the infinities become null.
std::string NumberOf(double value) {
    if (!std::isfinite(value)) {
        return "null";
    }
    char text[32];
    std::snprintf(text, sizeof text, "%.17g", value);
    return text;
}

// {"a":...,"b":...} from members whose values are JSON already.
std::string Object(std::initializer_list<std::pair<const char*, std::string>> members) {
    std::string object = "{";
    for (const auto& [name, value] : members) {
        // Anything past the opening brace means a member is already written, so a comma precedes
        // every member but the first.
        if (object.size() > 1) {
            object += ',';
        }
        object += JsonString(name);
        object += ':';
        object += value;
    }
    return object + "}";
}

// write must return JSON text for each item; an empty range gives "[]".
template <typename Items, typename Write> std::string Array(const Items& items, Write write) {
    std::string array = "[";
    for (const auto& item : items) {
        if (array.size() > 1) {
            array += ',';
        }
        array += write(item);
    }
    return array + "]";
}

// Returns quoted JSON strings ready for Object. Nothing, and any value outside the named cases,
// gives "nothing".
const char* BesideName(EvaluationReading::Beside beside) {
    switch (beside) {
    case EvaluationReading::Beside::Published:
        return "\"published\"";
    case EvaluationReading::Beside::Hidden:
        return "\"hidden\"";
    case EvaluationReading::Beside::Nothing:
        break;
    }
    return "\"nothing\"";
}

// Each row carries its name with the model's value and the published one, each through JsonOf.
std::string EvaluationJson(const EvaluationReading& reading) {
    const auto row = [](const PanelValue& value) {
        return Object({{"name", JsonString(value.name)},
                       {"value", JsonOf(value.value)},
                       {"published", JsonOf(value.published)}});
    };
    return Object({{"rows", Array(reading.rows, row)},
                   {"meaning", JsonOf(reading.meaning)},
                   {"changed", JsonOf(reading.changed)},
                   {"beside", BesideName(reading.beside)}});
}

// sigma and maxSigma are both converted to the units shown. The seed goes out as a quoted string
// of its digits, which keeps every digit where a JSON number read by JavaScript would round beyond
// 2^53.
std::string PlanJson(const PageSession& session) {
    const ObservationPlan& plan = session.Lessons().Plan();
    return Object({{"count", std::to_string(plan.count)},
                   {"spanPeriods", NumberOf(plan.spanPeriods)},
                   {"sigma", NumberOf(session.ShownSigma())},
                   {"maxSigma", NumberOf(session.Lessons().Units().Velocity(Lesson::MaxSigma()))},
                   {"seed", JsonString(std::to_string(plan.seed))}});
}

// null when there are no observations, and also when the curve beside them gives no quality.
std::string QualityJson(const PageSession& session) {
    const Lesson& lesson = session.Lessons();
    if (lesson.Observations().empty()) {
        return "null";
    }
    // The curve the chart shows beside the observations (the fit of measurements right after
    // "Anpassen"), as the window's quality line compares with it.
    const std::optional<FitQuality> quality = session.CurveBeside().quality;
    return quality ? JsonOf(ReadQuality(*quality, lesson.Units(), session.Numbers())) : "null";
}

} // namespace

// Each argument is escaped as a JSON string, and "text" is the template filled with them.
std::string JsonOf(const Text& text) {
    return Object({{"context", JsonString(text.context)},
                   {"id", JsonString(text.source)},
                   {"args", Array(text.args, JsonString)},
                   {"text", JsonString(Filled(text))}});
}

// One object per call, read from the session's lesson and simulation as they stand.
std::string PanelJson(const PageSession& session) {
    const Lesson& lesson = session.Lessons();
    const NumberFormat& numbers = session.Numbers();
    const auto line = [](const Text& text) { return JsonOf(text); };
    return Object({{"choice", std::to_string(session.Choice())},
                   {"physical", lesson.Units().Physical() ? "true" : "false"},
                   {"evaluation", EvaluationJson(ReadEvaluation(session.Simulation().Sliders(),
                                                                lesson, numbers))},
                   {"fit", Array(ReadFit(lesson, numbers), line)},
                   {"quality", QualityJson(session)},
                   {"observations", std::to_string(lesson.Observations().size())},
                   {"plan", PlanJson(session)},
                   {"task", JsonString(lesson.TaskCode())},
                   {"taskResolved", lesson.TaskResolved() ? "true" : "false"}});
}

} // namespace doppelstern::page
