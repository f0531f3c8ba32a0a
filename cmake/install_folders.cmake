# Run by the install (install(CODE)), first and last: which folders the
# install makes, written beside install_manifest.txt as install_folders.txt,
# deepest first, so that an uninstall removes those folders as well as the
# files the manifest lists, and no folder that was there before.

# Before any file is installed: of each destination and the folders above
# it, those that are not there yet, which the install will make (the prefix
# itself among them, when it is new). DESTINATIONS are relative to the
# prefix or absolute.
function(bigcalc_folders_before destinations)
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

# After the last file: those of them that the install made, deepest first.
function(bigcalc_folders_after list_file)
    get_property(missing GLOBAL PROPERTY BIGCALC_MISSING_FOLDERS)
    list(REMOVE_DUPLICATES missing)
    set(made)
    foreach(folder IN LISTS missing)
        if(IS_DIRECTORY "${folder}")
            list(APPEND made "${folder}")
        endif()
    endforeach()
    # A folder sorts after every folder it holds when sorted in reverse.
    list(SORT made)
    list(REVERSE made)
    list(JOIN made "\n" text)
    if(NOT text STREQUAL "")
        string(APPEND text "\n")
    endif()
    file(WRITE "${list_file}" "${text}")
endfunction()
