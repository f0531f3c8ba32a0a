# Checks that the layers of the project stay apart:
# - the base header (bigint/include/bigint/digit_text.h) is beneath both
#   layers of the library, and the inner layer (bigint/detail/) includes only
#   it and its own headers, never the interface above it;
# - the interface headers (bigint/include/bigint/) include nothing of the
#   inner layer and name none of its functions, classes or types;
# - app/ includes only the installed headers of the library, and its own;
# - every use of an inner name elsewhere is spelled bigint::detail::name, so
#   that no call reaches the unchecked layer by the namespace it happens to
#   be written in.
# Run as: cmake -DSOURCE_DIR=<project root> -P check_layers.cmake
cmake_minimum_required(VERSION 3.25)

# The lines of `file`, into the variable `out`; a line's own semicolons
# stand as commas, so that each line stays one list item.
function(read_lines file out)
    file(READ ${file} text)
    string(REPLACE ";" "," text "${text}")
    # Brackets would group list items; no check here looks at them.
    string(REPLACE "[" "(" text "${text}")
    string(REPLACE "]" ")" text "${text}")
    string(REPLACE "\n" ";" text "${text}")
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

set(problems "")

# The inner layer's names: its functions, and its classes, structs and type
# aliases at namespace scope, declared in its headers.
file(GLOB inner_headers ${SOURCE_DIR}/bigint/detail/*.h)
set(inner_names "")
foreach(header IN LISTS inner_headers)
    read_lines(${header} lines)
    foreach(line IN LISTS lines)
        if(line MATCHES "^[A-Za-z_:<>]+ ([A-Za-z_]+)\\(")
            list(APPEND inner_names ${CMAKE_MATCH_1})
        elseif(line MATCHES "^(class|struct) ([A-Za-z_]+)")
            list(APPEND inner_names ${CMAKE_MATCH_2})
        elseif(line MATCHES "^using ([A-Za-z_]+) =")
            list(APPEND inner_names ${CMAKE_MATCH_1})
        endif()
    endforeach()
endforeach()
list(REMOVE_DUPLICATES inner_names)
foreach(expected digitTextLess addDigitTexts subtractDigitTexts multiplyDigitTexts divideDigitTexts toGroups Scratch)
    if(NOT expected IN_LIST inner_names)
        message(FATAL_ERROR "the inner layer's ${expected} was not found among: ${inner_names}")
    endif()
endforeach()

# Each header a file of `files` includes with quotes must match `allowed`;
# any other is a problem, said with `what`.
function(check_includes files allowed what)
    foreach(file IN LISTS files)
        read_lines(${file} lines)
        foreach(line IN LISTS lines)
            if(line MATCHES "^#include \"([^\"]+)\"" AND NOT CMAKE_MATCH_1 MATCHES "${allowed}")
                set(problems "${problems}${file}: ${what} includes ${CMAKE_MATCH_1}\n")
            endif()
        endforeach()
    endforeach()
    set(problems "${problems}" PARENT_SCOPE)
endfunction()

# The inner layer: the base header and its own headers only.
file(GLOB inner_files ${SOURCE_DIR}/bigint/detail/*.h ${SOURCE_DIR}/bigint/detail/*.cpp)
check_includes("${inner_files}" "^bigint/(digit_text\\.h|detail/[a-z_]+\\.h)$" "the inner layer, above it,")
# The program: the installed headers and its own.
file(GLOB app_files ${SOURCE_DIR}/app/*.h ${SOURCE_DIR}/app/*.cpp)
check_includes("${app_files}" "^(bigint|app)/[a-z_]+\\.h$" "the program, beyond the installed headers,")

# The interface: nothing of the inner layer, by include or by name.
file(GLOB interface_headers ${SOURCE_DIR}/bigint/include/bigint/*.h)
foreach(header IN LISTS interface_headers)
    read_lines(${header} lines)
    foreach(line IN LISTS lines)
        if(line MATCHES "#include \"bigint/detail/")
            string(APPEND problems "${header}: includes the inner layer: ${line}\n")
        endif()
        if(line MATCHES "(^|[^A-Za-z_])detail::")
            string(APPEND problems "${header}: names the inner namespace: ${line}\n")
        endif()
        foreach(name IN LISTS inner_names)
            if(line MATCHES "(^|[^A-Za-z_])${name}([^A-Za-z_]|$)")
                string(APPEND problems "${header}: names the inner ${name}: ${line}\n")
            endif()
        endforeach()
    endforeach()
endforeach()

file(GLOB_RECURSE users ${SOURCE_DIR}/bigint/*.cpp ${SOURCE_DIR}/app/*.cpp ${SOURCE_DIR}/app/*.h
    ${SOURCE_DIR}/tests/*.cpp ${SOURCE_DIR}/tests/*.h ${SOURCE_DIR}/fuzz/*.cpp ${SOURCE_DIR}/bench/*.cpp)
list(FILTER users EXCLUDE REGEX "/bigint/detail/|/tests/install/")
foreach(file IN LISTS users)
    read_lines(${file} lines)
    foreach(line IN LISTS lines)
        foreach(name IN LISTS inner_names)
            if(line MATCHES "(^|[^A-Za-z_:])${name}([^A-Za-z_]|$)" OR
               (line MATCHES "::${name}([^A-Za-z_]|$)" AND NOT line MATCHES "bigint::detail::${name}"))
                string(APPEND problems "${file}: ${name} not as bigint::detail::${name}: ${line}\n")
            endif()
        endforeach()
    endforeach()
endforeach()

if(NOT problems STREQUAL "")
    message(FATAL_ERROR "the layers are mixed:\n${problems}")
endif()
list(LENGTH inner_names count)
message(STATUS "${count} inner names, none in the interface, each qualified where used; every include within its layer")
