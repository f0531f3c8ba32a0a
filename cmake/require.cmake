# Notes a missing dependency of an optional part of the build, with the
# Debian package that provides it and the option that leaves the part out;
# the configure stops at its end (bigcalc_stop_if_missing), naming every one
# missing at once.
include_guard(GLOBAL)
function(bigcalc_require found what package option)
    if(NOT ${found})
        set_property(GLOBAL APPEND PROPERTY BIGCALC_MISSING "${what} not found: the Debian package ${package}, or -D${option}=OFF")
        set_property(GLOBAL APPEND PROPERTY BIGCALC_MISSING_PACKAGES ${package})
    endif()
endfunction()
function(bigcalc_stop_if_missing)
    get_property(missing GLOBAL PROPERTY BIGCALC_MISSING)
    get_property(packages GLOBAL PROPERTY BIGCALC_MISSING_PACKAGES)
    if(missing)
        list(REMOVE_DUPLICATES packages)
        list(JOIN missing "\n  " missing)
        list(JOIN packages " " packages)
        message(FATAL_ERROR "missing:\n  ${missing}\nInstall them all with: apt-get install -y ${packages}\n"
                            "or configure with the options that build without what needs them.")
    endif()
endfunction()
