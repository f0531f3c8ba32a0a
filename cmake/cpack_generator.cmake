# CPack's per-generator settings (CPACK_PROJECT_CONFIG_FILE). The install
# rules run in this same process, so they see what is set in the environment
# here: bigint.pc is written relocatable for an archive, with the prefix of a
# .deb (/usr) for a package.
if(CPACK_GENERATOR MATCHES "^(TGZ|TXZ|TBZ2|ZIP|7Z|STGZ)$")
    set(ENV{BIGCALC_PC_RELOCATABLE} 1)
else()
    unset(ENV{BIGCALC_PC_RELOCATABLE})
endif()
