# The lint target: clang-format must find nothing to change and clang-tidy
# nothing to report, on every C++ file of the project but the fuzzers, which
# only the clang fuzz build can compile. clang-tidy reads the compile commands
# of the GCC build, so GCC's own warning options are not errors to it. The
# target prints nothing when all is well.
find_program(CLANG_FORMAT clang-format)
find_program(CLANG_TIDY clang-tidy)
# The parallel runner, unversioned or, as some distributions name it, with
# the version of its clang-tidy; the newest of those.
find_program(RUN_CLANG_TIDY NAMES run-clang-tidy)
if(NOT RUN_CLANG_TIDY)
    file(GLOB versioned_runners /usr/bin/run-clang-tidy-[0-9]* /usr/local/bin/run-clang-tidy-[0-9]*)
    if(versioned_runners)
        list(SORT versioned_runners COMPARE NATURAL)
        list(GET versioned_runners -1 RUN_CLANG_TIDY)
    endif()
endif()
if(CLANG_FORMAT AND CLANG_TIDY)
    file(GLOB_RECURSE lint_sources CONFIGURE_DEPENDS
        ${PROJECT_SOURCE_DIR}/bigint/*.cpp ${PROJECT_SOURCE_DIR}/bigint/*.h
        ${PROJECT_SOURCE_DIR}/app/*.cpp ${PROJECT_SOURCE_DIR}/app/*.h
        ${PROJECT_SOURCE_DIR}/bench/*.cpp ${PROJECT_SOURCE_DIR}/tests/*.cpp ${PROJECT_SOURCE_DIR}/tests/*.h
        ${PROJECT_SOURCE_DIR}/tests/install/consumer/*.cpp ${PROJECT_SOURCE_DIR}/tests/install/consumer/*.h
        ${PROJECT_SOURCE_DIR}/tests/install/parent/*.cpp
        ${PROJECT_SOURCE_DIR}/fuzz/*.cpp)
    set(tidy_sources ${lint_sources})
    list(FILTER tidy_sources INCLUDE REGEX "/(bigint|bigint/detail|app|bench|tests)/[^/]*\\.cpp$")
    if(RUN_CLANG_TIDY)
        # The same checks, one clang-tidy per core.
        set(tidy_command ${RUN_CLANG_TIDY} -quiet -clang-tidy-binary ${CLANG_TIDY} -p ${PROJECT_BINARY_DIR}
            -extra-arg=-Wno-unknown-warning-option "${PROJECT_SOURCE_DIR}/(bigint|bigint/detail|app|bench|tests)/[^/]*\\.cpp$")
    else()
        set(tidy_command ${CLANG_TIDY} --quiet -p ${PROJECT_BINARY_DIR} --extra-arg=-Wno-unknown-warning-option
            ${tidy_sources})
    endif()
    # One item a line, so that no list separator or quoting gets in the way.
    string(REPLACE ";" "\n" lint_lines "${lint_sources}")
    file(WRITE ${PROJECT_BINARY_DIR}/lint_sources.txt "${lint_lines}\n")
    string(REPLACE ";" "\n" tidy_lines "${tidy_command}")
    file(WRITE ${PROJECT_BINARY_DIR}/lint_tidy_command.txt "${tidy_lines}\n")
    add_custom_target(lint
        COMMAND ${CMAKE_COMMAND} -DSOURCES_FILE=${PROJECT_BINARY_DIR}/lint_sources.txt
            -DCLANG_FORMAT=${CLANG_FORMAT} -DTIDY_COMMAND_FILE=${PROJECT_BINARY_DIR}/lint_tidy_command.txt
            -P ${PROJECT_SOURCE_DIR}/cmake/run_lint.cmake
        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
        USES_TERMINAL
        VERBATIM
        COMMENT "lint: clang-format and clang-tidy")
endif()
