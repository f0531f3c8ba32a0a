# fmt's compile-time check of a format string reaches StrInt's formatter: a
# format that it refuses does not compile, a width from an argument that is no
# integer neither, and the formats it takes do.
# Run as: cmake -DCXX=... -DCXX_FLAGS=... -DINCLUDE_DIRS=<list> -DWORK_DIR=... -P check_format.cmake
cmake_minimum_required(VERSION 3.25)
separate_arguments(flags UNIX_COMMAND "${CXX_FLAGS}")
set(includes)
foreach(dir ${INCLUDE_DIRS})
    list(APPEND includes "-I${dir}")
endforeach()
file(MAKE_DIRECTORY ${WORK_DIR})
set(good "(void)fmt::format(\"{:>+#40x}\", x); (void)fmt::format(\"{:{}}\", x, 3); (void)fmt::format(\"{0:*^{1}b}\", x, 9);")
set(bad "\"{:c}\", x" "\"{:L}\", x" "\"{:.2}\", x" "\"{:e}\", x" "\"{:{}}\", x, \"a\"")
list(TRANSFORM bad REPLACE "^(.+)$" "(void)fmt::format(\\1);")
# The good ones together, each bad one alone.
foreach(calls IN ITEMS "${good}" ${bad})
    file(WRITE ${WORK_DIR}/call.cpp "#include <bigint/format.h>\nint main() { const bigint::StrInt x(1); ${calls} }\n")
    execute_process(COMMAND ${CXX} ${flags} -std=c++20 -DFMT_HEADER_ONLY=1 ${includes} -fsyntax-only
        ${WORK_DIR}/call.cpp RESULT_VARIABLE status ERROR_VARIABLE err OUTPUT_QUIET)
    if(calls STREQUAL good AND NOT status EQUAL 0)
        message(FATAL_ERROR "${calls} does not compile:\n${err}")
    elseif(NOT calls STREQUAL good AND status EQUAL 0)
        message(FATAL_ERROR "${calls} compiles")
    endif()
endforeach()
