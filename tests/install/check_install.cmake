# Installs the built project into a fresh prefix and checks what a user and a
# packager get: the files, the program, the manual page, another project built
# on the library through its CMake package (a shared library of its own on the
# static bigint) and through pkg-config, a project that adds this one with
# add_subdirectory, and a shared build of the project that runs from its own
# prefix.
# Run as: cmake -DBUILD_DIR=... -DSOURCE_DIR=... -DWORK_DIR=... -DCXX_COMPILER=... -DCXX_FLAGS=... -DVERSION=...
#         -DRELEASE_DATE=... -DLIBDIR=... -DPKG_CONFIG=... -DGROFF=... -P check_install.cmake

function(run)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "failed (${status}): ${ARGN}\n${out}\n${err}")
    endif()
    set(out "${out}" PARENT_SCOPE)
    set(err "${err}" PARENT_SCOPE)
endfunction()

# Runs the installed program `bigcalc` on one record in WORK_DIR.
function(check_bigcalc bigcalc)
    file(WRITE ${WORK_DIR}/in.txt "* -7 6\n")
    execute_process(COMMAND ${bigcalc} WORKING_DIRECTORY ${WORK_DIR} OUTPUT_VARIABLE out RESULT_VARIABLE status)
    if(NOT status EQUAL 0 OR NOT out STREQUAL "1 -42\n")
        message(FATAL_ERROR "${bigcalc} printed '${out}' (status ${status})")
    endif()
endfunction()

# The project's own compiler flags, such as -stdlib=libc++, which every
# program linking its library needs too.
separate_arguments(cxx_flags UNIX_COMMAND "${CXX_FLAGS}")

file(REMOVE_RECURSE ${WORK_DIR})
set(prefix ${WORK_DIR}/prefix)
run(${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix})

foreach(file bin/bigcalc share/man/man1/bigcalc.1.gz share/doc/bigcalc/copyright share/doc/libbigint-dev/copyright
             include/bigint/strint.h include/bigint/operators.h include/bigint/errors.h include/bigint/magnitude.h
             ${LIBDIR}/libbigint.a ${LIBDIR}/cmake/bigint/bigintConfig.cmake ${LIBDIR}/pkgconfig/bigint.pc)
    if(NOT EXISTS ${prefix}/${file})
        message(FATAL_ERROR "not installed: ${file}")
    endif()
