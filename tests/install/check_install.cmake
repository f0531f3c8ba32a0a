# Installs the built project into a fresh prefix, reads the manual page from
# there, and builds and runs a consumer project against the installed package.
# Run as: cmake -DBUILD_DIR=... -DSOURCE_DIR=... -DWORK_DIR=... -P check_install.cmake

function(run)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "failed (${status}): ${ARGN}\n${out}\n${err}")
    endif()
    set(out "${out}" PARENT_SCOPE)
    set(err "${err}" PARENT_SCOPE)
endfunction()

file(REMOVE_RECURSE ${WORK_DIR})
set(prefix ${WORK_DIR}/prefix)
run(${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix})

foreach(file bin/bigcalc share/man/man1/bigcalc.1 include/bigint/strint.h include/bigint/operators.h
             include/bigint/errors.h include/bigint/magnitude.h lib/cmake/bigint/bigintConfig.cmake)
    if(NOT EXISTS ${prefix}/${file})
        message(FATAL_ERROR "not installed: ${file}")
    endif()
endforeach()

# The installed program on a record of its own.
file(WRITE ${WORK_DIR}/in.txt "* -7 6\n")
execute_process(COMMAND ${prefix}/bin/bigcalc WORKING_DIRECTORY ${WORK_DIR} OUTPUT_VARIABLE out RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT out STREQUAL "1 -42\n")
    message(FATAL_ERROR "installed bigcalc printed '${out}' (status ${status})")
endif()

# The manual page carries the project's version and release date.
file(STRINGS ${prefix}/share/man/man1/bigcalc.1 title REGEX "^\\.TH ")
if(NOT title STREQUAL ".TH BIGCALC 1 ${RELEASE_DATE} \"bigcalc ${VERSION}\" \"User Commands\"")
    message(FATAL_ERROR "manual page title: ${title}")
endif()

# The manual page renders without a warning.
run(groff -man -Tutf8 -ww -z ${prefix}/share/man/man1/bigcalc.1)
if(NOT err STREQUAL "")
    message(FATAL_ERROR "groff warns about bigcalc.1:\n${err}")
endif()
find_program(MAN man)
if(MAN)
    set(ENV{MANPAGER} cat)
    set(ENV{MANWIDTH} 80)
    run(${MAN} -l ${prefix}/share/man/man1/bigcalc.1)
    if(NOT out MATCHES "Divide By Zero\\.")
        message(FATAL_ERROR "man -l shows no message table:\n${out}")
    endif()
endif()

# Another project finds the package and links bigint::bigint.
run(${CMAKE_COMMAND} -S ${SOURCE_DIR}/tests/install/consumer -B ${WORK_DIR}/consumer -G Ninja
    -DCMAKE_PREFIX_PATH=${prefix} -DCMAKE_CXX_COMPILER=${CXX_COMPILER})
run(${CMAKE_COMMAND} --build ${WORK_DIR}/consumer)
run(${WORK_DIR}/consumer/consumer)
set(want "1606938044258990275541962092341162602522202993782792835301375\nDivide By Zero.\n")
if(NOT out STREQUAL want)
    message(FATAL_ERROR "consumer printed:\n${out}")
endif()
