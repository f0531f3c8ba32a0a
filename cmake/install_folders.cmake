# Run by the install (install(CODE)), first and last: what an install writes
# into a prefix, kept in the build folder for the uninstall, one record a
# prefix: installed/<prefix>/files.txt, the files, and folders.txt, the
# folders the install made, deepest first, and no folder that was there
# before. A build folder installed into two prefixes has both records.

# Before any file is installed: of each destination and the folders above
# it, those that are not there yet, which the install will make (the prefix
# itself among them, when it is new). DESTINATIONS are relative to the
# prefix or absolute. CMake's own install_manifest.txt of the install before
# is removed from BUILD_DIR: written by root into a user's build folder, it
# could not be written over by the user's own install, which can remove it.
function(bigcalc_folders_before destinations build_dir)
    file(REMOVE "${build_dir}/install_manifest.txt")
    set(missing)
    foreach(destination IN LISTS destinations)
        if(IS_ABSOLUTE "${destination}")
            set(folder "$ENV{DESTDIR}${destination}")
        else()
            set(folder "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/${destination}")
        endif()
        cmake_path(NORMAL_PATH folder)
        string(REGEX REPLACE "(.)/$" "\\1" folder "${folder}")
        while(NOT EXISTS "${folder}")
            list(APPEND missing "${folder}")
            cmake_path(GET folder PARENT_PATH folder)
        endwhile()
    endforeach()
    set_property(GLOBAL PROPERTY BIGCALC_MISSING_FOLDERS "${missing}")
endfunction()

# After the last file: the prefix's record. An install again into the same
# prefix keeps the folders the first one made. The record is given the
# build folder's owner, so that root's install leaves nothing there that
# the owner's own install could not write over.
function(bigcalc_folders_after build_dir)
    set(record "${build_dir}/installed/$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
    cmake_path(NORMAL_PATH record)
    set(made)
    if(EXISTS "${record}/folders.txt")
        file(STRINGS "${record}/folders.txt" made)
    endif()
    get_property(missing GLOBAL PROPERTY BIGCALC_MISSING_FOLDERS)
    foreach(folder IN LISTS missing)
        if(IS_DIRECTORY "${folder}")
            list(APPEND made "${folder}")
        endif()
    endforeach()
    list(REMOVE_DUPLICATES made)
    # A folder sorts after every folder it holds when sorted in reverse.
    list(SORT made)
    list(REVERSE made)
    foreach(list IN ITEMS made CMAKE_INSTALL_MANIFEST_FILES)
        list(JOIN ${list} "\n" text)
        if(NOT text STREQUAL "")
            string(APPEND text "\n")
        endif()
        set(${list}_text "${text}")
    endforeach()
    file(WRITE "${record}/folders.txt" "${made_text}")
    file(WRITE "${record}/files.txt" "${CMAKE_INSTALL_MANIFEST_FILES_text}")
    execute_process(COMMAND chown -R --reference=${build_dir} "${build_dir}/installed" ERROR_QUIET)
endfunction()
