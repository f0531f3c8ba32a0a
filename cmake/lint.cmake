# The lint target: clang-format must find nothing to change and clang-tidy
# nothing to report, on every C++ file of the project but the fuzzers, which
# only the clang fuzz build can compile. clang-tidy reads the compile commands
# of the GCC build, so GCC's own warning options are not errors to it. When
# all is well it prints only Ninja's line for each file.
find_program(CLANG_FORMAT clang-format)
find_program(CLANG_TIDY clang-tidy)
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
    # clang-tidy reads how each file is compiled here: scratch_test is built
    # only in the sanitized builds.
    if(NOT BIGCALC_SANITIZE)
        list(FILTER tidy_sources EXCLUDE REGEX "/tests/scratch_test\\.cpp$")
    endif()
    # One line a file, so that no list separator or quoting gets in the way.
    string(REPLACE ";" "\n" lint_lines "${lint_sources}")
    file(WRITE ${PROJECT_BINARY_DIR}/lint_sources.txt "${lint_lines}\n")
    # One build step a file, so that Ninja runs them side by side and shows
    # how far it has come ([n/N] clang-tidy app/batch.cpp). Their outputs are
    # never written, so every step runs each time the target is built.
    set(lint_steps ${PROJECT_BINARY_DIR}/lint/clang-format.checked)
    add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/lint/clang-format.checked
        COMMAND ${CMAKE_COMMAND} -DSOURCES_FILE=${PROJECT_BINARY_DIR}/lint_sources.txt -DCLANG_FORMAT=${CLANG_FORMAT}
            -P ${PROJECT_SOURCE_DIR}/cmake/run_lint.cmake
        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
        COMMENT "clang-format, every file"
        VERBATIM)
    foreach(source IN LISTS tidy_sources)
        file(RELATIVE_PATH name ${PROJECT_SOURCE_DIR} ${source})
        set(step ${PROJECT_BINARY_DIR}/lint/${name}.checked)
        add_custom_command(OUTPUT ${step}
            COMMAND ${CMAKE_COMMAND} -DSOURCE=${source} -DCLANG_TIDY=${CLANG_TIDY} -DBUILD_DIR=${PROJECT_BINARY_DIR}
                -P ${PROJECT_SOURCE_DIR}/cmake/run_lint.cmake
            WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
            COMMENT "clang-tidy ${name}"
            VERBATIM)
        list(APPEND lint_steps ${step})
    endforeach()
    set_source_files_properties(${lint_steps} PROPERTIES SYMBOLIC TRUE)
    add_custom_target(lint DEPENDS ${lint_steps})
else()
    add_custom_target(lint
        COMMAND ${CMAKE_COMMAND} -E echo "the lint needs clang-format and clang-tidy: install the Debian packages"
            "clang-format and clang-tidy, then configure again"
        COMMAND ${CMAKE_COMMAND} -E false
        VERBATIM)
endif()
