/*
 * Builds the troff manual page as one string. It starts with a .TH header from the month and
 * version, then fixed English sections for name, synopsis and description. Next comes an OPTIONS
 * section made from OptionTable, with each description taken through OptionDescription, and then
 * keys, exit status and examples. Only the option descriptions pass through translation; the rest
 * is literal text in raw strings, so troff's backslashes stay as written.
 */
#include "ManPage.h"

#include "Options.h"

#include <QStringList>

namespace doppelstern {

namespace {

// troff reads a leading '.' or '\'' as a request and '-' as a hyphen.
QString Escaped(QString text) {
    // Backslashes become \e before hyphens are escaped. In the other order, the backslash of each
    // \- would itself turn into \e-. Example: "--fit" becomes "\-\-fit".
    text.replace(QLatin1Char('\\'), QStringLiteral("\\e"));
    text.replace(QLatin1Char('-'), QStringLiteral("\\-"));
    // Only the first character can start a request. \& is a zero-width character that keeps a
    // leading '.' or ''' as plain text.
    if (text.startsWith(QLatin1Char('.')) || text.startsWith(QLatin1Char('\''))) {
        text.prepend(QStringLiteral("\\&"));
    }
    return text;
}

QString Options() {
    QString page;
    for (const OptionSpec& option : OptionTable()) {
        const QString name = Escaped(QStringLiteral("--") + QString::fromLatin1(option.name));
        page += QStringLiteral(".TP\n");
        // An option without a value name is a flag and is set in bold. Otherwise .BI alternates
        // bold and italic, and the quoted argument's leading space puts the value name in italic
        // after a space, e.g. .BI \-\-period " DAYS".
        page += option.valueName[0] == '\0' ? QStringLiteral(".B %1\n").arg(name)
                                            : QStringLiteral(".BI %1 \" %2\"\n")
                                                  .arg(name, QString::fromLatin1(option.valueName));
        page += Escaped(OptionDescription(option)) + QLatin1Char('\n');
    }
    // Help, help-all and version come from QCommandLineParser rather than OptionTable, so their
    // entries are written by hand. .BR alternates bold and roman to give "-h, --help".
    page += QStringLiteral(".TP\n.BR \\-h \", \" \\-\\-help\nShow the options and exit.\n");
    page += QStringLiteral(
        ".TP\n.B \\-\\-help\\-all\nShow the options, Qt's own among them, and exit.\n");
    page += QStringLiteral(".TP\n.BR \\-v \", \" \\-\\-version\nShow the version and exit.\n");
    return page;
}

} // namespace

QString ManPage(const QString& version, const QString& month) {
    // %1 takes the month and %2 the version, filling .TH's date and source fields; the section is
    // 1.
    QString page = QStringLiteral(".TH DOPPELSTERN 1 \"%1\" \"Doppelstern %2\" \"User Commands\"\n")
                       .arg(month, version);
    page += QStringLiteral(R"(.SH NAME
doppelstern \- radial velocities of a binary star with a black hole
.SH SYNOPSIS
.B doppelstern
[\fIOPTION\fR]...
.br
.B doppelstern \-\-summary
[\fIOPTION\fR]...
.SH DESCRIPTION
.B doppelstern
simulates a visible star and a black hole on coplanar ellipses about their centre of mass and
plots the star's radial velocity against time. Without
.BR \-\-summary ,
.BR \-\-export\-csv ,
.B \-\-export\-curve
or
.B \-\-fit
it opens its window; the options then set its sliders as if the user had moved them, and an
option that is not known or a value that is not valid ends the program before a window is asked
for.
.PP
With
.BR \-\-summary ,
it prints the evaluation of the given values, one line per value (name, tab, value with '.' as
the decimal point, tab, unit), and ends without opening a window or needing a display. The file
options write observations or a curve as CSV, or fit the observations of a CSV file, also without
a window.
.PP
A file given to
.B \-\-fit
is either the program's own observations (a header with tick, velocity_chart_units and
sigma_chart_units) or published radial velocities: a header with time_days (days on any zero
point: JD, HJD, BJD or an offset), rv_kms and sigma_kms (or rv_ms and sigma_ms in m/s), and
optionally instrument, which gives each instrument its own systemic velocity; fields are
separated by ',' or ';', numbers have '.' as the decimal point, and lines starting with '#' are
comments. Measurements are fitted with a Keplerian orbit: P (fixed, or free with
.BR \-\-free\-period ),
K, e, the star's argument of periastron omega, the time of periastron T_p and gamma, then
chi2_red, the mass function f_M and, with a star mass, M_min, the companion's mass for an orbit
seen edge-on, followed by a sentence that says what M_min means.
.B builtin:gaia\-bh1
in place of a file name fits the published velocities of Gaia BH1 that are built into the
program; it takes that system's period and star mass unless told otherwise.
.SH OPTIONS
)");
    // The generated entries go between the OPTIONS heading and the KEYS section.
    page += Options();
    // \(:u is troff's u with umlaut.
    page += QStringLiteral(R"(.SH KEYS
F5 Start, F6 Stop and Weiter, F7 Drehen and Zur\(:uckdrehen, F1 Info, F2 Formeln, Esc back from a
page or clear the markers, Ctrl+S export, Ctrl+P print, Ctrl+Q Ende, F12 the list of keys.
.SH EXIT STATUS
.TP
.B 0
Success.
.TP
.B 1
A file could not be read or written (nothing partial is left behind), a fit could not be made,
or the window was asked for without a display.
.TP
.B 2
An option that is not known, or a value that is not valid; a message on standard error names
the option.
.SH EXAMPLES
.nf
doppelstern \-\-summary \-\-system "Gaia BH1"
doppelstern \-\-summary \-\-inclination 90 \-\-mass\-ratio 10 \-\-eccentricity 0.5
doppelstern \-\-observations 30 \-\-span 2 \-\-noise 1.5 \-\-seed 7 \-\-export\-csv data.csv
doppelstern \-\-fit data.csv
doppelstern \-\-fit builtin:gaia\-bh1 \-\-period 185.6
doppelstern \-\-fit velocities.csv \-\-period 12.5 \-\-free\-period \-\-star\-mass 1.1
.fi
)");
    return page;
}

} // namespace doppelstern
