# The layers of the sources, by what each may include with quotes: the inner
# layer (bigint/detail/) the base header and its own headers; the interface
# (bigint/include/bigint/) its own headers; the program (app/) the
# interface's headers and its own. Whatever else would mix the layers, the
# compilers of the install test's consumers find: they see the installed
# headers alone.
# Run as: cmake -DSOURCE_DIR=<project root> -P check_layers.cmake
set(problems "")
function(check_layer folder allowed)
    file(GLOB files ${SOURCE_DIR}/${folder}/*.h ${SOURCE_DIR}/${folder}/*.cpp)
    if(files STREQUAL "")
        message(FATAL_ERROR "no sources in ${folder}")
    endif()
    foreach(file IN LISTS files)
        file(STRINGS ${file} includes REGEX "^#include \"")
        foreach(line IN LISTS includes)
            string(REGEX REPLACE "^#include \"([^\"]*)\".*" "\\1" header "${line}")
            if(NOT header MATCHES "${allowed}")
                string(APPEND problems "${file} includes ${header}\n")
            endif()
        endforeach()
    endforeach()
    set(problems "${problems}" PARENT_SCOPE)
endfunction()
check_layer(bigint/detail "^bigint/(digit_text|detail/[a-z_]+)\\.h$")
check_layer(bigint/include/bigint "^bigint/[a-z_]+\\.h$")
check_layer(app "^(bigint|app)/[a-z_]+\\.h$")
if(NOT problems STREQUAL "")
    message(FATAL_ERROR "the layers are mixed:\n${problems}")
endif()
