# Stops the configure when a dependency of an optional part of the build is
# missing, naming the Debian package that provides it and the option that
# leaves the part out.
include_guard(GLOBAL)
function(bigcalc_require found what package option)
    if(NOT ${found})
        message(FATAL_ERROR "${what} not found: install the Debian package ${package}, "
                            "or configure with -D${option}=OFF to build without what needs it")
    endif()
endfunction()
