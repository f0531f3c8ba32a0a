# One step of the lint: with SOURCES_FILE, clang-format must find nothing to
# change in any of the files it lists; with SOURCE, clang-tidy nothing to
# report in that file. Silent when the step passes; otherwise shows the
# findings, without the tools' own progress lines, and fails.
# Run as: cmake -DSOURCES_FILE=<list> -DCLANG_FORMAT=<program> -P run_lint.cmake
#     or: cmake -DSOURCE=<file.cpp> -DCLANG_TIDY=<program> -DBUILD_DIR=<folder> -P run_lint.cmake
if(DEFINED SOURCES_FILE)
    file(STRINGS ${SOURCES_FILE} sources)
    execute_process(COMMAND ${CLANG_FORMAT} --dry-run --Werror ${sources}
        RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "clang-format would change these files:\n${out}")
    endif()
    return()
endif()

execute_process(COMMAND ${CLANG_TIDY} --quiet -p ${BUILD_DIR} --extra-arg=-Wno-unknown-warning-option ${SOURCE}
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT status EQUAL 0)
    string(REGEX REPLACE "[^\n]*[0-9]+ warnings? generated\\.\n?" "" out "${out}")
    string(ASCII 27 escape)
    string(REGEX REPLACE "${escape}\\[[0-9;]*m" "" out "${out}") # colours, for a log
    message(FATAL_ERROR "clang-tidy findings:\n${out}")
endif()