endforeach()
# The headers installed are the interface and nothing else, and none of the
# library's internal headers can be included from the installed tree.
file(GLOB_RECURSE installed_headers RELATIVE ${prefix}/include ${prefix}/include/*)
list(SORT installed_headers)
if(NOT installed_headers STREQUAL
   "bigint/digit_text.h;bigint/errors.h;bigint/export.h;bigint/format.h;bigint/magnitude.h;bigint/operators.h;bigint/strint.h")
    message(FATAL_ERROR "the installed headers are not the interface: ${installed_headers}")
endif()
file(GLOB internal_headers RELATIVE ${SOURCE_DIR}/bigint ${SOURCE_DIR}/bigint/detail/*.h)
foreach(header IN LISTS internal_headers)
    file(WRITE ${WORK_DIR}/internal.cpp "#include <bigint/${header}>\n")
    execute_process(COMMAND ${CXX_COMPILER} -std=c++20 ${cxx_flags} -fsyntax-only -I${prefix}/include
        ${WORK_DIR}/internal.cpp RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE err)
    if(status EQUAL 0 OR NOT err MATCHES "bigint/${header}")
        message(FATAL_ERROR "bigint/${header} can be included from the installed tree (${status}):\n${err}")
    endif()
endforeach()

check_bigcalc(${prefix}/bin/bigcalc)

# The manual page carries the project's version and release date, and
# renders without a warning.
run(gzip -dc ${prefix}/share/man/man1/bigcalc.1.gz)
file(WRITE ${WORK_DIR}/bigcalc.1 "${out}")
file(STRINGS ${WORK_DIR}/bigcalc.1 title REGEX "^\\.TH ")
if(NOT title STREQUAL ".TH BIGCALC 1 ${RELEASE_DATE} \"bigcalc ${VERSION}\" \"User Commands\"")
    message(FATAL_ERROR "manual page title: ${title}")
endif()
run(${GROFF} -man -Tutf8 -ww -z ${WORK_DIR}/bigcalc.1)
if(NOT err STREQUAL "")
    message(FATAL_ERROR "groff warns about bigcalc.1:\n${err}")
endif()
find_program(MAN man)
if(MAN)
    set(ENV{MANPAGER} cat)
    set(ENV{MANWIDTH} 80)
    run(${MAN} -l ${prefix}/share/man/man1/bigcalc.1.gz)
    if(NOT out MATCHES "Divide By Zero\\.")
        message(FATAL_ERROR "man -l shows no message table:\n${out}")
    endif()
endif()

set(consumer_output "1606938044258990275541962092341162602522202993782792835301375\n-42\nDivide By Zero.\n"
                    "Too Large Number.\nIllegal Number.\nToo Large Number.\n-3 -0 0 7 10 4 4\n-7 7 ordered\n"
                    "2 -9223372036854775808 -9223372036854775808 refused\n")
string(CONCAT consumer_output ${consumer_output})

# Another project finds the package and links bigint::bigint into a shared
# library of its own and into a program.
run(${CMAKE_COMMAND} -S ${SOURCE_DIR}/tests/install/consumer -B ${WORK_DIR}/consumer -G Ninja
    -DCMAKE_PREFIX_PATH=${prefix} -DCMAKE_CXX_COMPILER=${CXX_COMPILER} "-DCMAKE_CXX_FLAGS=${CXX_FLAGS}")
run(${CMAKE_COMMAND} --build ${WORK_DIR}/consumer)
run(${WORK_DIR}/consumer/consumer)
if(NOT out STREQUAL consumer_output)
    message(FATAL_ERROR "the CMake consumer printed:\n${out}")
endif()
# All six operators link from strint.h alone and from operators.h alone.
set(operators_output "-5 -9 -14 -3 -1 7\n")
foreach(header strint operators)
    run(${WORK_DIR}/consumer/only_${header})
    if(NOT out STREQUAL operators_output)
        message(FATAL_ERROR "the consumer of ${header}.h alone printed:\n${out}")
    endif()
endforeach()

# The same program built by hand with pkg-config's flags.
set(ENV{PKG_CONFIG_PATH} ${prefix}/${LIBDIR}/pkgconfig)
run(${PKG_CONFIG} --cflags --libs bigint)
string(STRIP "${out}" flags)
# Plain paths under the prefix, with nothing like lib/pkgconfig/../.. in them.
if(NOT flags STREQUAL "-I${prefix}/include -L${prefix}/${LIBDIR} -lbigint")
    message(FATAL_ERROR "pkg-config --cflags --libs bigint printed: ${flags}")
endif()
separate_arguments(flags UNIX_COMMAND "${flags}")
run(${CXX_COMPILER} -std=c++20 ${cxx_flags} -o ${WORK_DIR}/pkg-config-consumer ${SOURCE_DIR}/tests/install/consumer/main.cpp
    ${SOURCE_DIR}/tests/install/consumer/powers.cpp ${flags})
run(${WORK_DIR}/pkg-config-consumer)
if(NOT out STREQUAL consumer_output)
    message(FATAL_ERROR "the pkg-config consumer printed:\n${out}")
endif()

# The README's example of the library, as a user copies it.
file(READ ${SOURCE_DIR}/README.md readme)
string(REGEX MATCH "```cpp\n([^`]*)```" example "${readme}")
set(example "${CMAKE_MATCH_1}")
if(NOT example MATCHES "int main")
    message(FATAL_ERROR "no example program in the README")
endif()
file(WRITE ${WORK_DIR}/readme_example.cpp "${example}")
run(${CXX_COMPILER} -std=c++20 ${cxx_flags} -o ${WORK_DIR}/readme_example ${WORK_DIR}/readme_example.cpp ${flags})
run(${WORK_DIR}/readme_example)
if(NOT out STREQUAL "15241578753238836750495351562536198787501905199875019052100 -ff\nDivide By Zero.\n")
    message(FATAL_ERROR "the README's example printed:\n${out}")
endif()

# The README's example of fmt, after the first, with fmt header-only.
string(FIND "${readme}" "${example}" after_example)
string(SUBSTRING "${readme}" ${after_example} -1 rest)
string(REGEX MATCH "```cpp\n([^`]*)```" fmt_example "${rest}")
file(WRITE ${WORK_DIR}/readme_fmt_example.cpp "${CMAKE_MATCH_1}")
run(${CXX_COMPILER} -std=c++20 ${cxx_flags} -DFMT_HEADER_ONLY=1 -o ${WORK_DIR}/readme_fmt_example
    ${WORK_DIR}/readme_fmt_example.cpp ${flags})
run(${WORK_DIR}/readme_fmt_example)
if(NOT out STREQUAL "       +0xff|-0000031|***101***\n" OR NOT readme MATCHES "prints `       \\+0xff\\|-0000031")
    message(FATAL_ERROR "the README's fmt example printed, or the README says it prints, another line:\n${out}")
endif()

# A result thrown away is a mistake the compiler points out.
file(WRITE ${WORK_DIR}/discarded.cpp "#include <bigint/operators.h>\nint main() { bigint::StrInt(1) + 2; }\n")
execute_process(COMMAND ${CXX_COMPILER} -std=c++20 ${cxx_flags} -Wall -Werror -c -o ${WORK_DIR}/discarded.o
    ${WORK_DIR}/discarded.cpp -I${prefix}/include RESULT_VARIABLE status ERROR_VARIABLE err OUTPUT_QUIET)
if(status EQUAL 0 OR NOT err MATCHES "ignoring return value")
    message(FATAL_ERROR "an unused a + b compiled without a warning (${status}):\n${err}")
endif()

# One error channel: no operation of the interface returns a status in
# place of throwing. The first use, the query StrInt::check, compiles; each
# of the others must not.
set(uses "(void)StrInt::check(\"1\")" "(void)x.tryAssign(\"1\")" "(void)StrInt::add(x, x, x)"
    "StrInt::Outcome o{}" "throwIfError(StrInt::TextCheck::valid)")
foreach(use IN LISTS uses)
    file(WRITE ${WORK_DIR}/status.cpp "#include <bigint/operators.h>\nusing namespace bigint;\n"
               "int main() { StrInt x; ${use}; }\n")
    execute_process(COMMAND ${CXX_COMPILER} -std=c++20 ${cxx_flags} -fsyntax-only -I${prefix}/include
        ${WORK_DIR}/status.cpp RESULT_VARIABLE status ERROR_VARIABLE err OUTPUT_QUIET)
    if(use MATCHES "check" AND NOT status EQUAL 0)
        message(FATAL_ERROR "StrInt::check does not compile:\n${err}")
    elseif(NOT use MATCHES "check" AND status EQUAL 0)
        message(FATAL_ERROR "a status-returning operation compiles: ${use}")
    endif()
endforeach()

# A parent project through add_subdirectory: it builds and runs against
# bigint::bigint, cannot reach the record loop's headers, and installs only
# its own program, unless it asks for ours.
set(parent ${WORK_DIR}/parent)
run(${CMAKE_COMMAND} -S ${SOURCE_DIR}/tests/install/parent -B ${parent} -G Ninja -DBIGCALC_SOURCE=${SOURCE_DIR}
    -DCMAKE_CXX_COMPILER=${CXX_COMPILER} "-DCMAKE_CXX_FLAGS=${CXX_FLAGS}")
run(${CMAKE_COMMAND} --build ${parent})
run(${parent}/parent)
if(NOT out STREQUAL "-42\n")
    message(FATAL_ERROR "the parent project printed:\n${out}")
endif()
# The library alone: the program is no target of the parent's build.
execute_process(COMMAND ${CMAKE_COMMAND} --build ${parent} --target bigcalc RESULT_VARIABLE status
    OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(status EQUAL 0 OR EXISTS ${parent}/bigcalc/app)
    message(FATAL_ERROR "a parent project builds the program (${status}):\n${out}")
endif()
foreach(target_and_header reaches_app:app/batch.h reaches_detail:bigint/detail/digit_texts.h)
    string(REPLACE ":" ";" target_and_header ${target_and_header})
    list(GET target_and_header 0 target)
    list(GET target_and_header 1 header)
    execute_process(COMMAND ${CMAKE_COMMAND} --build ${parent} --target ${target} RESULT_VARIABLE status
        OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(status EQUAL 0 OR NOT out MATCHES "${header}")
        message(FATAL_ERROR "a parent project can include ${header} (${status}):\n${out}")
    endif()
endforeach()
run(${CMAKE_COMMAND} --install ${parent} --prefix ${WORK_DIR}/parent-prefix)
file(GLOB_RECURSE installed RELATIVE ${WORK_DIR}/parent-prefix ${WORK_DIR}/parent-prefix/*)
if(NOT installed STREQUAL "bin/parent")
    message(FATAL_ERROR "the parent project installed more than its own program: ${installed}")
endif()
# Asked for, the library's install, and with the program, the program's.
run(${CMAKE_COMMAND} -S ${SOURCE_DIR}/tests/install/parent -B ${parent} -DBIGCALC_INSTALL=ON)
run(${CMAKE_COMMAND} --build ${parent})
run(${CMAKE_COMMAND} --install ${parent} --prefix ${WORK_DIR}/parent-prefix-library)
if(NOT EXISTS ${WORK_DIR}/parent-prefix-library/include/bigint/strint.h
   OR EXISTS ${WORK_DIR}/parent-prefix-library/bin/bigcalc
   OR EXISTS ${WORK_DIR}/parent-prefix-library/share/man/man1/bigcalc.1.gz)
    message(FATAL_ERROR "BIGCALC_INSTALL=ON in a parent project did not install the library alone")
endif()
run(${CMAKE_COMMAND} -S ${SOURCE_DIR}/tests/install/parent -B ${parent} -DBIGCALC_INSTALL=ON -DBIGCALC_BUILD_PROGRAM=ON)
run(${CMAKE_COMMAND} --build ${parent})
run(${CMAKE_COMMAND} --install ${parent} --prefix ${WORK_DIR}/parent-prefix-all)
foreach(file bin/bigcalc include/bigint/strint.h share/man/man1/bigcalc.1.gz)
    if(NOT EXISTS ${WORK_DIR}/parent-prefix-all/${file})
        message(FATAL_ERROR "BIGCALC_INSTALL=ON and BIGCALC_BUILD_PROGRAM=ON in a parent project did not install ${file}")
    endif()
endforeach()

# A shared build installs libbigint.so with its version links, and its
# bigcalc runs from the prefix without help.
set(shared_prefix ${WORK_DIR}/shared-prefix)
run(${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${WORK_DIR}/shared-build -G Ninja -DCMAKE_BUILD_TYPE=Release
    -DCMAKE_CXX_COMPILER=${CXX_COMPILER} "-DCMAKE_CXX_FLAGS=${CXX_FLAGS}" -DBUILD_SHARED_LIBS=ON -DBIGCALC_BUILD_TESTS=OFF
    -DBIGCALC_BUILD_BENCHMARKS=OFF)
run(${CMAKE_COMMAND} --build ${WORK_DIR}/shared-build)
run(${CMAKE_COMMAND} --install ${WORK_DIR}/shared-build --prefix ${shared_prefix})
string(REGEX MATCH "^[0-9]+" major "${VERSION}")
foreach(file libbigint.so libbigint.so.${major} libbigint.so.${VERSION})
    if(NOT EXISTS ${shared_prefix}/${LIBDIR}/${file})
        message(FATAL_ERROR "not installed by the shared build: ${LIBDIR}/${file}")
    endif()
endforeach()
if(EXISTS ${shared_prefix}/${LIBDIR}/libbigcalc_batch.so)
    message(FATAL_ERROR "the record loop's library is installed")
endif()
unset(ENV{LD_LIBRARY_PATH})
check_bigcalc(${shared_prefix}/bin/bigcalc)
# The operators link against the shared library too, from either header
# alone, and none of their helpers is exported.
foreach(header strint operators)
    run(${CXX_COMPILER} -std=c++20 ${cxx_flags} "-DBIGINT_HEADER=<bigint/${header}.h>" -I${shared_prefix}/include
        -o ${WORK_DIR}/shared-only-${header} ${SOURCE_DIR}/tests/install/consumer/one_header.cpp
        -L${shared_prefix}/${LIBDIR} -lbigint -Wl,-rpath,${shared_prefix}/${LIBDIR})
    run(${WORK_DIR}/shared-only-${header})
    if(NOT out STREQUAL operators_output)
        message(FATAL_ERROR "the shared consumer of ${header}.h alone printed:\n${out}")
    endif()
endforeach()

# The shared library exports its interface and nothing else: every defined
# dynamic symbol is of namespace bigint, outside its inner layer and the
# private members of StrInt (functions, the hash of StrInt, the error
# classes' type information and virtual tables).
# Every one of them within the inline namespace that names the standard
# library the headers were compiled with, as the preprocessor spells it.
file(WRITE ${WORK_DIR}/abi.cpp "#include <bigint/digit_text.h>\nBIGINT_ABI\n")
run(${CXX_COMPILER} -std=c++20 ${cxx_flags} -E -P -I${shared_prefix}/include ${WORK_DIR}/abi.cpp)
string(REGEX MATCH "[a-z0-9_]+[ \n]*$" abi "${out}")
string(STRIP "${abi}" abi)
find_program(NM nm REQUIRED)
run(${NM} -D --defined-only --demangle ${shared_prefix}/${LIBDIR}/libbigint.so)
string(REPLACE "\n" ";" symbols "${out}")
set(exported 0)
foreach(line IN LISTS symbols)
    if(line STREQUAL "")
        continue()
    endif()
    string(REGEX REPLACE "^[0-9a-f]+ [A-Za-z] " "" symbol "${line}")
    if(symbol MATCHES "bigint::${abi}::detail|Arithmetic|Computed|becomeZero|Outcome|tryAssign|throwIfError"
       OR NOT symbol MATCHES
       "^((typeinfo for |typeinfo name for |vtable for )?bigint::${abi}::|std::(__1::)?hash<bigint::${abi}::StrInt>::operator\\(\\))")
        message(FATAL_ERROR "libbigint.so exports what is not its interface: ${symbol}")
    endif()
    math(EXPR exported "${exported} + 1")
endforeach()
if(exported LESS 20)
    message(FATAL_ERROR "libbigint.so exports only ${exported} symbols:\n${out}")
endif()

# No ELF file of a build or an install, static or shared, has a search path
# entry that is empty or relative: the loader would look for libraries in
# the folder the program runs in, which for bigcalc is the batch's.
find_program(READELF readelf REQUIRED)
set(elf_files 0)
foreach(tree ${BUILD_DIR} ${prefix} ${WORK_DIR}/shared-build ${shared_prefix})
    file(GLOB_RECURSE files LIST_DIRECTORIES false ${tree}/*)
    foreach(file IN LISTS files)
        file(READ ${file} magic LIMIT 4 HEX)
        if(NOT magic STREQUAL "7f454c46")
            continue()
        endif()
        math(EXPR elf_files "${elf_files} + 1")
        run(${READELF} -d ${file})
        string(REGEX MATCHALL "Library r(un)?path: \\[[^]\n]*\\]" paths "${out}")
        foreach(path IN LISTS paths)
            string(REGEX REPLACE "^[^[]*\\[(.*)\\]$" "\\1" path "${path}")
            string(REPLACE ":" ";" entries "${path}")
            foreach(entry IN LISTS entries)
                if(NOT entry MATCHES "^(/|\\$ORIGIN(/|$))" OR path MATCHES "(^|:)(:|$)")
                    message(FATAL_ERROR "${file} searches ${path}: an entry empty or relative")
                endif()
            endforeach()
        endforeach()
    endforeach()
endforeach()
if(elf_files LESS 10)
    message(FATAL_ERROR "only ${elf_files} ELF files found to check their search paths")
endif()

# A program built with hidden visibility of its own, as many are, against
# the shared library: it links, runs, and catches each error by its type.
run(${CMAKE_COMMAND} -S ${SOURCE_DIR}/tests/install/consumer -B ${WORK_DIR}/hidden-consumer -G Ninja
    -DCMAKE_CXX_COMPILER=${CXX_COMPILER} "-DCMAKE_CXX_FLAGS=${CXX_FLAGS} -fvisibility=hidden -fvisibility-inlines-hidden"
    -DCMAKE_PREFIX_PATH=${shared_prefix} "-DCMAKE_BUILD_RPATH=${shared_prefix}/${LIBDIR}")
run(${CMAKE_COMMAND} --build ${WORK_DIR}/hidden-consumer)
run(${WORK_DIR}/hidden-consumer/consumer)
if(NOT out STREQUAL consumer_output)
    message(FATAL_ERROR "the consumer with hidden visibility, on the shared library, printed:\n${out}")
endif()

# An install as root from a user's build folder, then that user's own into a
# prefix of theirs: both succeed, and each is undone by the README's
# uninstall for its prefix, leaving both prefixes as they were. Only root can play both, so it
# runs as root alone; the user is nobody, in a copy of the sources that
# nobody may read, under /tmp, built as the library alone (its install has
# the same record).
execute_process(COMMAND id -u OUTPUT_VARIABLE uid OUTPUT_STRIP_TRAILING_WHITESPACE)
find_program(SETPRIV setpriv)
string(REGEX MATCH "```sh uninstall\n([^`]*)```" uninstall "${readme}")
set(uninstall "${CMAKE_MATCH_1}")
if(uid STREQUAL "0" AND SETPRIV)
    string(RANDOM LENGTH 8 tag)
    set(owned /tmp/bigcalc-install-test-${tag})
    # Every step, with the copy removed before a failure is reported.
    function(step)
        execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
        if(NOT status EQUAL 0)
            file(REMOVE_RECURSE ${owned})
            message(FATAL_ERROR "failed (${status}): ${ARGN}\n${out}\n${err}")
        endif()
    endfunction()
    file(MAKE_DIRECTORY ${owned}/source ${owned}/user-prefix)
    file(CHMOD ${owned} DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
        WORLD_READ WORLD_EXECUTE)
    step(tar -C ${SOURCE_DIR} --exclude=./build --exclude=./.git -cf ${owned}/source.tar .)
    step(tar -C ${owned}/source -xf ${owned}/source.tar)
    set(build ${owned}/source/build/release)
    step(${CMAKE_COMMAND} -S ${owned}/source -B ${build} -G Ninja -DCMAKE_BUILD_TYPE=Release
        -DCMAKE_CXX_COMPILER=${CXX_COMPILER} "-DCMAKE_CXX_FLAGS=${CXX_FLAGS}" -DBIGCALC_BUILD_PROGRAM=OFF
        -DBIGCALC_BUILD_TESTS=OFF -DBIGCALC_BUILD_BENCHMARKS=OFF)
    step(${CMAKE_COMMAND} --build ${build})
    step(chown -R 65534:65534 ${owned}/source ${owned}/user-prefix)
    set(as_user ${SETPRIV} --reuid=65534 --regid=65534 --clear-groups --)
    string(REPLACE "build/release" "${build}" uninstall "${uninstall}")
    string(REPLACE "/usr/local" "${owned}/root-prefix" root_uninstall "${uninstall}")
    string(REPLACE "/usr/local" "${owned}/user-prefix/local" user_uninstall "${uninstall}")
    step(${CMAKE_COMMAND} --install ${build} --prefix ${owned}/root-prefix)
    step(${as_user} ${CMAKE_COMMAND} --install ${build} --prefix ${owned}/user-prefix/local)
    step(${as_user} sh -c "${user_uninstall}")
    step(sh -c "${root_uninstall}")
    file(GLOB left ${owned}/root-prefix ${owned}/user-prefix/*)
    file(REMOVE_RECURSE ${owned})
    if(NOT left STREQUAL "")
        message(FATAL_ERROR "an install left behind after its uninstall: ${left}")
    endif()
else()
    message(STATUS "not root: the install as root followed by its build folder's owner's is not tried")
endif()
