# GMP, the independent oracle of the tests and fuzzers; never a dependency of
# the calculator itself.
include_guard(GLOBAL)
find_path(GMP_INCLUDE_DIR gmp.h REQUIRED)
find_library(GMP_LIBRARY gmp REQUIRED)
add_library(gmp_oracle INTERFACE)
target_include_directories(gmp_oracle INTERFACE ${GMP_INCLUDE_DIR} ${PROJECT_SOURCE_DIR}/tests)
target_link_libraries(gmp_oracle INTERFACE ${GMP_LIBRARY})
