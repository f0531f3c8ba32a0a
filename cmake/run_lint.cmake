# The lint: clang-format must find nothing to change and clang-tidy nothing
# to report. Silent when both pass; otherwise shows their findings, without
# the tools' progress lines, and fails.
# Run as: cmake -DSOURCES_FILE=... -DCLANG_FORMAT=... -DTIDY_COMMAND=... -P run_lint.cmake
file(STRINGS ${SOURCES_FILE} sources)
execute_process(COMMAND ${CLANG_FORMAT} --dry-run --Werror ${sources}
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "clang-format would change these files:\n${out}")
endif()

file(STRINGS ${TIDY_COMMAND_FILE} tidy_command)
execute_process(COMMAND ${tidy_command} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT status EQUAL 0)
    string(REGEX REPLACE "[^\n]*[0-9]+ warnings? generated\\.\n?" "" out "${out}")
    string(REGEX REPLACE "[^\n]*clang-tidy[^\n]* -p[= ][^\n]*\n?" "" out "${out}")
    string(ASCII 27 escape)
    string(REGEX REPLACE "${escape}\\[[0-9;]*m" "" out "${out}") # colours, for a log
    message(FATAL_ERROR "clang-tidy findings:\n${out}")
endif()
