# Packages, made in a build directory with `cpack -G DEB` and `cpack -G TGZ`.
#
# The .deb comes as two packages: bigcalc (the program, its manual page and,
# in a shared build, libbigint.so.N) and libbigint-dev (everything needed to
# build against the library: headers, the library itself or its link, the
# CMake package and bigint.pc). The .tar.gz holds all of it in one archive.

include(require)

# The tools that cpack -G DEB runs: dpkg-shlibdeps (of dpkg-dev) computes the
# program's Depends, and file tells which files are binaries to strip. The
# package preset asks for them here, so that a missing one stops the
# configure with its package named, not cpack halfway; lintian, which checks
# the packages made, where that check is asked for too.
option(BIGCALC_DEB "Check at configure for the tools that make the .deb packages (dpkg-dev, file)" OFF)
option(BIGCALC_LINTIAN "Add the target lintian, which checks the .deb packages made (needs lintian)" OFF)
if(BIGCALC_DEB)
    find_program(BIGCALC_DPKG_SHLIBDEPS dpkg-shlibdeps)
    bigcalc_require(BIGCALC_DPKG_SHLIBDEPS "dpkg-shlibdeps, which computes the packages' Depends," dpkg-dev BIGCALC_DEB)
    find_program(BIGCALC_FILE file)
    bigcalc_require(BIGCALC_FILE "file, which cpack runs on each file it packs," file BIGCALC_DEB)
endif()
if(BIGCALC_LINTIAN)
    find_program(BIGCALC_LINTIAN_COMMAND lintian)
    bigcalc_require(BIGCALC_LINTIAN_COMMAND lintian lintian BIGCALC_LINTIAN)
    # Nothing above information, the packages of cpack -G DEB in this folder.
    # lintian leaves files of its own in its temporary folder: one of its own
    # here, removed after it.
    add_custom_target(lintian
        COMMAND sh -c [[tmp=$(mktemp -d "$PWD/lintian-tmp.XXXXXX") && TMPDIR=$tmp "$0" --fail-on error,warning ./*.deb; status=$?; rm -rf "$tmp"; exit $status]] ${BIGCALC_LINTIAN_COMMAND}
        WORKING_DIRECTORY ${PROJECT_BINARY_DIR}
        VERBATIM)
endif()

set(CPACK_PACKAGE_NAME bigcalc)
set(CPACK_PACKAGE_VENDOR "The bigcalc authors")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
# CPack puts this summary above each .deb's own description unless it is
# CPack's default text, so it stays that: each package's description below
# begins with a summary line of its own.
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${CMAKE_PROJECT_NAME} built using CMake")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGE_CONTACT "${BIGCALC_MAINTAINER}")
set(CPACK_STRIP_FILES ON)
set(CPACK_COMPONENTS_ALL bigcalc development)
set(CPACK_ARCHIVE_COMPONENT_INSTALL OFF)

set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${BIGCALC_MAINTAINER}")
set(CPACK_BIGCALC_MAINTAINER_UNNAMED ${BIGCALC_MAINTAINER_UNNAMED})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON) # dpkg-shlibdeps, of dpkg-dev, computes Depends
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

set(CPACK_DEBIAN_BIGCALC_PACKAGE_NAME bigcalc)
set(CPACK_DEBIAN_BIGCALC_PACKAGE_SECTION math)
set(CPACK_DEBIAN_BIGCALC_DESCRIPTION "batch calculator for signed decimal integers of up to 200 digits
bigcalc reads records of an operator (+ - * / %) and two operands from the
file in.txt in the current directory and writes one numbered line per
record: the exact result, or the error the record raised. Numbers are held
as decimal digit text and computed by the paper algorithms, carried out on
groups of digits.")

set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_NAME libbigint-dev)
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_SECTION libdevel)
set(CPACK_DEBIAN_DEVELOPMENT_DESCRIPTION "signed decimal integers of up to 200 digits held as text (development files)
The bigint library behind bigcalc: the C++20 value type StrInt, its five
operators, its errors and the digit-text functions, with a CMake package
(find_package(bigint)) and a pkg-config file (bigint.pc).")
if(BUILD_SHARED_LIBS)
    # The shared library itself is in the program's package.
    set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_DEPENDS "bigcalc (= ${PROJECT_VERSION})")
else()
    # A static library and C++ headers: what a program built against them
    # needs is the C++ standard library's development files, those of the
    # compiler that built the library first.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        string(REGEX MATCH "^[0-9]+" gcc_major "${CMAKE_CXX_COMPILER_VERSION}")
        set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_DEPENDS "libstdc++-${gcc_major}-dev | libstdc++-dev")
    else()
        set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_DEPENDS "libstdc++-dev | libc++-dev")
    endif()
endif()
# bigint/format.h, fmt's formatter for StrInt, is for programs that use fmt.
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_SUGGESTS "libfmt-dev")
# A .deb holds files under /usr, in Debian's multiarch folders, which
# GNUInstallDirs chooses only for that prefix: cpack refuses any other.
set(CPACK_BIGCALC_INSTALL_PREFIX "${CMAKE_INSTALL_PREFIX}")

# Run by cpack for each generator, before it installs: an archive is
# unpacked anywhere, so its bigint.pc finds its prefix from where it lies.
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_SOURCE_DIR}/cmake/cpack_generator.cmake)

# A shared build would put libbigint.so.N into the program's package, which
# is not how Debian ships a shared library (a package of its own named for
# the soname, with its shlibs and ldconfig trigger): cpack refuses it.
set(CPACK_BIGCALC_SHARED ${BUILD_SHARED_LIBS})

include(CPack)
