# Checks that the two layers of the library stay apart by name: the
# interface headers (bigint/include/bigint/) name nothing of the inner layer
# (bigint/detail/), and every use of an inner function anywhere else is
# spelled bigint::detail::name, so that no call reaches the unchecked layer
# by the namespace it happens to be written in.
# Run as: cmake -DSOURCE_DIR=<project root> -P check_layers.cmake
cmake_minimum_required(VERSION 3.25)

# The lines of `file`, into the variable `out`; a line's own semicolons
# stand as commas, so that each line stays one list item.
function(read_lines file out)
    file(READ ${file} text)
    string(REPLACE ";" "," text "${text}")
    string(REPLACE "\n" ";" text "${text}")
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

# The inner digit-text layer: the unchecked algorithms and their kernels.
set(inner_headers digit_texts.h limb_division.h group_multiplication.h)
set(inner_names "")
foreach(header IN LISTS inner_headers)
    read_lines(${SOURCE_DIR}/bigint/detail/${header} lines)
    set(declarations ${lines})
    list(FILTER declarations INCLUDE REGEX "^[A-Za-z_:<>]+ [A-Za-z_]+\\(")
    foreach(declaration IN LISTS declarations)
        string(REGEX REPLACE "^[A-Za-z_:<>]+ ([A-Za-z_]+)\\(.*" "\\1" name "${declaration}")
        list(APPEND inner_names ${name})
    endforeach()
endforeach()
list(REMOVE_DUPLICATES inner_names)
foreach(expected digitTextLess addDigitTexts subtractDigitTexts multiplyDigitTexts divideDigitTexts)
    if(NOT expected IN_LIST inner_names)
        message(FATAL_ERROR "the inner layer's ${expected} was not found among: ${inner_names}")
    endif()
endforeach()

set(problems "")
file(GLOB interface_headers ${SOURCE_DIR}/bigint/include/bigint/*.h)
foreach(header IN LISTS interface_headers)
    read_lines(${header} lines)
    foreach(line IN LISTS lines)
        if(line MATCHES "#include \"bigint/detail/")
            string(APPEND problems "${header}: includes the inner layer: ${line}\n")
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
message(STATUS "${count} inner names, none in the interface, each qualified where used")
