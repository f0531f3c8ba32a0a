# CPack's per-generator settings (CPACK_PROJECT_CONFIG_FILE). The install
# rules run in this same process, so they see what is set in the environment
# here: bigint.pc is written relocatable for an archive, with the prefix of a
# .deb (/usr) for a package.
if(CPACK_GENERATOR MATCHES "^(TGZ|TXZ|TBZ2|ZIP|7Z|STGZ)$")
    set(ENV{BIGCALC_PC_RELOCATABLE} 1)
else()
    unset(ENV{BIGCALC_PC_RELOCATABLE})
endif()

if(CPACK_GENERATOR STREQUAL "DEB" AND CPACK_BIGCALC_SHARED)
    message(FATAL_ERROR "bigcalc: a shared build (BUILD_SHARED_LIBS=ON) is not packaged as a .deb: Debian ships "
                        "a shared library in a package of its own, named for its soname. Package the default, "
                        "static build (cmake --workflow --preset package), or use cpack -G TGZ.")
endif()

if(CPACK_GENERATOR STREQUAL "DEB" AND NOT CPACK_BIGCALC_INSTALL_PREFIX STREQUAL "/usr")
    message(FATAL_ERROR "bigcalc: a .deb is made of a build installed under /usr, where Debian's multiarch "
                        "folders are used, not of one under ${CPACK_BIGCALC_INSTALL_PREFIX}: run "
                        "cmake --workflow --preset package, or configure with -DCMAKE_INSTALL_PREFIX=/usr; "
                        "cpack -G TGZ packs any build.")
endif()

if(CPACK_GENERATOR STREQUAL "DEB" AND CPACK_BIGCALC_MAINTAINER_UNNAMED)
    message(WARNING "bigcalc: no maintainer is named, so the packages are signed \"The bigcalc authors\", "
                    "which lintian flags (malformed-contact, and the changelog's signature). Name one as "
                    "Debian's tools take it, DEBFULLNAME=\"Jane Doe\" DEBEMAIL=jane@example.org in the "
                    "environment of cmake --workflow --preset package, or configure with "
                    "-DBIGCALC_PACKAGE_MAINTAINER=\"Jane Doe <jane@example.org>\".")
endif()
