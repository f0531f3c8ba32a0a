# The layer check must see each kind of fault it is there for: a copy of the
# library and the program with one fault planted at a time must fail it, and
# the copy as it is must pass.
# Run as: cmake -DSOURCE_DIR=<project root> -DWORK_DIR=<scratch folder> -P layers_planted.cmake
cmake_minimum_required(VERSION 3.25)

function(check_copy name file line expect_failure)
    set(copy ${WORK_DIR}/${name})
    file(REMOVE_RECURSE ${copy})
    file(MAKE_DIRECTORY ${copy})
    file(COPY ${SOURCE_DIR}/bigint ${SOURCE_DIR}/app DESTINATION ${copy})
    if(NOT file STREQUAL "")
        file(READ ${copy}/${file} text)
        file(WRITE ${copy}/${file} "${line}\n${text}")
    endif()
    execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${copy} -P ${SOURCE_DIR}/cmake/check_layers.cmake
        RESULT_VARIABLE result OUTPUT_QUIET ERROR_QUIET)
    if(expect_failure AND result EQUAL 0)
        message(FATAL_ERROR "the layer check missed ${name}: ${line} in ${file}")
    elseif(NOT expect_failure AND NOT result EQUAL 0)
        message(FATAL_ERROR "the layer check fails on the unchanged copy")
    endif()
endfunction()

check_copy(unchanged "" "" OFF)
check_copy(inner-includes-interface bigint/detail/division.cpp "#include \"bigint/magnitude.h\"" ON)
check_copy(inner-includes-value bigint/detail/scratch.h "#include \"bigint/strint.h\"" ON)
check_copy(app-includes-inner app/batch.cpp "#include \"bigint/detail/digit_texts.h\"" ON)
check_copy(interface-includes-inner bigint/include/bigint/strint.h "#include \"bigint/detail/scratch.h\"" ON)
check_copy(interface-names-inner-class bigint/include/bigint/strint.h "class TokenBuffer_user { Scratch* s; };" ON)
check_copy(unqualified-inner-call bigint/operators.cpp "auto f = &digitTextLess;" ON)
file(REMOVE_RECURSE ${WORK_DIR})
message(STATUS "the layer check fails on each planted fault")
