# GMP, the independent oracle of the tests and fuzzers and a benchmark
# baseline; never a dependency of the calculator itself. `GMP_NEEDED_BY` names
# the option of the part that asked for it.
include_guard(GLOBAL)
include(require)
find_path(GMP_INCLUDE_DIR gmp.h)
find_library(GMP_LIBRARY gmp)
if(NOT GMP_INCLUDE_DIR OR NOT GMP_LIBRARY)
    set(GMP_FOUND FALSE)
else()
    set(GMP_FOUND TRUE)
endif()
bigcalc_require(GMP_FOUND "GMP (gmp.h and libgmp)" libgmp-dev ${GMP_NEEDED_BY})
add_library(gmp_oracle INTERFACE)
target_include_directories(gmp_oracle INTERFACE ${GMP_INCLUDE_DIR} ${PROJECT_SOURCE_DIR}/tests)
target_link_libraries(gmp_oracle INTERFACE ${GMP_LIBRARY})
