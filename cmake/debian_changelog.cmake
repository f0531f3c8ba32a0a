# Writes CHANGELOG.md (Keep a Changelog) as a Debian changelog, the form a
# package's changelog.gz takes: an entry per released version, newest first,
# its sections and items as the entry's lines, signed by the maintainer on
# the version's date. The Unreleased section is no release and is left out.
# Run as: cmake -DINPUT=CHANGELOG.md -DOUTPUT=changelog -DPACKAGE=bigcalc
#         -DMAINTAINER="Name <address>" -P debian_changelog.cmake

# The day of the week of a date, Sakamoto's method, for the RFC 5322 date
# Debian wants.
function(day_of_week year month day out)
    set(offsets 0 3 2 5 0 3 5 1 4 6 2 4)
    math(EXPR index "${month} - 1")
    list(GET offsets ${index} offset)
    if(month LESS 3)
        math(EXPR year "${year} - 1")
    endif()
    math(EXPR weekday "(${year} + ${year} / 4 - ${year} / 100 + ${year} / 400 + ${offset} + ${day}) % 7")
    set(names Sun Mon Tue Wed Thu Fri Sat)
    list(GET names ${weekday} name)
    set(${out} ${name} PARENT_SCOPE)
endfunction()

# `item`'s words as lines of at most 79 characters, the first led by "  * "
# and the rest by four blanks, appended to the variable `out`.
function(append_item item out)
    string(REGEX REPLACE " +" ";" words "${item}")
    set(text "${${out}}")
    set(line "  *")
    foreach(word IN LISTS words)
        string(LENGTH "${line} ${word}" length)
        if(length GREATER 79 AND NOT line STREQUAL "  *")
            string(APPEND text "${line}\n")
            set(line "   ")
        endif()
        string(APPEND line " ${word}")
    endforeach()
    string(APPEND text "${line}\n")
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
# CMake lists are separated by ';', so the text's own semicolons stand in
# for a control character until the end.
string(ASCII 31 semicolon)
file(READ ${INPUT} content)
string(REPLACE ";" "${semicolon}" content "${content}")
string(REPLACE "\n" ";" lines "${content}")
set(text "")
set(entry "")
set(trailer "")
set(item "")
set(entries 0)
list(APPEND lines "## end") # closes the last item and entry
foreach(line IN LISTS lines)
    # An item runs on over its indented lines; anything else ends it.
    if(NOT item STREQUAL "" AND NOT line MATCHES "^  +")
        append_item("${item}" entry)
        set(item "")
    endif()
    if(line MATCHES "^## \\[([0-9][^]]*)\\] - ([0-9]+)-([0-9]+)-([0-9]+)")
        string(APPEND text "${entry}${trailer}")
        set(version ${CMAKE_MATCH_1})
        set(year ${CMAKE_MATCH_2})
        math(EXPR month "${CMAKE_MATCH_3} + 0")
        math(EXPR day "${CMAKE_MATCH_4} + 0")
        day_of_week(${year} ${month} ${day} weekday)
        math(EXPR month_index "${month} - 1")
        list(GET months ${month_index} month_name)
        set(entry "${PACKAGE} (${version}) unstable; urgency=medium\n")
        # CHANGELOG.md has dates, a Debian changelog times, each entry's later
        # than the one below it, also for two releases on one day: the newest
        # is signed at noon, each older one a minute before the one above it.
        math(EXPR minutes "720 - ${entries}")
        math(EXPR hour "${minutes} / 60")
        math(EXPR minute "${minutes} % 60")
        string(LENGTH "${hour}" length)
        if(length LESS 2)
            set(hour "0${hour}")
        endif()
        string(LENGTH "${minute}" length)
        if(length LESS 2)
            set(minute "0${minute}")
        endif()
        math(EXPR entries "${entries} + 1")
        set(trailer "\n -- ${MAINTAINER}  ${weekday}, ${day} ${month_name} ${year} ${hour}:${minute}:00 +0000\n\n")
    elseif(line MATCHES "^## ")
        string(APPEND text "${entry}${trailer}")
        set(entry "")
        set(trailer "")
    elseif(NOT trailer STREQUAL "")
        if(line MATCHES "^### (.*)")
            string(APPEND entry "\n  [ ${CMAKE_MATCH_1} ]\n")
        elseif(line MATCHES "^- (.*)")
            set(item "${CMAKE_MATCH_1}")
        elseif(line MATCHES "^  +(.*)")
            string(APPEND item " ${CMAKE_MATCH_1}")
        endif()
    endif()
endforeach()
string(STRIP "${text}" text)
string(REPLACE "${semicolon}" ";" text "${text}")
file(WRITE ${OUTPUT} "${text}\n")
