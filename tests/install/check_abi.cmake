# What a program built unlike the library meets, on the prefixes the install
# test installed: built against clang's libc++ instead of libstdc++, it does
# not link, naming bigint's symbols, for the static and the shared library
# alike; built with libstdc++'s old string ABI it does not compile, saying
# why; and the headers' own code runs clean under clang's -fsanitize=integer.
# What needs clang, libc++ or clang's sanitizer runtime where they are not
# installed is skipped, and said to be.
# Run as: cmake -DWORK_DIR=<the install test's> -DSOURCE_DIR=... -DCXX_COMPILER=... -DLIBDIR=... -P check_abi.cmake

set(consumer ${SOURCE_DIR}/tests/install/consumer)
set(static_prefix ${WORK_DIR}/prefix)
set(shared_prefix ${WORK_DIR}/shared-prefix)
if(NOT EXISTS ${static_prefix}/include/bigint/strint.h OR NOT EXISTS ${shared_prefix}/${LIBDIR})
    message(FATAL_ERROR "no installed prefixes in ${WORK_DIR}: install_and_consume makes them")
endif()
set(abi_dir ${WORK_DIR}/abi)
file(REMOVE_RECURSE ${abi_dir})
file(MAKE_DIRECTORY ${abi_dir})

# The old string ABI: refused with the reason, by the first error.
execute_process(COMMAND ${CXX_COMPILER} -std=c++20 -D_GLIBCXX_USE_CXX11_ABI=0 -fsyntax-only -I${static_prefix}/include
    ${consumer}/main.cpp RESULT_VARIABLE status ERROR_VARIABLE err OUTPUT_QUIET)
string(REGEX MATCH "error: [^\n]*" first "${err}")
if(status EQUAL 0 OR NOT first MATCHES "bigint needs libstdc\\+\\+'s C\\+\\+11 string ABI")
    message(FATAL_ERROR "a consumer with the old string ABI (${status}), first error:\n  ${first}\n${err}")
endif()

set(skipped "")
find_program(CLANG clang++)
if(NOT CLANG)
    string(APPEND skipped " the libc++ and -fsanitize=integer consumers (no clang++: the Debian package clang);")
endif()
if(CLANG AND EXISTS /usr/include/c++/v1/__config)
    foreach(kind static shared)
        execute_process(COMMAND ${CLANG} -std=c++20 -stdlib=libc++ -I${${kind}_prefix}/include
            -o ${abi_dir}/libcxx-${kind} ${consumer}/no_standard_types.cpp
            -L${${kind}_prefix}/${LIBDIR} -lbigint RESULT_VARIABLE status ERROR_VARIABLE err OUTPUT_QUIET)
        if(status EQUAL 0 OR NOT err MATCHES "undefined reference to `bigint::libcxx_abi1::")
            message(FATAL_ERROR "a libc++ consumer of the ${kind} library (${status}):\n${err}")
        endif()
    endforeach()
elseif(CLANG)
    string(APPEND skipped " the libc++ consumer (no libc++: the Debian packages libc++-dev libc++abi-dev);")
endif()
if(CLANG)
    set(sanitize -fsanitize=integer -fno-sanitize-recover=all)
    file(WRITE ${abi_dir}/empty.cpp "int main() { return 0; }\n")
    execute_process(COMMAND ${CLANG} -std=c++20 ${sanitize} -o ${abi_dir}/empty ${abi_dir}/empty.cpp
        RESULT_VARIABLE status OUTPUT_QUIET ERROR_QUIET)
    if(NOT status EQUAL 0)
        string(APPEND skipped " the -fsanitize=integer consumer (no sanitizer runtime: libclang-rt-14-dev);")
    else()
        execute_process(COMMAND ${CLANG} -std=c++20 ${sanitize} -I${static_prefix}/include -o ${abi_dir}/integers
            ${consumer}/integer_checks.cpp RESULT_VARIABLE status ERROR_VARIABLE err)
        if(NOT status EQUAL 0)
            message(FATAL_ERROR "the -fsanitize=integer consumer does not build:\n${err}")
        endif()
        execute_process(COMMAND ${abi_dir}/integers RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
        if(NOT status EQUAL 0 OR NOT out STREQUAL "integers 0 0 0 0 1 0 1 0\n")
            message(FATAL_ERROR "under -fsanitize=integer (${status}): ${out}\n${err}")
        endif()
    endif()
endif()
if(NOT skipped STREQUAL "")
    message(STATUS "skipped:${skipped}")
endif()
