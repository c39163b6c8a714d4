# Runs the core's report (REPORT: the program, after the emulator that runs it, if any) and
# checks that it ended complete and that each script left the lines it is there for.
execute_process(COMMAND ${REPORT} OUTPUT_VARIABLE report RESULT_VARIABLE status)
# Every line, the first too, follows a line break.
string(PREPEND report "\n")
if(NOT status EQUAL 0)
    message(FATAL_ERROR "core_report exited with ${status}")
endif()
set(expected
    "\nscript\trun\n" "\nrun/appeared/scene\tfnv1a64 [0-9a-f]+\n" "\nrun/801/PlotTime\t"
    "\nrun/1700/chart\tfnv1a64 " "\nrun/end/samples\t[0-9]+ fnv1a64 "
    "\nsliders/inclination/90/scene\t" "\nsliders/massRatio/330/StarOrbitScale\t0x"
    "\nsliders/eccentricity/90/chart\t" "\nsliders/periastron/157/scene\t"
    "\nsliders/chartScale/5/PlotScale\t0x" "\nsliders/orbitsVisible/0/scene\t"
    "\nturn/30/forward/steps\t50\n" "\nturn/30/back/steps\t51\n" "\nturn/30/forward/ViewAngle\t0x"
    "\nsummary/model\tK\t" "\nsummary/Gaia BH1\tM_min\t" "\nsummary/Gaia BH1/K\t0x"
    "\nobserve/seed/7/sigmaTenths/20/observations\t[0-9]+ fnv1a64 "
    "\nobserve/seed/7/sigmaTenths/20/fit\taccepted\n"
    "\ntask/123/code\t[0-9A-Z-]+\n" "\ntask/123/readBack\tsame\n" "\ntask/123/load\taccepted\n"
    "\ncsv/model/point\t[0-9]+ bytes fnv1a64 " "\ncsv/bh1/comma\t[0-9]+ bytes fnv1a64 "
    "\ncurve/30/0/model\t800 fnv1a64 " "\nmeasured/gaia-bh1\tK\t" "\nend\tcomplete\n")
foreach(pattern IN LISTS expected)
    if(NOT report MATCHES "${pattern}")
        message(FATAL_ERROR "core_report printed no line matching '${pattern}'")
    endif()
endforeach()
if(report MATCHES "\nerror\t|not exact")
    message(FATAL_ERROR "core_report reported an error or an inexact number")
endif()
